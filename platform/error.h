// The one family of exceptions. Its message is meant for the user and is shown as it stands.
#pragma once

#include <QString>

#include <stdexcept>

namespace kzo {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message);
    ~Error() override;

    QString message() const;
};

// Ends an action whose reason the user has been told already; nothing more is shown.
class Abort : public Error {
public:
    Abort();
    ~Abort() override;
};

QString messageOf(const std::exception& error);

} // namespace kzo

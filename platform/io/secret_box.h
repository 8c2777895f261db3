// Protects credentials with AES-256-GCM under a key that lives in a file of its own, so that a
// copy of the database gives none of them away.
#pragma once

#include <QString>

#include <optional>

namespace kzo {

class SecretBox {
public:
    explicit SecretBox(QString keyFile) : keyFile_(std::move(keyFile)) {}

    // Makes the key at first use. An empty text stays empty.
    QString protect(const QString& clearText) const;
    // A text without our prefix is clear text and comes back as it is. Gives nothing when the
    // value is damaged or the key is missing or wrong.
    std::optional<QString> reveal(const QString& stored) const;

private:
    QByteArray readKey() const;
    QByteArray makeKey() const;

    QString keyFile_;
};

} // namespace kzo

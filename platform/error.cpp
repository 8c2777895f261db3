/*
 * Stores each message as UTF-8 in std::runtime_error, the encoding in which messageOf() reads
 * what() back.
 */
#include "platform/error.h"

namespace kzo {

Error::Error(const QString& message) : std::runtime_error(message.toStdString()) {}

Error::~Error() = default;

QString Error::message() const
{
    return messageOf(*this);
}

Abort::Abort() : Error("De bewerking is afgebroken.") {}

Abort::~Abort() = default;

QString messageOf(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

} // namespace kzo

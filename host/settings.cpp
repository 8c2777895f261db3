#include "host/settings.h"

#include "host/core_link.h"
#include "platform/text/formats.h"

namespace kzo {
namespace {

constexpr int wholeAdministration = 0;

} // namespace

QString Text::readOr(const QString& otherFallback) const
{
    const auto unlessEmpty = [&](const QString& text) {
        return text.isEmpty() ? otherFallback : text;
    };
    TDMQXCoreLink& link = coreLink();
    switch (store) {
    case Store::Option:
        return link.ReadNwReportOp(key, otherFallback);
    case Store::LongOption:
        return unlessEmpty(link.ReadLongReportOp(key));
    case Store::Parameter:
        return link.ReadSysParam(key, otherFallback, wholeAdministration);
    case Store::LongParameter:
        return unlessEmpty(link.ReadLongSysparam(key, wholeAdministration));
    case Store::UserParameter:
        return link.ReadSysParam(key, otherFallback, link.UserId());
    }
    return otherFallback;
}

void Text::write(const QString& value) const
{
    TDMQXCoreLink& link = coreLink();
    switch (store) {
    case Store::Option:
        return link.WriteNwReportOp(key, value);
    case Store::LongOption:
        return link.WriteLongReportOp(key, value);
    case Store::Parameter:
        return link.WriteSysParam(key, value, wholeAdministration);
    case Store::LongParameter:
        return link.WriteLongSysParam(key, value, wholeAdministration);
    case Store::UserParameter:
        return link.WriteSysParam(key, value, link.UserId());
    }
}

bool Flag::read() const
{
    return isTrue(Text{key, flagText(fallback)}.read());
}

void Flag::write(bool value) const
{
    Text{key}.write(flagText(value));
}

int Number::read() const
{
    return toInteger(Text{key, {}, store}.read(), fallback);
}

void Number::write(int value) const
{
    Text{key, {}, store}.write(QString::number(value));
}

QString Secret::read() const
{
    if (const auto value = tryRead())
        return *value;
    throw Error("De instelling \"" + label
                + "\" is niet meer te lezen. Voer haar opnieuw in bij de instellingen.");
}

std::optional<QString> Secret::tryRead() const
{
    return coreLink().secrets().reveal(Text{key, {}, store}.read());
}

void Secret::write(const QString& value) const
{
    Text{key, {}, store}.write(coreLink().secrets().protect(value));
}

QString serviceAddress(const Service& service)
{
    return serviceAddress(service, coreLink().GetLocalBaseDir());
}

} // namespace kzo

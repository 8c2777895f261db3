/*
 * Reads and writes settings, each by its key in one of five stores. Flag, Number and Secret
 * convert their value and leave the storage to Text, which goes through the core link. While a
 * SettingsSnapshot lives, Text answers reads of report options under its prefix from memory.
 * Writing such an option drops its key from that copy, so later reads go to the store.
 */
#include "host/settings.h"

#include "host/core_link.h"
#include "platform/text/formats.h"

#include <memory>

namespace kzo {
namespace {

// Goes where a user parameter passes the user's id.
constexpr int wholeAdministration = 0;

// The options of one prefix as they were stored when the snapshot was taken; an absent key had no
// row.
struct Snapshot {
    QString prefix;
    QHash<QString, QString> options;
    QHash<QString, QString> longOptions;
    QSet<QString> forgotten;

    bool holds(const QString& key) const
    {
        return key.startsWith(prefix) && !forgotten.contains(key);
    }
};

std::unique_ptr<Snapshot> snapshot;

QString storedOr(const Text& setting, const QString& fallback)
{
    // The long reads take no fallback, so an empty answer is replaced here.
    const auto unlessEmpty = [&](const QString& text) { return text.isEmpty() ? fallback : text; };
    TDMQXCoreLink& link = coreLink();
    const QString& key = setting.key;
    switch (setting.store) {
    case Store::Option:
        return link.ReadNwReportOp(key, fallback);
    case Store::LongOption:
        return unlessEmpty(link.ReadLongReportOp(key));
    case Store::Parameter:
        return link.ReadSysParam(key, fallback, wholeAdministration);
    case Store::LongParameter:
        return unlessEmpty(link.ReadLongSysparam(key, wholeAdministration));
    case Store::UserParameter:
        return link.ReadSysParam(key, fallback, link.UserId());
    }
    return fallback;
}

// Null sends the caller to the store: for a parameter, without a snapshot, for a key outside its
// prefix, or for one written since it was taken.
Snapshot* holding(const Text& setting)
{
    const bool isOption = setting.store == Store::Option || setting.store == Store::LongOption;
    return isOption && snapshot && snapshot->holds(setting.key) ? snapshot.get() : nullptr;
}

} // namespace

SettingsSnapshot::SettingsSnapshot(const QString& prefix)
{
    // This one does not become the owner, so its end leaves the outer snapshot alone. Keys that
    // only its own prefix covers are still read one by one.
    if (snapshot)
        return;
    auto taken = std::make_unique<Snapshot>(Snapshot{.prefix = prefix});
    Connection& connection = hostConnection();
    // Selects by the same prefix that holds tests, so a key missing from the copy counts as absent
    // and gives the fallback without another query.
    const QString pattern = "where STROPTION starting with ?";
    for (const Row& row :
         connection.query("select STROPTION, SOPTIONVALUE from OPREPORT " + pattern, {prefix}))
        taken->options.insert(row[0].toText(), row[1].toText());
    for (const Row& row :
         connection.query("select STROPTION, LOPTIONVALUE from OPREPORT_LONG " + pattern, {prefix}))
        taken->longOptions.insert(row[0].toText(), row[1].toText());
    // Put in place only after both queries have succeeded; if one throws, no half-filled snapshot
    // stays behind.
    snapshot = std::move(taken);
    isOwner_ = true;
}

SettingsSnapshot::~SettingsSnapshot()
{
    if (isOwner_)
        snapshot.reset();
}

QString Text::readOr(const QString& otherFallback) const
{
    if (const Snapshot* held = holding(*this)) {
        // A short option that is stored empty stays empty, and only an absent one gets the
        // fallback. A long one gets it in both cases.
        if (store == Store::Option)
            return held->options.value(key, otherFallback);
        const QString text = held->longOptions.value(key);
        return text.isEmpty() ? otherFallback : text;
    }
    return storedOr(*this, otherFallback);
}

void Text::write(const QString& value) const
{
    // Forgotten before the write, so even when that fails the next read asks the store instead of
    // the old copy.
    if (Snapshot* held = holding(*this))
        held->forgotten.insert(key);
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
    // The fallback travels as text, so an absent flag passes through the same conversion as a
    // stored one.
    return isTrue(Text{key, flagText(fallback)}.read());
}

void Flag::write(bool value) const
{
    Text{key}.write(flagText(value));
}

int Number::read() const
{
    // Text has an empty fallback here, so an absent number reads as an empty text, which toInteger
    // turns into the fallback.
    return toInteger(Text{key, {}, store}.read(), fallback);
}

void Number::write(int value) const
{
    Text{key, {}, store}.write(QString::number(value));
}

QString Secret::read() const
{
    // Only a missing result counts as unreadable; an empty text that tryRead gives is returned as
    // the value.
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

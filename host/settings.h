// A setting's key, kind and default are declared once, for its reader and its form alike:
//
//     inline const Flag weightInKilo{"PARPLU_WEIGHTINKILO", false};
#pragma once

#include "platform/net/services.h"

#include <QString>

#include <optional>

namespace kzo {

enum class Store {
    Option,     // a report option
    LongOption, // for the long ones an empty value counts as absent
    Parameter,  // a system parameter of the administration
    LongParameter,
    UserParameter, // a system parameter of the current user
};

struct Text {
    QString key;
    QString fallback;
    Store store = Store::Option;

    QString read() const { return readOr(fallback); }
    QString readOr(const QString& otherFallback) const;
    void write(const QString& value) const;
};

struct Flag {
    QString key;
    bool fallback = false;

    bool read() const;
    void write(bool value) const;
};

struct Number {
    QString key;
    int fallback = 0; // also stands in for a text that is no number
    Store store = Store::Option;

    int read() const;
    void write(int value) const;
};

// Stored protected; a value that is found in clear text is still accepted.
struct Secret {
    QString key;
    QString label; // tells the user which setting to enter again
    Store store = Store::Option;

    // A value that cannot be recovered is an error for read, and nothing for tryRead.
    QString read() const;
    std::optional<QString> tryRead() const;
    void write(const QString& value) const;
};

// While one lives, the report options whose keys begin with its prefix are read in one go, for
// a road that reads many of them. A setting written meanwhile is read from the database again.
// Snapshots do not nest: an inner one leaves the outer one in place.
class SettingsSnapshot {
public:
    explicit SettingsSnapshot(const QString& prefix);
    SettingsSnapshot(const SettingsSnapshot&) = delete;
    SettingsSnapshot& operator=(const SettingsSnapshot&) = delete;
    ~SettingsSnapshot();

private:
    bool isOwner_ = false;
};

// From services.ini in the host's base folder.
QString serviceAddress(const Service& service);

} // namespace kzo

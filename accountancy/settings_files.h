// The three Wintral.ini files: the office's shared one in the base folder, one per administration
// in its save folder, and the program's own beside the host's executable.
#pragma once

#include "platform/text/lines.h"

#include <QDate>

namespace kzo::accountancy {

// A file of name=value lines. A key that is not there reads as the empty text.
class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    static IniFile shared();
    static IniFile administration();
    static IniFile program();

    bool exists() const;
    // Loads the file when it is there; returns whether it was.
    bool load();
    void save() const;

    QString value(const QString& key) const { return lines_.value(key); }
    // Only "TRUE" in any case is true.
    bool flag(const QString& key) const;
    // 0 for anything that is not a whole number.
    int id(const QString& key) const;
    void set(const QString& key, const QString& value) { lines_.set(key, value); }
    void setFlag(const QString& key, bool value);

    const QString& path() const { return path_; }

private:
    QString path_;
    NameValues lines_;
};

// What KZOPLUGINENABLED answers: TIMEREG as "True" or "False", or the empty text when there is no
// shared file, or no administration to find it by.
QString timeRegistrationSwitch();

// The administration is the office's own: its sessions are invoiced, none are logged.
bool isAccountantAdministration();

// Dates are stored as whole days since 30 December 1899.
int dayNumber(QDate date);
QDate fromDayNumber(int days);

// The prefix lists of the annual analysis, with their keys and defaults, in the file's order.
struct PrefixSetting {
    const char* key;
    const char* fallback;
};
inline constexpr PrefixSetting annualPrefixes[] = {
    {"ETRUNOVER", "8"},
    {"ECOSTOFSALE", "7"},
    {"EOPERATECOST", "4,5,6,9"},
    {"EINTREST", ""},
    {"ETAXPAYED", ""},
    {"EDIVIDENT", ""},
    {"ECLIQUIDEACTIVA", "10,11,2"},
    {"ECSTOCK", "3"},
    {"ESTEADYACTIVA", "00,01,02,03,04,05"},
    {"ESHORTDEBTS", "12,13,14,15,16,17,18,19"},
    {"ELONGDEBTS", "08,09"},
    {"EOWNERCAPITAL", "06,07"},
};

// What the program file keeps of the time-registration window.
struct ProgramSettings {
    QString salesLedgers = "8";
    QString purchaseLedgers = "7,6,5,4,3";
    QDate from{2010, 1, 1};
    QDate to{2010, 12, 31};
    QMap<QString, QString> prefixes; // by key

    ProgramSettings();
    // Keys that are absent or empty keep the defaults, as the rules for each key say.
    void readFrom(const IniFile& file);
    void writeTo(IniFile& file) const;
};

} // namespace kzo::accountancy

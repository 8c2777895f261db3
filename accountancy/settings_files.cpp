/*
 * Loads and saves files of name=value lines, and carries the program's settings to and from them.
 * An IniFile starts empty: load() fills it, changes stay in memory, and save() writes just the
 * lines held, so a file must be loaded before single keys are changed or its other keys are lost.
 * ProgramSettings starts from its defaults, and readFrom replaces them where the file has values.
 */
#include "accountancy/settings_files.h"

#include "host/core_link.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kzo::accountancy {
namespace {

constexpr char fileName[] = "Wintral.ini";
const QDate dayZero(1899, 12, 30);

} // namespace

IniFile IniFile::shared()
{
    return IniFile(coreLink().GetLocalBaseDir() + fileName);
}

IniFile IniFile::administration()
{
    return IniFile(coreLink().GetLocalSaveDir() + fileName);
}

IniFile IniFile::program()
{
    return IniFile(coreLink().GetProgramDir() + fileName);
}

bool IniFile::exists() const
{
    return QFileInfo(path_).isFile();
}

bool IniFile::load()
{
    // When the file is missing, the lines held stay as they were.
    if (!exists())
        return false;
    lines_ = NameValues(readTextFile(path_));
    return true;
}

void IniFile::save() const
{
    makeFolder(QFileInfo(path_).path());
    writeTextFile(path_, lines_.text());
}

bool IniFile::flag(const QString& key) const
{
    return value(key).toUpper() == "TRUE";
}

int IniFile::id(const QString& key) const
{
    // Blanks around the number are allowed; a number too large for an int also gives 0.
    bool isNumber = false;
    const int number = value(key).trimmed().toInt(&isNumber);
    return isNumber ? number : 0;
}

void IniFile::setFlag(const QString& key, bool value)
{
    set(key, value ? "True" : "False");
}

QString timeRegistrationSwitch()
{
    // The link must be tested first, as shared() asks it for the base folder.
    if (!DMQXCoreLink)
        return {};
    IniFile file = IniFile::shared();
    if (!file.load())
        return {};
    return file.flag("TIMEREG") ? "True" : "False";
}

bool isAccountantAdministration()
{
    IniFile file = IniFile::administration();
    return file.load() && file.flag("ADMINDB");
}

int dayNumber(QDate date)
{
    // 1 January 2010 is day 40179. An invalid date gives 0, which readFrom takes as absent.
    return int(dayZero.daysTo(date));
}

QDate fromDayNumber(int days)
{
    return dayZero.addDays(days);
}

ProgramSettings::ProgramSettings()
{
    for (const auto& [key, fallback] : annualPrefixes)
        prefixes[key] = fallback;
}

void ProgramSettings::readFrom(const IniFile& file)
{
    if (const QString sales = file.value("SALELEDG"); !sales.isEmpty())
        salesLedgers = sales;
    if (const QString purchases = file.value("PURLEDG"); !purchases.isEmpty())
        purchaseLedgers = purchases;
    if (const int day = file.id("FROMDATE"); day != 0)
        from = fromDayNumber(day);
    if (const int day = file.id("TODATE"); day != 0)
        to = fromDayNumber(day);
    // The prefix lists are taken together, or not at all.
    if (!file.value("ETRUNOVER").isEmpty()) {
        // Once ETRUNOVER has a value, empty lists count too: without ECSTOCK in the file, its
        // default 3 gives way to an empty list.
        for (const auto& [key, fallback] : annualPrefixes)
            prefixes[key] = file.value(key);
    }
}

// Changes the lines in memory only; the caller still has to save the file.
void ProgramSettings::writeTo(IniFile& file) const
{
    file.set("SALELEDG", salesLedgers);
    file.set("PURLEDG", purchaseLedgers);
    file.set("FROMDATE", QString::number(dayNumber(from)));
    file.set("TODATE", QString::number(dayNumber(to)));
    for (const auto& [key, fallback] : annualPrefixes)
        file.set(key, prefixes.value(key));
}

} // namespace kzo::accountancy

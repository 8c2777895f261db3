// Time registration in the demo: an accounting office with two clients, the wholesaler and a
// bakery, whose last week of work waits to be invoiced.
#include "accountancy/settings_files.h"
#include "accountancy/time_database.h"
#include "demo/demo.h"
#include "host/core_link.h"
#include "host/routines/debtor_creditor_routines.h"
#include "host/routines/stock_routines.h"
#include "host/schema/administration.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"

namespace kzo::demo {
namespace {

// A client of the office. The company name serves twice: for the debtor in the office's
// administration and for the entry in the time database.
struct Client {
    QString file;
    QString company;
};

// The file appears only when it is complete.
void makeAdministration(const QString& folder, const QString& name,
                        const std::function<void()>& fill)
{
    const QString file = folder + name;
    const QString unfinished = file + ".new";
    // A run that broke off leaves its ".new" file behind, and the create below has to start
    // without it.
    removeFile(unfinished);
    {
        // The block closes this connection before the core link opens the same file.
        Connection connection({.database = unfinished}, OpenMode::Create);
        createAdministration(connection);
    }
    {
        // The link has to outlive fill(), which works through hostConnection(). At the end of the
        // block the transaction goes first and the link after it, so the file is closed before it
        // is renamed. If fill() throws, the rename is not reached and the final name never
        // appears.
        const TDMQXCoreLink link({.database = unfinished},
                                 {.program = folder + "program",
                                  .base = folder,
                                  .save = folder + QFileInfo(name).completeBaseName()});
        Transaction transaction(hostConnection());
        fill();
        transaction.commit();
    }
    renameFile(unfinished, file);
}

void setCompany(const QString& name, const QString& city)
{
    // An update, not an insert: the row with id 1 must have been made by createAdministration.
    hostConnection().update("SYSVARS", {{"SCOMPANYNAME", name}, {"SADDRESS2", city}},
                            {"WSYSVARSID", 1});
}

// The office invoices its hours with two stock items, one per kind of work.
void fillOffice(const QList<Client>& clients, QList<int>& debtors, QList<int>& items)
{
    setCompany("Telwerk Administratiekantoor", "Woerden");
    // Debtors are appended in the order of the clients; fillTimes counts on debtors[0] belonging
    // to clients[0].
    for (const Client& client : clients)
        debtors.append(
            TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, client.company));
    // The order of the two items matters too: fillTimes pairs them by position with the first two
    // activities.
    items.append(TDataBaseStockRoutines::AddStockItem(
        "UUR-ADM", "Uur administratie", {{"FSELLINGPRICE1", 65}, {"WOUTPUTTAXID", 4}}));
    items.append(TDataBaseStockRoutines::AddStockItem(
        "UUR-ADV", "Uur advies", {{"FSELLINGPRICE1", 95}, {"WOUTPUTTAXID", 4}}));
    accountancy::IniFile office = accountancy::IniFile::administration();
    office.setFlag("ADMINDB", true);
    // The settings file is written at once and is no part of the transaction around this function.
    office.save();
}

void fillTimes(const QString& file, const QList<Client>& clients, const QList<int>& debtors,
               const QList<int>& items)
{
    makeFolder(QFileInfo(file).path());
    // Unlike the administrations, this file is made under its final name, so an old one is removed
    // first.
    removeFile(file);
    Connection times({.database = file}, OpenMode::Create);
    accountancy::createTimeTables(times);
    Transaction transaction(times);
    const QStringList activities{"Boekhouding", "Advies", "Jaarwerk"};
    // Boekhouding gets items[0], Advies items[1], and Jaarwerk at index 2 is past the end of the
    // list and gets a null.
    for (int index = 0; index < activities.size(); ++index) {
        times.insert("TIMECODE",
                     {{"WTIMEID", times.nextId("GEN_TIMEID")},
                      {"SNAME", activities[index]},
                      // The annual accounts are still to be linked.
                      {"WSTOCKID", index < items.size() ? Value(items[index]) : Value()}});
    }
    // The Monday of last week at nine. On a Wednesday, day 3, the shift is 1 - 3 - 7 = -9 days:
    // two back to this Monday and seven more.
    const QDateTime monday(QDate::currentDate().addDays(1 - QDate::currentDate().dayOfWeek() - 7),
                           QTime(9, 0));
    for (int index = 0; index < clients.size(); ++index) {
        const int book = times.nextId("GEN_BOOKSID");
        times.insert("BOOKS_ENTRY", {{"WBOOKSID", book},
                                     {"SNAME", clients[index].company},
                                     {"DDATEADDED", monday.addDays(-30)},
                                     {"DDATELASTOPEN", monday},
                                     {"SBOOKSNAME", clients[index].file.toUpper()},
                                     // The bakery is still to be linked to its debtor.
                                     {"WACCOUNTID", index == 0 ? debtors[0] : Value()}});
        for (int day = 0; day < 5; ++day) {
            // The second client starts four hours later, at 13:00. The longest entry of the first
            // ends at 11:30, so the two never overlap.
            const QDateTime start = monday.addDays(day).addSecs(index * 4 * 3600);
            times.insert("BOOKS_LOG", {{"WLOGID", times.nextId("GEN_LOGID")},
                                       {"WBOOKID", book},
                                       {"WTIMEID", 1 + (day + index) % 3},
                                       {"BBILLED", 0},
                                       {"DDATESTART", start},
                                       {"DDATEEND", start.addSecs((50 + day * 25) * 60)}});
        }
    }
    transaction.commit();
}

} // namespace

void addTimeRegistration(const QString& folder)
{
    // For demo.fdb only the path is used here; the bakery's administration is made below.
    const QList<Client> clients{{folder + "demo.fdb", "Het Vlotte Wiel"},
                                {folder + "bakkerij.fdb", "Bakkerij De Korenschoof"}};
    makeAdministration(folder, "bakkerij.fdb",
                       [] { setCompany("Bakkerij De Korenschoof", "Oudewater"); });
    QList<int> debtors;
    QList<int> items;
    // The lambda fills both lists by reference, so this call must be finished before fillTimes
    // reads them.
    makeAdministration(folder, "kantoor.fdb", [&] { fillOffice(clients, debtors, items); });
    fillTimes(folder + "program/TIDORA.FDB", clients, debtors, items);
    writeTextFile(folder + "Wintral.ini", "TIMEREG=True\r\n");
}

} // namespace kzo::demo

/*
 * Sets up an administration with a time database beside it, and gives tests short ways to fill and
 * read that database. The constructor creates TIDORA.FDB in the program folder and keeps it open
 * as timeDb_. openOffice() puts a database on the server in its place, and addActivity(),
 * addBook(), addSession() and times() work on whichever one timeDb_ holds at that moment, so rows
 * added earlier stay behind in the first file. The plug-in's window opens later, through
 * openWindow(), so rows and settings that it must find on opening have to be written before that
 * call.
 */
#include "tests/accountancy/accountancy_test.h"

#include "accountancy/time_database.h"
#include "host/routines/database_routines.h"
#include "hostapp/plugin_library.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/text/formats.h"

#include <QApplication>
#include <QRegularExpression>

namespace kzo::accountancy {

QString localized(const QString& dutch)
{
    // A date fills groups 1 to 3, a number groups 4 and 5. A number needs a decimal comma to
    // match, so a code such as 13000 passes through unchanged.
    static const QRegularExpression parts(R"((\d{2})-(\d{2})-(\d{4})|(-?\d+),(\d+))");
    QString text;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& part : parts.globalMatch(dutch)) {
        text += dutch.mid(done, part.capturedStart() - done);
        // A filled group 4 marks a number. It keeps its count of decimals: 121,00 becomes the
        // Decimal 121.00, formatted with two.
        text += part.hasCaptured(4) && !part.captured(4).isEmpty()
                    ? formatNumber(Decimal(part.captured(4) + "." + part.captured(5)),
                                   int(part.captured(5).size()))
                    : formatDate(QDate(part.captured(3).toInt(), part.captured(2).toInt(),
                                       part.captured(1).toInt()));
        done = part.capturedEnd();
    }
    return text + dutch.mid(done);
}

QStringList localized(const QStringList& dutch)
{
    QStringList lines;
    for (const QString& line : dutch)
        lines.append(localized(line));
    return lines;
}

AccountancyTest::AccountancyTest()
{
    const QString file = link->GetProgramDir() + "TIDORA.FDB";
    makeFolder(link->GetProgramDir());
    {
        // The inner block ends this connection before timeDb_ opens the same file.
        Connection created({.database = file}, OpenMode::Create);
        createTimeTables(created);
    }
    timeDb_ = std::make_unique<Connection>(DatabaseAddress{.database = file});
    writeTextFile(link->GetLocalBaseDir() + "Wintral.ini", "TIMEREG=True\r\n");
}

void AccountancyTest::openOffice(FirebirdServer& server)
{
    open(server.administration("kantoor"), "kantoor");
    const DatabaseAddress times = server.address(folder.filePath("TIDORA.FDB"));
    {
        Connection created(times, OpenMode::Create);
        createTimeTables(created);
    }
    timeDb_ = std::make_unique<Connection>(times);
    writeTextFile(link->GetLocalBaseDir() + "Wintral.ini",
                  "TIMEREG=True\r\nserver=" + times.server + "\r\ndatabase=" + times.database
                      + "\r\nusername=" + times.user
                      + "\r\npassword=" + link->secrets().protect(times.password) + "\r\n");
}

void AccountancyTest::makeAccountant()
{
    makeFolder(link->GetLocalSaveDir());
    writeTextFile(link->GetLocalSaveDir() + "Wintral.ini", "ADMINDB=True\r\n");
}

// The reference comes from the page that window holds, so fetch it anew after closeWindow() or
// another openWindow().
QWidget& AccountancyTest::openWindow()
{
    window = plugin.createPage("KZOAddEditItemToGenKzo");
    return window->widget();
}

QWidget* AccountancyTest::shownTimeWindow()
{
    // Qt lists hidden top-level windows too, hence the test for visibility beside the name.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "FrTimeSpend" && widget->isVisible())
            return widget;
    }
    return nullptr;
}

QMap<QString, int> AccountancyTest::addAccounts(std::initializer_list<NewAccount> accounts)
{
    QMap<QString, int> ids;
    for (const auto& [code, type, isResult] : accounts)
        ids[code] = TDataBaseRoutines::AddAccount(code, QString("Rekening ") + code, type,
                                                  {{"BINCOMEEXPENSE", int(isResult)}});
    return ids;
}

QStringList AccountancyTest::times(const QString& sql, const Params& params)
{
    return rowsAsText(*timeDb_, sql, params);
}

int AccountancyTest::addActivity(const QString& name, int stockId)
{
    const int id = timeDb_->nextId("GEN_TIMEID");
    timeDb_->insert("TIMECODE", {{"WTIMEID", id}, {"SNAME", name}, {"WSTOCKID", stockId}});
    return id;
}

int AccountancyTest::addBook(const QString& name, int accountId)
{
    const int id = timeDb_->nextId("GEN_BOOKSID");
    // Account 0 means none and is stored as an empty Value, whereas addActivity() stores a stock
    // id of 0 as it stands.
    timeDb_->insert("BOOKS_ENTRY", {{"WBOOKSID", id},
                                    {"SNAME", name},
                                    {"SBOOKSNAME", name.toUpper()},
                                    {"WACCOUNTID", accountId == 0 ? Value() : Value(accountId)}});
    return id;
}

int AccountancyTest::addSession(int bookId, int activityId, int minutes, int startMinute)
{
    const int id = timeDb_->nextId("GEN_LOGID");
    // With startMinute 30 and minutes 45 the session runs from 1800 to 4500 seconds after the
    // clock's moment.
    const QDateTime start = user.clock.addSecs(startMinute * 60);
    timeDb_->insert("BOOKS_LOG", {{"WLOGID", id},
                                  {"WBOOKID", bookId},
                                  {"WTIMEID", activityId == 0 ? Value() : Value(activityId)},
                                  {"BBILLED", 0},
                                  {"DDATESTART", start},
                                  {"DDATEEND", start.addSecs(minutes * 60)}});
    return id;
}

} // namespace kzo::accountancy

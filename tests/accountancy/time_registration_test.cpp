/*
 * Follows the time-registration window from opening to closing and reads back what it logs.
 * Opening finds or makes the client's row in BOOKS_ENTRY and starts a session; closing writes the
 * end of that session in BOOKS_LOG, which refers to the client's row by WBOOKID. The tests move
 * the scripted user's clock with sleep, so start and end times can be compared exactly. Messages
 * and input that the user will meet are queued before the action that brings them up. Further
 * tests cover two workstations, failing files and databases, the event filters, and the way the
 * host opens the window.
 */
#include "accountancy/time_database.h"
#include "host/routines/registry_routines.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "tests/accountancy/accountancy_test.h"
#include "tests/support/host_driver.h"
#include "tests/support/workstation.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace kzo::accountancy {
namespace {

using TimeRegistration = AccountancyTest;
using namespace std::chrono;

// Gives a moment in the form in which times() returns a timestamp, milliseconds included, so that
// expected rows can be built as text.
QString stamp(const QDateTime& moment)
{
    return moment.toString("yyyy-MM-dd hh:mm:ss.zzz");
}

TEST_F(TimeRegistration, LogsASessionInEachClientAdministration)
{
    addActivity("Aangifte");
    const QDateTime opened = user.clock;
    QWidget& form = openWindow();
    EXPECT_EQ(window->caption(), "tidora");
    window->send("EDIT=5\r\n");
    // The buffer is filled with x first, so that the terminator at its start must have been
    // written by the call.
    std::u16string buffer(5, u'x');
    char16_t* text = buffer.data();
    plugin.entry<decltype(KZOSTOCKDISPLAYTEXT)>("KZOSTOCKDISPLAYTEXT")(0, 0, &text);
    EXPECT_EQ(buffer[0], u'\0') << "no window has no caption";
    EXPECT_FALSE(isShown(form, "tsAdmin"));
    EXPECT_EQ(textOf(form, "lname"), "Proef & Zoon");
    // The client is recognised by its database path in capitals, not by the company name.
    const QString identity = link->ConnectionItem().database.toUpper();
    EXPECT_EQ(times("select SBOOKSNAME, SNAME, DDATEADDED, DDATELASTOPEN from BOOKS_ENTRY"),
              QStringList{identity + "|Proef & Zoon|" + stamp(opened) + "|" + stamp(opened)});

    // An exact repeat adds nothing, but a difference in case or a trailing space makes a new
    // activity. Four entries therefore add three items to Aangifte.
    user.enters("Enter a name", "Boekhouding");
    click(form, "Button1");
    user.enters("Enter a name", "Boekhouding");
    click(form, "Button1");
    user.enters("Enter a name", "boekhouding");
    click(form, "Button1");
    user.enters("Enter a name", "Boekhouding ");
    click(form, "Button1");
    EXPECT_EQ(itemsOf(form, "cbrates"),
              (QStringList{"Aangifte", "Boekhouding", "boekhouding", "Boekhouding "}));

    // The activity chosen at the end counts for the whole session: 25 minutes without one and 5
    // with Boekhouding make one row of 30 minutes. The button ends that session and starts the
    // next at the same moment, this time without an activity, which explains the null in the
    // second row.
    user.sleep(minutes(25));
    choose(form, "cbrates", "Boekhouding");
    user.sleep(minutes(5));
    click(form, "BitBtn1");
    user.sleep(minutes(10));
    closeWindow();
    EXPECT_EQ(times("select WBOOKID, WTIMEID, BBILLED, DDATESTART, DDATEEND from BOOKS_LOG"),
              (QStringList{"1|2|0|" + stamp(opened) + "|" + stamp(opened.addSecs(30 * 60)),
                           "1|null|0|" + stamp(opened.addSecs(30 * 60)) + "|"
                               + stamp(opened.addSecs(40 * 60))}));
    // LASTID is the position in the list, counted from 0, and not the WTIMEID: Boekhouding is item
    // 1 but has id 2 in the log.
    EXPECT_EQ(TDatabaseRegistyRoutines::ReadRegValue("TIDORA", "LASTID"), "1");

    // Another client's administration.
    open("client");
    // Renamed before the window opens, because the new row takes its SNAME from here.
    db().execute("update SYSVARS set SCOMPANYNAME = 'Tweede BV'");
    QWidget& second = openWindow();
    EXPECT_EQ(textOf(second, "cbrates"), "Boekhouding");
    // The session starts 40 minutes after opened and ends at close(), at minute 60. Destroying the
    // window half an hour later must not move that end.
    user.sleep(minutes(20));
    second.close();
    user.sleep(minutes(30));
    closeWindow();
    EXPECT_EQ(times("select WBOOKID, WTIMEID, DDATEEND from BOOKS_LOG where WBOOKID = 2"),
              QStringList{"2|2|" + stamp(opened.addSecs(60 * 60))})
        << "a closed session keeps its end";
    EXPECT_EQ(times("select SNAME from BOOKS_ENTRY order by WBOOKSID"),
              (QStringList{"Proef & Zoon", "Tweede BV"}));

    // Opening the first again only notes the opening.
    open("books");
    openWindow();
    EXPECT_EQ(times("select DDATEADDED, DDATELASTOPEN from BOOKS_ENTRY where WBOOKSID = 1"),
              QStringList{stamp(opened) + "|" + stamp(user.clock)});
    EXPECT_EQ(times("select count(*) from BOOKS_ENTRY"), QStringList{"2"});
}

// Two workstations open a new client at the same moment: the one that comes second waits for the
// row that the first is making, and logs its sessions in that row.
TEST_F(TimeRegistration, TwoFirstOpensOfAClientMakeOneRow)
{
    const QString identity = link->ConnectionItem().database.toUpper();
    {
        // The row stays uncommitted while the window tries to open, so the window can neither use
        // it nor add its own. After the commit it finds row 77 and logs there; a row of its own
        // would show up as a second id.
        Transaction making(timeDb());
        timeDb().insert("BOOKS_ENTRY",
                        {{"WBOOKSID", 77}, {"SBOOKSNAME", identity}, {"SNAME", "Proef & Zoon"}});
        EXPECT_EQ(errorOf([&] { openWindow(); }),
                  "Deze gegevens worden op een andere werkplek gewijzigd; probeer het zo opnieuw.");
        closeWindow();
        making.commit();
    }
    openWindow();
    user.sleep(minutes(20));
    closeWindow();
    EXPECT_EQ(times("select WBOOKSID from BOOKS_ENTRY"), QStringList{"77"});
    EXPECT_EQ(times("select distinct WBOOKID from BOOKS_LOG"), QStringList{"77"});
}

// A client's administration on the office's server, open on two workstations.
class TimeRegistrationInAnOffice : public TimeRegistration {
protected:
    TimeRegistrationInAnOffice()
    {
        // The office has to be open before the second workstation is made from the link, hence the
        // optional. As other is declared after server, it is also destroyed first.
        openOffice(server);
        other.emplace(*link);
    }

    FirebirdServer server;
    std::optional<Workstation> other;
};

// This workstation is writing the client's new row when the other opens the client too: the other
// waits for it, is told so, and then logs its session in that row as this one does.
TEST_F(TimeRegistrationInAnOffice, TwoFirstOpensOfAClientMakeOneRowForTheSessionsOfBoth)
{
    // This window belongs to the other workstation, so it is both made and destroyed inside
    // other->at().
    std::unique_ptr<PluginPage> otherWindow;
    const auto openOther = [&] {
        return other->at([&] {
            return errorOf([&] { otherWindow = plugin.createPage("KZOAddEditItemToGenKzo"); });
        });
    };
    {
        Transaction making(timeDb());
        timeDb().insert("BOOKS_ENTRY",
                        {{"WBOOKSID", 77},
                         {"SBOOKSNAME", other->at([] { return administrationIdentity(); })},
                         {"SNAME", "Proef & Zoon"}});
        QString error;
        // The error has to come after a wait, not at once, and while this transaction is still
        // open.
        expectAWaitOfAFewSeconds([&] { error = openOther(); });
        EXPECT_EQ(error,
                  "Deze gegevens worden op een andere werkplek gewijzigd; probeer het zo opnieuw.");
        making.commit();
    }
    // The second attempt must succeed before the test goes on, as otherWindow is dereferenced
    // below.
    ASSERT_EQ(openOther(), "(no error)");
    QWidget& form = openWindow();
    EXPECT_EQ(textOf(otherWindow->widget(), "lname"), textOf(form, "lname"));
    user.sleep(minutes(20));
    other->at([&] { otherWindow.reset(); });
    closeWindow();
    EXPECT_EQ(times("select WBOOKSID from BOOKS_ENTRY"), QStringList{"77"});
    // Two log rows under id 77, one session from each workstation.
    EXPECT_EQ(times("select WBOOKID, count(*) from BOOKS_LOG group by WBOOKID"),
              QStringList{"77|2"});
}

TEST_F(TimeRegistration, ShowingAClosedWindowAgainStartsANewSession)
{
    addActivity("Aangifte");
    // Position 1 does not exist in a list with one activity, so the window opens without a choice.
    TDatabaseRegistyRoutines::WriteRegValue("TIDORA", "LASTID", "1");
    QWidget& form = openWindow();
    EXPECT_EQ(textOf(form, "cbrates"), "") << "the last activity is no longer there";
    user.sleep(minutes(5));
    form.close();
    user.sleep(minutes(5));
    form.show();
    user.sleep(minutes(5));
    closeWindow();
    // Fifteen minutes in three parts: a session from 0 to 300 seconds, a closed window until 600,
    // and a session until 900. The gap is logged nowhere.
    const QDateTime start = user.clock.addSecs(-15 * 60);
    EXPECT_EQ(times("select DDATESTART, DDATEEND, WTIMEID from BOOKS_LOG order by WLOGID"),
              (QStringList{stamp(start) + "|" + stamp(start.addSecs(300)) + "|null",
                           stamp(start.addSecs(600)) + "|" + stamp(start.addSecs(900)) + "|null"}));
    EXPECT_EQ(TDatabaseRegistyRoutines::ReadRegValue("TIDORA", "LASTID"), "-1");
}

// Counts what the window is told to count, and leaves it to everyone else as well.
class Listener : public QObject {
public:
    int keys = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt hands a key to the QWindow and then to a widget. Counting at the window alone gives
        // one for each key press.
        keys += event->type() == QEvent::KeyPress && watched->isWindowType();
        return false;
    }
};

TEST_F(TimeRegistration, CountsKeysAndCaptionMovesAndPassesEveryMessageOn)
{
    // Qt calls the filter installed last first. This one is installed before the windows add
    // theirs, so it sees a key only if their filters let it through.
    Listener before;
    qApp->installEventFilter(&before);
    QWidget& form = openWindow();
    // Moved aside, so that openWindow() can fill the member again while the first window lives on.
    auto first = std::move(window);
    QWidget& other = openWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Both keys go to the first window, yet the second one shows them: the counting covers the
    // whole application. Of the two mouse moves below, only the one over the caption counts.
    QTest::keyClick(form.windowHandle(), Qt::Key_A);
    QTest::keyClick(form.windowHandle(), Qt::Key_B);
    QMouseEvent caption(QEvent::NonClientAreaMouseMove, {5, 5}, {5, 5}, Qt::NoButton, {}, {});
    QApplication::sendEvent(&form, &caption);
    QMouseEvent inside(QEvent::MouseMove, {5, 5}, {5, 5}, Qt::NoButton, {}, {});
    QApplication::sendEvent(&form, &inside);
    choose(other, "PageControl1", "Controles");
    choose(other, "PageControl1", "Register");
    EXPECT_EQ(textOf(other, "Label8"), "Key : 2");
    EXPECT_EQ(textOf(other, "Label9"), "Mouse : 1");

    // The first window goes first; the hooks that remain go on working.
    first.reset();
    QTest::keyClick(other.windowHandle(), Qt::Key_C);
    EXPECT_EQ(before.keys, 3);
    closeWindow();
    // With both windows gone, a key to an unrelated widget must still arrive.
    QWidget plain;
    plain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
    QTest::keyClick(plain.windowHandle(), Qt::Key_D);
    EXPECT_EQ(before.keys, 4);
}

TEST_F(TimeRegistration, ClosingEndsTheSessionEvenWhenTheProgramFileCannotBeWritten)
{
    const QDateTime opened = user.clock;
    QWidget& form = openWindow();
    // A folder where the file belongs: even an administrator cannot write it.
    makeFolder(link->GetProgramDir() + "Wintral.ini");
    user.sleep(minutes(5));
    // The message about the file appears during close(), so it has to be expected beforehand.
    // Hiding the window, stopping the timer and writing the end must all happen despite it; the
    // end stays at 5 minutes, not 10.
    user.reads("Wintral.ini");
    form.close();
    EXPECT_FALSE(form.isVisible());
    const auto* timer = form.findChild<QTimer*>("Timer1");
    EXPECT_TRUE(timer && !timer->isActive());
    user.sleep(minutes(5));
    closeWindow();
    EXPECT_EQ(times("select DDATESTART, DDATEEND from BOOKS_LOG"),
              QStringList{stamp(opened) + "|" + stamp(opened.addSecs(5 * 60))});
}

TEST_F(TimeRegistration, AnUnreachableDatabaseMakesNoWindow)
{
    writeTextFile(link->GetLocalBaseDir() + "Wintral.ini",
                  "TIMEREG=True\r\ndatabase=" + folder.filePath("nergens/TIDORA.FDB") + "\r\n");
    // Counted before the attempt, to show that the failed opening leaves no half-made window
    // behind.
    const int windows = int(QApplication::topLevelWidgets().size());
    EXPECT_THAT(errorOf([&] { openWindow(); }),
                HasText("De tijdsregistratie kan haar database \"" + folder.filePath("nergens")));
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    EXPECT_EQ(window, nullptr);

    close();
    EXPECT_EQ(errorOf([&] { openWindow(); }), "DMQXCoreLink not assigned!");
}

TEST_F(TimeRegistration, TheHostOpensTheWindowFromItsNavigationWhileSwitchedOn)
{
    HostDriver host(*this, {"Tidora"});
    const QString entry = "Tijdregistratie en jaarwerk";
    host.show(entry);
    QWidget* form = shownTimeWindow();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->parentWidget(), host.window().parentWidget());
    EXPECT_EQ(form->windowHandle()->transientParent(), nullptr) << "a taskbar button of its own";
    EXPECT_EQ(textOf(*form, "lname"), "Proef & Zoon");
    form->close();
    EXPECT_EQ(times("select count(*) from BOOKS_LOG where DDATEEND is not null"), QStringList{"1"});

    const QString shared = link->GetLocalBaseDir() + "Wintral.ini";
    // The file is read again at each opening: a changed database path takes effect while the host
    // runs, and so does the switch below, which removes the entry from the navigation.
    writeTextFile(shared, "TIMEREG=True\r\ndatabase=" + folder.filePath("weg.fdb") + "\r\n");
    user.reads("De tijdsregistratie kan haar database");
    host.show(entry);
    EXPECT_EQ(shownTimeWindow(), nullptr);

    writeTextFile(shared, "TIMEREG=False\r\n");
    host.show("Documenten");
    EXPECT_THAT(rowsOf(host.window(), "lbNavigation"), testing::Not(testing::Contains(entry)));
}

} // namespace
} // namespace kzo::accountancy

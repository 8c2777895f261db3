/*
 * Checks the year-end dialog and the clearing behind it, from bookings in TRANSACT to the posted
 * result. An overview gives the balance still open for each year; clearing a year turns that
 * balance into batch lines in the chosen journal, which the host then posts. In the tests that
 * show the dialog, user.inWindow() registers a script first, and the menu call or button that
 * opens the dialog then runs it. Other tests call clearingLines, yearOverview and cleanUpYear
 * directly, to check line contents, year boundaries and errors. Once cleared and posted, a year
 * reads Check instead of an amount.
 */
#include "accountancy/settings_files.h"
#include "accountancy/year_end.h"
#include "host/journal_batch.h"
#include "host/routines/database_routines.h"
#include "hostapp/batch_posting.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/text/formats.h"
#include "tests/accountancy/accountancy_test.h"
#include "tests/support/host_driver.h"
#include "tests/support/lookups.h"

#include <QApplication>
#include <QWindow>

namespace kzo::accountancy {
namespace {

constexpr char menuEntry[] = "Tijdregistratie en jaarwerk";
constexpr char dialogTitle[] = "Tidora setup and process";
// In the account list these ids are the codes 1500 and 1520, which the expected ledger lines show.
constexpr int taxHigh = 4, taxInput = 6; // accounts of a new administration

// Two years of trade before the current one, which begins in 2024.
class YearEnd : public AccountancyTest {
protected:
    // An overview row of the calendar year, as the user's locale writes it.
    static QString row(int year, const QString& type, const QString& amount)
    {
        // Check is passed through as it stands, because it is a word in the amount column and
        // cannot be made a Decimal.
        return formatDate({year, 1, 1}) + "/" + formatDate({year, 12, 31}) + "|" + type + "|"
               + (amount == "Check" ? amount : formatNumber(Decimal(amount)));
    }

    YearEnd()
    {
        // Debit is positive and credit negative, and each booking adds up to zero. The tax balance
        // is -21 at the end of 2022 and -21 - 42 + 10 = -53 at the end of 2023. Account 8000
        // reaches -300 over both years, against 50 on 0700. The amounts expected in the tests
        // follow from these figures, so a changed booking changes them too.
        db().execute("update SYSVARS set DYEARSTART = '2024-01-01'");
        accounts = addAccounts({{"0600", AccountType::Ledger},
                                {"0700", AccountType::Ledger},
                                {"1100", AccountType::CashAndBank},
                                {"1590", AccountType::Ledger},
                                {"8000", AccountType::Ledger, true}});
        book({2022, 3, 1}, {{accounts["1100"], 121}, {accounts["8000"], -100}, {taxHigh, -21}});
        book({2022, 6, 1}, {{accounts["0700"], 50}, {accounts["1100"], -50}});
        book({2023, 2, 1}, {{accounts["1100"], 242}, {accounts["8000"], -200}, {taxHigh, -42}});
        book({2023, 5, 1}, {{taxInput, 10}, {accounts["1100"], -10}});
    }

    void book(QDate date, const QList<std::pair<int, int>>& lines)
    {
        // Batch 0 marks the lines as the fixture's own, so ledger(0) leaves them out and shows
        // what was posted later. Nothing here checks that the lines balance; that is up to the
        // caller.
        for (const auto& [account, amount] : lines)
            db().insert("TRANSACT", {{"WTRANSACTIONID", db().nextId("GEN_TRANSACT_ID")},
                                     {"WBATCHID", 0},
                                     {"WACCOUNTID", account},
                                     {"DDATE", date},
                                     {"FAMOUNT", amount}});
    }

    QStringList ledger(int fromBatch)
    {
        // The batch number is an exclusive lower bound, and the order is that of posting.
        return select("select ACCOUNT.SACCOUNTCODE, DDATE, FAMOUNT, BLASTYEAR from TRANSACT join "
                      "ACCOUNT on ACCOUNT.WACCOUNTID = TRANSACT.WACCOUNTID where WBATCHID > ? "
                      "order by WTRANSACTIONID",
                      {fromBatch});
    }

    QMap<QString, int> accounts;
};

TEST_F(YearEnd, ClearsYearByYearUntilEveryYearReadsCheck)
{
    const QString shared = link->GetLocalBaseDir() + "Wintral.ini";
    writeTextFile(shared, "TIMEREG=True\r\nserver=kantoor\r\n");
    HostDriver host(*this, {"Tidora"});
    user.inWindow(dialogTitle, [&](QDialog& dialog) {
        EXPECT_FALSE(isShown(dialog, "StringGrid1")) << "the clean-up pages wait for the settings";
        // The pick is queued before the click, because the click opens the selection window that
        // uses it.
        for (const auto& [button, code] : {std::pair{"BBInput", "1590"},
                                           {"BitBtn2", "0700"},
                                           {"BitBtn3", "0700"},
                                           {"BitBtn4", "0600"}}) {
            picks(user, "Selecteer rekening", code);
            click(dialog, button);
        }
        // Four accounts are not enough: the clean-up pages appear once the journal is chosen as
        // well.
        EXPECT_EQ(itemsOf(dialog, "PageControl1"), (QStringList{"Setup", "Boekhoudersbackup"}));
        picks(user, "Selecteer journaal", "Memoriaal");
        click(dialog, "BitBtn6");
        EXPECT_EQ(itemsOf(dialog, "PageControl1"),
                  (QStringList{"Verlies en winst", "BTW", "Setup", "Boekhoudersbackup"}));
        // A tax row shows the balance from before its year starts: 2024 carries -53 and 2023
        // carries -21. A private row runs to the end of its own year and includes earlier ones:
        // -100 - 200 + 50 = -250.
        EXPECT_EQ(rowsOf(dialog, "StringGrid2"),
                  (QStringList{row(2024, "Tax", "-53"), row(2023, "Tax", "-21")}));
        EXPECT_EQ(rowsOf(dialog, "StringGrid1"), QStringList{row(2023, "Private", "-250")});

        // The oldest open year goes first. The 21 on 1500 cancels the balance of 2022, with 1590
        // as the contra account, both on the last day of that year. Since balances run on, the row
        // of 2024 falls from -53 to -32.
        click(dialog, "Button1");
        EXPECT_EQ(ledger(0), (QStringList{"1500|2022-12-31 00:00:00.000|21|1",
                                          "1590|2022-12-31 00:00:00.000|-21|1"}));
        EXPECT_EQ(rowsOf(dialog, "StringGrid2"),
                  (QStringList{row(2024, "Tax", "-32"), row(2023, "Tax", "Check")}));
        // The second click clears the remaining -32, and the other button clears the private
        // balance. With the first click that makes three clearings, hence the three posted batches
        // below.
        click(dialog, "Button1");
        click(dialog, "Bcorrectlastpriv");
        EXPECT_EQ(rowsOf(dialog, "StringGrid2"),
                  (QStringList{row(2024, "Tax", "Check"), row(2023, "Tax", "Check")}));
        EXPECT_EQ(rowsOf(dialog, "StringGrid1"), QStringList{row(2023, "Private", "Check")});
        click(dialog, "BitBtn1");
    });
    host.menu(menuEntry);

    EXPECT_EQ(select("select sum(FAMOUNT) from TRANSACT"), QStringList{"0"});
    EXPECT_EQ(select("select count(*) from BATCON where BPOSTED = 1"), QStringList{"3"});
    EXPECT_EQ(coreLink().ReadNwReportOp("4BOpeningBal"), "False") << "the switch is set back";
    // The file holds account ids rather than codes, and the whole text is compared, so key order
    // counts. The shared file has the same name in another folder and must stay as it was.
    EXPECT_EQ(readTextFile(link->GetLocalSaveDir() + "Wintral.ini"),
              "TAXPAY=" + QString::number(accounts["1590"])
                  + "\r\nFROMPRIV=" + QString::number(accounts["0700"])
                  + "\r\nTOPRIV=" + QString::number(accounts["0700"]) + "\r\nPRIVCLEAR="
                  + QString::number(accounts["0600"]) + "\r\nBATCH=4\r\nADMINDB=False\r\n");
    EXPECT_EQ(readTextFile(shared), "TIMEREG=True\r\nserver=kantoor\r\n");
}

TEST_F(YearEnd, AsksBeforeDroppingWaitingLinesAndTellsWhenNothingCanPost)
{
    // A tax account and a journal are enough for the BTW page. As abc is not an account id, the
    // profit-and-loss page stays hidden.
    writeTextFile(link->GetLocalSaveDir() + "Wintral.ini",
                  "TAXPAY=" + QString::number(accounts["1590"])
                      + "\r\nBATCH=4\r\nFROMPRIV=abc\r\n");
    const QString batch = journalBatchTable(4);
    // One line left waiting in the journal is what brings up the question.
    appendBatchLine(batch, {.lineId = 1, .accountId = accounts["1100"], .amount = 5});
    const QStringList before = select("select count(*) from TRANSACT");
    {
        // The host lives in this block alone, so that the last part of the test runs without
        // anything that posts.
        HostDriver host(*this, {"Tidora"});
        user.inWindow(dialogTitle, [&](QDialog& dialog) {
            EXPECT_EQ(itemsOf(dialog, "PageControl1"),
                      (QStringList{"BTW", "Setup", "Boekhoudersbackup"}));
            // No leaves both the ledger and the waiting line untouched. Yes drops that line, after
            // which the clearing is posted and the journal is empty again.
            user.answers("Het journaal Memoriaal heeft nog 1 niet verwerkte regels. Wilt u die "
                         "verwijderen?",
                         ModalResult::No);
            click(dialog, "Button1");
            EXPECT_EQ(select("select count(*) from TRANSACT"), before);
            EXPECT_EQ(select("select FAMOUNT from " + batch), QStringList{"5"});
            user.answers("niet verwerkte regels", ModalResult::Yes);
            click(dialog, "Button1");
            EXPECT_EQ(select("select count(*) from " + batch), QStringList{"0"});
            click(dialog, "BitBtn1");
        });
        host.menu(menuEntry);
    }
    EXPECT_EQ(ledger(0).size(), 2) << "the oldest year: 1500 and its contra line";

    // An unbalanced batch is refused whole.
    appendBatchLine(batch, {.lineId = 1, .accountId = accounts["1100"], .amount = 5});
    // A single line of 5 has no counterpart. The refusal must also leave the line in the journal.
    EXPECT_THAT([&] { postJournalBatch(db(), batch); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("niet in balans")));
    EXPECT_EQ(select("select count(*) from " + batch), QStringList{"1"});

    // Without a host that posts, the user learns that the batch waits.
    clearBatch(batch);
    // The waiting line was cleared first, or the question about unprocessed lines would come up
    // again in place of this message.
    user.inWindow(dialogTitle, [&](QDialog& dialog) {
        user.reads("is gevuld, maar het programma kon hem niet verwerken");
        click(dialog, "Button1");
        click(dialog, "BitBtn1");
    });
    plugin.menu();
    EXPECT_EQ(select("select count(*) from " + batch), QStringList{"3"})
        << "the next year: 1500 and 1520 with their contra line";
}

// One line per text, every column; amounts as plain text and dates as yyyy-mm-dd.
QStringList columnsOf(const QList<BatchLine>& lines)
{
    // The columns follow BatchLine: line, linked line, reference, account and its id, description,
    // debit, credit, amount, date, contra account and its id, exclusive. Amount is debit minus
    // credit in the rows expected below.
    QStringList texts;
    for (const BatchLine& line : lines)
        texts.append(QStringList{
            QString::number(line.lineId), QString::number(line.linkedId), line.reference,
            line.account, QString::number(line.accountId), line.description,
            line.debit.toPlainText(), line.credit.toPlainText(), line.amount.toPlainText(),
            line.date.toString(Qt::ISODate), line.contraAccount,
            QString::number(line.contraAccountId), line.isExclusive ? "1" : "0"}
                         .join('|'));
    return texts;
}

TEST_F(YearEnd, WritesEveryColumnOfTheClearingLines)
{
    // The fixture's bookings would otherwise add to the balances worked out below.
    db().execute("delete from TRANSACT");
    // 1510, 1520 and 1530 are tax accounts of every new administration.
    QMap<QString, int> more =
        addAccounts({{"0710", AccountType::Ledger}, {"0720", AccountType::Ledger}});
    more.insert({{"1510", 5}, {"1520", 6}, {"1530", 7}});
    const int cash = accounts["1100"];
    // At the end of 2023, 1510 stands at 40, 1520 at 10 - 10 = 0 and 1530 at -15. On the private
    // side, 0700 has 50, 0710 has 30 - 30 = 0 and 0720 has 20, while 8000 has -70. The last two
    // bookings balance only when taken together.
    book({2023, 3, 1}, {{more["1510"], 40}, {more["1520"], 10}, {more["1530"], -15}, {cash, -35}});
    book({2023, 4, 1}, {{more["1520"], -10}, {cash, 10}});
    book({2023, 5, 1}, {{accounts["0700"], 50}, {more["0710"], 30}, {more["0720"], 20}});
    book({2023, 6, 1}, {{more["0710"], -30}, {accounts["8000"], -70}});
    // The private accounts form a range from 0700 up to and including 0720, which is how 0710
    // takes part without being named.
    const YearEndAccounts chosen{.taxPayments = accounts["1590"],
                                 .fromPrivate = accounts["0700"],
                                 .toPrivate = more["0720"],
                                 .clearPrivate = accounts["0600"],
                                 .journal = 4};
    const auto dashed = [](const QString& code) {
        return TDataBaseRoutines::AddDashInAccCode(code);
    };
    const auto id = [](int account) { return QString::number(account); };

    // Three tax rows, one of them without balance: the contra line is line 3 + 3.
    EXPECT_EQ(columnsOf(clearingLines(Clearing::Tax, {{2024, 1, 1}, {2024, 12, 31}}, chosen)),
              (QStringList{"1|6|CLTAX|" + dashed("1510") + "|" + id(more["1510"])
                               + "|Clean tax|0|40|-40|2023-12-31||0|1",
                           "2|6|CLTAX|" + dashed("1530") + "|" + id(more["1530"])
                               + "|Clean tax|15|0|15|2023-12-31||0|1",
                           "6|6|CLEAN|" + dashed("1590") + "|" + id(accounts["1590"])
                               + "|Opening bal adjust|25|0|25|2023-12-31||0|1"}));

    // The result first (-70, on the profit-and-loss account), then the private accounts in the
    // order of their balances; 0710 has none and leaves its two line numbers unused.
    const QString result = id(coreLink().ProfitLossAccountId());
    const QString contra = dashed("0600") + "|" + id(accounts["0600"]);
    const QString tail = "|2023-12-31|" + contra + "|1";
    // Private clearing is dated on the last day of the year itself. Each balance gets a pair of
    // lines, the account and its contra line on 0600, linked by the number of the first. The
    // result takes 0 and 1, 0710 would have had 2 and 3, 0720 takes 4 and 5, and 0700 takes 6 and
    // 7.
    EXPECT_EQ(
        columnsOf(clearingLines(Clearing::Private, {{2023, 1, 1}, {2023, 12, 31}}, chosen)),
        (QStringList{"0|0|CLEAN|"
                         + TDataBaseRoutines::AddDashInAccCode(
                             TDataBaseRoutines::GetAccountCode(coreLink().ProfitLossAccountId()))
                         + "|" + result + "|Opening bal adjust|70|0|70" + tail,
                     "1|0|CLEAN|" + contra + "|Opening bal adjust|0|70|-70" + tail,
                     "4|4|CLEAN|" + dashed("0720") + "|" + id(more["0720"])
                         + "|Opening bal adjust|0|20|-20" + tail,
                     "5|4|CLEAN|" + contra + "|Opening bal adjust|20|0|20" + tail,
                     "6|6|CLEAN|" + dashed("0700") + "|" + id(accounts["0700"])
                         + "|Opening bal adjust|0|50|-50" + tail,
                     "7|6|CLEAN|" + contra + "|Opening bal adjust|50|0|50" + tail}));
}

TEST_F(YearEnd, EachYearEndsTheDayBeforeTheNextStartsAlsoFromTheTwentyNinthOfFebruary)
{
    db().execute("update SYSVARS set DYEARSTART = '2024-02-29'");
    // The oldest booking sets how far back the overview goes. It falls in the year that starts on
    // 2020-02-29, which gets no row of its own: the rows stop one year later.
    book({2020, 3, 1}, {{accounts["1100"], 1}, {accounts["8000"], -1}});
    const YearEndAccounts chosen{.taxPayments = accounts["1590"],
                                 .fromPrivate = accounts["0700"],
                                 .toPrivate = accounts["0700"],
                                 .clearPrivate = accounts["0600"],
                                 .journal = 4};
    const auto spans = [&](Clearing clearing) {
        QStringList texts;
        for (const YearRow& year : yearOverview(clearing, chosen))
            texts.append(year.start.toString(Qt::ISODate) + "/" + year.end.toString(Qt::ISODate));
        return texts;
    };
    // A start on 29 February becomes the 28th in ordinary years. The current year thus ends on
    // 2025-02-27, the day before 2025-02-28, while the year before it ends on 2024-02-28, because
    // 2024 does have a 29th. Tax includes the current year; private begins with the one before.
    EXPECT_EQ(spans(Clearing::Tax),
              (QStringList{"2024-02-29/2025-02-27", "2023-02-28/2024-02-28",
                           "2022-02-28/2023-02-27", "2021-02-28/2022-02-27"}));
    EXPECT_EQ(
        spans(Clearing::Private),
        (QStringList{"2023-02-28/2024-02-28", "2022-02-28/2023-02-27", "2021-02-28/2022-02-27"}));
}

// Declines every question, or stops at it as a failing host call would.
class Declining : public ScriptedUser {
public:
    // Set between two calls, so that one object can first decline and then fail.
    bool fails = false;

    ModalResult ask(const QString&, MessageType, Buttons) override
    {
        if (fails)
            throw Error("De vraag is mislukt.");
        return ModalResult::No;
    }
};

TEST_F(YearEnd, ReportsTheFirstErrorWhenTheSwitchCannotBeSetBackEither)
{
    // The exception has to exist before the trigger that names it. The trigger lets the switch be
    // turned on and refuses the update that turns it off.
    db().execute("create exception SWITCH_STUCK 'De schakelaar blijft aan.'");
    db().execute("create trigger SWITCH_STAYS for OPREPORT before update as begin if "
                 "(new.STROPTION = '4BOpeningBal' and new.SOPTIONVALUE = 'False') then exception "
                 "SWITCH_STUCK; end");
    const YearEndAccounts chosen{.taxPayments = accounts["1590"], .journal = 4};
    const QList<YearRow> years{{{2024, 1, 1}, {2024, 12, 31}, Decimal(5)}};
    // Without a waiting line there would be no question to decline or to fail at.
    appendBatchLine(journalBatchTable(4),
                    {.lineId = 1, .accountId = accounts["1100"], .amount = 5});
    Declining declining;
    const auto cleanUp = [&] {
        // Removes the switch that a previous run left on, so that both runs start alike.
        db().execute("delete from OPREPORT where STROPTION = '4BOpeningBal'");
        cleanUpYear(Clearing::Tax, years, chosen, declining);
    };

    EXPECT_THAT(cleanUp, testing::ThrowsMessage<Error>(testing::HasSubstr("blijft aan")))
        << "without an earlier error, the failing restore is the error";
    // Now two things go wrong: the question throws, and setting the switch back fails after it.
    // The first error must reach the caller, as the second would hide the cause.
    declining.fails = true;
    EXPECT_THAT(cleanUp, testing::ThrowsMessage<Error>(testing::HasSubstr("De vraag is mislukt.")));
}

TEST_F(YearEnd, ClosesAndShowsTheErrorWhenItsSettingsCannotBeSaved)
{
    // A folder where the file belongs: even an administrator cannot write it.
    makeFolder(link->GetLocalSaveDir() + "Wintral.ini");
    user.inWindow(dialogTitle, [&](QDialog& dialog) {
        // Expected before the click, because saving happens while the dialog closes. The failure
        // is shown, yet the dialog still goes away and the menu call still returns Ok.
        user.reads("Wintral.ini");
        click(dialog, "BitBtn1");
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(plugin.menu(), int(ModalResult::Ok));
}

// From the host's menu and from the time-registration window alike, the dialog gets a taskbar
// button of its own.
TEST_F(YearEnd, IsAWindowOfItsOwn)
{
    // The second route needs the switch on, or the host would not offer the time-registration
    // window.
    writeTextFile(link->GetLocalBaseDir() + "Wintral.ini", "TIMEREG=True\r\n");
    HostDriver host(*this, {"Tidora"});
    // Used for both routes. The dialog is modal, so the script has to close it itself before the
    // call that opened it can return.
    const auto ownWindow = [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowType(), Qt::Window);
        ASSERT_NE(dialog.windowHandle(), nullptr);
        EXPECT_EQ(dialog.windowHandle()->transientParent(), nullptr);
        EXPECT_TRUE(dialog.isModal());
        click(dialog, "BitBtn1");
    };
    user.inWindow(dialogTitle, ownWindow);
    host.menu(menuEntry);

    host.show(menuEntry);
    QWidget* window = shownTimeWindow();
    ASSERT_NE(window, nullptr);
    choose(*window, "PageControl1", "Controles");
    choose(*window, "PageControl3", "Snelle correcties");
    // Registered again, as the first dialog has already used up its script.
    user.inWindow(dialogTitle, ownWindow);
    click(*window, "BitBtn8");
}

TEST_F(YearEnd, WithoutAnAdministrationLoadsAndSavesNothing)
{
    const QString settings = link->GetLocalSaveDir() + "Wintral.ini";
    // A recognisable value: if closing the dialog saved anything, this text would no longer match
    // at the end.
    writeTextFile(settings, "TAXPAY=5\r\n");
    close();
    user.reads("Open eerst een administratie!");
    user.inWindow(dialogTitle, [&](QDialog& dialog) {
        // All pages are shown here, although no settings were loaded to make the clean-up pages
        // available.
        EXPECT_EQ(itemsOf(dialog, "PageControl1"),
                  (QStringList{"Verlies en winst", "BTW", "Setup", "Boekhoudersbackup"}));
        click(dialog, "BitBtn1");
    });
    EXPECT_EQ(plugin.menu(), int(ModalResult::Ok));
    EXPECT_EQ(readTextFile(settings), "TAXPAY=5\r\n");
}

} // namespace
} // namespace kzo::accountancy

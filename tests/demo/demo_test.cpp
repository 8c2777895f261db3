/*
 * Runs the kzodemo program on the test's own folder and checks the administrations it leaves
 * there. Each test makes the demo first and asserts exit code 0, because the databases and ini
 * files that it opens next come from that run. The checks go through plain SQL as well as through
 * the product feed, the key figures and the order import, so the demo data has to work in those
 * parts too. Expected dates are worked out from today's date, as the demo is dated relative to the
 * day it is made.
 */
#include "accountancy/key_figures.h"
#include "accountancy/settings_files.h"
#include "host/routines/database_routines.h"
#include "platform/io/files.h"
#include "tests/support/test_administration.h"
#include "webshop/feeds/feed_export.h"
#include "webshop/order_import.h"
#include "webshop/settings.h"

#include <QProcess>

namespace kzo {
namespace {

using Demo = HostTest;

TEST_F(Demo, HasThreeYearsOfBalancedBookingsAndIsNeverOverwritten)
{
    const auto makeDemo = [&] {
        return QProcess::execute(builtFile("bin/kzodemo"), {"--data", folder.path()});
    };
    ASSERT_EQ(makeDemo(), 0);
    // The second run finds the folder filled and must give up with 1; all checks after it
    // therefore look at the data of the first run.
    EXPECT_EQ(makeDemo(), 1);
    open("demo");

    // The query returns the groups whose amounts do not add up to zero, so no rows means that
    // every batch balances.
    EXPECT_THAT(select("select WBATCHID from TRANSACT group by WBATCHID, WLINKEDID"
                       " having sum(FAMOUNT) <> 0"),
                testing::IsEmpty());
    // The first booking is on 1 January two years back: a demo made in 2025 starts on 2023-01-01
    // and so touches 2023, 2024 and 2025.
    EXPECT_EQ(db().queryValue("select min(DDATE) from TRANSACT").toDate(),
              QDate(QDate::currentDate().year() - 2, 1, 1));
    // The posted documents without tax must equal what is booked on the accounts starting with 8.
    // Those bookings have the opposite sign, hence the minus.
    EXPECT_EQ(db().queryValue("select sum(FDOCAMOUNT - FTAXAMOUNT) from DOCHEAD"
                              " where BPOSTED = 1 and WTYPEID = 10"),
              db().queryValue("select -sum(FAMOUNT) from TRANSACT join ACCOUNT using (WACCOUNTID)"
                              " where SACCOUNTCODE starting with '8'"));

    // The form designer's contact persons and debtor search.
    EXPECT_EQ(select("select count(*) from KZO_EDIT_FIELDS where SFORMNAME = 'CONTACTPERSONEN'"),
              QStringList{"7"});
    EXPECT_EQ(select("select count(*) from KZO_SEARCH_FIELDS where SFORMNAME = 'DEBITEUREN OP"
                     " PLAATS'"),
              QStringList{"3"});
    // count(SCONTACTNAME) skips nulls, so only debtors with a contact name need a contact person.
    EXPECT_EQ(db().queryValue("select count(*) from XCONTACTPERSOON"),
              db().queryValue("select count(SCONTACTNAME) from DEBTOR"));
}

TEST_F(Demo, HasAListWithDescriptionsAndAgreementsForTheProductFeeds)
{
    ASSERT_EQ(QProcess::execute(builtFile("bin/kzodemo"), {"--data", folder.path()}), 0);
    open("demo");
    const int english = TDataBaseRoutines::GetAddGroupNesteled("English", GroupType::Language);
    const feeds::Feed feed = feeds::buildFeed(
        {.debtorId = db().queryValue("select WACCOUNTID from ACCOUNT where SACCOUNTCODE = 'D00001'")
                         .toInt(),
         .countryCode = "uk",
         .languageId = english,
         .baseUrl = "https://img.example/",
         .currency = "EUR"},
        "website");
    ASSERT_EQ(feed.lines.size(), 11);
    EXPECT_TRUE(feed.lines[1].startsWith("uk;Tyre 28 inch puncture-proof;City tyre with"))
        << feed.lines[1];
    // The quantity prices follow the first price in pairs: 10 at 21,00, then 50 at 18,75, then 100
    // at 17,50. The first price has a decimal point and the others a comma.
    EXPECT_THAT(feed.lines[1], HasText(";23.50;10;21,00;50;18,75;100;17,50;"));
    EXPECT_THAT(feed.log, testing::Contains("Missing image PMP-0011"));
    EXPECT_THAT(feed.log, testing::Contains("Missing priceagreement BIN-2800"));
}

TEST_F(Demo, HasAnOfficeWhoseClientsWorkWaitsToBeInvoiced)
{
    ASSERT_EQ(QProcess::execute(builtFile("bin/kzodemo"), {"--data", folder.path()}), 0);
    EXPECT_EQ(readTextFile(folder.filePath("kantoor/Wintral.ini")), "ADMINDB=True\r\n");
    EXPECT_EQ(readTextFile(folder.filePath("Wintral.ini")), "TIMEREG=True\r\n");
    open("kantoor");
    EXPECT_EQ(select("select SDESCRIPTION from ACCOUNT where WACCOUNTTYPEID = 1 order by 1"),
              (QStringList{"Bakkerij De Korenschoof", "Het Vlotte Wiel"}));
    Connection times({.database = folder.filePath("program/TIDORA.FDB")});
    // The hours are in a database of their own, so they are read over a separate connection and
    // not through db().
    EXPECT_EQ(times.queryValue("select count(*) from BOOKS_LOG where BBILLED = 0").toInt(), 10);
    EXPECT_EQ(times.queryValue("select SBOOKSNAME from BOOKS_ENTRY where WBOOKSID = 1").toText(),
              folder.filePath("demo.fdb").toUpper());

    // The checks of the time-registration window open on last year, whose books are complete.
    accountancy::IniFile program(folder.filePath("program/Wintral.ini"));
    ASSERT_TRUE(program.load());
    accountancy::ProgramSettings period;
    period.readFrom(program);
    const int lastYear = QDate::currentDate().year() - 1;
    EXPECT_EQ(period.from, QDate(lastYear, 1, 1));
    EXPECT_EQ(period.to, QDate(lastYear, 12, 31));
}

TEST_F(Demo, ReportsTheInterestOfItsLoanApartFromTheOperatingCosts)
{
    ASSERT_EQ(QProcess::execute(builtFile("bin/kzodemo"), {"--data", folder.path()}), 0);
    open("demo");
    accountancy::IniFile program(folder.filePath("program/Wintral.ini"));
    ASSERT_TRUE(program.load());
    accountancy::ProgramSettings settings;
    settings.readFrom(program);
    accountancy::KeyFigures figures;
    figures.compute({settings.from, settings.to}, settings.prefixes);

    // The codes are a SIMILAR TO pattern: "9%" takes the accounts starting with 9, "[456]%" those
    // starting with 4, 5 or 6. The period is the one the figures were computed for.
    const auto booked = [&](const QString& codes) {
        return db()
            .queryValue("select sum(FAMOUNT) from TRANSACT join ACCOUNT using (WACCOUNTID)"
                        " where SACCOUNTCODE similar to ? and DDATE between ? and ?",
                        {codes, settings.from, settings.to})
            .toDouble();
    };
    // Without this check a demo that has no interest at all would pass the next line with 0 equal
    // to 0.
    EXPECT_GT(booked("9%"), 0);
    EXPECT_DOUBLE_EQ(figures.ResultsThisyear.Intrest, booked("9%"));
    EXPECT_DOUBLE_EQ(figures.ResultsThisyear.OperationCost, booked("[456]%"));
}

TEST_F(Demo, HasTheShopsListAndAFileOfOrdersToImport)
{
    ASSERT_EQ(QProcess::execute(builtFile("bin/kzodemo"), {"--data", folder.path()}), 0);
    open("demo");
    EXPECT_EQ(select("select count(*) from CATALYNE where SEXPORTNAME = 'MORVANE'"),
              QStringList{"5"});
    EXPECT_TRUE(db().tableExists("AUTO_UPDATE_STOCK"));
    EXPECT_TRUE(webshop::settings::enabled.read());
    const QString orders = folder.filePath("demo/webshop/bestellingen.xml");
    // The import wants a log and a progress display; this one object serves as both and ignores
    // what it is told.
    class Quiet : public webshop::Log, public webshop::Progress {
        void add(const QString&) override {}
        void replaceAll(const QString&) override {}
        void start(const QString&, qint64) override {}
        void at(qint64) override {}
    } quiet;
    webshop::OrderImport import(quiet, quiet, {webshop::settings::defaultItem.read(), 0});
    // The orders are of the last two days.
    EXPECT_EQ(import.run(readTextFile(orders), {}),
              QDateTime(QDate::currentDate().addDays(-1), {16, 45, 3}, Qt::UTC));
    // The first customer is a debtor already; the second becomes a new one.
    EXPECT_EQ(select("select h.SDOCNO, a.SACCOUNTCODE, count(*) from DOCHEAD h"
                     " join ACCOUNT a using (WACCOUNTID) join DOCLINE l using (WDOCID)"
                     " where h.SEXTERNALID starting 'W_' group by 1, 2 order by 1"),
              (QStringList{"W30101|D00002|2", "W30102|D00013|2"}));
}

} // namespace
} // namespace kzo

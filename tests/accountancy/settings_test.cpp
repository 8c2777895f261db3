/*
 * Checks the accountancy plugin's settings and plain calculations. The first two tests share the
 * fixture's open administration, plugin and temporary folder: they write an ini file and then ask
 * what the code makes of it. The other tests feed tables of cases to free functions and need no
 * administration.
 */
#include "accountancy/country_codes.h"
#include "accountancy/invoicing.h"
#include "accountancy/settings_files.h"
#include "accountancy/work_session.h"
#include "platform/io/files.h"
#include "tests/accountancy/accountancy_test.h"

namespace kzo::accountancy {
namespace {

using namespace std::chrono;
using Settings = AccountancyTest;

TEST_F(Settings, TheSwitchIsTheSharedFilesTimeRegistrationFlag)
{
    // Key and value match in any case, but yes does not count as true: it gives False, as does a
    // file without the key.
    const QString shared = link->GetLocalBaseDir() + "Wintral.ini";
    for (auto [content, answer] : {std::pair{"TIMEREG=true", "True"},
                                   {"timereg=TRUE", "True"},
                                   {"TIMEREG=yes", "False"},
                                   {"database=x.fdb", "False"}}) {
        writeTextFile(shared, content);
        EXPECT_EQ(plugin.enabled({}), (PluginAnswer{answer, 43})) << content;
    }
    // A missing file gives an empty answer, which is not the same as False. After close() the
    // answer is empty too, although the file says True.
    removeFile(shared);
    EXPECT_EQ(plugin.enabled({}), (PluginAnswer{"", 43}));
    writeTextFile(shared, "TIMEREG=True");
    close();
    EXPECT_EQ(plugin.enabled({}), (PluginAnswer{"", 43}));
}

TEST_F(Settings, TheProgramFileAppliesItsKeysByTheirRules)
{
    const auto read = [&](const QString& content) {
        IniFile file(folder.filePath("program.ini"));
        writeTextFile(file.path(), content);
        file.load();
        ProgramSettings settings;
        settings.readFrom(file);
        return settings;
    };
    const ProgramSettings defaults = read("");
    EXPECT_EQ(defaults.salesLedgers, "8");
    EXPECT_EQ(defaults.purchaseLedgers, "7,6,5,4,3");
    EXPECT_EQ(defaults.from, QDate(2010, 1, 1));
    EXPECT_EQ(defaults.prefixes["ECSTOCK"], "3");

    // ETRUNOVER decides for the group: while it is empty, ECSTOCK=9 is ignored and the default 3
    // stays. Once it has a value, the missing ECSTOCK becomes empty instead of keeping its
    // default.
    EXPECT_EQ(read("ETRUNOVER=\r\nECSTOCK=9").prefixes["ECSTOCK"], "3");
    const ProgramSettings annual = read("ETRUNOVER=80\r\nEOWNERCAPITAL=05");
    EXPECT_EQ(annual.prefixes["ETRUNOVER"], "80");
    EXPECT_EQ(annual.prefixes["ECSTOCK"], "");
    EXPECT_EQ(annual.prefixes["EOWNERCAPITAL"], "05");
    for (const QString day : {"0", "abc", ""})
        EXPECT_EQ(read("FROMDATE=" + day).from, QDate(2010, 1, 1)) << day;
    // Dates are day numbers counted from 1899-12-30, so 45292 is 2024-01-01. A value that is
    // refused leaves the default date in place.
    const ProgramSettings dated = read("FROMDATE=45292\r\nTODATE=45657.75\r\nSALELEDG=80,81");
    EXPECT_EQ(dated.from, QDate(2024, 1, 1));
    EXPECT_EQ(dated.to, QDate(2010, 12, 31)) << "a fraction is not a whole day number";
    EXPECT_EQ(dated.salesLedgers, "80,81");

    // Saving merges into what was loaded: OTHER survives, while PURLEDG=4 gives way to the value
    // held in dated.
    IniFile written(folder.filePath("program.ini"));
    writeTextFile(written.path(), "OTHER=1\r\nPURLEDG=4");
    written.load();
    dated.writeTo(written);
    written.save();
    EXPECT_THAT(readTextFile(written.path()), HasText("OTHER=1\r\nPURLEDG=7,6,5,4,3\r\n"));
    EXPECT_THAT(readTextFile(written.path()), HasText("FROMDATE=45292\r\n"));
    EXPECT_THAT(readTextFile(written.path()), testing::Not(HasText("EINTREST")));
}

TEST(InvoicedHours, GoUpToTheNextWholeBlockUnlessTheyAreOne)
{
    struct Case {
        milliseconds span;
        int block;
        const char* hours;
    };
    // With blocks of 15, one millisecond over 15 minutes takes a second block (0.5 hour), and zero
    // stays zero. A block of 0 or less turns rounding up off: 50 minutes are 50/60, kept as
    // 0.8333.
    for (const auto& [span, block, hours] : {Case{minutes(1), 15, "0.25"},
                                             {minutes(15), 15, "0.25"},
                                             {minutes(15) + milliseconds(1), 15, "0.5"},
                                             {seconds(44 * 60 + 30), 15, "0.75"},
                                             {minutes(30), 15, "0.5"},
                                             {minutes(75), 15, "1.25"},
                                             {minutes(150), 15, "2.5"},
                                             {minutes(0), 15, "0"},
                                             {minutes(50), 0, "0.8333"},
                                             {minutes(90), 0, "1.5"},
                                             {minutes(61), 60, "2"},
                                             {minutes(120), 60, "2"},
                                             {minutes(50), -15, "0.8333"}})
        EXPECT_EQ(invoicedHours(span, block), Decimal(hours)) << span.count() << "/" << block;
}

TEST(ElapsedText, ShowsMinutesAndSecondsWithoutLeadingZeros)
{
    // Minutes run on past the hour, so 3600 seconds read 60:0, and part of a second is dropped.
    for (auto [elapsed, text] : {std::pair<milliseconds, const char*>{seconds(125), "2:5"},
                                 {seconds(3599), "59:59"},
                                 {seconds(3600), "60:0"},
                                 {milliseconds(999), "0:0"}})
        EXPECT_EQ(elapsedText(elapsed), text) << elapsed.count();
}

TEST(CountryCodes, OneStatementForEachNameWithItsListingCode)
{
    const QStringList statements = countryCodeStatements();
    // An assertion, because the next check indexes the list.
    ASSERT_EQ(statements.size(), 243);
    EXPECT_EQ(statements[1],
              QString::fromUtf8("update countries set ICLCODE = 'BEU' where "
                                "trim(COUNTRIES_NAME) = '\u00c3\u2026land Islands';"));
    // The quote inside the name is doubled, or it would end the SQL text.
    EXPECT_THAT(statements, testing::Contains("update countries set ICLCODE = 'BEU' where "
                                              "trim(COUNTRIES_NAME) = 'Cote d''Ivoire';"));
    // These are not plain ISO codes: Greece is EL, and Gibraltar shares ES with Spain.
    for (auto [name, code] : {std::pair{"Greece", "EL"},
                              {"Gibraltar", "ES"},
                              {"Unkown", "NL"},
                              {"Netherlands", "NL"},
                              {"Norway", "BEU"},
                              {"United Kingdom", "GB"}})
        EXPECT_EQ(listingCodeOf(name), code) << name;
}

} // namespace
} // namespace kzo::accountancy

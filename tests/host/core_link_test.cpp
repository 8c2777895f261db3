/*
 * Checks how settings are stored, cached and encrypted, how texts get their numbers, and which
 * database is refused. The CoreLink tests run on the HostTest fixture and work through its link
 * and its database, so that a value written by a setting object can also be read raw or changed by
 * plain SQL behind its back. The Boundary tests at the end need no fixture: they cover copying
 * text into a buffer of fixed size and taking numbers out of an event string.
 */
#include "host/record_event.h"
#include "host/ui/result_columns.h"
#include "host/ui/setting_editors.h"
#include "platform/io/files.h"
#include "tests/support/test_administration.h"

#include <QLineEdit>

namespace kzo {
namespace {

using CoreLink = HostTest;

TEST_F(CoreLink, SettingsKeepToTheirOwnStoreAndDefault)
{
    // The four settings share the name KEY, so the reads below also prove that no store overwrites
    // another.
    const Text option{"KEY", "standaard"};
    const Text longOption{"KEY", "lang", Store::LongOption};
    const Text shared{"KEY", "", Store::Parameter};
    const Text personal{"KEY", "", Store::UserParameter};
    EXPECT_EQ(option.read(), "standaard");

    option.write("");
    longOption.write("");
    shared.write("allen");
    personal.write("ik");
    personal.write("ikzelf");
    EXPECT_EQ(option.read(), "");
    // An empty long option falls back to its default, whereas the empty plain option above stays
    // empty.
    EXPECT_EQ(longOption.read(), "lang");
    EXPECT_EQ(shared.read(), "allen");
    EXPECT_EQ(personal.read(), "ikzelf");
    EXPECT_EQ((Number{"KEY", 15}.read()), 15);
}

// As another workstation would change them while the snapshot lives.
TEST_F(CoreLink, ASnapshotHoldsItsOptionsAsTheyWereUntilOneIsWrittenHere)
{
    const Text option{"PRE_A", "standaard"};
    const Text longOption{"PRE_L", "lang", Store::LongOption};
    const Text outside{"ANDER"};
    const Text parameter{"PRE_P", "", Store::Parameter};
    option.write("1");
    longOption.write("");
    // Goes straight to the table, so a living snapshot is not told. Matching on STROPTION replaces
    // the row if the key exists and adds it if not.
    const auto changeElsewhere = [&](const QString& table, const QString& column,
                                     const QString& key, const QString& value) {
        db().execute("update or insert into " + table + " (STROPTION, " + column
                         + ") values (?, ?) matching (STROPTION)",
                     {key, value});
    };
    {
        const SettingsSnapshot snapshot("PRE_");
        const SettingsSnapshot inner("ANDER"); // leaves the outer one in place
        changeElsewhere("OPREPORT", "SOPTIONVALUE", "PRE_A", "2");
        changeElsewhere("OPREPORT_LONG", "LOPTIONVALUE", "PRE_L", "lange tekst");
        outside.write("eerst");
        changeElsewhere("OPREPORT", "SOPTIONVALUE", "ANDER", "later");
        parameter.write("p");
        EXPECT_EQ(option.read(), "1");
        EXPECT_EQ(longOption.read(), "lang");
        // PRE_N was never stored, so the snapshot has to answer with the default.
        EXPECT_EQ((Number{"PRE_N", 15}.read()), 15);
        // ANDER lies outside the outer prefix and the inner snapshot did not take over, so this
        // read sees the changed table.
        EXPECT_EQ(outside.read(), "later");
        EXPECT_EQ(parameter.read(), "p");
        option.write("3");
        EXPECT_EQ(option.read(), "3");
    }
    // The snapshot ended with its block, so reads go back to the tables.
    changeElsewhere("OPREPORT", "SOPTIONVALUE", "PRE_A", "4");
    EXPECT_EQ(option.read(), "4");
    EXPECT_EQ(longOption.read(), "lange tekst");
}

TEST_F(CoreLink, ASecretIsUnreadableInTheDatabaseAndSurvivesALostKey)
{
    const Secret password{"PASSWORD", "Wachtwoord"};
    // Written raw, without protection. Such a value must stay readable until the next write
    // through the setting encrypts it.
    link->WriteNwReportOp("PASSWORD", "nog onbeschermd");
    EXPECT_EQ(password.read(), "nog onbeschermd");
    password.write("geheim");
    const QString stored = link->ReadNwReportOp("PASSWORD");
    EXPECT_FALSE(stored.contains("geheim"));
    EXPECT_EQ(password.read(), "geheim");

    removeFile(link->GetLocalSaveDir() + "secrets.key");
    EXPECT_THAT(errorOf([&] { password.read(); }), HasText("\"Wachtwoord\""));
    SettingEditors editors;
    const std::unique_ptr<QLineEdit> editor(editors.edit("password", password));
    // Loading and saving an unreadable secret must leave the stored text alone; it is replaced
    // once a new text is typed.
    editors.load();
    editors.save();
    EXPECT_EQ(link->ReadNwReportOp("PASSWORD"), stored);
    editor->setText("nieuw");
    editors.save();
    EXPECT_EQ(password.read(), "nieuw");
}

TEST_F(CoreLink, TextsAreBuiltInAddedOrTheUsersOwn)
{
    const int own = link->GetTextNum("Kleur & maat");
    EXPECT_LT(own, 0);
    EXPECT_EQ(link->GetTextNum("Kleur & maat"), own);
    EXPECT_EQ(link->GetTextLangNoAmp(own), "Kleur & maat");
    EXPECT_EQ(link->GetTextNum("Postcode"), 190);

    link->translations().add(900000, "Eigen &tekst");
    link->translations().save();
    open("books");
    QStringList titles;
    // Three columns give two titles: ID gets none, TRN900000 is looked up by its number, and the
    // ampersand in its text is dropped.
    for (const GridColumn& column : resultColumns(
             db().describe("select 1 ID, 2 TRN900000, 3 FT_POSTCODE from RDB$DATABASE"))) {
        titles.append(column.title);
    }
    EXPECT_EQ(titles, (QStringList{"Eigen tekst", "Postcode"}));
}

TEST_F(CoreLink, ADatabaseThatIsNoAdministrationIsRefused)
{
    close();
    // Creates a real but empty database, so the refusal comes from its content and not from a
    // missing file.
    Connection({.database = folder.filePath("empty.fdb")}, OpenMode::CreateScratch);
    EXPECT_THAT(errorOf([&] { open("empty"); }), HasText("geen administratie"));
    EXPECT_EQ(errorOf([] { coreLink(); }), "DMQXCoreLink not assigned!");
}

TEST(Boundary, ATextThatDoesNotFitTheBufferIsAnError)
{
    // The extra unit leaves room for the terminator: a text of bufferCapacity units fits, one more
    // does not. The question marks show whether a refused text touched the buffer.
    std::vector<char16_t> units(bufferCapacity + 1, u'?');
    char16_t* buffer = units.data();
    EXPECT_THAT(errorOf([&] { writeToBuffer(&buffer, QString(bufferCapacity + 1, u'x')); }),
                HasText("past niet"));
    EXPECT_EQ(units.front(), u'?');
    writeToBuffer(&buffer, QString(bufferCapacity, u'x'));
    EXPECT_EQ(textFrom(buffer).size(), bufferCapacity);
}

TEST(Boundary, VerbsIgnoreLineBreaksAndPairsDoNot)
{
    const RecordEvent event("POST=1\n7");
    EXPECT_TRUE(event.is("POST"));
    // The id is read across the line break as 17, while number() stops at the line's end and gives
    // 1.
    EXPECT_EQ(event.idAfter("POST"), 17);
    EXPECT_EQ(event.number("post"), 1);
    EXPECT_EQ(RecordEvent("EDIT=abc").idAfter("EDIT"), 0);
}

} // namespace
} // namespace kzo

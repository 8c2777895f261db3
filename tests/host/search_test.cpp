/*
 * Tests the search screen from its stored field definitions to the clause it hands back.
 * Definitions in KZO_SEARCH_FIELDS make the panel build its controls; the filled controls narrow
 * the base query, and the grid shows what is found. From that result the form gives a clause of
 * record ids or a query, for use in another select. The last test covers how a condition is worked
 * into a query's text, without a database.
 */
#include "host/ui/generic_search.h"
#include "platform/io/files.h"
#include "platform/text/formats.h"
#include "tests/support/controls.h"
#include "tests/support/lookups.h"
#include "tests/support/test_administration.h"

#include <QListWidget>

namespace kzo {
namespace {

using testing::ElementsAre;

// Gives each test a table of three records and a base query for the search type THINGS. The
// records differ in every column, so the ids found tell which condition was applied.
class Search : public HostTest {
protected:
    Search()
    {
        db().execute("create table THING (ID integer, CODE varchar(9), NAME varchar(20), QTY "
                     "numeric(9,2), SEEN timestamp, FLAG smallint, KIND integer, TAX integer)");
        db().execute("insert into THING values (1, 'ab', 'O''Neill 5%', 1.5, "
                     "'2024-03-01 13:00', 1, 10, 4)");
        db().execute("insert into THING values (2, 'abc', 'Één', 7, '2024-03-02', null, 11, 5)");
        db().execute("insert into THING values (3, 'cab', 'Neil', 9, '2024-03-03', 0, 12, 5)");
        // The base query has an "or" of its own. A condition joined to it without parentheses
        // would bind to ID = 3 alone and let records 1 and 2 through.
        define("SQL", "SQ", "select ID trn1706, CODE from THING where ID < 3 or ID = 3 order by 1");
    }

    void define(const QString& column, const QString& type, const QString& sql = {},
                const QString& like = {}, const QString& name = "THINGS")
    {
        // The values in braces are evaluated from left to right, so the position uses the id that
        // was just raised: field 2 is placed at 210.
        db().execute(
            "insert into KZO_SEARCH_FIELDS values (?, ?, ?, 0, ?, 15, 100, 15, ?, 0, ?, ?)",
            {++lastId, name, column, lastId * 105, type, like, sql});
    }

    // Clears the form after reading the result, so the next case starts with empty fields.
    static QString found(TGenSearch& form)
    {
        click(form, "bSearch");
        const QString ids = rowsOf(form, "gridResult").join(u',');
        click(form, "bClearSearch");
        return ids;
    }

    int lastId = 0;
};

TEST_F(Search, EveryKindOfFieldNarrowsTheResult)
{
    // With "E" the text must stand at the beginning: AB finds "ab" and "abc" but not "cab". With
    // "B", on the next field, it may stand anywhere, so "neil" also finds O'Neill.
    define("THING.CODE", "S", {}, "E");
    define("NAME", "S", {}, "B");
    define("QTY", "F");
    define("SEEN", "DX");
    define("FLAG", "B");
    define("KIND", "IC", "select WTYPEID, SDESCRIPTION from DOCTYPES order by 1");
    define("TAX", "OT");
    define("ID", "SL", "2\r\n3");
    TGenSearch form;
    form.Init("THINGS");
    EXPECT_EQ(form.searchPanel().GetClause(), "");
    EXPECT_EQ(found(form), "1,2,3");

    // Quotes and the percent sign in a typed text are plain characters, so the text with "or 1=1"
    // finds nothing. The last case shows that an end date includes its whole day, as record 1 was
    // seen at 13:00.
    const std::tuple<QString, QString, QString> typed[] = {
        {"CODE", "AB", "1,2"},
        {"NAME", "neil", "1,3"},
        {"NAME", "'neill 5%", "1"},
        {"NAME", "x' or 1=1 --", ""},
        {"NAME", "éé", "2"},
        {"QTY", formatNumber(Decimal("1.5")), "1"},
        {"SEEN_FROM", "2024-03-02", "2,3"},
        {"SEEN_TO", "2024-03-01", "1"}};
    for (const auto& [name, text, ids] : typed) {
        type(form, name, text);
        EXPECT_EQ(found(form), ids) << name << " " << text;
    }

    type(form, "QTY", "7");
    choose(form, "QTY_COMPARISON", ">=");
    EXPECT_EQ(found(form), "2,3");
    // One click after clearing asks for yes, two ask for no. No also finds record 2, whose FLAG is
    // null.
    click(form, "FLAG");
    EXPECT_EQ(found(form), "1");
    click(form, "FLAG");
    click(form, "FLAG");
    EXPECT_EQ(found(form), "2,3");
    for (const int row : {0, 2})
        control<QListWidget>(form, "KIND").item(row)->setCheckState(Qt::Checked);
    EXPECT_EQ(found(form), "1,3");
    // The answer must be ready before the click, because the click opens the window. Account 1510
    // has to lead to the records with TAX 5.
    picks(user, "TAX", "1510");
    click(form, "TAX_PICK");
    EXPECT_EQ(found(form), "2,3");
    choose(form, "ID", "3");
    EXPECT_EQ(found(form), "3");

    type(form, "QTY", "veel");
    user.reads("QTY: ");
    click(form, "bSearch");
}

TEST_F(Search, ClearingStartsAfreshAndShowsEverything)
{
    define("THING.CODE", "S", {}, "E");
    TGenSearch form;
    form.Init("THINGS");
    type(form, "CODE", "AB");
    click(form, "bSearch");
    ASSERT_EQ(rowsOf(form, "gridResult").join(u','), "1,2");
    // Clearing also searches again: the grid is full without another click on the search button.
    click(form, "bClearSearch");
    EXPECT_EQ(form.searchPanel().GetClause(), "");
    EXPECT_EQ(rowsOf(form, "gridResult").join(u','), "1,2,3");
}

TEST_F(Search, RemembersItsValuesAndSearchesOnOk)
{
    define("CODE", "S");
    define("SEEN", "D");
    {
        // The form is destroyed at the end of this block, so the panel below must get its values
        // from what was stored.
        TGenSearch form;
        form.Init("THINGS");
        type(form, "CODE", "AB");
        type(form, "SEEN", "2024-03-01");
        // No search was run before, so OK has to run it to be able to return the id.
        click(form, "bOk");
        EXPECT_EQ(form.GetClause(), "1");
    }
    TSearchPanel panel;
    panel.SetLookupType("THINGS");
    EXPECT_EQ(panel.GetClause(), "upper(CODE) = upper('AB') and cast(SEEN as date) = '2024-03-01'");
    // A type without definitions must not leave the base query of THINGS behind.
    panel.SetLookupType("MISSING");
    EXPECT_EQ(panel.baseQuery(), "");
}

TEST_F(Search, TheClauseSelectsTheSameRecordsHoweverManyThereAre)
{
    TGenSearch form;
    form.Init({});
    form.searchPanel().items() = {{.SColumnOrigen = "a.COUNTRIES_ID", .SControlType = "F"}};
    // Both tables supply a COUNTRIES_ID, and the query ends in a line comment: a condition or
    // bracket put behind it on the same line would be lost.
    form.searchPanel().setBaseQuery(
        "select b.*, a.* from COUNTRIES a cross join COUNTRIES b -- all");
    form.searchPanel().rebuild();
    const auto selected = [&] {
        click(form, "bSearch");
        return select("select count(*) from COUNTRIES where COUNTRIES_ID in (" + form.GetClause()
                      + ")");
    };
    EXPECT_EQ(selected(), select("select count(*) from COUNTRIES"));
    // For this many records the clause is a query instead of a list of ids.
    EXPECT_THAT(form.GetClause(), HasText("select"));
    type(form, "COUNTRIES_ID", "-1");
    // An empty result must still give a clause that fits between the brackets of "in" and selects
    // nothing.
    EXPECT_THAT(selected(), ElementsAre("0"));
}

TEST_F(Search, ATypeIsOfferedForTheKindOfRecordThatItFinds)
{
    user.reads("geen zoekscherm");
    EXPECT_EQ(GetSelectedType("DEBTOR"), "");
    // Joins debtor but selects from dochead, so it must not be offered for DEBTOR. That leaves C
    // as the one choice there, and it is taken without a window.
    define("SQL", "SQ", "select WDOCID from dochead join debtor using (WACCOUNTID)", {}, "A");
    define("SQL", "SQ", "select * from DocHead", {}, "B");
    define("SQL", "SQ", "select * from debtor", {}, "C");
    EXPECT_EQ(GetSelectedType("DEBTOR"), "C");
    // A and B both find documents, so the picker opens; row 1 is B.
    user.inWindow("Kies een zoekscherm",
                  [](QDialog& picker) { doubleClickCell(picker, "lbSearchTypes", 1); });
    EXPECT_EQ(GetSelectedType("DOCHEAD"), "B");
}

TEST_F(Search, APanelFileWithANumberOutOfItsRangeIsDamaged)
{
    const QString path = folder.filePath("panel.kzosearch");
    const auto panelWith = [&](const char* name, const QByteArray& number) {
        QByteArray field = R"({"id": 7, "SColumnOrigen": "CODE", "WColumnTranslation": 0,
            "WControlX": 10, "WControly": 20, "WControlWidth": 100, "WControlHeigth": 20,
            "SControlType": "S", "WLength": 15, "SUseStringLike": "E", "LLOOKUPSQL": ""})";
        const QByteArray key = '"' + QByteArray(name) + "\": ";
        // Replaces the text between the key and the next comma, so one number changes and the rest
        // of the file stays good.
        const qsizetype at = field.indexOf(key) + key.size();
        field.replace(at, field.indexOf(',', at) - at, number);
        writeFile(path, R"({"format": "KZO-SEARCHPANEL", "version": 1, "name": "THINGS",
            "baseQuery": "select * from THING", "fields": [)"
                            + field + "]}");
    };
    TSearchPanel panel;
    // The lowest 32-bit number is still accepted; the refused ones below include the first above
    // the range, 2147483648.
    panelWith("WControlX", "-2147483648");
    panel.loadFromFile(path);
    ASSERT_EQ(panel.items().size(), 1);
    EXPECT_EQ(panel.items()[0].WControlX, -2147483648LL);
    for (const char* name : {"id", "WControlX", "WControly", "WControlWidth", "WControlHeigth",
                             "WLength", "WColumnTranslation"}) {
        // 4294967311 is 2 to the 32nd plus 15. Cut down to 32 bits it would pass as 15, an
        // ordinary length, so the range has to be checked before the number is narrowed.
        for (const QByteArray& number : {QByteArray("1.5"), QByteArray("1e10"), QByteArray("-3e9"),
                                         QByteArray("4294967311"), QByteArray("2147483648")}) {
            panelWith(name, number);
            EXPECT_EQ(errorOf([&] { panel.loadFromFile(path); }),
                      "Het bestand " + path + " is geen geldig zoekscherm: \"" + name
                          + "\" is geen geheel getal binnen zijn bereik.")
                << name << " " << number.constData();
            // A file that is refused leaves the panel as it was loaded before.
            EXPECT_EQ(panel.items()[0].WControlX, -2147483648LL) << name;
        }
    }
}

TEST(SearchQuery, TakesAConditionBeforeItsTail)
{
    // The words "where" in a subquery and "order by" in a quoted text must not be taken for the
    // query's own. An existing condition is put in parentheses, or its "or" would let records
    // escape the new one.
    const std::pair<const char*, const char*> cases[] = {
        {"select a from t", "select a from t where c"},
        {"select (select 1 from u where x) from t ORDER  BY 1",
         "select (select 1 from u where x) from t where c ORDER BY 1"},
        {"select a from t where b = 'order by' or d group by a",
         "select a from t where ( b = 'order by' or d ) and c group by a"}};
    for (const auto& [query, expected] : cases)
        EXPECT_EQ(withCondition(query, "c").simplified(), expected);
}

} // namespace
} // namespace kzo

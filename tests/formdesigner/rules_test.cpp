/*
 * Checks the form designer's rules for table names, keys, generators, column types and base
 * queries by calling the functions directly with plain values. No window or database connection is
 * set up here, and the tests share no changing state, so they can run in any order. Several of
 * them walk a list of cases and print an input after a failed comparison, so that the failing row
 * can be found. Results are compared as exact SQL or exact Dutch messages, so a change of spacing
 * or wording in the code under test shows up here.
 */
#include "formdesigner/form_schema.h"
#include "formdesigner/query_tables.h"
#include "host/plugin_api.h"
#include "tests/support/checks.h"

namespace kzo::formdesigner {

// GoogleTest finds this by argument-dependent lookup, so it has to stand outside the anonymous
// namespace below, which that lookup does not search. Without it a failed comparison of table
// lists falls back on GoogleTest's own rendering of the entries.
void PrintTo(const TableReference& reference, std::ostream* stream)
{
    *stream << reference.table.toStdString() << " as " << reference.alias.toStdString();
}

namespace {

TEST(TableName, BringsItsKeyAndStatementAlongUnlessTheyWereTyped)
{
    struct Case {
        const char* typed;
        DerivedKeys before;
        DerivedKeys after;
    };
    // The rows cover a first name, a change where both keys were derived, a typed key and a typed
    // statement. CONTACT to CONTACTS turns WCONTACT_ID into WCONTACTS_ID, while MYKEY stays and
    // the statement is built around it. Lower case input gives upper case keys.
    for (const auto& [typed, before, after] : std::initializer_list<Case>{
             {"C", {}, {"WC_ID", "select coalesce(max(WC_ID),0) +1 from C"}},
             {"contacts",
              {"WCONTACT_ID", "select coalesce(max(WCONTACT_ID),0) +1 from CONTACT"},
              {"WCONTACTS_ID", "select coalesce(max(WCONTACTS_ID),0) +1 from CONTACTS"}},
             {"CONTACTS",
              {"MYKEY", ""},
              {"MYKEY", "select coalesce(max(MYKEY),0) +1 from CONTACTS"}},
             {"CONTACTS",
              {"WCONTACT_ID", "select 1 from rdb$database"},
              {"WCONTACTS_ID", "select 1 from rdb$database"}}}) {
        // The earlier table name is not passed in, so whether a key was derived has to follow from
        // the old keys themselves.
        const DerivedKeys keys = followTableName(typed, before);
        EXPECT_EQ(keys.primaryKey, after.primaryKey) << typed;
        EXPECT_EQ(keys.nextIdSql, after.nextIdSql) << typed;
    }
}

TEST(NextIdStatement, NamesTheGeneratorThatItDraws)
{
    // The first element spells out std::pair because the list's type is deduced from it; the later
    // braces are converted to that type. That row also ties the two functions together: what
    // generatorStatement writes, generatorOf must be able to read back.
    for (auto [statement, generator] : {std::pair{generatorStatement("WX_ID"), "GEN_WX_ID"},
                                        {"select gen_id( GEN_A ,1) from rdb$database", "GEN_A"},
                                        {"select coalesce(max(WX_ID),0) +1 from X", ""}})
        EXPECT_EQ(generatorOf(statement), generator) << statement;
}

TEST(EditForm, NamesTheFirstMissingPartAndRefusesNamesThatAreNoIdentifiers)
{
    // The primary key equals the key that links to the master, so no statement for a next id is
    // asked for. A key of its own, as in ownKey, does need one.
    const EditFormDefinition complete{.SFORMNAME = "F",
                                      .SFORMDISPLAYNAME = "F",
                                      .SMASTERTABLE = "DEBTOR",
                                      .STABLE = "X",
                                      .SPRIMARYKEY = "WACCOUNTID",
                                      .SSUBKEY = "WACCOUNTID"};
    EXPECT_EQ(missingPart(complete), std::nullopt);
    EditFormDefinition ownKey = complete;
    ownKey.SPRIMARYKEY = "WX_ID";
    EXPECT_EQ(missingPart(ownKey), "Nextid sql is empty!");
    EXPECT_EQ(createTableStatement(complete),
              "create table X ( WACCOUNTID Integer NOT NULL,  CONSTRAINT PK_X PRIMARY KEY"
              " (WACCOUNTID))");
    // Two different keys give two columns, but only the table's own key goes into the constraint.
    // With equal keys, as above, the column is written once.
    EXPECT_EQ(createTableStatement(ownKey),
              "create table X ( WX_ID Integer NOT NULL, WACCOUNTID Integer NOT NULL,  CONSTRAINT"
              " PK_X PRIMARY KEY (WX_ID))");
    // The names end up in SQL text as they are, so one with a space or bracket has to be refused
    // before a statement is built.
    EditFormDefinition unsafe = complete;
    unsafe.SSUBKEY = "W) references X(W";
    EXPECT_EQ(errorOf([&] { checkNames(unsafe); }),
              "De gekoppelde sleutel \"W) references X(W\" is geen geldige naam in de database.");
}

TEST(EditForm, SaysHowLongItsTableNameMayBeAfterTheStrictestNameMadeFromIt)
{
    struct Case {
        QString table;
        QString key;
        bool makesForeignKey;
        QString generator;
        QString error;
    };
    // Lengths that sit around the limit of 31: table names of 30 and 28 characters, and a typed
    // key of exactly 30.
    const QString thirty = "T23456789012345678901234567890";
    const QString twentyEight = thirty.left(28);
    const QString handTyped = "WABCDEFGHIJKLMNOPQRSTUVWXYZ_ID";
    // The longest affix sets the advice: FK_ and _REF add 7, leaving 24, while W and _ID add 4,
    // leaving 27. With 28 characters PK_ still fits at 31, but the key column reaches 32. GEN_
    // before the typed key makes 34, and no advice on the table name follows because shortening it
    // would not help.
    for (const auto& [table, key, makesForeignKey, generator, error] : std::initializer_list<Case>{
             // Its key PK_ would fit in 28, its foreign key only in 24.
             {thirty, "W" + thirty + "_ID", true, "",
              "De tabelnaam " + thirty + " is te lang: de sleutel FK_" + thirty
                  + "_REF zou langer worden dan 31 tekens. Een tabelnaam mag hier hoogstens 24"
                    " tekens hebben."},
             // Without a master there is no foreign key, but the key column is made too.
             {twentyEight, "W" + twentyEight + "_ID", false, "",
              "De tabelnaam " + twentyEight + " is te lang: de primaire sleutel W" + twentyEight
                  + "_ID zou langer worden dan 31 tekens. Een tabelnaam mag hier hoogstens 27"
                    " tekens hebben."},
             // A generator that only happens to hold the table's name is not made from it.
             {"A", handTyped, true, "GEN_" + handTyped.left(30),
              "De naam van de generator GEN_" + handTyped.left(30) + " heeft meer dan 31 tekens."},
             {"A", handTyped, true, "", ""}}) {
        const EditFormDefinition form{.STABLE = table, .SPRIMARYKEY = key};
        EXPECT_EQ(tooLongName(form, true, makesForeignKey, generator), error) << table;
    }
}

TEST(NewColumn, TakesItsTypeFromTheListAndNeedsNumbersForItsSize)
{
    struct Case {
        const char* type;
        const char* size;
        const char* scale;
        const char* statement;
    };
    // Size and scale are used only where the type takes them: FLOAT uses both, STRING drops the
    // scale and DATETIME needs neither.
    for (const auto& [type, size, scale, statement] :
         std::initializer_list<Case>{{"FLOAT", "12", "2", "Alter table X add C numeric(12,2)"},
                                     {"STRING", "35", "0", "Alter table X add C varchar(35)"},
                                     {"DATETIME", "", "", "Alter table X add C timestamp"},
                                     {"", "", "", ""}})
        EXPECT_EQ(addColumnStatement("X", "C", type, size, scale), statement) << type;
    // The size is text from the user that lands between the brackets of the type, so anything but
    // a number is an error.
    EXPECT_EQ(errorOf([] { addColumnStatement("X", "C", "STRING", "9) ; drop", "0"); }),
              "De lengte \"9) ; drop\" is geen getal.");
    EXPECT_EQ(errorOf([] { addColumnStatement("X", "C D", "INTEGER", "", ""); }),
              "'C D' is geen geldige naam in de database.");
}

TEST(ColumnPicker, FindsTheTablesOfTheBaseQueryWithTheirAliases)
{
    using Tables = QList<TableReference>;
    struct Case {
        const char* query;
        Tables tables;
    };
    // Without a join the names keep the case they were typed in; with one they come back in upper
    // case. A table without an alias serves as its own alias, and words such as left, inner and
    // where must not be taken for one.
    for (const auto& [query, tables] : std::initializer_list<Case>{
             {"select s.* from stock s where s.WSTOCKID > 0", Tables{{"stock", "s"}}},
             {"select * from STOCK", Tables{{"STOCK", "STOCK"}}},
             {"Select * from stock s left join stock_descriptions d on (s.WSTOCKID = d.WSTOCKID)",
              Tables{{"STOCK", "S"}, {"STOCK_DESCRIPTIONS", "D"}}},
             {"select * from DOCHEAD a join ACCOUNT b on (a.WACCOUNTID = b.WACCOUNTID)"
              " inner join DEBTOR c on (c.WACCOUNTID = b.WACCOUNTID)",
              Tables{{"DOCHEAD", "A"}, {"ACCOUNT", "B"}, {"DEBTOR", "C"}}},
             // An "ON" inside a word counts too, and yields a part that names nothing.
             {"select * from MONTHS m", Tables{{"MONTHS", "m"}, {"", ""}}}})
        EXPECT_EQ(tablesOf(query), tables) << query;
}

TEST(SearchCondition, IsCutToTheHostsBuffer)
{
    // One place more than the capacity leaves room for the closing zero. The x filling makes sure
    // that a zero found there was written by the call.
    std::vector<char16_t> buffer(bufferCapacity + 1, u'x');
    char16_t* start = buffer.data();
    // The text must be longer than bufferCapacity for the cut to be tested, so that constant has
    // to stay below 5000.
    writeCutToBuffer(&start, QString(5000, u'1'));
    EXPECT_EQ(QString::fromUtf16(buffer.data()), QString(bufferCapacity, u'1'));
}

} // namespace
} // namespace kzo::formdesigner

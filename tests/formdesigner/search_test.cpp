/*
 * Drives the search designer's window as a user would and then checks the rows it leaves in
 * KZO_SEARCH_FIELDS, and in one test the lists that the host shows after filtering. A script for a
 * window is handed to user.inWindow first, and only then is the window opened, by showModal or by
 * the host's filter. Searches are set up with defineSearch or built in the window itself. A type
 * and its fields are rows of the same table, joined by SFORMNAME, with SQL as the column origin of
 * the type's row.
 */
#include "formdesigner/settings.h"
#include "formdesigner/ui/search_designer.h"
#include "host/routines/debtor_creditor_routines.h"
#include "host/routines/document_routines.h"
#include "tests/formdesigner/formdesigner_test.h"
#include "tests/support/host_driver.h"

#include <QTest>

namespace kzo::formdesigner {
namespace {

using SearchDesigner = FormDesignerTest;

const QString debtorQuery = "select a.WACCOUNTID, a.SACCOUNTCODE, a.SDESCRIPTION from ACCOUNT a"
                            " join DEBTOR d on (a.WACCOUNTID = d.WACCOUNTID)";

// Gives each row as one text with bars between the values and null spelled out. Sorting on the id
// keeps the order fixed, so that whole lists can be compared.
QStringList fieldRows(TestAdministration& administration)
{
    return administration.select("select WKZO_SEARCH_FIELDS_ID, SFORMNAME, SCOLUMNORIGEN,"
                                 " WCONTROLX, WCONTROLY, WCONTROLWIDTH, WCONTROLHEIGTH,"
                                 " SCONTROLTYPE, WLENGTH, SUSESTRINGLIKE from KZO_SEARCH_FIELDS"
                                 " order by 1");
}

TEST_F(SearchDesigner, DesignsATypeAndPlacesItsFieldsByDragging)
{
    // A row of another form with a high id shows that new ids are counted over the whole table:
    // the type becomes 41 and its first field 42.
    db().execute("insert into KZO_SEARCH_FIELDS (WKZO_SEARCH_FIELDS_ID, SFORMNAME, SCOLUMNORIGEN)"
                 " values (40, 'OTHER', 'X.Y')");
    user.inWindow("Zoekschermen ontwerpen", [&](QDialog& window) {
        click(window, "BAddType");
        type(window, "DBEdit1", "Debiteuren zoeken");
        type(window, "DBMemo1", debtorQuery);
        click(window, "BPostType");
        doubleClickCell(window, "DBGrid1", 0);
        click(window, "BAdd");
        EXPECT_EQ(textOf(window, "EId"), "42");
        EXPECT_EQ(textOf(window, "ETop"), "10");
        type(window, "EColumnOrigen", "A.SDESCRIPTION");
        choose(window, "cbStringType", "B");
        click(window, "BSaveAndBuild");
        // The control is looked up by the column's name without the alias, and exists once
        // BSaveAndBuild has built the screen. Its place is read before the drag because the checks
        // below are relative to it.
        const QPoint before = control<QWidget>(window, "SDESCRIPTION").pos();
        auto& corner = control<QWidget>(window, "BBottomRight");
        QTest::mousePress(&corner, Qt::LeftButton, {}, {2, 2});
        // A move names no button as the one that changed, but does report the left one as held
        // down, which is what marks it as a drag. From (2,2) to (32,12) the field should shift by
        // 30 and 10.
        QMouseEvent move(QEvent::MouseMove, QPointF(32, 12), corner.mapToGlobal(QPointF(32, 12)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&corner, &move);
        QTest::mouseRelease(&corner, Qt::LeftButton, {}, {32, 12});
        EXPECT_EQ(control<QWidget>(window, "SDESCRIPTION").pos(), before + QPoint(30, 10));
        // The inspector must follow the drag, since BSave comes after it: the stored WCONTROLX of
        // 40 is the starting 10 plus 30.
        EXPECT_EQ(textOf(window, "ELeft"), QString::number(before.x() + 30));
        click(window, "BSave");
    });
    TDesignSearch().showModal();
    EXPECT_EQ(fieldRows(*this),
              (QStringList{"40|OTHER|X.Y|null|null|null|null|null|null|null",
                           "41|Debiteuren zoeken|SQL|0|0|0|0|D|null|null",
                           "42|Debiteuren zoeken|A.SDESCRIPTION|40|25|100|20|S|35|B"}));
}

TEST_F(SearchDesigner, ARenameTakesTheFieldRowsAlongOnlyWhenTheTypeIsSaved)
{
    defineSearch("OUD", debtorQuery,
                 {{.SColumnOrigen = "a.SDESCRIPTION",
                   .WControlX = 10,
                   .WControly = 20,
                   .WControlWidth = 100,
                   .WControlHeigth = 20}});
    // Reads the names from the database, not from the window, so it can tell a typed name from a
    // saved one. Two entries are expected: the type's row and its single field.
    const auto names = [&] {
        return select("select SFORMNAME from KZO_SEARCH_FIELDS order by WKZO_SEARCH_FIELDS_ID");
    };
    user.inWindow("Zoekschermen ontwerpen", [&](QDialog& window) {
        type(window, "DBEdit1", "NIEUW");
        click(window, "BCancelType");
        // Checked while the window is still open, so that the cancel alone accounts for the old
        // names. The name is then typed again because the cancel dropped it.
        EXPECT_EQ(names(), (QStringList{"OUD", "OUD"}));
        type(window, "DBEdit1", "NIEUW");
        click(window, "BPostType");
    });
    TDesignSearch().showModal();
    EXPECT_EQ(names(), (QStringList{"NIEUW", "NIEUW"}));
}

TEST_F(SearchDesigner, FiltersTheHostsListsAndTakesQuotesAsText)
{
    settings::enabled.write(true);
    // The three searches differ in how they match: B finds the text anywhere, E only at the start,
    // and the last one leaves the setting out.
    defineSearch("DEBITEUREN", debtorQuery,
                 {{.SColumnOrigen = "a.SDESCRIPTION",
                   .WControlX = 10,
                   .WControly = 20,
                   .WControlWidth = 150,
                   .WControlHeigth = 20,
                   .SUseStringLike = "B"}});
    defineSearch("CREDITEUREN",
                 "select a.WACCOUNTID, a.SDESCRIPTION from ACCOUNT a join CREDITOR c on"
                 " (c.WACCOUNTID = a.WACCOUNTID)",
                 {{.SColumnOrigen = "a.SDESCRIPTION",
                   .WControlX = 10,
                   .WControly = 20,
                   .WControlWidth = 150,
                   .WControlHeigth = 20,
                   .SUseStringLike = "E"}});
    defineSearch("DOCUMENTEN", "select d.WDOCID, d.SREFERENCE from DOCHEAD d",
                 {{.SColumnOrigen = "d.SREFERENCE",
                   .WControlX = 10,
                   .WControly = 20,
                   .WControlWidth = 150,
                   .WControlHeigth = 20}});
    // The names are chosen so that a wrong match shows: the creditors hold the same two words in
    // both orders, and one debtor has a quote in its name.
    const int quoted = addDebtor("O'Brien & Co");
    addDebtor("Jansen");
    TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Creditor, "Groothandel Zuid");
    TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Creditor, "Zuid Groothandel");
    TDataBaseDocumentRoutines::AddDocument(DocumentType::Invoice, quoted, "ref ' or 1=1 --");
    TDataBaseDocumentRoutines::AddDocument(DocumentType::Invoice, quoted, "andere");

    HostDriver host(*this, {"Quilmars"});
    // The list has to be on screen before the filter is chosen, and the script for the search
    // window has to be ready before host.filter opens it. The rows are read after that window has
    // closed.
    const auto filtered = [&](const QString& list, const QString& column, const QString& value) {
        host.show(list);
        user.inWindow("Zoeken", [&](QDialog& search) {
            type(search, column, value);
            click(search, "bOk");
        });
        host.filter("Extra velden");
        return host.rows();
    };
    // The value is in lower case and starts in the middle of the name, so this covers both
    // matching anywhere and ignoring case.
    EXPECT_THAT(filtered("Debiteuren", "SDESCRIPTION", "brien &"),
                testing::ElementsAre(HasText("O'Brien & Co")));
    // Zuid Groothandel contains the text too, but not at its start, so it must stay out.
    EXPECT_THAT(filtered("Crediteuren", "SDESCRIPTION", "groot"),
                testing::ElementsAre(HasText("Groothandel Zuid")));
    // If the quote ended the SQL text, the rest would become a condition that holds for every row,
    // and the document "andere" would be listed as well.
    EXPECT_THAT(filtered("Documenten", "SREFERENCE", "ref ' or 1=1 --"),
                testing::ElementsAre(HasText("ref ' or 1=1 --")));
}

TEST_F(SearchDesigner, CopiesTheInspectorsValuesAsANewFieldAndDeletesWithoutAQuestion)
{
    defineSearch("ZOEK", debtorQuery,
                 {{.SColumnOrigen = "a.SDESCRIPTION",
                   .WControlX = 10,
                   .WControly = 20,
                   .WControlWidth = 100,
                   .WControlHeigth = 20,
                   .WLength = 30,
                   .SUseStringLike = "B"}});
    // Raises the highest id to 70, so the copy must get 71 although the search itself uses only
    // low ids.
    db().execute(
        "insert into KZO_SEARCH_FIELDS (WKZO_SEARCH_FIELDS_ID, SFORMNAME) values (70, 'X')");
    user.inWindow("Zoekschermen ontwerpen", [&](QDialog& window) {
        doubleClickCell(window, "DBGrid1", 0);
        QTest::mouseClick(&control<QWidget>(window, "SDESCRIPTION"), Qt::LeftButton);
        // These edits are meant for the copy alone. The original keeps column a.SDESCRIPTION and
        // place 10, as the final query confirms.
        type(window, "ELeft", "200");
        type(window, "EColumnOrigen", "a.SACCOUNTCODE");
        click(window, "BCopyAsNew");
        EXPECT_EQ(textOf(window, "EId"), "71");
        // Removes the copy, which is the chosen field at this point. The handle must vanish with
        // it, or it would stay behind around nothing.
        click(window, "BDelete");
        EXPECT_FALSE(control<QWidget>(window, "BMiddle").isVisible());
        click(window, "BSave");
    });
    TDesignSearch().showModal();
    // Leaves out the type's own row, so that only the fields remain. One row with id 2 shows that
    // the copy is gone and that the last BSave did not write its values over the original.
    EXPECT_EQ(select("select WKZO_SEARCH_FIELDS_ID, SCOLUMNORIGEN, WCONTROLX, WLENGTH,"
                     " SUSESTRINGLIKE from KZO_SEARCH_FIELDS where SFORMNAME = 'ZOEK' and"
                     " SCOLUMNORIGEN <> 'SQL'"),
              QStringList{"2|a.SDESCRIPTION|10|30|B"});
}

TEST_F(SearchDesigner, AfterCancelTheDetailsShowNoDraggedPlace)
{
    defineSearch("ZOEK", debtorQuery,
                 {{.SColumnOrigen = "a.SDESCRIPTION",
                   .WControlX = 10,
                   .WControly = 20,
                   .WControlWidth = 100,
                   .WControlHeigth = 20}});
    user.inWindow("Zoekschermen ontwerpen", [&](QDialog& window) {
        doubleClickCell(window, "DBGrid1", 0);
        QTest::mouseClick(&control<QWidget>(window, "SDESCRIPTION"), Qt::LeftButton);
        auto& middle = control<QWidget>(window, "BMiddle");
        QTest::mousePress(&middle, Qt::LeftButton, {}, {5, 5});
        // Built in the same way as a real drag, with the left button held. From (5,5) to (35,45)
        // adds 40 to the top, so 20 becomes 60.
        QMouseEvent move(QEvent::MouseMove, QPointF(35, 45), middle.mapToGlobal(QPointF(35, 45)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&middle, &move);
        QTest::mouseRelease(&middle, Qt::LeftButton, {}, {35, 45});
        EXPECT_EQ(textOf(window, "ETop"), "60");
        click(window, "BCancel");
        // Back by the page's tab, as by the grid: no field is chosen, so no details show.
        control<QTabWidget>(window, "PageControl1").setCurrentIndex(1);
        // Asks for the panel's own state; isVisible would also be false when only a parent is
        // hidden, and would then prove nothing.
        EXPECT_TRUE(control<QWidget>(window, "Pinspector").isHidden());
        QTest::mouseClick(&control<QWidget>(window, "SDESCRIPTION"), Qt::LeftButton);
        // Choosing the field again must fill the boxes from the stored 10 and 20, not from the
        // dragged 40 and 60.
        for (const auto& [box, stored] : {std::pair{"ELeft", "10"}, {"ETop", "20"}})
            EXPECT_EQ(textOf(window, box), stored) << box;
        click(window, "BCancel");
    });
    TDesignSearch().showModal();
}

} // namespace
} // namespace kzo::formdesigner

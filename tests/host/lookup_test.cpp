/*
 * Drives the lookup window, the field that opens it, and the progress window through their
 * controls. The lookup tests first add relations or stock items to the test administration and
 * then compare the rows of the grid, or the id that the field holds. Reactions to a modal window
 * are registered before the click that opens it. The progress test needs no database.
 */
#include "host/routines/debtor_creditor_routines.h"
#include "host/routines/stock_routines.h"
#include "host/ui/lookup_field.h"
#include "host/ui/progress_form.h"
#include "tests/support/controls.h"
#include "tests/support/lookups.h"
#include "tests/support/test_administration.h"

#include <QLineEdit>

namespace kzo {
namespace {

using testing::ElementsAre;
using Lookup = HostTest;

TEST_F(Lookup, OffersWhatItsTypeAndConditionAllow)
{
    TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, "Café 't Hoekje");
    TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Creditor, "Groothandel");
    const std::pair<LookupRequest, QStringList> cases[] = {
        {{.selectType = selectType::debtors}, {"Café 't Hoekje"}},
        {{.selectType = selectType::creditors}, {"Groothandel"}},
        {{.selectType = selectType::allLedgerAccounts,
          .extraWhere = " and WaccountTypeID = 0 and SACCOUNTCODE > '1'"},
         {"Debiteuren", "Crediteuren"}},
        {{.type = LookupType::Journal, .extraWhere = " where BCashbook = 0"},
         {"Inkoop", "Memoriaal", "Verkoop"}}};
    for (const auto& [request, expected] : cases) {
        TkzoLookup lookup(request);
        // The greedy pattern removes everything up to the last bar, leaving the description.
        EXPECT_EQ(rowsOf(lookup, "gridLookup").replaceInStrings(QRegularExpression(".*\\|"), ""),
                  expected);
    }

    TkzoLookup lookup({});
    // Capitals, an accented letter and an apostrophe must still match "Café 't Hoekje".
    type(lookup, "eFilter", "CAFÉ 'T");
    EXPECT_THAT(rowsOf(lookup, "gridLookup"), ElementsAre(HasText("Hoekje")));
}

TEST_F(Lookup, AFieldKeepsItsIdUntilAnotherIsPicked)
{
    const int bolt = TDataBaseStockRoutines::AddStockItem("B", "Bout");
    const int nut = TDataBaseStockRoutines::AddStockItem("M", "Moer");
    LookupField field("eItem", "bItem", {.caption = "Artikel", .type = LookupType::Stock},
                      TDataBaseStockRoutines::GetStockCode);
    int picked = 0;
    QObject::connect(&field, &LookupField::picked, [&] { ++picked; });
    field.setId(nut);
    const QColor normal = field.edit()->palette().base().color();

    user.inWindow("Artikel", [&](QDialog& lookup) {
        // Row 1 is the second row, "Moer": the window opens on the item that the field holds.
        EXPECT_EQ(control<QAbstractItemView>(lookup, "gridLookup").currentIndex().row(), 1);
        EXPECT_NE(field.edit()->palette().base().color(), normal);
    });
    click(field, "bItem");
    // The window closed without a pick, so the id and the normal colour must be back.
    EXPECT_EQ(field.id(), nut);
    EXPECT_EQ(field.edit()->palette().base().color(), normal);

    picks(user, "Artikel", "B");
    click(field, "bItem");
    EXPECT_EQ(field.id(), bolt);
    EXPECT_EQ(textOf(field, "eItem"), "B");
    // Neither setId() nor the lookup that was left without a pick counts as picking.
    EXPECT_EQ(picked, 1);
}

TEST(Progress, StopsOnlyWhenTheJobAllowsIt)
{
    TfmNewProgress progress;
    progress.initProgress("Bezig", 10);
    // Until stopping is allowed, closing neither hides the window nor marks the job as stopped.
    progress.close();
    EXPECT_TRUE(progress.isVisible());
    EXPECT_FALSE(progress.isStopped());
    progress.allowStopping();
    click(progress, "bStop");
    EXPECT_TRUE(progress.isStopped());
}

} // namespace
} // namespace kzo

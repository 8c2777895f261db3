/*
 * Edits the lines of one document in a cached data set and keeps amounts and totals up to date.
 * load remembers in pricedAt_ the quantity and price that each line came with; a change signal
 * then runs workOutAmounts, which recalculates the line in edit only when that pair differs, and
 * after it showTotals. DOCLINE itself is not written until save, which replaces all rows of the
 * document.
 */
#include "hostapp/records/document_lines.h"

#include "host/core_link.h"
#include "host/routines/document_routines.h"
#include "host/routines/stock_routines.h"
#include "host/ui/lookup.h"
#include "hostapp/records/record_kind.h"
#include "platform/text/formats.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QLabel>

namespace kzo {
namespace {

using Stock = TDataBaseStockRoutines;

QList<GridColumn> lineColumns()
{
    // The amount and tax are read-only because workOutAmounts derives them, and the item code
    // because addItem sets it together with the stock id.
    return {{.title = "Artikel", .column = "SSTOCKCODE", .isReadOnly = true, .width = 120},
            {.title = "Omschrijving", .column = "SDESCRIPTION", .width = 300},
            {.title = "Aantal", .column = "FQTYSHIPPED", .places = quantityPlaces},
            {.title = "Prijs", .column = "FSELLINGPRICE", .width = 90, .places = pricePlaces},
            {.title = "Bedrag", .column = "FEXCLUSIVEAMT", .isReadOnly = true, .width = 90},
            {.title = "Btw", .column = "FTAXAMOUNT", .isReadOnly = true}};
}

// Makes the row to insert from a line on screen. The query in load also joins in columns of STOCK
// and MESSAGES, so only those of DOCLINE are copied. The description is edited as text but stored
// as an id, which GetAddDescription gives.
Fields storedColumns(const Row& line, int docId)
{
    Fields fields{{"WDOCID", docId},
                  {"WDESCRIPTIONID", coreLink().GetAddDescription(line["SDESCRIPTION"].toText())}};
    for (const Column& column : line.columns()) {
        const bool isOwn = column.table == "DOCLINE";
        if (isOwn && column.name != "WDOCID" && column.name != "WDESCRIPTIONID")
            fields.push_back({column.name, line[column.name]});
    }
    return fields;
}

} // namespace

DocumentLines::DocumentLines(DocumentType type, std::function<int()> accountId)
    : type_(type), accountId_(std::move(accountId)),
      lines_(hostConnection(), "DOCLINE", "WDOCLINEID", DataSet::Updates::Cached),
      grid_(named<DataGrid>("gridLines", lines_, lineColumns())),
      buttons_(
          panel("pLineButtons",
                hbox({button("Artikel toevoe&gen…", "bAddLine", [this] { addItem(); }),
                      button("&Regel verwijderen", "bDeleteLine", [this] { lines_.remove(); })}))),
      totals_(named<QLabel>("lTotals"))
{
    grid_->setEditable(true);
    setLayout(vbox({grid_, hbox({buttons_, stretch, totals_})}));
    on(&lines_, &DataSet::changed, this, [this] {
        workOutAmounts();
        showTotals();
    });
}

void DocumentLines::lock()
{
    grid_->setEditable(false);
    buttons_->setEnabled(false);
}

void DocumentLines::load(int docId)
{
    lines_.open("select l.*, s.SSTOCKCODE, m.SDESCRIPTION from DOCLINE l"
                " left join STOCK s on s.WSTOCKID = l.WSTOCKID"
                " left join MESSAGES m on m.WMESSAGEID = l.WDESCRIPTIONID"
                " where l.WDOCID = ? order by l.WDOCLINEID",
                {docId});
    // Line ids start again in each document, so pairs left from the previous one would be matched
    // with the wrong lines.
    pricedAt_.clear();
    for (const Row& line : lines_.rows())
        pricedAt_[line["WDOCLINEID"].toInt()] = {line["FQTYSHIPPED"], line["FSELLINGPRICE"]};
}

// A line's key is only unique within its document, so the data set cannot write it by itself.
void DocumentLines::save(int docId)
{
    // Posting comes first, so that a line still in edit is among the rows that are written below.
    lines_.post();
    if (!isChanged())
        return;
    hostConnection().execute("delete from DOCLINE where WDOCID = ?", {docId});
    for (const Row& line : lines_.rows())
        hostConnection().insert("DOCLINE", storedColumns(line, docId));
    TDataBaseDocumentRoutines::CleanupDochead(docId);
}

void DocumentLines::addItem()
{
    const auto choice =
        KZOGetLookupValue({.caption = "Kies een artikel", .type = LookupType::Stock});
    if (!choice)
        return;
    const TStockRec item = Stock::StockLoadItem(choice->id);
    // On the purchase side a line takes the cost price and the purchase tax; for the other types
    // it takes the price for this account and the item's own output tax.
    const bool isBought = type_ == DocumentType::Purchase || type_ == DocumentType::PurchaseOrder
                          || type_ == DocumentType::SupplierReturn;
    const Value price = isBought ? hostConnection().queryValue(
                            "select FUNITCOST from STOCK where WSTOCKID = ?", {item.id})
                                 : Stock::getStockPrice(accountId_(), item.id, 1);
    // load sorts by line id and new lines come last, so the last row has the highest id: after 3
    // and 7 comes 8.
    const int lineId = lines_.row(lines_.rowCount() - 1)["WDOCLINEID"].toInt() + 1;
    // An id is used again once the last line is removed. A pair left under it, with the same price
    // and quantity 1, would keep the new line's amounts from being worked out.
    pricedAt_.remove(lineId);
    lines_.append();
    // The order matters: workOutAmounts finds the pair by line id and reacts only to price and
    // quantity, so the id, tax and discount must be in place before those two.
    for (const Field& field :
         Fields{{"WDOCLINEID", lineId},
                {"WLINETYPEID", LineType::Stock},
                {"WSTOCKID", item.id},
                {"SSTOCKCODE", item.code},
                {"SDESCRIPTION", item.description},
                {"SUNIT", item.unit},
                {"WTAXID", isBought ? standard::purchaseTax : item.outputTaxId},
                {"FITEMDISCOUNT", 0},
                {"FSELLINGPRICE", price},
                {"FQTYSHIPPED", 1}})
        lines_.set(field.column, field.value);
    lines_.post();
}

// Amounts that came with the line, from a web shop for instance, stay until the user changes it.
void DocumentLines::workOutAmounts()
{
    if (!lines_.isEditing())
        return;
    const std::pair entered{lines_["FQTYSHIPPED"], lines_["FSELLINGPRICE"]};
    // The new pair is stored before any amount is set, so a change signal caused by setting them
    // finds equal pairs and stops here.
    if (std::exchange(pricedAt_[lines_["WDOCLINEID"].toInt()], entered) == entered)
        return;
    // A discount of 25 gives 1 - 25 * 0.01 = 0.75, so a price of 80 goes into LineAmounts as 60.
    const Decimal share = 1 - lines_["FITEMDISCOUNT"].toDecimal() * Decimal("0.01");
    for (const Field& amount :
         TDataBaseDocumentRoutines::LineAmounts(lines_["WTAXID"].toInt(), entered.first.toDecimal(),
                                                entered.second.toDecimal() * share)) {
        // Writing the discounted 60 back would replace the 80 that was entered, and the discount
        // would be taken off again at the next change.
        if (amount.column != "FQTYSHIPPED" && amount.column != "FSELLINGPRICE")
            lines_.set(amount.column, amount.value);
    }
}

void DocumentLines::showTotals()
{
    Decimal inclusive, tax;
    for (const Row& line : lines_.rows()) {
        inclusive += line["FINCLUSIVEAMT"].toDecimal();
        tax += line["FTAXAMOUNT"].toDecimal();
    }
    // The exclusive total is derived from the other two: 121 inclusive with 21 tax shows 100.
    totals_->setText(QString("Exclusief %1 + btw %2 = <b>%3</b>")
                         .arg(formatNumber(inclusive - tax, 2), formatNumber(tax, 2),
                              formatNumber(inclusive, 2)));
}

} // namespace kzo

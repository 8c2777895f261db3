/*
 * Shows two grids side by side, the stock items found by the search panel and the rows of the open
 * list, both bound to data sets that list_ owns. Opening the form prepares the table, fills the
 * name box, opens the list and only then searches. Each later edit goes through list_ and ends in
 * a new candidate search, so the left grid is always drawn after the list has changed. Choosing
 * another name reopens list_ under it, and the export button passes the chosen feed type and the
 * name of the open list to the export form.
 */
#include "webshop/feeds/ui/selection_form.h"

#include "host/core_link.h"
#include "host/ui/result_columns.h"
#include "host/ui/search_panel.h"
#include "platform/error.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"
#include "webshop/feeds/feed_types.h"
#include "webshop/feeds/schema.h"
#include "webshop/feeds/ui/export_form.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

namespace kzo::feeds {
namespace {

// Limits what can be typed in the name box; half of it, 35 / 2 = 17 characters, is the least width
// of the box.
constexpr int longestListName = 35;

} // namespace

// The grids are bound to the data sets of list_ while the members are built, so list_ has to stay
// declared before them.
TFormCatalyne::TFormCatalyne(QWidget* parent)
    : Form("FormCatalyne", "Catalyne", parent), cbExportname(named<QComboBox>("cbExportname")),
      BShow(button("Toon", "BShow", [this] { BShow->hide(); })),
      cbExportType(named<QComboBox>("cbExportType")),
      aSearchPanel(named<TSearchPanel>("aSearchPanel")),
      DBGrid1(named<DataGrid>("DBGrid1", list_.candidates())),
      DBGrid2(named<DataGrid>("DBGrid2", list_.rows())), Ltotal(named<QLabel>("Ltotal"))
{
    cbExportname->setEditable(true);
    limitCharacters(cbExportname->lineEdit(), longestListName);
    cbExportname->setEditText("default");
    cbExportname->setMinimumContentsLength(longestListName / 2);
    BShow->hide();
    cbExportType->addItems(feedTypeNames);
    // The index stays -1 until the user picks a type, and Button1Click passes it on unchanged.
    cbExportType->setCurrentIndex(-1);
    cbExportType->setPlaceholderText("Soort export");
    auto* selection = new QLabel("Selectie");
    selection->setBuddy(cbExportname);
    Panel1 = panel("Panel1",
                   hbox({selection, cbExportname, BShow, cbExportType,
                         button("Maak export", "Button1", [this] { Button1Click(); }), stretch}));
    Panel4 = panel("Panel4", vbox({aSearchPanel}));
    Panel4->setMinimumWidth(5);

    // Several rows can be marked at once, and remove() takes them all out in one go.
    DBGrid2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* count = new QLabel("Aantal artikelen:");
    count->setBuddy(DBGrid2);
    setLayout(vbox({Panel1,
                    Panel4,
                    {hbox({{DBGrid1, 1},
                           vbox({stretch, button("Toevoegen", "BitBtn1", [this] { add(); }),
                                 button("Alles Toevoegen", "BitBtn2", [this] { addAll(); }),
                                 button("Verwijder alles", "BitBtn4", [this] { removeAll(); }),
                                 button("Verwijder", "BitBtn3", [this] { remove(); }), stretch}),
                           {DBGrid2, 1}}),
                     1},
                    hbox({stretch, count, Ltotal})}));

    // Connected after the first setEditText, so the starting name does not bring up BShow. Later
    // changes made by code do raise this signal, which is why those methods block it first.
    on(cbExportname, &QComboBox::editTextChanged, this, [this] { BShow->show(); });
    // Enter, loss of focus and a pick from the drop-down all lead to the same handler. One action
    // may raise two of these signals; the second finds the name already open and returns.
    on(cbExportname->lineEdit(), &QLineEdit::editingFinished, this, [this] { cbExportnameExit(); });
    on(cbExportname, &QComboBox::activated, this, [this] { cbExportnameExit(); });
    on(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { add(); });
    on(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { remove(); });
    on(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        sortOn(*DBGrid1, list_.candidates(), list_.candidateOrder, section);
    });
    on(DBGrid2->horizontalHeader(), &QHeaderView::sectionClicked, this,
       [this](int section) { sortOn(*DBGrid2, list_.rows(), list_.rowOrder, section); });
    startAt(1000, 640);
}

void TFormCatalyne::setListName(const QString& name)
{
    // Only the text changes here; the list itself is opened by FormShow.
    const QSignalBlocker quiet(cbExportname);
    cbExportname->setEditText(name);
}

void TFormCatalyne::hideListChoice()
{
    Panel1->hide();
}

ModalResult TFormCatalyne::execute()
{
    FormShow();
    return showModal();
}

void TFormCatalyne::FormShow()
{
    // The table has to exist before FillExportNames and list_.open read from it.
    ensureSelectionTable();
    ensureImageColumn();
    FillExportNames();
    aSearchPanel->SetonSearch([this] { SearchCandidates(); });
    aSearchPanel->SetLookupType(candidateSearch);
    list_.open(cbExportname->currentText());
    ZQSelectieAfterOpen();
    BShow->hide();
    SearchCandidates();
}

void TFormCatalyne::SearchCandidates()
{
    const QString condition = aSearchPanel->GetClause();
    // Without a base query there is no statement to add the condition to, so the search stops here
    // and the candidates stay as they were.
    if (aSearchPanel->baseQuery().isEmpty())
        throw Error("No Sql for this plugin");
    list_.searchCandidates(aSearchPanel->baseQuery(), condition);
    // Reached only when the search has not thrown, so a failing search is not saved.
    aSearchPanel->SaveCollection();
    DBGrid1->setColumns(resultColumns(list_.candidates().columns()));
}

void TFormCatalyne::FillExportNames()
{
    // clear() also empties the edit field, and the first item added would become the current text.
    // The typed name is therefore kept aside and put back at the end.
    const QString text = cbExportname->currentText();
    const QSignalBlocker quiet(cbExportname);
    cbExportname->clear();
    for (const Row& row : hostConnection().query("Select distinct(SEXPORTNAME)  from CATALYNE"))
        cbExportname->addItem(row[0].toText());
    cbExportname->setEditText(text);
}

void TFormCatalyne::cbExportnameExit()
{
    const QString name = cbExportname->currentText();
    if (name == list_.name())
        return;
    list_.open(name);
    ZQSelectieAfterOpen();
    // The match is on the whole name and on case, so "Lijst" is added even when "lijst" is already
    // there. The text is set again because adding to an empty box can change it.
    if (cbExportname->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0) {
        const QSignalBlocker quiet(cbExportname);
        cbExportname->addItem(name);
        cbExportname->setEditText(name);
    }
    BShow->hide();
    SearchCandidates();
}

void TFormCatalyne::ZQSelectieAfterOpen()
{
    DBGrid2->setColumns(resultColumns(list_.rows().columns()));
    Ltotal->setText(QString::number(list_.rows().rowCount()));
}

void TFormCatalyne::add()
{
    list_.addCurrentCandidate();
    ZQSelectieAfterOpen();
    SearchCandidates();
}

void TFormCatalyne::addAll()
{
    list_.addAllCandidates();
    ZQSelectieAfterOpen();
    SearchCandidates();
}

void TFormCatalyne::remove()
{
    // The marked rows are handed over in one call; afterwards only the count is renewed, as the
    // columns stay the same.
    list_.remove(DBGrid2->selectedRows());
    Ltotal->setText(QString::number(list_.rows().rowCount()));
    SearchCandidates();
}

void TFormCatalyne::removeAll()
{
    list_.removeAll();
    Ltotal->setText(QString::number(list_.rows().rowCount()));
    SearchCandidates();
}

void TFormCatalyne::sortOn(DataGrid& grid, DataSet& rows, SortOrder& order, int section)
{
    // A section is a position among the grid's shown columns and is translated to a column name
    // before sorting; a position outside them is ignored.
    if (section < 0 || section >= grid.columns().size())
        return;
    order.chooseColumn(grid.columns()[section].column);
    order.applyTo(rows);
}

void TFormCatalyne::Button1Click()
{
    // The name comes from list_ and not from the box, so the export covers the list that is open.
    TfmExpZentrada exportForm(cbExportType->currentIndex(), list_.name());
    exportForm.execute();
}

} // namespace kzo::feeds

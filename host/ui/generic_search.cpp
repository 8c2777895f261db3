/*
 * Runs a designed search in a dialog and hands over what was found. The panel supplies the base
 * query and the condition, search combines and opens them, and the grid shows the result. query_
 * holds the text of the last query that opened, which finish compares with the present input and
 * GetClause can embed. The panel needs its base query, from Init or from the caller, before search
 * runs. GetSelectedType yields a name that Init or pickFromSearch can take.
 */
#include "host/ui/generic_search.h"

#include "host/core_link.h"
#include "host/ui/result_columns.h"
#include "platform/db/sql_text.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QLabel>
#include <QListWidget>

namespace kzo {
namespace {

// More than this are left to the database to find again.
constexpr int mostListedIds = 200;

// The columns that the fields search in come first, under their captions.
QList<GridColumn> untitledColumns(const Columns& columns, const DesignedFields& fields,
                                  bool onlyFields)
{
    QList<GridColumn> shown;
    // Skips a column that the result lacks. One that two fields search in appears once, under the
    // caption of the first.
    const auto add = [&](const QString& title, const QString& name) {
        if (columns.contains(name) && std::ranges::count(shown, name, &GridColumn::column) == 0)
            shown.append({title, name});
    };
    for (const DesignedField& field : fields)
        add(captionOf(field), field.columnName());
    if (!onlyFields) {
        for (const Column& column : columns)
            add(column.name, column.name);
    }
    return shown;
}

} // namespace

TGenSearch::TGenSearch(QWidget* parent)
    : Form("GenSearch", "Zoeken", parent), result_(hostConnection()), panel_(new TSearchPanel),
      grid_(named<DataGrid>("gridResult", result_)), count_(named<QLabel>("lFound"))
{
    QPushButton* ok = button("&OK", "bOk", [this] { finish(); });
    ok->setDefault(true);
    setLayout(vbox(
        {panel_, {grid_, 1}, hbox({count_, stretch, ok, cancelButton("&Annuleren", "bCancel")})}));
    startAt(760, 500);
    panel_->SetonSearch([this] { search(); });
    // A double click accepts the row as it stands; unlike OK it does not search again, which would
    // replace the rows under the pointer.
    on(grid_, &DataGrid::doubleClicked, this, [this] { accept(); });
}

void TGenSearch::Init(const QString& name)
{
    if (!name.isEmpty())
        setWindowTitle("Zoeken: " + name);
    panel_->SetLookupType(name);
}

void TGenSearch::search()
{
    // Built before anything changes, so without a base query the error leaves the earlier result
    // and query_ alone.
    const QString query = currentQuery();
    // Stays empty until the query has opened. If opening throws, the next OK therefore searches
    // again instead of accepting.
    query_.clear();
    result_.open(query);
    query_ = query;
    panel_->SaveCollection();
    const QList<GridColumn> titled = resultColumns(result_.columns());
    grid_->setColumns(titled.isEmpty() ? untitledColumns(result_.columns(), panel_->items(),
                                                         showsOnlyFieldColumns_)
                                       : titled);
    count_->setText(QString("%1 gevonden").arg(result_.rowCount()));
}

QString TGenSearch::GetClause(const QString& keyColumn) const
{
    // "in (null)" matches no record, while an empty list between the parentheses would not be
    // valid SQL.
    if (result_.isEmpty())
        return "null";
    const int key = keyColumn.isEmpty() ? 0 : result_.columns().indexOf(keyColumn);
    QStringList list;
    // Up to 200 rows become a plain list such as 12,15,31; from 201 on the clause is a subselect.
    if (result_.rowCount() <= mostListedIds) {
        for (int row = 0; row < result_.rowCount(); ++row)
            list.append(sqlLiteral(result_.at(row, key)));
        return list.join(u',');
    }
    // Numbered, because the query's own column names need not be distinct.
    for (int column = 0; column < result_.columns().size(); ++column)
        list.append(u'C' + QString::number(column));
    // With three columns and key 1 this reads "select C1 from (...) FOUND (C0,C1,C2)". The line
    // break keeps a comment at the end of the query from swallowing the parenthesis. All three
    // texts go into one arg call, so a "%1" inside the query is not taken for a placeholder.
    return QString("select %1 from (%2\n) FOUND (%3)").arg(list[key], query_, list.join(u','));
}

QString TGenSearch::currentQuery() const
{
    if (panel_->baseQuery().trimmed().isEmpty())
        throw Error("Dit zoekscherm heeft geen basisquery.");
    return withCondition(panel_->baseQuery(), panel_->GetClause());
}

void TGenSearch::finish()
{
    // Differs when a value was changed after the last search, and also when none has succeeded
    // yet. An exception here or in search skips the accept, so the dialog is not closed on an
    // outdated result.
    if (currentQuery() != query_)
        search();
    accept();
}

QString GetSelectedType(const QString& kind)
{
    const QStringList names = searchTypesFor(kind);
    if (names.isEmpty())
        desktop().tell("Er is voor deze lijst nog geen zoekscherm ontworpen.");
    // Covers none as well as one: value(0) of an empty list is an empty string.
    if (names.size() <= 1)
        return names.value(0);

    Form picker("SelectSearchType", "Kies een zoekscherm");
    auto* list = named<QListWidget>("lbSearchTypes");
    list->addItems(names);
    list->setCurrentRow(0);
    picker.setLayout(vbox({list, hbox({stretch, picker.okButton("&OK", "bOk"),
                                       picker.cancelButton("&Annuleren", "bCancel")})}));
    picker.startAt(360, 280);
    on(list, &QListWidget::doubleClicked, &picker, [&] { picker.accept(); });
    return picker.showModal() == ModalResult::Ok ? names.value(list->currentRow()) : QString();
}

std::optional<LookupChoice> pickFromSearch(const QString& name)
{
    TGenSearch form;
    form.Init(name);
    form.search();
    if (form.showModal() != ModalResult::Ok || form.result().isEmpty())
        return std::nullopt;
    // The current row's first column serves as both id and code, so the code here is the id as
    // text and not a description.
    const Value id = form.result().row()[0];
    return LookupChoice{id.toInt(), id.toText()};
}

} // namespace kzo

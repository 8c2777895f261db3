#include "hostapp/records/record_list.h"

#include "host/core_link.h"
#include "hostapp/menus.h"
#include "platform/desktop.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

namespace kzo {
namespace {

constexpr int longestFilter = 60;

QPushButton* menuButton(const QString& caption, const QString& name)
{
    auto* button = named<QPushButton>(name, caption);
    button->setMenu(new QMenu(button));
    return button;
}

QLabel* heading(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet("font-size: 15pt; margin-right: 12px;");
    return label;
}

} // namespace

RecordList::RecordList(const PluginSet& plugins, const RecordKind& kind)
    : kind_(kind), actions_{plugins, kind, this}, rows_(hostConnection()),
      grid_(named<DataGrid>("gridRecords", rows_, kind.listColumns))
{
    setLayout(vbox({filterBar(), grid_, buttonBar()}));
    variants_->setVisible(bool(kind.variants));
    clearFilter_->hide();
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    on(grid_, &DataGrid::doubleClicked, this, [this] { showRows(actions_.edit(current())); });
    on(grid_, &DataGrid::customContextMenuRequested, this, [this](const QPoint& at) {
        if (!rows_.isEmpty() && !context_->menu()->isEmpty())
            context_->menu()->popup(grid_->viewport()->mapToGlobal(at));
    });
    refresh();
}

QLayout* RecordList::filterBar()
{
    variants_ = named<QComboBox>("cbVariant");
    for (const ListEntry& variant : kind_.variants ? kind_.variants() : QList<ListEntry>())
        variants_->addItem(variant.name, variant.id);
    on(variants_, &QComboBox::activated, this, [this] { refresh(); });

    filter_ = named<QLineEdit>("eListFilter");
    filter_->setPlaceholderText("Zoeken");
    filter_->setClearButtonEnabled(true);
    limitCharacters(filter_, longestFilter);
    filter_->setFixedWidth(220);
    on(filter_, &QLineEdit::textChanged, this, [this] { showRows(current().id); });

    searches_ = menuButton("&Filter", "bListSearch");
    clearFilter_ = button("Filter &opheffen", "bListShowAll", [this] { setPluginFilter({}); });
    return hbox({heading(kind_.title), variants_, stretch, clearFilter_, searches_, filter_});
}

QLayout* RecordList::buttonBar()
{
    context_ = menuButton("&Meer", "bListContext");
    count_ = named<QLabel>("lListCount");
    return hbox(
        {button("&Nieuw…", "bListNew",
                [this] { showRows(actions_.edit({.variant = current().variant})); }),
         rowButton("&Bewerken…", "bListEdit", [this] { showRows(actions_.edit(current())); }),
         rowButton("&Kopiëren…", "bListCopy", [this] { showRows(actions_.copy(current())); }),
         rowButton("&Verwijderen", "bListDelete", [this] { removeCurrent(); }), context_, stretch,
         count_});
}

QPushButton* RecordList::rowButton(const QString& caption, const QString& name,
                                   std::function<void()> run)
{
    QPushButton* made = button(caption, name, std::move(run));
    on(&rows_, &DataSet::reloaded, made, [this, made] { made->setEnabled(!rows_.isEmpty()); });
    return made;
}

void RecordList::refresh()
{
    fillMenus();
    showRows(current().id);
}

RecordRef RecordList::current() const
{
    return {rows_.isEmpty() ? RecordRef::unsaved : rows_[kind_.key].toInt(),
            variants_->currentData().toInt()};
}

void RecordList::showRows(int selectedId)
{
    Params params{filter_->text().trimmed()};
    if (kind_.variants)
        params.insert(params.begin(), current().variant);
    const int previousId = current().id;
    rows_.open(QString("%1 and %2 containing cast(:typed as varchar(%3)) %4\norder by %5")
                   .arg(kind_.listQuery, kind_.searchedText, QString::number(longestFilter),
                        pluginFilter_, kind_.listOrder),
               params);
    if (!select(selectedId))
        select(previousId);
    count_->setText(QString("Aantal: %1").arg(rows_.rowCount()));
    context_->setEnabled(!rows_.isEmpty());
}

void RecordList::fillMenus()
{
    QMenu& searches = *searches_->menu();
    searches.clear();
    if (const char* entryPoint = kind_.searchEntryPoint) {
        for (const PluginLibrary* plugin : actions_.plugins.offering(entryPoint, kind_.listContext))
            addCommand(searches, titleOf(*plugin) + "…",
                       [this, plugin] { filterThrough(*plugin); });
    }
    searches_->setVisible(!searches.isEmpty());

    QMenu& context = *context_->menu();
    context.clear();
    for (const ContextEntry& entry : actions_.contextEntries(current().variant)) {
        addCommand(context, entry.caption, [this, entry] {
            runGuarded([&] { entry.run(current()); });
            showRows(current().id);
        });
    }
    context_->setVisible(!context.isEmpty());
}

// A search that is cancelled leaves the list as it is.
void RecordList::filterThrough(const PluginLibrary& plugin)
{
    const QString condition = plugin.search(kind_.searchEntryPoint);
    if (!condition.isEmpty())
        setPluginFilter(condition);
}

void RecordList::setPluginFilter(const QString& condition)
{
    QScopeGuard keepOldFilter([this, old = pluginFilter_] { pluginFilter_ = old; });
    pluginFilter_ = condition;
    showRows(current().id);
    keepOldFilter.dismiss();
    clearFilter_->setVisible(!condition.isEmpty());
}

void RecordList::removeCurrent()
{
    const RecordRef record = current();
    const QString name = rows_[kind_.listColumns.first().column].toText();
    if (!desktop().confirm(kind_.nounOf(record.variant) + " \"" + name + "\" verwijderen?"))
        return;
    const int row = rows_.currentRow();
    actions_.remove(record);
    showRows(record.id);
    rows_.moveTo(row);
}

} // namespace kzo

#include "hostapp/records/record_screen.h"

#include "host/core_link.h"
#include "platform/ui/layouts.h"

#include <QTabWidget>

namespace kzo {
namespace {

constexpr int sectionsPerRow = 2;

} // namespace

RecordScreen::RecordScreen(const PluginSet& plugins, const RecordKind& kind, RecordRef record,
                           QWidget* parent)
    : Form("RecordScreen", {}, parent), plugins_(plugins), kind_(kind), record_(record),
      fields_(kind, record.variant), tabs_(named<QTabWidget>("tabs", this)),
      pages_(plugins, kind, record)
{
    QPushButton* ok = button("&OK", "bRecordOk", [this] {
        if (save())
            accept();
    });
    ok->setDefault(true);
    QPushButton* apply = button("&Toepassen", "bRecordApply", [this] {
        if (save())
            pages_.send("EDIT", record_.id);
    });
    buttons_ = hbox({stretch, ok, apply, cancelButton("&Annuleren", "bRecordCancel")});
    setLayout(vbox({tabs_, buttons_}));
    addSections();
    if (kind.extendScreen)
        kind.extendScreen(*this);
    embedPages();

    load();
    if (record.isNew())
        pages_.send("NEW");
    else
        pages_.send("EDIT", record.id);
    const QSize size = sizeHint().expandedTo(kind.isDocument() ? QSize(860, 560) : QSize(720, 0));
    startAt(size.width(), size.height());
    tabs_->widget(0)->setFocus();
}

void RecordScreen::copyFrom(int id)
{
    fields_.copyFrom(kind_.load(id));
    pages_.send("COPY", id);
}

void RecordScreen::addPart(const QString& tab, RecordPart* part)
{
    QGridLayout& grid = gridOf(tab);
    const int row = (grid.count() + sectionsPerRow - 1) / sectionsPerRow;
    part->layout()->setContentsMargins({});
    grid.addWidget(part, row, 0, 1, sectionsPerRow);
    grid.setRowStretch(row, 1);
    parts_.append(part);
}

void RecordScreen::addButton(QPushButton* button)
{
    buttons_->insertWidget(0, button);
}

void RecordScreen::reject()
{
    const bool isChanged =
        fields_.isChanged() || pagesRefused_ || std::ranges::any_of(parts_, &RecordPart::isChanged);
    if (isChanged && !desktop().confirm("Wilt u sluiten zonder de wijzigingen op te slaan?"))
        return;
    pages_.send("CANCEL");
    Form::reject();
}

QGridLayout& RecordScreen::gridOf(const QString& tab)
{
    QGridLayout*& grid = grids_[tab];
    if (!grid) {
        grid = new QGridLayout(new QWidget);
        tabs_->addTab(grid->parentWidget(), tab);
    }
    return *grid;
}

void RecordScreen::addSections()
{
    for (const RecordSection& section : kind_.sections) {
        QGridLayout& grid = gridOf(section.tab);
        const int place = grid.count();
        grid.addWidget(fields_.addSection(section), place / sectionsPerRow, place % sectionsPerRow);
        grid.setColumnStretch(place % sectionsPerRow, 1);
    }
}

// Each page gets a holder of its own, which keeps its tab while the page is in a window.
void RecordScreen::embedPages()
{
    for (const auto& page : pages_.all()) {
        tabs_->addTab(panel({}, vbox({&page->widget()})), page->caption());
        page->widget().show();
    }
}

void RecordScreen::load()
{
    const Row row = kind_.load(record_.id);
    fields_.load(row);
    for (RecordPart* part : parts_)
        part->load(record_.id);
    const QString name = row[kind_.sections.first().fields.first().column].toText();
    setWindowTitle(kind_.nounOf(record_.variant) + u' ' + (record_.isNew() ? "(nieuw)" : name));
}

// False when a page failed; the record itself is stored by then.
bool RecordScreen::save()
{
    Transaction transaction(hostConnection());
    const int id = fields_.save(record_);
    for (RecordPart* part : parts_)
        part->save(id);
    transaction.commit();
    record_.id = id;

    const bool allSaved = pages_.send("POST", id);
    pagesRefused_ = !allSaved;
    // A page may have changed the record or filed something with it.
    load();
    return allSaved;
}

} // namespace kzo

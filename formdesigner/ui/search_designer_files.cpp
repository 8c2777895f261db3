// The search designer's script export and panel files.
#include "formdesigner/design_script.h"
#include "formdesigner/ui/inspector.h"
#include "formdesigner/ui/search_designer.h"
#include "host/core_link.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace kzo::formdesigner {
namespace {

FileRequest panelFile()
{
    return {.title = "Zoekscherm",
            .start = coreLink().GetLocalSaveDir(),
            .filter = "Zoekschermen|*.kzosearch|Alle bestanden|*.*",
            .defaultSuffix = "kzosearch"};
}

} // namespace

void TDesignSearch::BitBtn1Click()
{
    Memo1->clear();
    if (ZQSearchTypes.isEmpty())
        return;
    Memo1->setPlainText(searchTypeScript(currentName()).join(u'\n'));
}

// The file holds the type as it is stored, not what the layout page has not saved.
void TDesignSearch::BSAVEASClick()
{
    if (!hasRowFor(ZQSearchTypes, "Er is geen zoekscherm om op te slaan."))
        return;
    const auto file = desktop().chooseFileToSave(panelFile());
    if (!file)
        return;
    newPanel();
    aSearchPanel->SetLookupType(currentName());
    aSearchPanel->ClearComponents();
    aSearchPanel->saveToFile(file->path);
    delete std::exchange(aSearchPanel, nullptr);
}

// The fields of the file become new fields of the selected type, once the layout is saved.
void TDesignSearch::bLoadClick()
{
    if (!hasRowFor(ZQSearchTypes, "Er is geen zoekscherm om de velden in te laden."))
        return;
    const auto file = desktop().chooseFileToOpen(panelFile());
    if (!file)
        return;
    TSearchPanel loaded;
    loaded.loadFromFile(file->path);
    PageControl1->setCurrentWidget(tsDetail);
    newPanel();
    aSearchPanel->items() = loaded.items();
    aSearchPanel->setBaseQuery(loaded.baseQuery());
    for (DesignedField& item : aSearchPanel->items())
        item.id = 0;
    aSearchPanel->setTypeName(currentName());
    aSearchPanel->SetEditor(true);
    layout_.HandelEditorEvents();
}

bool TDesignSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Memo1 && event->type() == QEvent::FocusIn)
        Memo1->selectAll();
    return Form::eventFilter(watched, event);
}

} // namespace kzo::formdesigner

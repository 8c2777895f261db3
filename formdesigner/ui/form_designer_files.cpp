// The form designer's script export and the export and import of a form's data.
#include "formdesigner/design_script.h"
#include "formdesigner/ui/drop_down_box.h"
#include "formdesigner/ui/form_designer.h"
#include "formdesigner/ui/inspector.h"
#include "host/core_link.h"
#include "platform/ui/guard.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kzo::formdesigner {
namespace {

FileRequest dataFile()
{
    return {.title = "Gegevens van het formulier",
            .start = coreLink().GetLocalSaveDir(),
            .filter = "Gegevens|*.kzodata|Alle bestanden|*.*",
            .defaultSuffix = "kzodata"};
}

} // namespace

void TDesignQuilmars::BitBtn1Click()
{
    Memo1->clear();
    if (!aSearchPanel)
        return;
    QStringList lines;
    for (TEditFormItem* item : aSearchPanel->Forms().items()) {
        lines += editFormScript(item->definition(), item->fields(), [&](const QStringList& made) {
            Memo1->setPlainText((lines + made).join(u'\n'));
        });
    }
    Memo1->setPlainText(lines.join(u'\n'));
}

void TDesignQuilmars::exportData()
{
    StopImp = false;
    if (!hasRowFor(ZQEditForms, "Er is geen formulier om te exporteren."))
        return;
    const auto file = desktop().chooseFileToSave(dataFile());
    if (!file)
        return;
    clearSelection();
    InitSearchEdit(false);
    for (TEditFormItem* item : aSearchPanel->Forms().items())
        item->ExportData(file->path, std::bind_front(&TDesignQuilmars::AProgress, this));
}

void TDesignQuilmars::importData()
{
    StopImp = false;
    if (!hasRowFor(ZQEditForms, "Er is geen formulier om in te lezen."))
        return;
    const auto file = desktop().chooseFileToOpen(dataFile());
    if (!file)
        return;
    clearSelection();
    InitSearchEdit(false);
    for (TEditFormItem* item : aSearchPanel->Forms().items())
        item->ImportData(file->path, std::bind_front(&TDesignQuilmars::AProgress, this));
}

void TDesignQuilmars::AProgress(bool& stop, const QString&, int max, int position, int)
{
    Lprogress->setText(windowTitle() + " " + QString::number(max) + " / "
                       + QString::number(position));
    QApplication::processEvents();
    stop = StopImp;
}

bool TDesignQuilmars::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == Lprogress)
            StopImp = true;
        else if (watched == EColumnOrigen->lineEdit())
            runGuarded([this] { showColumnLength(); });
    }
    return Form::eventFilter(watched, event);
}

} // namespace kzo::formdesigner

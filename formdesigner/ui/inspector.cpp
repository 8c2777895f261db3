#include "formdesigner/ui/inspector.h"

#include "host/core_link.h"
#include "host/ui/translation_picker.h"
#include "platform/db/data_set.h"
#include "platform/desktop.h"
#include "platform/text/formats.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

namespace kzo::formdesigner {

QString text(int id)
{
    return coreLink().GetTextLangNoAmp(id);
}

void addDesignerPages(QTabWidget* pages, const TypesPage& types, QWidget* fields,
                      const std::function<void()>& showFields)
{
    types.page->setObjectName("tsTypes");
    fields->setObjectName("tsDetail");
    pages->addTab(types.page, types.title);
    pages->addTab(fields, text(930));
    on(pages, &QTabWidget::currentChanged, pages, [=] {
        const bool isFields = pages->currentWidget() == fields;
        pages->findChild<QPushButton*>(types.defaultButton)->setDefault(!isFields);
        pages->findChild<QPushButton*>("BSaveAndBuild")->setDefault(isFields);
        if (isFields)
            showFields();
    });
}

bool hasRowFor(DataSet& rows, const QString& nothing)
{
    if (rows.isEditing())
        rows.post();
    if (!rows.isEmpty())
        return true;
    desktop().tell(nothing);
    return false;
}

QScrollArea* designSurface()
{
    auto* surface = named<QScrollArea>("ScrollBox1");
    surface->setWidgetResizable(false);
    return surface;
}

QComboBox* controlsList(QWidget* designer, std::function<void(QWidget*)> chosen)
{
    auto* list = named<QComboBox>("cbControls");
    list->setMinimumWidth(200);
    on(list, &QComboBox::activated, designer, [list, chosen = std::move(chosen)](int index) {
        if (auto* control = qobject_cast<QWidget*>(list->itemData(index).value<QObject*>()))
            chosen(control);
    });
    return list;
}

QString codeOf(const QString& entry)
{
    return entry.left(2).trimmed();
}

void selectControlType(QComboBox* list, const QString& code)
{
    list->setCurrentIndex(-1);
    for (int index = 0; index < list->count(); ++index) {
        if (codeOf(list->itemText(index)) == code)
            list->setCurrentIndex(index);
    }
}

int numberIn(const QLineEdit* edit)
{
    return toInteger(edit->text().trimmed());
}

void showCaption(QLineEdit* caption, int id)
{
    caption->setText(coreLink().GetTextLang(id));
    caption->setProperty("tag", id);
}

int chooseCaption(QWidget* parent, QLineEdit* caption)
{
    TFLookupTrans picker(parent, caption->property("tag").toInt());
    picker.showModal();
    const int id = picker.GetselectedId();
    showCaption(caption, id);
    return id;
}

} // namespace kzo::formdesigner

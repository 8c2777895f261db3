#include "host/ui/search_panel.h"

#include "host/core_link.h"
#include "platform/desktop.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>

namespace kzo {
namespace {

// A type's name may be longer than a parameter's.
QString parameterFor(const QString& typeName)
{
    return "SEARCH_"
           + QCryptographicHash::hash(typeName.toUtf8(), QCryptographicHash::Sha1).toHex();
}

QString keyOf(const DesignedField& field)
{
    return QString("%1 %2 %3").arg(field.id).arg(field.SControlType, field.SColumnOrigen);
}

QString comparisonOf(const FieldControls& controls)
{
    return controls.TypeDropdown ? controls.TypeDropdown->currentText() : comparisons.first();
}

// The length of a period field is the number of days that it looks back at first.
Value firstValueOf(const DesignedField& field)
{
    if (field.SControlType != "DX" || field.WLength <= 0)
        return {};
    return desktop().today().addDays(-field.WLength).toString(Qt::ISODate) + periodMark;
}

} // namespace

TSearchPanel::TSearchPanel() : surface_(new FieldSurface)
{
    setObjectName("aSearchPanel");
    setLayout(hbox({surface_,
                    vbox({button("&Zoeken", "bSearch", [this] { search(); }),
                          button("&Wissen", "bClearSearch",
                                 [this] {
                                     clear();
                                     search();
                                 }),
                          stretch}),
                    stretch}));
    layout()->setContentsMargins({});
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void TSearchPanel::SetLookupType(const QString& name)
{
    type_ = loadSearchType(name);
    rebuild();
}

void TSearchPanel::rebuild()
{
    shown_.clear();
    surface_->build(type_.fields, isDesign_ ? FieldUse::Design : FieldUse::Search);
    shown_ = type_.fields;
    if (isDesign_)
        hideDeleted();
    else
        restoreValues();
}

QString TSearchPanel::GetClause() const
{
    QStringList conditions;
    for (int index = 0; index < shown_.size(); ++index) {
        const FieldControls& controls = surface_->controls()[index];
        conditions += conditionFor(shown_[index], controls.editor.value(), comparisonOf(controls));
    }
    conditions.removeAll(QString());
    return conditions.join(" and ");
}

void TSearchPanel::SaveCollection() const
{
    if (type_.name.isEmpty())
        return;
    QJsonObject values;
    for (int index = 0; index < shown_.size(); ++index) {
        const FieldControls& controls = surface_->controls()[index];
        values[keyOf(shown_[index])] =
            QJsonArray{controls.editor.value().toText(), comparisonOf(controls)};
    }
    coreLink().WriteSysParam(parameterFor(type_.name), QJsonDocument(values).toJson(),
                             coreLink().UserId());
}

void TSearchPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        runGuarded([this] { search(); });
    else
        QWidget::keyPressEvent(event);
}

void TSearchPanel::search()
{
    if (onSearch_)
        onSearch_();
}

void TSearchPanel::clear()
{
    for (const FieldControls& controls : surface_->controls()) {
        controls.editor.setValue({});
        if (controls.TypeDropdown)
            controls.TypeDropdown->setCurrentIndex(0);
    }
}

void TSearchPanel::restoreValues()
{
    const QString stored =
        coreLink().ReadLongSysparam(parameterFor(type_.name), coreLink().UserId());
    const QJsonObject values = QJsonDocument::fromJson(stored.toUtf8()).object();
    for (int index = 0; index < shown_.size(); ++index) {
        const FieldControls& controls = surface_->controls()[index];
        const QJsonValue kept = values[keyOf(shown_[index])];
        const Value value = kept.isArray() ? kept[0].toString() : firstValueOf(shown_[index]);
        if (controls.TypeDropdown)
            controls.TypeDropdown->setCurrentText(kept[1].toString());
        try {
            controls.editor.setValue(value.toText().isEmpty() ? Value() : value);
        } catch (const Error&) {
            // Kept under other regional settings; the field starts empty.
        }
    }
}

} // namespace kzo

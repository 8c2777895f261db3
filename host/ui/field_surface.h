// The area on which designed fields stand at their pixel places, each with its caption above it.
#pragma once

#include "host/ui/field_editors.h"

#include <QWidget>

class QComboBox;
class QLabel;

namespace kzo {

struct FieldControls {
    FieldEditor editor;
    QWidget* Component = nullptr;
    QLabel* TextLabel = nullptr;
    QComboBox* TypeDropdown = nullptr; // the comparison of a number or date that is searched for
};

class FieldSurface : public QWidget {
public:
    FieldSurface();

    // Replaces all controls. They are kept in the order of the fields.
    void build(const DesignedFields& fields, FieldUse use);
    const QList<FieldControls>& controls() const { return controls_; }

    // Puts the controls at the places of the fields that they were built from.
    void arrange(const DesignedFields& fields);

protected:
    // A control that is moved or resized, as a designer drags it, takes its caption along and
    // stays in sight.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(const FieldControls& field);
    void clear();
    void setTabOrderByPlace();

    QList<FieldControls> controls_;
};

} // namespace kzo

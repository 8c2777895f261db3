/*
 * Puts designed fields on a widget, each as a control with its caption and, for a number or date
 * in a search, a comparison box. build makes these widgets, and arrange then gives them their
 * places. controls_ runs parallel to the list given to build, so arrange must get the same fields
 * in the same order. Afterwards the event filter watches the controls, and follow brings the
 * caption and comparison box after a control that moved or changed size.
 */
#include "host/ui/field_surface.h"

#include "host/design/search_type.h"
#include "platform/ui/layouts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>

namespace kzo {
namespace {

// Designs are in pixels, so the font is too.
constexpr int fontPixels = 12;
constexpr int captionHeight = 15;
constexpr int lowestControl = 20;
constexpr int narrowestControl = 20;
constexpr int comparisonWidth = 44;
constexpr int margin = 6;

// Limits what the design says: the top is at least 15, which leaves the caption its strip above
// the control, and neither side is under 20. A field designed at 30, 5 and measuring 10 by 0 comes
// out at 30, 15 and measures 20 by 20.
QRect placeOf(const DesignedField& field)
{
    const QSize least(narrowestControl, lowestControl);
    return {std::max(field.WControlX, 0), std::max(field.WControly, captionHeight),
            std::max(field.WControlWidth, least.width()),
            std::max(field.WControlHeigth, least.height())};
}

// A caption may be wider than its control, up to the next field beside it.
int roomForCaption(QRect place, const DesignedFields& fields)
{
    int room = QWIDGETSIZE_MAX;
    for (const DesignedField& field : fields) {
        // The other field counts with its caption, so its rectangle grows 15 upwards. It limits
        // the room when it starts further right and reaches into this caption's strip. For
        // controls at 10, 50 and 110, 50 the room is 110 - 10 - 2 = 98. The field itself drops out
        // because its left is not greater than its own.
        const QRect other = placeOf(field).adjusted(0, -captionHeight, 0, 0);
        if (other.left() > place.left() && other.top() < place.top()
            && other.bottom() >= place.top() - captionHeight)
            room = std::min(room, other.left() - place.left() - 2);
    }
    return room;
}

QComboBox* comparisonBox(const DesignedField& field, QWidget* parent)
{
    auto* box = named<QComboBox>(field.columnName() + "_COMPARISON", parent);
    box->addItems(comparisons);
    box->setToolTip("Vergelijking");
    // Focus by click only, so that Tab goes from one control to the next without stopping here.
    box->setFocusPolicy(Qt::ClickFocus);
    box->setStyleSheet("QComboBox { border: none; background: transparent; padding: 0; }");
    // The box's own sheet would reach its list too, and draw the chosen entry white on grey.
    box->view()->setStyleSheet("selection-background-color: palette(highlight);"
                               " selection-color: palette(highlighted-text);");
    return box;
}

} // namespace

FieldSurface::FieldSurface()
{
    QFont fixed = font();
    fixed.setPixelSize(fontPixels);
    setFont(fixed);
}

void FieldSurface::build(const DesignedFields& fields, FieldUse use)
{
    clear();
    for (const DesignedField& field : fields) {
        FieldControls made{makeFieldEditor(field, captionOf(field), use)};
        made.Component = made.editor.widget;
        // A widget is hidden when it gets a new parent, which is why arrange shows each one.
        made.Component->setParent(this);
        made.Component->setEnabled(field.BEnabled);
        made.TextLabel = named<QLabel>(field.columnName() + "_LABEL", this);
        made.TextLabel->setTextFormat(Qt::PlainText);
        if (use == FieldUse::Search && (field.SControlType == "F" || field.SControlType == "D"))
            made.TypeDropdown = comparisonBox(field, this);
        made.Component->installEventFilter(this);
        controls_.append(made);
    }
    // The places come first, because the tab order is read from them.
    arrange(fields);
    setTabOrderByPlace();
}

void FieldSurface::arrange(const DesignedFields& fields)
{
    QRect extent;
    for (int index = 0; index < controls_.size(); ++index) {
        const auto& [editor, control, label, comparison] = controls_[index];
        const QRect place = placeOf(fields[index]);
        const int captionTop = place.top() - captionHeight;
        int room = roomForCaption(place, fields);
        if (comparison) {
            // The box takes the last 44 pixels of the caption strip: above a control 150 wide, the
            // caption keeps 106.
            room = place.width() - comparisonWidth;
            comparison->setGeometry(place.left() + room, captionTop, comparisonWidth,
                                    captionHeight);
            comparison->show();
        }
        const QString caption = captionOf(fields[index]);
        label->setText(fontMetrics().elidedText(caption, Qt::ElideRight, room));
        label->setToolTip(caption);
        label->setGeometry(place.left(), captionTop, label->sizeHint().width(), captionHeight);
        label->show();
        control->setFixedSize(place.size());
        control->move(place.topLeft());
        control->show();
        extent |= place | label->geometry();
    }
    // Sets the size outright, so it can also shrink, whereas follow only lets it grow.
    setMinimumSize(extent.right() + margin, extent.bottom() + margin);
}

bool FieldSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        const auto field = std::ranges::find(controls_, watched, &FieldControls::Component);
        if (field != controls_.end())
            follow(*field);
    }
    return QWidget::eventFilter(watched, event);
}

void FieldSurface::follow(const FieldControls& field)
{
    const QRect place = field.Component->geometry();
    field.TextLabel->move(place.left(), place.top() - captionHeight);
    // QRect::right() is the last pixel inside, hence the + 1. For a control at 100 that is 150
    // wide this gives 249 + 1 - 44 = 206, the same place that arrange computes.
    if (field.TypeDropdown)
        field.TypeDropdown->move(place.right() + 1 - comparisonWidth, place.top() - captionHeight);
    const QRect extent = place | field.TextLabel->geometry();
    setMinimumSize(std::max(minimumWidth(), extent.right() + margin),
                   std::max(minimumHeight(), extent.bottom() + margin));
}

void FieldSurface::clear()
{
    // The list is emptied before the first delete, so that an event arriving meanwhile finds no
    // entry whose label is already gone.
    for (const FieldControls& old : std::exchange(controls_, {})) {
        delete old.Component;
        delete old.TextLabel;
        delete old.TypeDropdown;
    }
}

void FieldSurface::setTabOrderByPlace()
{
    QList<QWidget*> order;
    for (const FieldControls& field : controls_)
        order.append(field.Component);
    // Sorts by top and then by left; controls at the same place keep the order of the fields.
    std::ranges::stable_sort(order, {}, [](QWidget* at) { return std::pair(at->y(), at->x()); });
    QWidget* previous = nullptr;
    for (QWidget* control : order) {
        // A control that takes no focus itself is treated as a group, and its children that accept
        // Tab become the stops in its place.
        const bool isGroup = control->focusPolicy() == Qt::NoFocus;
        for (QWidget* stop : isGroup ? control->findChildren<QWidget*>() : QList{control}) {
            if (!(stop->focusPolicy() & Qt::TabFocus))
                continue;
            if (previous)
                setTabOrder(previous, stop);
            previous = stop;
        }
    }
}

} // namespace kzo

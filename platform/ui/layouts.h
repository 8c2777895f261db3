// Building a form in code. Every control gets its objectName; the tab order is the order of the
// layout.
#pragma once

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>

#include <functional>

class QLabel;
class QLineEdit;

namespace kzo {

// named<QCheckBox>("cbCopy", "Copy on insert")
template <typename Widget, typename... Arguments>
Widget* named(const QString& name, Arguments&&... arguments)
{
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

// The handler is guarded. Enter presses only a button that was made the default one.
QPushButton* button(const QString& caption, const QString& name, std::function<void()> handler);

// A wrapping label that shows its text literally, whatever it holds.
QLabel* note(const QString& text, const QString& name = {});

// For a check box or list that only shows something; unlike a disabled one it stays easy to read.
void makeReadOnly(QWidget* control);

// Room for that many characters as the database counts them. What is typed or pasted beyond it is
// cut at a whole character; a length limit of Qt's would cut inside one.
void limitCharacters(QLineEdit* edit, int characters);

// A widget, a layout or the empty `stretch`; {widget, 1} takes the room that is left over.
struct LayoutItem {
    LayoutItem() = default;
    LayoutItem(QWidget* widget, int share = 0) : widget(widget), share(share) {}
    LayoutItem(QLayout* layout, int share = 0) : layout(layout), share(share) {}

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int share = 1;
};
inline constexpr LayoutItem stretch;

QHBoxLayout* hbox(std::initializer_list<LayoutItem> items);
QVBoxLayout* vbox(std::initializer_list<LayoutItem> items);
QGroupBox* groupBox(const QString& title, QLayout* content);
// A plain container without margins, to show, hide or disable its controls as one.
QWidget* panel(const QString& name, QLayout* content);

// Rows of a label and its editor.
class FieldRows : public QFormLayout {
public:
    FieldRows() { setFieldGrowthPolicy(AllNonFixedFieldsGrow); }

    template <typename Widget, typename... Arguments>
    Widget* add(const QString& label, const QString& name, Arguments&&... arguments)
    {
        auto* widget = named<Widget>(name, std::forward<Arguments>(arguments)...);
        addRow(label, widget);
        return widget;
    }
};

} // namespace kzo

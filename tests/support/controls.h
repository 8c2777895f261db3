// Works a window as a user would, finding its controls by name. A control that is missing, hidden
// or disabled fails the test; one on another tab page has its page brought up first.
#pragma once

#include <QAbstractItemView>
#include <QWidget>

#include <stdexcept>

namespace kzo {

template <typename Widget = QWidget>
Widget& control(const QWidget& window, const QString& name)
{
    for (QWidget* child : window.findChildren<QWidget*>(name)) {
        if (auto* widget = dynamic_cast<Widget*>(child))
            return *widget;
    }
    throw std::logic_error("There is no such control as " + name.toStdString());
}

void click(QWidget& window, const QString& name);
// Replaces the text of an edit, a memo or an editable list, and leaves the control.
void type(QWidget& window, const QString& name, const QString& text);
// Picks the item with this text from a drop-down list, a radio group or a set of tabs.
void choose(QWidget& window, const QString& name, const QString& item);

QString textOf(const QWidget& window, const QString& name);
bool isChecked(const QWidget& window, const QString& name);
// Whether it can be seen once its window and tab page are.
bool isShown(const QWidget& window, const QString& name);
// Of a drop-down list, a radio group or a set of tabs.
QStringList itemsOf(const QWidget& window, const QString& name);

// Grids. A row reads as its cells joined by "|".
QStringList titlesOf(const QWidget& window, const QString& name);
QStringList rowsOf(const QWidget& window, const QString& name);
void clickCell(QWidget& window, const QString& name, int row, int column = 0,
               Qt::KeyboardModifiers keys = {});
void doubleClickCell(QWidget& window, const QString& name, int row, int column = 0);
// The cell's editor stays open, as it does until the user moves on.
void typeInCell(QWidget& window, const QString& name, int row, int column, const QString& text);

} // namespace kzo

/*
 * Drives a window's controls by object name and reads back what they show. Actions go through
 * reach, which refuses a control that is hidden or disabled and turns to its tab page; the readers
 * use control alone and change nothing. Grids are read from their models but worked by mouse and
 * key events on the view.
 */
#include "tests/support/controls.h"

#include "tests/support/checks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

namespace kzo {
namespace {

// QTabWidget keeps its pages in a QStackedWidget of its own, so the tabs are the page's
// grandparent. The result is null for a widget that is not a tab page.
QTabWidget* tabsHolding(const QWidget* page)
{
    const auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

// Climbs from the widget to the window, which must be its ancestor and is not itself tested, so a
// window that was never shown will do. A page that is not in front is hidden by Qt; for a page the
// question is therefore whether its tab is visible.
bool canBeSeen(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* part = &widget; part != &window; part = part->parentWidget()) {
        const QTabWidget* tabs = tabsHolding(part);
        if (tabs ? !tabs->isTabVisible(tabs->indexOf(part)) : part->isHidden())
            return false;
    }
    return true;
}

template <typename Widget = QWidget>
Widget& reach(QWidget& window, const QString& name)
{
    Widget& widget = control<Widget>(window, name);
    if (!canBeSeen(widget, window) || !widget.isEnabled())
        throw std::logic_error("The user cannot reach " + name.toStdString());
    // Nested tabs each need their page in front, so the climb goes on to the window.
    for (QWidget* part = &widget; part != &window; part = part->parentWidget()) {
        if (QTabWidget* tabs = tabsHolding(part))
            tabs->setCurrentWidget(part);
    }
    return widget;
}

void press(QWidget& editor, Qt::Key key, const QString& text = {})
{
    // Sent straight to the editor, so it arrives even if the window is not active.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&editor, &event);
}

void replaceText(QWidget& editor, const QString& text)
{
    QTest::keySequence(&editor, QKeySequence::SelectAll);
    press(editor, Qt::Key_Delete);
    // The text of the event is what gets inserted, so an unknown key will do for a character; a
    // line break needs the Return key. An empty text just leaves the editor cleared.
    for (const QChar character : text)
        press(editor, character == u'\n' ? Qt::Key_Return : Qt::Key_unknown, character);
}

QPoint centreOfCell(QAbstractItemView& view, int row, int column)
{
    const QModelIndex index = view.model()->index(row, column);
    if (!index.isValid())
        throw std::logic_error("There is no such cell in " + view.objectName().toStdString());
    // Scrolls first, since visualRect depends on the scroll position.
    view.scrollTo(index);
    return view.visualRect(index).center();
}

} // namespace

void click(QWidget& window, const QString& name)
{
    reach<QAbstractButton>(window, name).click();
}

void type(QWidget& window, const QString& name, const QString& text)
{
    QWidget& editor = reach(window, name);
    editor.setFocus();
    // In a window that is not active, setFocus gives no focus yet, and clearFocus would then send
    // no FocusOut. Handlers that run on leaving the editor would be missed, so the event is sent
    // by hand below, and only in that case.
    const bool hadFocus = editor.hasFocus();
    replaceText(editor, text);
    editor.clearFocus();
    if (!hadFocus) {
        QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&editor, &leaving);
    }
}

void choose(QWidget& window, const QString& name, const QString& item)
{
    QWidget& widget = reach(window, name);
    const int index = int(itemsOf(window, name).indexOf(item));
    if (index < 0)
        throw std::logic_error(name.toStdString() + " does not offer " + item.toStdString());
    if (auto* box = qobject_cast<QComboBox*>(&widget)) {
        box->setCurrentIndex(index);
        // setCurrentIndex does not emit these two signals, which Qt keeps for a choice by the
        // user.
        Q_EMIT box->activated(index);
        Q_EMIT box->textActivated(item);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(&widget)) {
        // The index counts visible tabs only, so it cannot be used here. With tabs A, B (hidden)
        // and C, itemsOf puts C at 1, while its tab is 2.
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tabs->tabText(tab) == item)
                tabs->setCurrentIndex(tab);
        }
    } else {
        // itemsOf lists the same findChildren result, so the index fits.
        widget.findChildren<QAbstractButton*>().at(index)->click();
    }
}

QString textOf(const QWidget& window, const QString& name)
{
    const QWidget& widget = control(window, name);
    // An invalid value means that the widget has no such property, and the next is tried. A
    // control with none of them is read as tabs, or else as a group whose checked button gives the
    // text; with none checked the text is empty.
    for (const char* property : {"plainText", "currentText", "text"}) {
        if (const QVariant text = widget.property(property); text.isValid())
            return text.toString();
    }
    if (const auto* tabs = qobject_cast<const QTabWidget*>(&widget))
        return tabs->tabText(tabs->currentIndex());
    for (const auto* button : widget.findChildren<QAbstractButton*>()) {
        if (button->isChecked())
            return button->text();
    }
    return {};
}

bool isChecked(const QWidget& window, const QString& name)
{
    return control<QAbstractButton>(window, name).isChecked();
}

bool isShown(const QWidget& window, const QString& name)
{
    // Unlike reach, this leaves the tab pages as they are and accepts a disabled control.
    return canBeSeen(control(window, name), window);
}

QStringList itemsOf(const QWidget& window, const QString& name)
{
    const QWidget& widget = control(window, name);
    QStringList items;
    if (const auto* box = qobject_cast<const QComboBox*>(&widget)) {
        for (int index = 0; index < box->count(); ++index)
            items.append(box->itemText(index));
    } else if (const auto* tabs = qobject_cast<const QTabWidget*>(&widget)) {
        for (int index = 0; index < tabs->count(); ++index) {
            if (tabs->isTabVisible(index))
                items.append(tabs->tabText(index));
        }
    } else {
        for (const auto* button : widget.findChildren<QAbstractButton*>())
            items.append(button->text());
    }
    return items;
}

QStringList titlesOf(const QWidget& window, const QString& name)
{
    const QAbstractItemModel& model = *control<QAbstractItemView>(window, name).model();
    QStringList titles;
    for (int column = 0; column < model.columnCount(); ++column)
        titles.append(model.headerData(column, Qt::Horizontal).toString());
    return titles;
}

QStringList rowsOf(const QWidget& window, const QString& name)
{
    // Read from the model, so rows that are scrolled out of sight count too.
    const QAbstractItemModel& model = *control<QAbstractItemView>(window, name).model();
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells.append(model.index(row, column).data().toString());
        rows.append(cells.join(u'|'));
    }
    return rows;
}

void clickCell(QWidget& window, const QString& name, int row, int column,
               Qt::KeyboardModifiers keys)
{
    auto& view = reach<QAbstractItemView>(window, name);
    // The cell's centre is in viewport coordinates, so the viewport gets the click.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, keys, centreOfCell(view, row, column));
}

void doubleClickCell(QWidget& window, const QString& name, int row, int column)
{
    // The view accepts a double click only on the cell that was pressed last, so a single click
    // goes first. It has also checked that the grid can be reached.
    clickCell(window, name, row, column);
    auto& view = control<QAbstractItemView>(window, name);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centreOfCell(view, row, column));
}

void typeInCell(QWidget& window, const QString& name, int row, int column, const QString& text)
{
    clickCell(window, name, row, column);
    auto& view = control<QAbstractItemView>(window, name);
    press(view, Qt::Key_F2);
    // F2 opens the editor only if the view and the cell allow editing; otherwise there is no
    // widget here.
    QWidget* editor = view.indexWidget(view.model()->index(row, column));
    if (!editor)
        throw std::logic_error("That cell of " + name.toStdString() + " cannot be edited");
    replaceText(*editor, text);
}

} // namespace kzo

/*
 * Puts a small button inside a line edit that opens a popup calendar, and converts between the
 * edit's text and a QDate. The text is the only state, so a picked day goes through the text as
 * well.
 */
#include "host/ui/date_edit.h"

#include "platform/desktop.h"
#include "platform/error.h"
#include "platform/text/formats.h"
#include "platform/ui/guard.h"

#include <QCalendarWidget>
#include <QToolButton>

namespace kzo {
namespace {

constexpr int buttonWidth = 14;

} // namespace

DateEdit::DateEdit() : button_(new QToolButton(this))
{
    button_->setArrowType(Qt::DownArrow);
    button_->setAutoRaise(true);
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setCursor(Qt::ArrowCursor);
    setTextMargins(0, 0, buttonWidth, 0);
    onClick(button_, [this] { showCalendar(); });
}

QDate DateEdit::date() const
{
    return text().trimmed().isEmpty() ? QDate() : parseDate(text());
}

void DateEdit::setDate(QDate date)
{
    setText(date.isValid() ? formatDate(date) : QString());
}

void DateEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    // At a width of 100 the button starts at 85 and ends one pixel before the edge.
    button_->setGeometry(width() - buttonWidth - 1, 1, buttonWidth, height() - 2);
}

void DateEdit::showCalendar()
{
    auto* calendar = new QCalendarWidget(this);
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    // date() throws on a mistyped text before anything is selected, so today stays selected then.
    calendar->setSelectedDate(desktop().today());
    try {
        calendar->setSelectedDate(date());
    } catch (const Error&) {
        // The calendar is the way out of a mistyped date.
    }
    // Entered as if typed, so that whoever listens to the edit hears of it.
    const auto take = [this, calendar](QDate picked) {
        calendar->close();
        // Selecting everything first makes insert replace the old text. insert does not emit
        // editingFinished, hence the explicit signal.
        selectAll();
        insert(formatDate(picked));
        Q_EMIT editingFinished();
    };
    on(calendar, &QCalendarWidget::clicked, this, take);
    on(calendar, &QCalendarWidget::activated, this, take);
    calendar->move(mapToGlobal(rect().bottomLeft()));
    calendar->show();
}

} // namespace kzo

// An edit for a date that may stay empty, with a calendar to pick it from.
#pragma once

#include <QDate>
#include <QLineEdit>

class QToolButton;

namespace kzo {

class DateEdit : public QLineEdit {
public:
    DateEdit();

    // Invalid when the edit is empty; a text that is no date is an error.
    QDate date() const;
    void setDate(QDate date);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showCalendar();

    QToolButton* button_;
};

} // namespace kzo

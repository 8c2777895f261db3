// The office's pages of the time-registration window: invoicing the sessions, the hours report,
// the activities and the client administrations.
#pragma once

#include "accountancy/time_book.h"

#include <QTabWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace kzo {
class AnalysisGrid;
}

namespace kzo::accountancy {

class AdminPages : public QTabWidget {
public:
    explicit AdminPages(TimeBook& book);

    // The option of quotes, and the block and period of the report, from the settings.
    void readOptions();
    void writeOptions() const;
    // The activities' list is reloaded in the register page too.
    std::function<void()> activitiesChanged;

private:
    QWidget* makeProcessingPage();
    QWidget* makeReportPage();
    QWidget* makeActivitiesPage();
    QWidget* makeAdministrationsPage();
    QList<int> visibleSessions() const;

    void BitBtn2Click();
    void cbProcfilterChange();
    void Button2Click();
    void Button3Click();
    void BitBtn3Click();
    void Button1Click();
    void DBGrid2DblClick();
    void DBGrid3DblClick();

    TimeBook& book_;
    DataSet ZReportData;
    QLineEdit* mroundto;
    QCheckBox* cbAsQuote;
    QComboBox* cbProcfilter;
    QDateEdit* DateTimePicker1;
    QDateEdit* DateTimePicker2;
    QComboBox* cbFilterstock;
    QComboBox* cbFilterDeb;
    AnalysisGrid* cxGrid1;
    AnalysisGrid* cxGrid3;
};

// A date picker with a calendar.
QDateEdit* datePicker(const QString& name, QDate date);
// A tab page: a panel with room around its controls.
QWidget* tabPage(const QString& name, QLayout* content);
// The small button that adds an activity.
QPushButton* addButton(const QString& name, std::function<void()> handler);

} // namespace kzo::accountancy

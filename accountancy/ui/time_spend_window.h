// The time-registration window: in a client's administration it logs a work session while it is
// open; in the office's own it invoices the sessions. It is also the frame of the office's
// checks, one page each.
#pragma once

#include "accountancy/settings_files.h"
#include "accountancy/time_book.h"
#include "accountancy/work_session.h"

#include <QTimer>
#include <QWidget>

class QTabWidget;

namespace kzo::accountancy {

class AdminPages;
class CheckPages;
class MessageCounter;
class RegisterPage;

class TFrTimeSpend : public QWidget {
public:
    // Opens the time database first: when it cannot be reached there is no window and no hook.
    explicit TFrTimeSpend(QWidget* owner);
    ~TFrTimeSpend() override;

    // What must be ready before the window is shown; its errors reach the caller.
    void FormShow();
    // Record events mean nothing to this window.
    void HandelMessage(const QString&) {}

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCloseQuery();
    void FormDestroy();
    void Timer1Timer();
    void applyProgramSettings();
    void writeProgramSettings();
    void startClientMode();

    bool Admindb = false;
    std::chrono::milliseconds LastTick{0};
    IniFile AProgramIni;
    std::unique_ptr<TimeBook> book_;
    std::unique_ptr<WorkSession> session_;
    std::unique_ptr<MessageCounter> counter_;
    QTimer Timer1;
    QTabWidget* PageControl1;
    RegisterPage* tsregister;
    AdminPages* tsAdmin;
    CheckPages* checks_;
    bool isClosed_ = false;
};

} // namespace kzo::accountancy

/*
 * Ties the time book, the work session, the pages and the message counter together in one of two
 * modes, which the constructor picks once from isAccountantAdministration. In the office's mode
 * the sessions to invoice are opened and the timer never starts. In a client's mode a session
 * starts during construction, a timer refreshes the register page each second, and closing the
 * window ends the session. Pages report back through callbacks, so they need not know this window.
 */
#include "accountancy/ui/time_spend_window.h"

#include "accountancy/country_codes.h"
#include "accountancy/time_database.h"
#include "accountancy/ui/admin_pages.h"
#include "accountancy/ui/check_pages.h"
#include "accountancy/ui/message_counter.h"
#include "accountancy/ui/register_page.h"
#include "host/core_link.h"
#include "host/routines/registry_routines.h"
#include "platform/desktop.h"
#include "platform/text/formats.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QCloseEvent>
#include <QTabWidget>
#include <QWindow>

#include <exception>

namespace kzo::accountancy {
namespace {

constexpr char positionKey[] = "TIDORA";

} // namespace

TFrTimeSpend::TFrTimeSpend(QWidget* owner)
    : QWidget(owner, Qt::Window), AProgramIni(IniFile::program()),
      book_(std::make_unique<TimeBook>(timeDatabaseAddress())), Timer1(this),
      PageControl1(named<QTabWidget>("PageControl1"))
{
    setObjectName("FrTimeSpend");
    setWindowTitle("tidora");
    Admindb = isAccountantAdministration();
    session_ = std::make_unique<WorkSession>(*book_);
    PageControl1->addTab(tsregister = new RegisterPage(*book_), "Register");
    PageControl1->addTab(panel("tsAdmin", vbox({tsAdmin = new AdminPages(*book_)})), "Admin");
    PageControl1->addTab(checks_ = new CheckPages, "Controles");
    setLayout(vbox({PageControl1}));
    resize(1000, 640);
    applyProgramSettings();

    book_->reopenLists();
    if (Admindb) {
        tsAdmin->readOptions();
        tsregister->FillRates();
        // Tab numbers follow the order of the addTab calls above: 0 is Register, 1 is Admin and 2
        // is Controles. startClientMode hides number 1 in the same way.
        PageControl1->setTabVisible(0, false);
        PageControl1->setCurrentIndex(1);
        book_->openAdministrations(Listing::All);
        book_->openSessions(Billing::ToInvoice);
    } else {
        startClientMode();
    }
    tsAdmin->activitiesChanged = [this] { tsregister->FillRates(); };
    tsregister->cbratesChange = [this] {
        session_->chooseActivity(tsregister->chosenActivity(), desktop().now());
    };
    tsregister->BitBtn1Click = [this] {
        // The old session must be closed before the list of last sessions is read again and before
        // the next one starts. The new session begins without an activity and gets one through
        // cbratesChange.
        session_->close(tsregister->chosenActivity(), desktop().now());
        if (tsregister->chosenActivity())
            tsregister->rememberPosition();
        book_->openLastSessions(book_->ZQRegmain["WBOOKSID"].toInt());
        session_->start(std::nullopt, desktop().now());
        Timer1Timer();
    };
    // Connected after the mode has been set up, so the page switches made there do not reach it.
    on(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == tsregister && !Admindb) {
            Timer1Timer();
            Timer1.start();
        }
    });
    Timer1.setObjectName("Timer1");
    Timer1.setInterval(1000);
    on(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // Last, so that a failure above leaves no hook behind.
    counter_ = std::make_unique<MessageCounter>();
    LastTick = desktop().ticks();
}

TFrTimeSpend::~TFrTimeSpend()
{
    // Writing the position or closing the session can fail, and an exception that left a
    // destructor would end the program.
    runGuarded([this] { FormDestroy(); });
}

void TFrTimeSpend::startClientMode()
{
    // The list comes first, since start asks for the activity chosen in it; the administration has
    // to be open before a session can start in it.
    tsregister->FillRates();
    PageControl1->setTabVisible(1, false);
    PageControl1->setCurrentWidget(tsregister);
    session_->openAdministration(desktop().now());
    session_->start(tsregister->chosenActivity(), desktop().now());
}

void TFrTimeSpend::applyProgramSettings()
{
    ProgramSettings settings;
    // When the file cannot be loaded, the pages get the defaults of ProgramSettings.
    if (AProgramIni.load())
        settings.readFrom(AProgramIni);
    checks_->applySettings(settings);
}

void TFrTimeSpend::writeProgramSettings()
{
    // Read before it is written: whatever collectSettings leaves alone keeps its value from the
    // file.
    AProgramIni.load();
    ProgramSettings settings;
    settings.readFrom(AProgramIni);
    checks_->collectSettings(settings);
    settings.writeTo(AProgramIni);
    AProgramIni.save();
}

void TFrTimeSpend::FormShow()
{
    TDatabaseRegistyRoutines::ReadFormPos(*this, positionKey);
    addCountryCodes();
    if (Admindb) {
        tsAdmin->readOptions();
        return;
    }
    // The constructor has already started the session, so only the display has to be brought up to
    // date and kept so.
    Timer1Timer();
    Timer1.start();
}

// Showing the window again after the user closed it starts a new session.
void TFrTimeSpend::showEvent(QShowEvent* event)
{
    // A window of its own, with its own taskbar button: not a transient of the host's window.
    if (QWindow* handle = windowHandle())
        handle->setTransientParent(nullptr);
    QWidget::showEvent(event);
    // The flag is reset in either mode. On the first showing it is still false, and the session
    // that the constructor started goes on.
    if (!std::exchange(isClosed_, false) || Admindb)
        return;
    runGuarded([this] {
        addCountryCodes();
        session_->start(tsregister->chosenActivity(), desktop().now());
        book_->openLastSessions(book_->ZQRegmain["WBOOKSID"].toInt());
        Timer1Timer();
        Timer1.start();
    });
}

void TFrTimeSpend::closeEvent(QCloseEvent* event)
{
    runGuarded([this] { FormCloseQuery(); });
    isClosed_ = true;
    event->accept();
}

// The window closes whatever happens, so the session ends with it even when the program file
// cannot be written; that error is shown after.
void TFrTimeSpend::FormCloseQuery()
{
    std::exception_ptr failure;
    try {
        writeProgramSettings();
    } catch (...) {
        failure = std::current_exception();
    }
    if (Admindb) {
        tsAdmin->writeOptions();
    } else {
        // Stopped first, so that no tick refreshes the page for a session that is ending.
        Timer1.stop();
        session_->close(tsregister->chosenActivity(), desktop().now());
        if (tsregister->chosenActivity())
            tsregister->rememberPosition();
    }
    if (failure)
        std::rethrow_exception(failure);
}

void TFrTimeSpend::FormDestroy()
{
    TDatabaseRegistyRoutines::WriteFormPos(*this, positionKey);
    // Destroying the counter also takes its event filter off the application.
    counter_.reset();
    if (Admindb)
        return;
    tsregister->rememberPosition();
    // A session that the user closed keeps the end that it got then.
    if (session_->isRunning())
        session_->close(std::nullopt, desktop().now());
}

void TFrTimeSpend::Timer1Timer()
{
    // counter_ is empty until the end of the constructor and again after FormDestroy; both counts
    // then show as 0.
    tsregister->showState(session_->administrationName(), formatDateTime(session_->started()),
                          elapsedText(desktop().ticks() - LastTick),
                          counter_ ? counter_->TotalKey : 0, counter_ ? counter_->TotalMouse : 0);
}

} // namespace kzo::accountancy

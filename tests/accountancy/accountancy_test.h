// An administration beside a new time database, with the built plug-in's window opened on it as
// the host opens it.
#pragma once

#include "host/codes.h"
#include "platform/text/decimal.h"
#include "tests/support/controls.h"
#include "tests/support/firebird_server.h"
#include "tests/support/test_administration.h"

namespace kzo::accountancy {

// Dates written dd-mm-yyyy and amounts with a decimal comma, as the user's locale shows them.
QString localized(const QString& dutch);
QStringList localized(const QStringList& dutch);

class AccountancyTest : public HostTest {
protected:
    AccountancyTest();

    // Opens the administration "kantoor" on the server, with a new time database beside it that
    // Wintral.ini points at, its password protected. The folders stay as workstations copy them.
    void openOffice(FirebirdServer& server);
    // Makes the open administration the office's own.
    void makeAccountant();
    QWidget& openWindow();
    void closeWindow() { window.reset(); }
    // The time-registration window that the host has shown from its menu, or null.
    static QWidget* shownTimeWindow();

    struct NewAccount {
        const char* code;
        AccountType type = AccountType::Ledger;
        bool isResult = false; // a profit-and-loss account
    };
    // Described as "Rekening" and the code; by code.
    static QMap<QString, int> addAccounts(std::initializer_list<NewAccount> accounts);

    // Rows of the time database, as TestAdministration::select gives them.
    QStringList times(const QString& sql, const Params& params = {});
    Connection& timeDb() { return *timeDb_; }
    int addActivity(const QString& name, int stockId = 0);
    int addBook(const QString& name, int accountId = 0);
    // Starts at the clock's moment.
    int addSession(int bookId, int activityId, int minutes, int startMinute = 0);

    PluginLibrary plugin = loadPlugin("Tidora");
    std::unique_ptr<PluginPage> window;

private:
    std::unique_ptr<Connection> timeDb_;
};

} // namespace kzo::accountancy

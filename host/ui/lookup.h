// The picker of accounts, stock items and journals. Typing narrows the list.
#pragma once

#include "platform/db/data_set.h"
#include "platform/ui/form.h"

class QLineEdit;

namespace kzo {

class DataGrid;

enum class LookupType { Account = 0, Stock = 1, Journal = 6 };

// Which accounts a lookup offers. Stock items and journals are offered whatever the select type.
namespace selectType {

inline constexpr int everything = 0;
inline constexpr int allLedgerAccounts = 3; // also cash, bank and VAT
inline constexpr int debtors = 4;
inline constexpr int creditors = 5;
inline constexpr int taxAccounts = 6;
inline constexpr int bankAccounts = 7;
inline constexpr int plainLedgerAccounts = 8;
inline constexpr int journals = 9;

} // namespace selectType

struct LookupRequest {
    QString caption;
    QString context; // the window's place is remembered per context
    int selectType = selectType::everything;
    LookupType type = LookupType::Account;
    int currentId = 0;
    QString extraWhere; // on ACCOUNT, STOCK or BATTYPES; may begin with "and" or "where"
};

struct LookupChoice {
    int id = 0;
    QString code; // a journal's is its name
};

class TkzoLookup : public Form {
public:
    explicit TkzoLookup(const LookupRequest& request, QWidget* parent = nullptr);

    // Shows the picker. Nothing when the user cancels.
    std::optional<LookupChoice> SelectLookup();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showMatches();

    LookupRequest request_;
    DataSet rows_;
    QLineEdit* filter_;
    DataGrid* grid_;
    QPushButton* ok_;
};

std::optional<LookupChoice> KZOGetLookupValue(const LookupRequest& request);

// The code and description of a record, as a field shows it; empty when there is none.
QString lookupText(LookupType type, int id);

} // namespace kzo

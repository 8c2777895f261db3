// The numbers that the host's tables use.
#pragma once

namespace kzo {

enum class DocumentType {
    None = 0,
    Invoice = 10,
    CreditNote = 11,
    Purchase = 12,
    SupplierReturn = 13,
    Quote = 14,
    PurchaseOrder = 15,
};

enum class LineType { Stock = 90, Text = 91 };

enum class AccountType { Ledger = 0, Debtor = 1, Creditor = 2, CashAndBank = 3, Tax = 4 };

// Every value above Purchases is a kind of hidden VAT.
enum class TaxKind { None = 0, Sales = 1, Purchases = 2, Hidden = 3 };

enum class GroupType {
    Stock1 = 26,
    Stock2 = 27,
    DocumentStatus1 = 28,
    DocumentStatus2 = 29,
    CostCentre1 = 1002,
    CostCentre2 = 1003,
    Language = 1004,
};

// The journals and VAT accounts that a new administration has.
namespace standard {

inline constexpr int salesJournal = 1;
inline constexpr int purchaseJournal = 2;
inline constexpr int bankJournal = 3;
inline constexpr int generalJournal = 4;

inline constexpr int highTax = 4;
inline constexpr int lowTax = 5;
inline constexpr int purchaseTax = 6;
inline constexpr int zeroTax = 7;

} // namespace standard
} // namespace kzo

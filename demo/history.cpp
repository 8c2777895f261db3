// Three years of trade: invoices with their payments, purchases, monthly costs and VAT returns.
#include "demo/demo.h"

#include "demo/ledger.h"
#include "demo/sales.h"
#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "platform/desktop.h"

#include <array>
#include <random>

namespace kzo::demo {
namespace {

const QString bank = "1100";

// The trade follows the cycling season; the winter months make a loss.
constexpr std::array invoicesPerMonth{5, 6, 11, 15, 17, 16, 14, 13, 12, 9, 7, 5};

// Plays the trade month by month, from 1 January two years back up to today. A sale or purchase is
// booked together with its later payment, and today_ is the border: what falls today or later is
// left out. The months share one row of dice throws, so an extra draw changes the figures after
// it.
class History {
public:
    void write()
    {
        const QDate first(today_.year() - 2, 1, 1);
        start(first);
        for (QDate month = first; month < today_; month = month.addMonths(1)) {
            // Two invoices a month more for each year: January has 5, then 7, then 9.
            const int growth = 2 * (month.year() - first.year());
            sell(month, invoicesPerMonth[month.month() - 1] + growth);
            payCosts(month);
            // January, April, July and October pay for the quarter before; the very first January
            // has none.
            if (month.month() % 3 == 1 && month > first)
                payTax(month);
        }
    }

private:
    // Both ends count: between(2, 5) takes a remainder of 0 to 3 and adds 2. low must not be above
    // high. The plain remainder gives the same figures with any library, which the standard
    // distributions do not promise.
    int between(int low, int high) { return low + int(dice_() % unsigned(high - low + 1)); }

    void book(const Booking& booking)
    {
        if (booking.date < today_)
            ledger_.book(booking);
    }

    void pay(QDate date, const QString& description, const QString& account, Decimal amount)
    {
        book({standard::bankJournal, date, "Bank", description, account, bank, amount});
    }

    // The payment reverses amount and VAT together: a sale of 100 with 21 VAT is settled by -121,
    // a purchase of that size by 121. When the payment falls today or later, book drops it and
    // isOpen keeps the invoice outstanding.
    void bookAndSettle(Booking booking)
    {
        const QDate paid = booking.date.addDays(between(10, 45));
        booking.isOpen = paid >= today_;
        book(booking);
        pay(paid, "Betaling " + booking.reference, booking.account, -booking.amount - booking.tax);
    }

    // 0600 balances the rest: 79500 in debits less the loan of 30000 leaves it a credit of 49500.
    void start(QDate date)
    {
        for (const auto& [account, amount] : {std::pair{"0200", 14000},
                                              {"0300", 22000},
                                              {"3000", 18000},
                                              {"1000", 500},
                                              {"1100", 25000},
                                              {"0800", -30000}}) {
            book({standard::generalJournal, date, "Start", "Inbreng", account, "0600", amount});
        }
    }

    void sell(QDate month, int invoices)
    {
        constexpr int debtors = 12;
        Decimal turnover;
        for (int number = 0; number < invoices; ++number) {
            // Spreads the invoices over the month: 5 in January fall on the 1st, 7th, 13th, 19th
            // and 25th.
            const QDate date = month.addDays(number * month.daysInMonth() / invoices);
            if (date >= today_)
                break;
            QList<OrderLine> lines;
            const int firstItem = between(0, int(items_.size()) - 1);
            // Steps of 3 from a random start, wrapping round the list; with more than 12 items an
            // invoice has no item twice.
            for (int line = between(2, 5); line > 0; --line)
                lines.append({items_[(firstItem + 3 * line) % items_.size()][0], between(4, 36)});
            const QString debtor = QString::asprintf("D%05d", between(1, debtors));
            const QString reference = "Order " + QString::number(between(1000, 4400));
            turnover +=
                post(addSale(DocumentType::Invoice, debtor, date, reference, lines), debtor);
        }
        buy(month.addDays(20), "C00001", "7000", "Onderdelen",
            (turnover * between(44, 52)).dividedBy(100, 2));
    }

    // Gives the invoice's amount without VAT.
    Decimal post(int documentId, const QString& debtor)
    {
        const int sent =
            TDataBaseRoutines::GetAddGroupNesteled("Verzonden", GroupType::DocumentStatus1);
        hostConnection().update(
            "DOCHEAD", {{"BPOSTED", true}, {"BPRINTED", true}, {"WREPORTINGGROUP1ID", sent}},
            {"WDOCID", documentId});
        const Row invoice = hostConnection().queryRow(
            "select SDOCNO, DDATE, FDOCAMOUNT, FTAXAMOUNT, DEBTOR.SREFERENCE as VATNUMBER"
            " from DOCHEAD join DEBTOR using (WACCOUNTID) where WDOCID = ?",
            {documentId});
        const Decimal tax = invoice["FTAXAMOUNT"].toDecimal();
        const Decimal amount = invoice["FDOCAMOUNT"].toDecimal() - tax;
        // An invoice without VAT goes to 8200 when the debtor has no VAT number and to 8100 when
        // it has one; with VAT it goes to 8000.
        const char* abroad = invoice["VATNUMBER"].toText().isEmpty() ? "8200" : "8100";
        bookAndSettle({standard::salesJournal, invoice["DDATE"].toDate(),
                       invoice["SDOCNO"].toText(), "Verkoop", debtor,
                       tax.isZero() ? abroad : "8000", amount, tax.isZero() ? 0 : standard::highTax,
                       tax});
        return amount;
    }

    // The amount comes in positive and is booked negative, which credits the creditor and debits
    // the cost account.
    void buy(QDate date, const QString& creditor, const QString& account,
             const QString& description, Decimal amount)
    {
        // The rate is a factor: with 1.21, a rent of 1250 would get 262.50 VAT.
        const Decimal tax = amount * (TDataBaseRoutines::GetTaxRateOnId(standard::purchaseTax) - 1);
        bookAndSettle({standard::purchaseJournal, date, QString::asprintf("INK%04d", ++purchases_),
                       description, creditor, account, -amount, standard::purchaseTax,
                       -tax.rounded(2)});
    }

    void payCosts(QDate month)
    {
        // Draws whole cents: 250 to 650 becomes 25000 to 65000, read with two decimals.
        const auto cents = [this](int low, int high) {
            return Decimal::fromScaled(between(100 * low, 100 * high), 2);
        };
        buy(month, "C00002", "4100", "Huur bedrijfshal", 1250);
        buy(month.addDays(14), "C00003", "4200", "Pakketvervoer", cents(250, 650));
        buy(month.addDays(9), "C00004", "4300", "Kantoorartikelen", cents(60, 240));
        pay(month.addDays(24), "Salaris magazijn", "4000", 2900);
        pay(month.addDays(26), "Rente lening", "9000", 110);
        pay(month.addDays(26), "Aflossing lening", "0800", 400);
        pay(month.addDays(1), "Privé-opname", "0700", 2200);
        pay(month.addDays(27), "Voorlopige aanslag", "0710", 450);
        book({standard::generalJournal, month.addMonths(1).addDays(-1), "Afschrijving", "Bestelbus",
              "4800", "0300", 300});
    }

    // Pays what the VAT accounts gathered in the quarter before this month.
    void payTax(QDate month)
    {
        // In April this covers 1 January up to, but not including, 1 April. VAT on sales stands
        // there as a credit, below zero, so the minus sign makes the payment a debit on 1590.
        const Value balance = hostConnection().queryValue(
            "select sum(FAMOUNT) from TRANSACT join ACCOUNT using (WACCOUNTID)"
            " where WACCOUNTTYPEID = ? and DDATE >= ? and DDATE < ?",
            {AccountType::Tax, month.addMonths(-3), month});
        pay(month.addDays(25), "Aangifte omzetbelasting", "1590", -balance.toDecimal());
    }

    // Read once, so that the border stays put when a run passes midnight.
    const QDate today_ = desktop().today();
    const QList<QStringList> items_ = readTable("stock.txt");
    std::mt19937 dice_; // with its default seed, so that every demo is the same
    Ledger ledger_;
    int purchases_ = 0;
};

} // namespace

void addHistory()
{
    History().write();
}

} // namespace kzo::demo

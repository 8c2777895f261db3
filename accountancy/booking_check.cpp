#include "accountancy/booking_check.h"

#include "host/core_link.h"
#include "platform/db/statement.h"

namespace kzo::accountancy {
namespace {

struct Line {
    int batch = 0;
    QString code; // of its account
    int taxAccount = 0;
    QString description;
    int accountId = 0;
    AccountType type = AccountType::Ledger;
    bool hasTaxRow = false;
    int showType = 0;
    int number = 0; // WTRANSACTIONID
};

// The lines of each booking in the list, by batch and link.
using Bookings = QHash<std::pair<int, int>, QList<Line>>;

// What the checks need of a booking's debtor or creditor.
struct Relation {
    QString country;
    QString code; // ICLCODE
    QString vatNumber;
};

class Checker {
public:
    Checker(DataSet& list, const CheckRequest& request,
            const std::function<void(const QString&)>& memo, Bookings bookings)
        : list_(list), request_(request), memo_(memo), bookings_(std::move(bookings)),
          prefixes_(request.prefixes.split(u',', Qt::SkipEmptyParts)), link_(coreLink())
    {
    }

    void checkCurrentRow();

private:
    bool isSales() const { return request_.journal == Journal::Sales; }
    void find(const QString& message);
    QList<Line> linesOfBooking();
    const Relation& relationOf(int accountId);
    bool inRange(const QString& code) const;

    DataSet& list_;
    const CheckRequest& request_;
    const std::function<void(const QString&)>& memo_;
    Bookings bookings_;
    QStringList prefixes_;
    TDMQXCoreLink& link_;
    QHash<int, Relation> relations_;
};

void Checker::find(const QString& message)
{
    memo_(message);
    const QString old = list_["SRESULT"].toText();
    list_.set("BLINKSUSED", 0);
    list_.set("SRESULT", old.isEmpty() ? message : old + " ; " + message);
    list_.post();
}

QList<Line> Checker::linesOfBooking()
{
    const Value batch = list_["WBATCHID"];
    const Value link = list_["WLINKEDID"];
    // A line without batch or link belongs to no booking, not even to one numbered 0.
    if (batch.isNull() || link.isNull())
        return {};
    return bookings_.value({batch.toInt(), link.toInt()});
}

// Every line of every booking that the list holds, with its account, VAT row and description, in
// one pass instead of a query per booking. In the order of their numbers: sorting in the query
// would make the engine walk the whole ledger in key order. An account's code is read once; its
// name, which only one finding needs, comes from the host's account list.
Bookings readBookings(const QString& listFilter, const Params& params)
{
    Connection& connection = hostConnection();
    // The VAT accounts are few; a join would look each line's account up in them.
    QHash<int, int> vatShowTypes;
    for (const Row& row : connection.query("select WACCOUNTID, SHOWTYPE from TAX"))
        vatShowTypes.insert(row[0].toInt(), row[1].toInt());
    Bookings bookings;
    QHash<int, QString> codes;
    Statement lines(connection,
                    "select TRANSACT.WBATCHID, TRANSACT.WLINKEDID, TRANSACT.WTAXACCOUNTID,"
                    " MESSAGES.SDESCRIPTION, TRANSACT.WACCOUNTID, ACCOUNT.SACCOUNTCODE,"
                    " ACCOUNT.WACCOUNTTYPEID, TRANSACT.WTRANSACTIONID"
                    " from (select distinct transact.WBATCHID, transact.WLINKEDID from "
                        + listFilter
                        + ") BOOKING join TRANSACT on TRANSACT.WBATCHID = BOOKING.WBATCHID"
                          " and TRANSACT.WLINKEDID = BOOKING.WLINKEDID"
                          " join ACCOUNT on ACCOUNT.WACCOUNTID = TRANSACT.WACCOUNTID"
                          " left join MESSAGES on MESSAGES.WMESSAGEID = TRANSACT.WDESCRIPTIONID");
    for (lines.open(params); lines.next();) {
        const int account = lines[4].toInt();
        auto code = codes.constFind(account);
        if (code == codes.constEnd())
            code = codes.insert(account, lines[5].toText());
        const auto vat = vatShowTypes.constFind(account);
        bookings[{lines[0].toInt(), lines[1].toInt()}].append(
            {.batch = lines[0].toInt(),
             .code = *code,
             .taxAccount = lines[2].toInt(),
             .description = lines[3].toText(),
             .accountId = account,
             .type = AccountType(lines[6].toInt()),
             .hasTaxRow = vat != vatShowTypes.constEnd(),
             .showType = vat != vatShowTypes.constEnd() ? *vat : 0,
             .number = lines[7].toInt()});
    }
    for (QList<Line>& booking : bookings)
        std::ranges::sort(booking, {}, &Line::number);
    return bookings;
}

// The accounts repeat from booking to booking, and nothing changes them during a check.
const Relation& Checker::relationOf(int accountId)
{
    if (const auto known = relations_.constFind(accountId); known != relations_.constEnd())
        return *known;
    Relation relation;
    for (const char* table : {"DEBTOR", "CREDITOR"}) {
        const Row country = hostConnection().queryRow(
            QString("select COUNTRIES.COUNTRIES_NAME, COUNTRIES.ICLCODE from %1 join COUNTRIES on"
                    " COUNTRIES.COUNTRIES_ID = %1.WPOSTCOUNTRIES_ID where %1.WACCOUNTID = ?")
                .arg(table),
            {accountId});
        if (relation.country.isEmpty())
            relation.country = country[0].toText();
        if (relation.code.isEmpty())
            relation.code = country[1].toText();
    }
    relation.vatNumber =
        hostConnection()
            .queryValue("select SREFERENCE from DEBTOR where WACCOUNTID = ? union all select "
                        "SREFERENCE from CREDITOR where WACCOUNTID = ?",
                        {accountId, accountId})
            .toText();
    return *relations_.insert(accountId, relation);
}

bool Checker::inRange(const QString& code) const
{
    return std::ranges::any_of(prefixes_,
                               [&](const QString& prefix) { return code.startsWith(prefix); });
}

// The messages are made of the booking's batch (B), account code and name (A, N), reference (R)
// and description (Db), the counter line's description (Dx) and the first VAT line's description
// and account code (Dv, Cv), as the office knows them from earlier versions.
void Checker::checkCurrentRow()
{
    const QString B = list_["WBATCHID"].toText();
    const QString A = list_["SACCOUNTCODE"].toText();
    const QString N = list_["SDESCRIPTION"].toText();
    const QString R = list_["SREFERENCE"].toText();
    const auto type = AccountType(list_["WACCOUNTTYPEID"].toInt());
    const QList<Line> lines = linesOfBooking();
    // The booking's own line is among them.
    const auto own = std::ranges::find(lines, list_["WTRANSACTIONID"].toInt(), &Line::number);
    const QString Db = own != lines.end() ? own->description
                                          : link_.ReadDescription(list_["WDESCRIPTIONID"].toInt());
    const QString account = " rekening " + A + " " + N;

    if (isSales() && type == AccountType::Creditor)
        find("crediteuren verkopen " + B + " " + Db + account);
    if (!isSales() && type == AccountType::Debtor)
        find("Debiteuren verkopen " + B + " " + Db + account);

    const auto ofTypes = [&](std::initializer_list<AccountType> excluded) {
        QList<Line> found;
        for (const Line& line : lines) {
            if (std::ranges::find(excluded, line.type) == excluded.end())
                found.append(line);
        }
        return found;
    };
    using enum AccountType;
    QList<Line> counters = ofTypes({Debtor, Creditor, CashAndBank, Tax});
    if (counters.isEmpty())
        counters = ofTypes({Debtor, Creditor, Tax});
    if (counters.isEmpty()) {
        find("Geen omzet gevonden voor " + B + " " + Db + account
             + " linkid=" + list_["WLINKEDID"].toText());
    }
    for (const Line& counter : counters) {
        const QString& Dx = counter.description;
        if (!inRange(counter.code))
            find("Omzet buiten range voor " + B + " " + Dx + account + " tegenrek=" + counter.code);
        if (!isSales())
            continue;
        // Only an account of the list has a default VAT account.
        const int defaultTax = link_.AccountList().GetAccountDefTaxAccount(counter.accountId);
        if (defaultTax != 0 && defaultTax != counter.taxAccount) {
            find("BTW fout " + QString::number(counter.batch) + " " + Dx + " rekening "
                 + counter.code + " "
                 + link_.AccountList().getAccount(counter.accountId)->description
                 + " btw =" + link_.AccountList().getAccountFullDescription(counter.taxAccount));
        }
    }

    QList<Line> vatLines;
    for (const Line& line : lines) {
        if (line.type == Tax && (isSales() || line.hasTaxRow))
            vatLines.append(line);
    }
    if (!isSales())
        std::ranges::stable_sort(vatLines, {}, &Line::showType);
    const QString Dv = vatLines.isEmpty() ? QString() : vatLines.first().description;
    const QString Cv = vatLines.isEmpty() ? QString() : vatLines.first().code;
    const QString counterVat = " " + Dv + account + " tegenrek=" + Cv;
    if (!vatLines.isEmpty()) {
        const TAccountRec* vat = link_.AccountList().getAccount(vatLines.first().code);
        const int kind = vat ? int(vat->taxKind) : 0;
        if (isSales() && vat && kind >= int(TaxKind::Purchases))
            find("BTW is inkoop of verborgen btw" + B + counterVat);
        if (!isSales() && vat && kind != int(TaxKind::None) && kind != int(TaxKind::Purchases))
            find("BTW is verkoop of verborgen btw" + B + counterVat);
    }

    const Relation& relation = relationOf(list_["WACCOUNTID"].toInt());
    QString K = relation.code;
    const QString& L = relation.country;
    if (K.isEmpty()) {
        const QString message =
            "Rekening " + A + " " + N + " heeft geen ICLTYPE Controleer land en ICLType bij land.";
        if (isSales()) {
            find(message);
        } else {
            find(message + R);
            K = "NL";
        }
    }
    const bool hasVat = !vatLines.isEmpty();
    const QString& V = relation.vatNumber;
    if (isSales()) {
        if (K == "NL") {
            if (!hasVat)
                find("Omzet heeft geen BTW " + B + counterVat);
        } else if (K == "BEU") {
            if (hasVat)
                find("Omzet buiten EU heeft BTW " + B + counterVat);
        } else if (V.isEmpty() && !hasVat) {
            find("Omzet binnen EU geen btw nr heeft geen BTW voor land:" + L + " batid:" + B
                 + counterVat);
        } else if (!V.isEmpty() && hasVat) {
            find("Omzet binnen EU MET btw nr heeft BTW voor land:" + L + " batid:" + B + counterVat
                 + " BTWNR " + V);
        }
        return;
    }
    if (K == "NL") {
        if (!hasVat)
            find("Inkoop heeft geen BTW batid:" + B + counterVat);
    } else if (K == "BEU") {
        if (vatLines.size() != 2)
            find("Inkoop buiten EU heeft niet 2 X BTW  batid:" + B + " " + R + counterVat);
    } else if (V.isEmpty() && !hasVat) {
        find("Inkoop binnen EU geen btw nr heeft geen BTW voor land:" + L + " batid:" + B + " " + R
             + counterVat);
    } else if (!V.isEmpty() && hasVat) {
        find("Inkoop binnen EU MET btw nr heeft BTW voor land:" + L + " batid:" + B + " " + R
             + counterVat + " BTWNR " + V);
    }
}

} // namespace

void checkBookings(DataSet& list, const CheckRequest& request,
                   const std::function<void(const QString&)>& memo)
{
    TDMQXCoreLink& link = coreLink();
    link.AccountList().clear();
    const char* journal =
        request.journal == Journal::Sales ? "WInvoicesBatchID" : "WPURCHASESBATCHID";
    // The "+ 0" keeps the engine from walking the period once for every debtor: it reads the
    // period's lines once and looks each one's account up. The host stamps a booking with its
    // time of day, so the period runs to the start of the day after its last.
    const QString bookings =
        "transact join account on account.WAccountid = transact.WAccountid + 0 and"
        "  account.WAccountTypeID in (1,2) and transact.WBATCHTYPEID = ? and"
        " transact.ddate >= ? and transact.ddate < ?";
    const Params period{link.ReadSysVar(journal).toInt(), request.from, request.to.addDays(1)};
    // In the order of the bookings' numbers, sorted here: the engine would sort the wide rows in
    // files of its own. The result column holds up to 255 characters; as a varchar the engine
    // need not pad it, nor the list strip the padding again, on every row.
    list.open("Select transact.*,Account.*,  Cast('' as varchar (255)) SResult from " + bookings,
              period);
    list.sort("WTRANSACTIONID", Qt::AscendingOrder);
    list.setInEveryRow("BLINKSUSED", 1);
    memo("Controle " + QString::number(list.rowCount()) + " boekingen.");
    Checker checker(list, request, memo, readBookings(bookings, period));
    for (int row = 0; row < list.rowCount(); ++row) {
        list.moveTo(row);
        checker.checkCurrentRow();
    }
    memo("Einde check");
}

} // namespace kzo::accountancy

/*
 * Small independent tools that work on the open administration through the host's connection and
 * keep no state between calls. One writes, filling in missing countries; the others read. The
 * number check walks the sorted invoice numbers and predicts each from the one before. The
 * transaction list is split in two: one function fills the data set and the other describes how
 * its columns are shown, so the column names here must match those that the query resource gives.
 */
#include "accountancy/administration_checks.h"

#include "host/core_link.h"
#include "host/routines/string_routines.h"
#include "platform/io/files.h"

namespace kzo::accountancy {

void setDefaultCountry(const QString& countryName)
{
    // Opened before the country is looked up, because that lookup may itself add a row.
    Transaction transaction(hostConnection());
    const int id = TDataBaseRoutines::GetAddCountryId(countryName);
    // A table name cannot be a query parameter, so it is put into the text from this fixed list;
    // the id is bound. Null and 0 both count as having no country.
    for (const char* table : {"Debtor", "Creditor"}) {
        coreLink().ExecSql(QString("Update %1 set WPOSTCOUNTRIES_ID = ? where WPOSTCOUNTRIES_ID is "
                                   "null or WPOSTCOUNTRIES_ID = 0")
                               .arg(table),
                           {id});
    }
    transaction.commit();
}

QStringList invoiceNumberCheck(QDate from, QDate to)
{
    // Documents carry the time of day at which they were made: the last day counts whole.
    const Rows documents = hostConnection().query(
        "select SDOCNO from DOCHEAD where WTypeid = ? and ddate >= ? and ddate < ? order by Sdocno",
        {DocumentType::Invoice, from, to.addDays(1)});
    // A period without invoices gives an empty first number, and the result is then the START line
    // alone.
    const QString first = documents.empty() ? QString() : documents.front()[0].toText();
    QStringList lines{"START no=" + first};
    QString expected = TDataBaseStringRoutines::IncrementString(first, 1);
    for (std::size_t index = 1; index < documents.size(); ++index) {
        const QString number = documents[index][0].toText();
        if (number != expected)
            lines.append("error expected=" + expected + "   actual=" + number);
        // Continues from the number found, not the one expected, so one gap gives one line: 1001,
        // 1002, 1004, 1005 reports only expected 1003, actual 1004. A number that occurs twice is
        // reported at its second occurrence.
        expected = TDataBaseStringRoutines::IncrementString(number, 1);
    }
    return lines;
}

namespace {

// The moment at the start of its minute, or of the next one, counted on the calendar rather than
// on the local clock, which skips an hour in spring.
Value startOfMinute(const QDateTime& moment, int minutesLater = 0)
{
    // An invalid moment becomes an empty value rather than a made-up date.
    if (!moment.isValid())
        return {};
    const QTime start(moment.time().hour(), moment.time().minute());
    // QTime wraps at midnight, so a result smaller than the start means the next day: 31 December
    // 23:59 plus one minute gives 00:00 and the date moves to 1 January. This holds for shifts
    // shorter than a day.
    const QTime shifted = start.addSecs(60 * minutesLater);
    return Value::Timestamp{shifted < start ? moment.date().addDays(1) : moment.date(), shifted};
}

} // namespace

void openTransactions(DataSet& transactions, const QDateTime& from, const QDateTime& to)
{
    // The pickers show minutes: the period runs to the end of the minute that "Tot en met" shows.
    transactions.open(readResource("accountancy/transactions.sql"),
                      {startOfMinute(from), startOfMinute(to, 1)});
}

QList<AnalysisColumn> transactionColumns(const QList<ListEntry>& costCentres1,
                                         const QList<ListEntry>& costCentres2)
{
    const auto named = [](const QList<ListEntry>& groups) {
        // The list is captured by value because the function returned here is called after
        // transactionColumns has ended, when a reference could dangle. An id that is not in the
        // list shows as empty text.
        return [groups](const Value& id) {
            const auto found = std::ranges::find(groups, id.toInt(), &ListEntry::id);
            return found == groups.end() ? QString() : found->name;
        };
    };
    // The position is the account type's number, so the order is fixed: 0 gives Grootboek, 1
    // Debiteur, 4 Btw, and a number outside the list gives empty text. Static, because the display
    // function below uses it without capturing it and outlives this call.
    static const QStringList accountTypes{"Grootboek", "Debiteur", "Crediteur", "Kas bank", "Btw"};
    return {
        {.title = "Id", .column = "WTRANSACTIONID"},
        {.title = "Verwekings id", .column = "WBATCHID"},
        {.title = "Regel nr", .column = "WLINEID"},
        {.title = "Referentie", .column = "SREFERENCE"},
        {.title = "Datum",
         .column = "DDATE",
         .showAs = ShowAs::Date,
         .grouping = Grouping::ByMonth},
        {.title = "btw perc.", .column = "FTAXRATE"},
        {.title = "Excl.", .column = "BEXCLUSIVE", .showAs = ShowAs::CheckBox},
        {.title = "kostenplaats 1", .column = "WREPORTINGGROUP1ID", .display = named(costCentres1)},
        {.title = "kostenplaats 2", .column = "WREPORTINGGROUP2ID", .display = named(costCentres2)},
        {.title = "Omschrijving", .column = "SDESCRIPTION"},
        {.title = "Rekening", .column = "SACCOUNT"},
        {.title = "Tegenrekening", .column = "SCONTRAACCOUNT"},
        {.title = "btw rekening", .column = "STAXACCOUNT"},
        {.title = "Uitstaand", .column = "OUTSTANDINGAMOUNT"},
        {.title = "Btw bedrag", .column = "FTAXAMOUNT"},
        {.title = "Bedrag", .column = "FAMOUNT"},
        {.title = "Debet", .column = "FDEBIT"},
        {.title = "Credit", .column = "FCREDIT"},
        {.title = "Rekeningtype",
         .column = "WACCOUNTTYPEID",
         .display = [](const Value& type) { return accountTypes.value(type.toInt()); }},
        {.title = "Rekening is Winst verlies",
         .column = "BINCOMEEXPENSE",
         .showAs = ShowAs::CheckBox},
        {.title = "Beginbalans boeking", .column = "BLASTYEAR", .showAs = ShowAs::CheckBox},
        {.title = "Datum aanpassing", .column = "DSYSDATE", .grouping = Grouping::RelativeToToday}};
}

} // namespace kzo::accountancy

#include "shipping/parcel.h"

#include "host/core_link.h"
#include "platform/text/lines.h"
#include "platform/text/strings.h"
#include "shipping/settings.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace kzo::shipping {
namespace {

// The key of a row until it is saved.
constexpr int placeholder = -1;

// What the document gave the texts that are stored cut, so that a parcel still knows its cuts
// after its document has changed.
const QString cutsColumn = "LCUTTEXTS";

// A CHAR column gives its text back padded, or without the blanks that a cut may end in.
QStringView withoutTrailingBlanks(QStringView text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

Parcel::Parcel()
    : ZQParcel(hostConnection(), "PARCEL", "WPARCEL_ID", DataSet::Updates::Cached),
      ZQParcelItem(hostConnection(), "PARCEL_ITEM", "WPARCELITEM_ID", DataSet::Updates::Cached)
{
    ZQParcel.afterInsert = [this] {
        set("WPARCEL_ID", placeholder);
        set("BSENDPARCEL", Carrier::None);
        set("BEXPORTED", Mark::None);
        set("FNROFSHIPMENTS", 1);
        set("SPRODUCTCCODE", settings::standardProduct.read());
    };
    ZQParcelItem.afterInsert = [this] {
        ZQParcelItem.set("WPARCEL_ID", placeholder);
        ZQParcelItem.set("WPARCELITEM_ID", placeholder);
        ZQParcelItem.set("WPARCELNO", ZQParcelItem.rowCount());
    };
}

Parcel::~Parcel() = default;

bool Parcel::isStoredFor(int documentId)
{
    return bool(hostConnection().queryRow("select 1 from PARCEL where WDOCID = ?", {documentId}));
}

bool Parcel::open(int documentId)
{
    wholeTexts_.clear();
    acceptedCuts_.clear();
    const QString query = "select * from PARCEL where WDOCID = ?";
    // Until the host names a saved document, the page has none, and no stored parcel either.
    if (documentId > 0)
        ZQParcel.open(query, {documentId});
    else
        ZQParcel.openEmpty(query, {documentId});
    const bool isMissing = ZQParcel.isEmpty();
    if (isMissing)
        startNew();
    openItems();
    return isMissing;
}

void Parcel::startNew()
{
    ZQParcel.append();
    ZQParcel.post();
}

void Parcel::loadItems()
{
    const QString query =
        "select * from PARCEL_ITEM where WPARCEL_ID = ? order by WPARCELNO, WPARCELITEM_ID";
    // A parcel that was never stored has no stored collo rows.
    if (isNew())
        ZQParcelItem.openEmpty(query, {placeholder});
    else
        ZQParcelItem.open(query, {ZQParcel["WPARCEL_ID"]});
}

void Parcel::openItems()
{
    loadItems();
    if (ZQParcelItem.isEmpty())
        addItem();
}

void Parcel::save(int documentId)
{
    ZQParcel.post();
    rememberCuts();
    const bool wasStored = !isNew();
    const int parcelKey = key();
    const Fields marks{{"DDATE", ZQParcel["DDATE"]},
                       {"BSENDPARCEL", ZQParcel["BSENDPARCEL"]},
                       {"BEXPORTED", ZQParcel["BEXPORTED"]}};
    const bool isNewlySent =
        isSent()
        && (!wasStored
            || hostConnection()
                   .queryValue("select DDATE from PARCEL where WPARCEL_ID = ?", {parcelKey})
                   .isNull());
    giveKeys(documentId);
    try {
        DataSet::applyUpdates({&ZQParcel, &ZQParcelItem});
    } catch (const Error& error) {
        ZQParcelItem.cancelUpdates();
        cancelChanges();
        // What the carrier has accepted must not be offered to it, and paid for, a second time.
        if (!isNewlySent)
            throw;
        try {
            storeSentDate(documentId, parcelKey, wasStored, marks);
        } catch (const Error& second) {
            // Kept in memory, the marks are saved with the next save of the page, or alone before
            // anything else that the page is asked to do.
            pendingMarks_ = PendingMarks{documentId, parcelKey, wasStored, marks};
            for (const auto& [column, value] : marks)
                set(column, value);
            throw Error(error.message() + crlf + second.message() + crlf
                        + "Het pakket is wel verzonden, maar de verzenddatum kon niet worden "
                          "opgeslagen; verzend het niet opnieuw.");
        }
        pendingMarks_.reset();
        const QString failure = error.message();
        open(documentId);
        throw Error(failure + crlf
                    + "Het pakket is wel als verzonden opgeslagen, maar zonder de andere "
                      "wijzigingen.");
    }
    pendingMarks_.reset();
    loadItems();
}

bool Parcel::storePendingMarks()
{
    if (!pendingMarks_)
        return false;
    const auto& [documentId, parcelKey, isStored, marks] = *pendingMarks_;
    storeSentDate(documentId, parcelKey, isStored, marks);
    const int stored = documentId;
    pendingMarks_.reset();
    open(stored);
    return true;
}

// A parcel that was never stored gets a row of its own with only its marks.
void Parcel::storeSentDate(int documentId, int parcelKey, bool isStored, const Fields& marks)
{
    if (isStored) {
        hostConnection().update("PARCEL", marks, {"WPARCEL_ID", parcelKey});
        return;
    }
    Fields row = marks;
    row.push_back({"WPARCEL_ID", parcelKey});
    row.push_back({"WDOCID", documentId});
    hostConnection().insert("PARCEL", row);
}

void Parcel::giveKeys(int documentId)
{
    if (ZQParcel.isEmpty())
        return;
    ZQParcel.post();
    ZQParcelItem.post();
    set("WDOCID", documentId);
    set("WPARCEL_ID", key());
    reservedKey_ = 0;
    takeItemKeys();
    for (int row = 0; row < ZQParcelItem.rowCount(); ++row) {
        ZQParcelItem.moveTo(row);
        ZQParcelItem.set("WPARCEL_ID", ZQParcel["WPARCEL_ID"]);
    }
}

void Parcel::takeKeys()
{
    key();
    takeItemKeys();
}

void Parcel::takeItemKeys()
{
    ZQParcelItem.post();
    // A link reads the collo row that the user has chosen, so that one stays current.
    const int chosen = ZQParcelItem.currentRow();
    const int keyColumn = int(ZQParcelItem.columns().indexOf("WPARCELITEM_ID"));
    for (int row = 0; row < ZQParcelItem.rowCount(); ++row) {
        if (ZQParcelItem.at(row, keyColumn) == placeholder) {
            ZQParcelItem.moveTo(row);
            ZQParcelItem.set("WPARCELITEM_ID", coreLink().GetNewIdStr("GEN_PARCEL_item"));
        }
    }
    ZQParcelItem.post();
    if (chosen >= 0 && chosen < ZQParcelItem.rowCount())
        ZQParcelItem.moveTo(chosen);
}

void Parcel::cancelChanges()
{
    ZQParcel.cancelUpdates();
    if (ZQParcel.isEmpty())
        startNew();
}

void Parcel::remove()
{
    removeItems();
    while (!ZQParcel.isEmpty())
        ZQParcel.remove();
}

void Parcel::setWhole(const QString& column, const QString& text, bool watchCut)
{
    set(column, text);
    acceptedCuts_.remove(column);
    if (watchCut && characterCount(text) > ZQParcel.columns()[column].size)
        wholeTexts_[column] = text;
    else
        wholeTexts_.remove(column);
}

void Parcel::recall(const QMap<QString, QString>& wholeTexts)
{
    for (const auto& [column, text] : wholeTexts.asKeyValueRange()) {
        if (characterCount(text) > ZQParcel.columns()[column].size)
            wholeTexts_[column] = text;
    }
}

QList<Misfit> Parcel::misfits() const
{
    QList<Misfit> found = cutTexts(ZQParcel.row(), wholeTexts_);
    found.removeIf([this](const Misfit& misfit) { return acceptedCuts_.contains(misfit.column); });
    return found;
}

void Parcel::rememberCuts()
{
    // An administration whose tables were not upgraded yet knows its cuts from the documents.
    if (ZQParcel.isEmpty() || !ZQParcel.columns().contains(cutsColumn))
        return;
    QJsonObject cuts;
    for (const Misfit& misfit : misfits())
        cuts.insert(misfit.column, misfit.text);
    const QString text = QString::fromUtf8(QJsonDocument(cuts).toJson(QJsonDocument::Compact));
    if (ZQParcel[cutsColumn].isNull() || ZQParcel[cutsColumn].toText() != text) {
        set(cutsColumn, text);
        ZQParcel.post();
    }
}

std::optional<QMap<QString, QString>> storedCuts(const Row& row)
{
    if (!row.columns().contains(cutsColumn) || row[cutsColumn].isNull())
        return std::nullopt;
    const QJsonDocument stored = QJsonDocument::fromJson(row[cutsColumn].toText().toUtf8());
    if (!stored.isObject())
        return std::nullopt;
    QMap<QString, QString> cuts;
    for (const auto& [column, text] : stored.object().toVariantMap().asKeyValueRange()) {
        if (row.columns().contains(column))
            cuts.insert(column, text.toString());
    }
    return cuts;
}

QList<Misfit> cutTexts(const Row& row, const QMap<QString, QString>& wholeTexts)
{
    QList<Misfit> found;
    for (const auto& [column, text] : wholeTexts.asKeyValueRange()) {
        const int size = row.columns()[column].size;
        const QString cut = firstCharacters(text, size);
        if (characterCount(text) > size
            && withoutTrailingBlanks(row[column].toText()) == withoutTrailingBlanks(cut))
            found.append({column, text, size});
    }
    return found;
}

bool Parcel::isNew() const
{
    return ZQParcel["WPARCEL_ID"] == placeholder;
}

int Parcel::key()
{
    if (!isNew())
        return ZQParcel["WPARCEL_ID"].toInt();
    if (reservedKey_ == 0)
        reservedKey_ = coreLink().GetNewIdStr("GEN_PARCEL");
    return reservedKey_;
}

bool Parcel::isDueFor(Mark wanted) const
{
    return mark() == wanted && !isSent() && carrier() != Carrier::None;
}

void Parcel::addItem(const Fields& values)
{
    ZQParcelItem.append();
    for (const auto& [column, value] : values)
        ZQParcelItem.set(column, value);
    ZQParcelItem.post();
}

void Parcel::removeItems()
{
    while (!ZQParcelItem.isEmpty())
        ZQParcelItem.remove();
}

void Parcel::adjustItemsTo(int typedNumber)
{
    if (carrier() != Carrier::Transport1 && carrier() != Carrier::Transport2) {
        if (ZQParcelItem.isEmpty())
            addItem();
        return;
    }
    // A number that the column cannot hold would only bury the page in rows.
    if (typedNumber <= 0 || !std::in_range<std::int16_t>(typedNumber)
        || typedNumber == numberOfCollo())
        return;
    for (int row = ZQParcelItem.rowCount() - 1; row >= 0; --row) {
        ZQParcelItem.moveTo(row);
        if (ZQParcelItem["WPARCELNO"].toInt() > typedNumber)
            ZQParcelItem.remove();
    }
    QSet<int> present;
    for (const Row& item : ZQParcelItem.rows())
        present.insert(item["WPARCELNO"].toInt());
    for (int number = 1; number <= typedNumber; ++number) {
        if (!present.contains(number))
            addItem({{"WPARCELNO", number}});
    }
}

} // namespace kzo::shipping

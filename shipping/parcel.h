// A document's parcel with its collo rows. Changes stay in memory until it is saved.
#pragma once

#include "platform/db/data_set.h"
#include "shipping/carriers.h"

#include <optional>

namespace kzo::shipping {

struct Misfit {
    QString column;
    QString text; // as it was given
    int size;     // what the column holds
};
// The texts that are longer than their columns and that the row holds as cut.
QList<Misfit> cutTexts(const Row& row, const QMap<QString, QString>& wholeTexts);
// The whole texts, by column, that a stored parcel row still holds cut without the user's word;
// nothing for a row that was stored before the parcel kept them.
std::optional<QMap<QString, QString>> storedCuts(const Row& row);

enum class Mark {
    None = 0,
    Process = 1,  // through the carrier's link
    Register = 5, // without a link
};

class Parcel {
public:
    Parcel();
    Parcel(const Parcel&) = delete;
    Parcel& operator=(const Parcel&) = delete;
    ~Parcel();

    static bool isStoredFor(int documentId);

    // Starts a new parcel when the document has none, and says whether it did.
    bool open(int documentId);
    void openItems();
    // Gives new rows their keys. After a failure the changes are dropped and nothing is written,
    // except the sent date of a parcel that a carrier has accepted: that one is stored alone, or,
    // when even that fails, kept until it can be stored.
    void save(int documentId);
    // The collo rows keep theirs.
    void cancelChanges();
    // Stores the marks of a sent parcel that an earlier save could not store, and loads the
    // parcel again; says whether there were any. Fails as long as the database refuses them.
    bool storePendingMarks();
    bool hasPendingMarks() const { return pendingMarks_.has_value(); }
    // Of the document whose sent date waits to be stored; 0 when none waits.
    int pendingDocument() const { return pendingMarks_ ? pendingMarks_->documentId : 0; }
    void remove();

    const Value& operator[](const QString& column) const { return ZQParcel[column]; }
    QString text(const QString& column) const { return ZQParcel[column].toText(); }
    void set(const QString& column, const Value& value) { ZQParcel.set(column, value); }
    // Sets a text that may not fit its column; the column then holds its beginning, and counts as
    // cut until the user types another value, unless the cut is not to be watched.
    void setWhole(const QString& column, const QString& text, bool watchCut = true);

    using Misfit = shipping::Misfit;
    // The texts that were cut and are still in their columns as cut, unless the user accepted
    // them so.
    QList<Misfit> misfits() const;
    // The whole texts of the columns, so that a stored parcel knows its cuts again.
    void recall(const QMap<QString, QString>& wholeTexts);
    // The user wants the column sent as it was cut.
    void acceptCut(const QString& column) { acceptedCuts_.insert(column); }

    bool isNew() const;
    // The key that the parcel has, or will have when it is saved: a label filed before the save
    // is named after it.
    int key();
    // Takes the keys of the parcel and its new collo rows ahead of the save that gives them.
    void takeKeys();
    bool isSent() const { return !ZQParcel["DDATE"].isNull(); }
    Carrier carrier() const { return Carrier(ZQParcel["BSENDPARCEL"].toInt()); }
    Mark mark() const { return Mark(ZQParcel["BEXPORTED"].toInt()); }
    bool isDueFor(Mark mark) const;
    QString productCode() const { return text("SPRODUCTCCODE"); }
    int numberOfCollo() const { return ZQParcel["FNROFSHIPMENTS"].toInt(); }

    void addItem(const Fields& values = {});
    void removeItems();
    // What the collo rows do when the user types a number of shipments.
    void adjustItemsTo(int typedNumber);

    DataSet ZQParcel;
    DataSet ZQParcelItem;

private:
    void startNew();
    void giveKeys(int documentId);
    void takeItemKeys();
    void loadItems();

    void storeSentDate(int documentId, int parcelKey, bool isStored, const Fields& marks);
    void rememberCuts();

    struct PendingMarks {
        int documentId;
        int parcelKey;
        bool isStored;
        Fields marks;
    };
    std::optional<PendingMarks> pendingMarks_;
    int reservedKey_ = 0;
    QMap<QString, QString> wholeTexts_;
    QSet<QString> acceptedCuts_;
};

} // namespace kzo::shipping

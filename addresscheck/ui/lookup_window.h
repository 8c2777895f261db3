// The window in which a user completes an address, reads a company's KvK entry and checks a VAT
// number.
#pragma once

#include "addresscheck/address_lookup.h"
#include "addresscheck/batch_report.h"
#include "addresscheck/kvk_site.h"
#include "host/core_link.h"
#include "platform/ui/form.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kzo::addresscheck {

class AddressGrid;

// What the window holds when the user presses OK.
struct LookupChoice {
    std::optional<address> chosen;
    QString houseNumber;
    QString companyName;
    QString webAddress;
    QString kvkNumber;
    QString taxNumber;
};

class TFPlexor : public Form {
public:
    explicit TFPlexor(TDMQXCoreLink& core, QWidget* parent = nullptr);

    // The street line is a street name followed by a house number.
    void InitOldData(const QString& OldCode, const QString& OldStreet);
    void setNumbers(const QString& kvkNumber, const QString& taxNumber);
    LookupChoice choice() const;

    // For the batch check: reads the KvK entry and the credits, and asks nothing.
    SearchOutcome searchWithoutUser(const QString& kvkNumber);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLayout* makeFields();

    void search();
    void readKvkEntry();
    void offerKvkPostcode();
    void lookUpAddresses();
    void sendRemark();
    void checkTaxNumber();
    void showRemarkControls(bool visible);

    QString baseFolder_;
    AddressLookup lookup_;
    KvkSite kvkSite_;
    KvkEntry entry_; // of the last search
    QString LastUsedStreet;

    QLabel* LCredits;
    QLabel* lValidUntil;
    QLabel* LStatus;
    QLineEdit* EPostal;
    QLineEdit* Enr;
    QLineEdit* EKvKnummer;
    QLineEdit* ETaxNr;
    AddressGrid* grid_;
    QPlainTextEdit* MremarkLastID;
    QPushButton* sendButton_;
    QWidget* PBotom;
};

} // namespace kzo::addresscheck

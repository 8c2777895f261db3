// Sets up and writes the product feed of one selection list, for the feed type chosen in the
// selection form. Each type keeps its own profile.
#pragma once

#include "platform/ui/form.h"
#include "webshop/feeds/feed_types.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kzo {
class LookupField;
} // namespace kzo

namespace kzo::feeds {

class TfmExpZentrada : public Form {
public:
    // -1, no type chosen, counts as Zentrada.
    TfmExpZentrada(int ExpType, QString listName, QWidget* parent = nullptr);

    // Loads the profile of the type and shows the form.
    ModalResult execute();

private:
    void FormShow();
    void Button1Click();
    FeedSettings chosenSettings() const;

    FeedType type_;
    QString listName_;
    LookupField* EAccount;
    QLabel* LCountryCode;
    QComboBox* cbCountryCode;
    QComboBox* EOscCountryCode;
    QComboBox* EBaseUrl;
    QLabel* LEDeeplink;
    QComboBox* EDeepLink;
    QLabel* LECurrency;
    QLineEdit* ECurrency;
    QPlainTextEdit* MLog;
    QLabel* LResult; // what was written, and where
};

} // namespace kzo::feeds

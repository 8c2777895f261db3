// What both designers share: host texts, their two pages and the controls of their inspectors.
#pragma once

#include <QString>

#include <functional>

namespace kzo {
class DataSet;
}

class QComboBox;
class QLineEdit;
class QScrollArea;
class QTabWidget;
class QWidget;

namespace kzo::formdesigner {

// The host's text of that number, without its accelerator.
QString text(int id);

// The first page of a designer, and the button that Enter presses on it.
struct TypesPage {
    QWidget* page;
    QString title;
    QString defaultButton;
};
// Adds the types page and the field page. Enter applies what the shown page shows, and the field
// page, when shown, lays out the chosen type anew.
void addDesignerPages(QTabWidget* pages, const TypesPage& types, QWidget* fields,
                      const std::function<void()>& showFields);

// Posts what is being typed in the list of definitions or types; false, after telling the user
// that there is nothing, when the list is empty.
bool hasRowFor(DataSet& rows, const QString& nothing);

// The surface over which a designer lays out its panel, at the panel's own size.
QScrollArea* designSurface();
// The list of the controls on the panel; choosing one hands it to `chosen`.
QComboBox* controlsList(QWidget* designer, std::function<void(QWidget*)> chosen);

// The code of an entry of a control-type list: its first two characters, trimmed.
QString codeOf(const QString& entry);
// Selects the entry of that code; none when no entry has it.
void selectControlType(QComboBox* list, const QString& code);
// What is not a number counts as 0.
int numberIn(const QLineEdit* edit);

// A caption shows the text of its number and keeps the number as its "tag".
void showCaption(QLineEdit* caption, int id);
// Lets the user pick another text for the caption, and gives its number.
int chooseCaption(QWidget* parent, QLineEdit* caption);

} // namespace kzo::formdesigner

// What both designers share: their texts and the controls of their inspectors.
#pragma once

#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

namespace kzo::formdesigner {

// The host's text of that number, without its accelerator.
QString text(int id);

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

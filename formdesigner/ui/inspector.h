// What both designers' inspectors share.
#pragma once

#include <QString>

class QLineEdit;

namespace kzo::formdesigner {

// The code of an entry of a control-type list: its first two characters, trimmed.
QString codeOf(const QString& entry);
// What is not a number counts as 0.
int numberIn(const QLineEdit* edit);

} // namespace kzo::formdesigner

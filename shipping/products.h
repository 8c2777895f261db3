// The carriers' products. A product text is a code of five characters, blanks included, and a
// description.
#pragma once

#include <QStringList>

namespace kzo::shipping {

const QStringList& productTexts();
const QStringList& productTextsInPageOrder();

QString productCode(const QString& text);
// What follows the code in its product text; empty for an unknown code.
QString productDescription(const QString& code);

bool isInsured(const QString& code);
bool isCashOnDelivery(const QString& code);

} // namespace kzo::shipping

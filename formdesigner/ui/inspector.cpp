#include "formdesigner/ui/inspector.h"

#include "platform/text/formats.h"

#include <QLineEdit>

namespace kzo::formdesigner {

QString codeOf(const QString& entry)
{
    return entry.left(2).trimmed();
}

int numberIn(const QLineEdit* edit)
{
    return toInteger(edit->text().trimmed());
}

} // namespace kzo::formdesigner

// Reads a request as its receiver would: with an XML parser.
#pragma once

#include <QStringList>
#include <QXmlStreamReader>

namespace kzo::shipping {

// "Name=text" for each element below the first one of this name that has no children, joined by
// "|"; or the parser's error.
inline QString leavesOf(const QByteArray& document, const QString& element)
{
    QXmlStreamReader reader(document);
    QStringList leaves;
    QString text;
    int depth = 0; // inside the element
    bool isDone = false;
    bool isLeaf = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && (depth > 0 || (!isDone && reader.name() == element))) {
            ++depth;
            isLeaf = true;
            text.clear();
        } else if (reader.isCharacters()) {
            text += reader.text();
        } else if (reader.isEndElement() && depth > 0) {
            if (std::exchange(isLeaf, false))
                leaves.append(reader.name().toString() + u'=' + text);
            isDone = --depth == 0;
        }
    }
    return reader.hasError() ? reader.errorString() : leaves.join(u'|');
}

} // namespace kzo::shipping

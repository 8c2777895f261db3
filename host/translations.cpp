/*
 * Reads id=text lines into maps and lays the entries of a file over the built-in ones, so for the
 * same id the file wins. save writes back only the entries of that file and those added since, not
 * the built-in texts.
 */
#include "host/translations.h"

#include "platform/io/files.h"
#include "platform/text/formats.h"
#include "platform/text/lines.h"

#include <QFileInfo>

namespace kzo {
namespace {

QMap<int, QString> parseTexts(const QString& content)
{
    QMap<int, QString> texts;
    for (const QString& line : splitLines(content)) {
        // Only the first = divides: 12=a=b gives id 12 with text a=b. Ids of zero or below are
        // skipped.
        if (const int id = toInteger(line.section(u'=', 0, 0)); id > 0)
            texts.insert(id, line.section(u'=', 1));
    }
    return texts;
}

} // namespace

Translations::Translations(QString file)
    : file_(std::move(file)), texts_(parseTexts(readResource("host/texts.txt")))
{
    if (QFileInfo::exists(file_))
        added_ = parseTexts(readTextFile(file_));
    texts_.insert(added_);
}

void Translations::add(int id, const QString& text)
{
    added_.insert(id, text);
    texts_.insert(id, text);
}

void Translations::save() const
{
    QStringList lines;
    for (const auto& [id, text] : added_.asKeyValueRange())
        lines.append(QString::number(id) + u'=' + text);
    writeLines(file_, lines);
}

} // namespace kzo

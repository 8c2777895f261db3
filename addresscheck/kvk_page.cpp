#include "addresscheck/kvk_page.h"

#include "platform/text/strings.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace kzo::addresscheck {
namespace {

// What is left of the page. A marker that is missing makes a cut drop nothing and a take copy
// nothing.
class PageRest {
public:
    explicit PageRest(QStringView page) : rest_(page) {}

    bool cutThrough(QStringView marker)
    {
        const qsizetype start = rest_.indexOf(marker);
        if (start >= 0)
            rest_ = rest_.sliced(start + marker.size());
        return start >= 0;
    }

    QString takeUntil(QStringView marker) const
    {
        const qsizetype start = rest_.indexOf(marker);
        return start < 0 ? QString() : rest_.first(start).toString();
    }

    bool startsWithin(QStringView marker, qsizetype characters) const
    {
        const qsizetype start = rest_.indexOf(marker);
        return start >= 0 && start < characters;
    }

private:
    QStringView rest_;
};

// "Jansen &amp; Zn" must reach the administration as "Jansen & Zn".
QString unescaped(const QString& html)
{
    static const QRegularExpression reference(R"(&#?\w+;)");
    QString text;
    qsizetype done = 0;
    for (const auto& match : reference.globalMatch(html)) {
        text += html.mid(done, match.capturedStart() - done);
        text += QTextDocumentFragment::fromHtml(match.captured()).toPlainText();
        done = match.capturedEnd();
    }
    return text + html.mid(done);
}

QString tidied(const QString& text)
{
    return unescaped(text).trimmed();
}

QString readName(PageRest& page)
{
    if (page.cutThrough(uR"(<h3 class="handelsnaamHeader"><a href=")"))
        page.cutThrough(uR"(">)");
    return unescaped(page.takeUntil(u"</a></h3>"));
}

// Without the separator the rest holds no further item, only the one just read.
QString nextListItem(PageRest& page)
{
    return page.cutThrough(u"</li>          <li>") ? page.takeUntil(u"</li>") : QString();
}

// Only digits at the very end are a house number; the character that sets them apart is dropped.
void splitStreetLine(const QString& line, KvkEntry& entry)
{
    QString street = unescaped(line);
    while (!street.isEmpty() && isDigit(street.back())) {
        entry.Huisnr.prepend(street.back());
        street.chop(1);
    }
    if (!entry.Huisnr.isEmpty() && !street.isEmpty() && !street.back().isLetter())
        street.chop(1);
    entry.straat = street.trimmed();
}

// The list starts with the KvK number, which the establishment number may follow.
void readAddress(PageRest& page, KvkEntry& entry)
{
    constexpr int reachOfSecondItem = 39;
    // Other lists on the page, such as its menu, hold no address.
    if (!page.cutThrough(uR"(class="kvk-meta">)"))
        return;
    page.cutThrough(u"<li>");
    if (page.startsWithin(u"Vestigingsnr", reachOfSecondItem))
        page.cutThrough(u"<li>");
    splitStreetLine(nextListItem(page), entry);
    entry.Postcode = tidied(nextListItem(page));
    entry.Plaats = tidied(nextListItem(page));
    entry.extraLine = tidied(nextListItem(page));
}

void readRemarks(PageRest& page, KvkEntry& entry)
{
    page.cutThrough(uR"(<p class="snippet-result"><b>)");
    page.cutThrough(u"</b>");
    entry.remark = tidied(page.takeUntil(u"<b>"));
    page.cutThrough(u"</b>");

    constexpr int statusParagraphs = 2;
    for (int read = 0; read < statusParagraphs && page.cutThrough(uR"(<p class="status">)"); ++read)
        entry.status = unescaped(page.takeUntil(u"</p>"));
    if (page.cutThrough(uR"(<p class="kenmerk">)"))
        entry.remark = tidied(page.takeUntil(u"</p>"));
}

} // namespace

QStringList KvkEntry::lines() const
{
    return {Naam, straat + u' ' + Huisnr, Postcode + u' ' + Plaats, wwwadress, extraLine, remark};
}

KvkEntry readKvkPage(const QString& html)
{
    PageRest page(html);
    KvkEntry entry{.Naam = readName(page)};
    readAddress(page, entry);
    readRemarks(page, entry);
    return entry;
}

} // namespace kzo::addresscheck

// Record layouts are those of Microsoft's [MS-XLS].
#include "platform/ui/analysis/xls_workbook.h"

#include "platform/error.h"
#include "platform/text/strings.h"

#include <QtEndian>

#include <gsf/gsf.h>

#include <bit>
#include <memory>

namespace kzo {
namespace {

enum RecordType : quint16 {
    Bof = 0x809,
    Eof = 0x0A,
    CodePage = 0x42,
    Window1 = 0x3D,
    Font = 0x31,
    Format = 0x41E,
    Xf = 0xE0,
    Style = 0x293,
    BoundSheet = 0x85,
    Sst = 0xFC,
    Continue = 0x3C,
    ColInfo = 0x7D,
    Dimensions = 0x200,
    Number = 0x203,
    LabelSst = 0xFD,
    Window2 = 0x23E,
};

// Fifteen style formats come first, as Excel demands; the cells' own follow.
constexpr int firstCellStyle = 15;
// Excel knows these by number, so no Format record is written for them. numberOf picks one for a
// cell that brings no format.
enum BuiltInFormat { General = 0, Date = 14, Time = 21, Moment = 22 };
// The formats in formats_ are numbered from here: the first is 164, the second 165.
constexpr int firstOwnFormat = 164;

// Row numbers are written in 16 bits, so 65535 is the last. The title row counts too, which leaves
// 65535 rows for the rest.
constexpr int rowsPerSheet = 65536;
constexpr int longestRecord = 8224;
constexpr int longestText = 32767;
// In characters, before sheetStream adds its margin.
constexpr int widestColumn = 60;
// The flag before a text that says it has two bytes per character.
constexpr char wideCharacters = 1;

// Writes each value in 16 bits with the low byte first, so 0x809 becomes 09 08. Higher bits are
// dropped.
QByteArray words(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value)).append(char(value >> 8));
    return bytes;
}

// The argument's type decides the number of bytes, which is why callers name qint32.
template <typename Integer>
QByteArray littleEndian(Integer value)
{
    QByteArray bytes(sizeof value, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray utf16(QStringView text)
{
    QByteArray bytes(text.size() * 2, 0);
    qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

QByteArray shortText(const QString& text)
{
    // The length takes one byte, so the text may have at most 255 characters.
    return QByteArray(1, char(text.size())) + wideCharacters + utf16(text);
}

QByteArray record(RecordType type, const QByteArray& body = {})
{
    // Four bytes precede the body: the type and the body's length, which must therefore fit in 16
    // bits.
    return words({type, int(body.size())}) + body;
}

QByteArray beginning(int streamKind)
{
    constexpr int biff8 = 0x600, build = 0x0DBB, buildYear = 1996, lowestVersion = 6;
    return record(Bof, words({biff8, streamKind, build, buildYear, 0, 0, lowestVersion, 0}));
}

QByteArray font(int weight)
{
    constexpr int tenPoints = 200, automaticColour = 0x7FFF;
    return record(Font,
                  words({tenPoints, 0, automaticColour, weight, 0, 0, 0}) + shortText("Arial"));
}

// The font is a position in the list that formatsAndStyles writes. A cell's record marks its font
// and number format as its own; a style's does not.
QByteArray cellStyle(int font, int numberFormat, bool isStyle = false)
{
    constexpr int lockedStyle = 0xFFF5, lockedCell = 1, bottomAligned = 0x20,
                  ownFontAndFormat = 0x0C00, defaultColours = 0x20C0;
    return record(Xf, words({font, numberFormat, isStyle ? lockedStyle : lockedCell, bottomAligned,
                             isStyle ? 0 : ownFontAndFormat, 0, 0, 0, 0, defaultColours}));
}

// A text that runs past the end of a record goes on in the next, after a repeat of its flag.
QByteArray sharedTexts(const QStringList& texts, int uses)
{
    // Two bytes of length, the flag and four bytes for a surrogate pair. A text starts in a record
    // only if these fit, so its head is never split.
    constexpr int headAndOnePair = 7;
    QByteArray records;
    QByteArray body = littleEndian<qint32>(uses) + littleEndian<qint32>(texts.size());
    const auto flush = [&] {
        // The first record carries the two counts and is the Sst; the later ones continue it.
        records += record(records.isEmpty() ? Sst : Continue, std::exchange(body, {}));
    };
    for (QStringView text : texts) {
        if (body.size() + headAndOnePair > longestRecord)
            flush();
        body += words({int(text.size())}) + wideCharacters;
        while (body.size() + text.size() * 2 > longestRecord) {
            // With 8200 bytes in the body and 20 characters to go, 12 fit and 8 move to the next
            // record. If the first one left over is the second half of a surrogate pair, one fewer
            // is taken to keep the pair together. The loop's condition ensures that text[fitting]
            // exists.
            qsizetype fitting = (longestRecord - body.size()) / 2;
            fitting -= text[fitting].isLowSurrogate();
            body += utf16(text.first(fitting));
            text = text.sliced(fitting);
            flush();
            body += wideCharacters;
        }
        body += utf16(text);
    }
    flush();
    return records;
}

// Days since Excel's epoch, with the time as the fraction.
std::pair<double, BuiltInFormat> numberOf(const Value& value)
{
    constexpr double dayInMilliseconds = 24 * 60 * 60 * 1000;
    if (value.isNumber())
        return {value.toDouble(), General};
    const double fraction = value.toTime().msecsSinceStartOfDay() / dayInMilliseconds;
    if (value.holds<QTime>())
        return {fraction, Time};
    // 1 March 1900 is day 61, as in Excel, which counts a 29 February in that year. At noon it is
    // 61.5 and gets Moment instead of Date.
    return {QDate(1899, 12, 30).daysTo(value.toDate()) + fraction, fraction > 0 ? Moment : Date};
}

QByteArray inCompoundFile(const QByteArray& workbook)
{
    using Output = std::unique_ptr<GsfOutput, decltype(&g_object_unref)>;
    // The pointers release their objects in reverse order: the stream, the container, then the
    // memory.
    const Output memory(gsf_output_memory_new(), g_object_unref);
    const Output file(GSF_OUTPUT(gsf_outfile_msole_new(memory.get())), g_object_unref);
    const Output stream(gsf_outfile_new_child(GSF_OUTFILE(file.get()), "Workbook", false),
                        g_object_unref);
    // The stream must be closed before the container, which is completed in memory by its own
    // close.
    if (!gsf_output_write(stream.get(), workbook.size(),
                          reinterpret_cast<const guint8*>(workbook.constData()))
        || !gsf_output_close(stream.get()) || !gsf_output_close(file.get()))
        throw Error("Het Excel-bestand kon niet worden samengesteld.");
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
    // Copies the bytes, which belong to the memory object and go with it on return.
    return {reinterpret_cast<const char*>(bytes), gsf_output_size(memory.get())};
}

} // namespace

XlsWorkbook::XlsWorkbook(const QStringList& titles)
    : titles_(titles.begin(), titles.end()), widths_(titles.size())
{
    // Made first so that it gets number 15, firstCellStyle, which sheetStream gives to the
    // columns.
    styleOf(General, Weight::Normal);
    startSheet();
}

void XlsWorkbook::startSheet()
{
    sheets_.emplace_back();
    // This comes back through addFormattedRow, but the new sheet has no rows yet, so no further
    // sheet is started.
    addRow(titles_, Weight::Bold);
}

void XlsWorkbook::addRow(const QList<Value>& cells, Weight weight)
{
    addFormattedRow(QList<Cell>(cells.begin(), cells.end()), weight);
}

void XlsWorkbook::addFormattedRow(const QList<Cell>& cells, Weight weight)
{
    // Tested before adding, so a new sheet begins only when there is a row to put in it.
    if (sheets_.last().rows == rowsPerSheet)
        startSheet();
    for (int column = 0; column < cells.size(); ++column) {
        // A null value leaves no record, but its column and the row still count.
        if (!cells[column].value.isNull())
            addCell(column, cells[column], weight);
    }
    ++sheets_.last().rows;
}

void XlsWorkbook::addCell(int column, const Cell& cell, Weight weight)
{
    Sheet& sheet = sheets_.last();
    const Value& value = cell.value;
    const QByteArray place = words({sheet.rows, column});
    const QString text = firstUnits(value.toText(), longestText);
    // The widths are shared by all sheets and have one entry per title, so a row must not have
    // more cells than there are titles.
    widths_[column] =
        std::max<int>(widths_[column], cell.shown.isEmpty() ? text.size() : cell.shown.size());
    if (value.holds<QString>() || value.holds<QByteArray>()) {
        sheet.cells += record(LabelSst, place + words({styleOf(General, weight)})
                                            + littleEndian<qint32>(textNumber(text)));
        return;
    }
    // The kind matters only if the cell brings no format. Dates and times are stored as plain
    // numbers, and only the format makes them look like dates.
    const auto [number, kind] = numberOf(value);
    const int format = cell.format.isEmpty() ? kind : numberFormatOf(cell.format);
    sheet.cells += record(Number, place + words({styleOf(format, weight)})
                                      + littleEndian(std::bit_cast<quint64>(number)));
}

int XlsWorkbook::numberFormatOf(const QString& format)
{
    // The position in formats_ determines the number, and formatsAndStyles writes the same
    // numbering, so the list may only grow at its end.
    qsizetype number = formats_.indexOf(format);
    if (number < 0) {
        number = formats_.size();
        formats_.append(format);
    }
    return firstOwnFormat + int(number);
}

int XlsWorkbook::styleOf(int numberFormat, Weight weight)
{
    // The second number is the font: 0 is normal and 1 is bold, in the order in which
    // formatsAndStyles writes them.
    const std::pair style{numberFormat, weight == Weight::Bold ? 1 : 0};
    if (!styleNumbers_.contains(style)) {
        styleNumbers_.insert(style, firstCellStyle + int(styles_.size()));
        styles_.append(style);
    }
    return styleNumbers_[style];
}

QByteArray XlsWorkbook::formatsAndStyles() const
{
    constexpr int normal = 400, bold = 700, builtInNormalStyle = 0x8000, noOutline = 0xFF00;
    QByteArray records = font(normal) + font(bold) + font(normal).repeated(2);
    for (int number = 0; number < formats_.size(); ++number) {
        const QString& format = formats_[number];
        records += record(Format, words({firstOwnFormat + number, int(format.size())})
                                      + wideCharacters + utf16(format));
    }
    // The style formats take the numbers 0 to 14, so the first of styles_ gets 15, as styleOf
    // assumes.
    records += cellStyle(0, General, true).repeated(firstCellStyle);
    for (const auto& [numberFormat, font] : styles_)
        records += cellStyle(font, numberFormat);
    return records + record(Style, words({builtInNormalStyle, noOutline}));
}

int XlsWorkbook::textNumber(const QString& text)
{
    // Counts every text cell, also when its text is known already. The cells a, b, a get the
    // numbers 0, 1, 0, and sharedTexts writes 3 uses of 2 texts.
    ++textCells_;
    if (!textNumbers_.contains(text)) {
        textNumbers_.insert(text, int(texts_.size()));
        texts_.append(text);
    }
    return textNumbers_[text];
}

QByteArray XlsWorkbook::sheetStream(const Sheet& sheet) const
{
    constexpr int worksheet = 0x10, unitsPerCharacter = 256, margin = 2;
    constexpr int gridAndHeadings = 0x00B6, gridColour = 64;
    QByteArray stream = beginning(worksheet);
    for (int column = 0; column < widths_.size(); ++column) {
        // In 256ths of a character: 10 characters give (10 + 2) * 256 = 3072. The cap keeps the
        // result at 15872 or less, within 16 bits.
        const int width = (std::min(widths_[column], widestColumn) + margin) * unitsPerCharacter;
        stream += record(ColInfo, words({column, column, width, firstCellStyle, 0, 0}));
    }
    // The second number of each range is one past the last row or column.
    return stream
           + record(Dimensions, littleEndian<qint32>(0) + littleEndian<qint32>(sheet.rows)
                                    + words({0, int(widths_.size()), 0}))
           + sheet.cells
           + record(Window2, words({gridAndHeadings, 0, 0, gridColour, 0, 0, 0, 0, 0}))
           + record(Eof);
}

QByteArray XlsWorkbook::globals(const QList<QByteArray>& sheets) const
{
    constexpr int workbook = 5, utf16CodePage = 1200;
    constexpr int width = 16000, height = 9000, barsAndTabs = 0x38, tabsShare = 600;
    const QByteArray head =
        beginning(workbook) + record(CodePage, words({utf16CodePage}))
        + record(Window1, words({0, 0, width, height, barsAndTabs, 0, 0, 1, tabsShare}))
        + formatsAndStyles();
    const QByteArray tail = sharedTexts(texts_, textCells_) + record(Eof);
    // Each sheet's entry holds the place where its stream starts, counted from the start of the
    // workbook stream. The list's size does not depend on those places, so sheetList(0) can
    // measure it. With a head of 1000 bytes, a list of 100 and a tail of 400, the first sheet
    // starts at 1500; if it takes 300, the second starts at 1800.
    const auto sheetList = [&](qsizetype position) {
        QByteArray list;
        for (int sheet = 0; sheet < sheets.size(); ++sheet) {
            list += record(BoundSheet, littleEndian<qint32>(position) + words({0})
                                           + shortText("Blad" + QString::number(sheet + 1)));
            position += sheets[sheet].size();
        }
        return list;
    };
    return head + sheetList(head.size() + sheetList(0).size() + tail.size()) + tail;
}

QByteArray XlsWorkbook::toBytes() const
{
    // The sheets come first because globals needs their sizes. They must follow it directly and in
    // this order, or the places it lists are wrong.
    QList<QByteArray> streams;
    for (const Sheet& sheet : sheets_)
        streams.append(sheetStream(sheet));
    return inCompoundFile(globals(streams) + streams.join());
}

} // namespace kzo

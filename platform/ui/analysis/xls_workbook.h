// A binary Excel workbook (BIFF8) of one table. Rows that do not fit a sheet go on to the next,
// below the same titles.
#pragma once

#include "platform/db/value.h"

#include <QHash>
#include <QMap>
#include <QStringList>

namespace kzo {

class XlsWorkbook {
public:
    enum class Weight { Normal, Bold };

    struct Cell {
        Value value;
        // Excel's number format of a number, date or time, such as "0.00" or "\"Som \"0";
        // empty for the general one of its kind.
        QString format;
        QString shown; // as the format writes it, for the column's width; empty for the value
    };

    explicit XlsWorkbook(const QStringList& titles);

    // Numbers, dates and times keep their kind; a text is never taken for a formula.
    void addRow(const QList<Value>& cells, Weight weight = Weight::Normal);
    void addFormattedRow(const QList<Cell>& cells, Weight weight = Weight::Normal);
    QByteArray toBytes() const;

private:
    struct Sheet {
        QByteArray cells;
        int rows = 0;
    };

    void startSheet();
    void addCell(int column, const Cell& cell, Weight weight);
    int textNumber(const QString& text);
    int styleOf(int numberFormat, Weight weight);
    int numberFormatOf(const QString& format);
    QByteArray formatsAndStyles() const;
    QByteArray sheetStream(const Sheet& sheet) const;
    QByteArray globals(const QList<QByteArray>& sheets) const;

    QList<Value> titles_;
    QList<int> widths_; // in characters
    QList<Sheet> sheets_;
    QStringList texts_;
    QHash<QString, int> textNumbers_;
    int textCells_ = 0;
    QStringList formats_;               // of our own, numbered from the first free number
    QList<std::pair<int, int>> styles_; // number format and font of each cell style
    QMap<std::pair<int, int>, int> styleNumbers_;
};

} // namespace kzo

// A binary Excel workbook (BIFF8) of one table. Rows that do not fit a sheet go on to the next,
// below the same titles.
#pragma once

#include "platform/db/value.h"

#include <QHash>
#include <QStringList>

namespace kzo {

class XlsWorkbook {
public:
    enum class Weight { Normal, Bold };

    explicit XlsWorkbook(const QStringList& titles);

    // Numbers, dates and times keep their kind; a text is never taken for a formula.
    void addRow(const QList<Value>& cells, Weight weight = Weight::Normal);
    QByteArray toBytes() const;

private:
    struct Sheet {
        QByteArray cells;
        int rows = 0;
    };

    void startSheet();
    void addCell(int column, const Value& value, Weight weight);
    int textNumber(const QString& text);
    QByteArray sheetStream(const Sheet& sheet) const;
    QByteArray globals(const QList<QByteArray>& sheets) const;

    QList<Value> titles_;
    QList<int> widths_; // in characters
    QList<Sheet> sheets_;
    QStringList texts_;
    QHash<QString, int> textNumbers_;
    int textCells_ = 0;
};

} // namespace kzo

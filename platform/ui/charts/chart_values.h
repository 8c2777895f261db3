// The plain values that charts are made from, for the code that works them out.
#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>

namespace kzo {

struct ChartValue {
    QString label;
    double value = 0;
    QColor colour; // none for the chart's own choice
};

struct Bar {
    int position = 0; // neighbours stand 5 apart
    ChartValue value;
};

struct DatedValue {
    QDate date;
    double value = 0;
};

struct Arrow {
    DatedValue from;
    DatedValue to;
};

struct DatedSeries {
    QString name;
    QColor colour;
    QList<DatedValue> values; // every series has the same dates, oldest first
};

struct CategorySeries {
    QString name;
    QList<double> values; // by category
};

} // namespace kzo

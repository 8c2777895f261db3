// The kinds of chart that forms show, each made from plain values.
#pragma once

#include <QChart>
#include <QColor>
#include <QDate>
#include <QList>

#include <functional>
#include <memory>

namespace kzo {

using Chart = std::unique_ptr<QChart>;

struct ChartValue {
    QString label;
    double value = 0;
    QColor colour; // none for the chart's own choice
};

struct PieLook {
    int explodeBiggest = 0; // per cent of the radius
    int rotation = 0;       // degrees
};
// A pie has no negative slices: such a value is drawn by its size, hatched in red.
Chart pieChart(const QString& title, const QList<ChartValue>& slices, PieLook look = {});

struct Bar {
    int position = 0; // neighbours stand 5 apart
    ChartValue value;
};
enum class Marks { None, Values };
// The legend lists the bars.
Chart barChart(const QString& title, QList<Bar> bars, Marks marks);

struct DatedValue {
    QDate date;
    double value = 0;
};

struct Arrow {
    DatedValue from;
    DatedValue to;
};
// The axis shows the months by number.
Chart arrowChart(const QString& title, const QList<Arrow>& arrows);

struct DatedSeries {
    QString name;
    QColor colour;
    QList<DatedValue> values; // every series has the same dates, oldest first
};
// The areas are stacked in their order, and the line runs over them.
Chart areaChart(const QString& title, const QList<DatedSeries>& areas, const DatedSeries& line);

enum class Diagram { Pie, Column, Bar, Line };
struct CategorySeries {
    QString name;
    QList<double> values; // by category
};
// The function is told which category was clicked.
Chart categoryChart(const QString& title, Diagram diagram, const QStringList& categories,
                    const QList<CategorySeries>& series, std::function<void(int)> onClick);

} // namespace kzo

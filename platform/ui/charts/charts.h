// The kinds of chart that forms show, each made from plain values.
#pragma once

#include "platform/ui/charts/chart_values.h"

#include <QChart>

#include <functional>
#include <memory>

namespace kzo {

using Chart = std::unique_ptr<QChart>;

struct PieLook {
    int explodeBiggest = 0; // per cent of the radius
    int rotation = 0;       // degrees
};
// A pie has no negative slices: such a value is drawn by its size, hatched in red.
Chart pieChart(const QString& title, const QList<ChartValue>& slices, PieLook look = {});

enum class Marks { None, Values };
// The legend lists the bars.
Chart barChart(const QString& title, QList<Bar> bars, Marks marks);

// The axis shows the months by number.
Chart arrowChart(const QString& title, const QList<Arrow>& arrows);

// The areas are stacked in their order, and the line runs over them.
Chart areaChart(const QString& title, const QList<DatedSeries>& areas, const DatedSeries& line);

enum class Diagram { Pie, Column, Bar, Line };
// The function is told which category was clicked.
Chart categoryChart(const QString& title, Diagram diagram, const QStringList& categories,
                    const QList<CategorySeries>& series, std::function<void(int)> onClick);

} // namespace kzo

// What the kinds of chart have in common.
#pragma once

#include "platform/ui/charts/charts.h"

#include <QValueAxis>

namespace kzo::charts {

// The height in the scene of what we draw over a chart.
inline constexpr int aboveSeries = 10;

// A line break in the title begins a subtitle.
Chart titled(const QString& title);
// Holds the values and zero, with room for marks.
QValueAxis* addValueAxis(QChart& chart, const QList<double>& values,
                         Qt::Alignment side = Qt::AlignLeft);
// After its axes have been added.
void addSeries(QChart& chart, QAbstractSeries* series);
// Colours that can be told apart.
QColor colourNumber(int number);
QString amountText(double value);

} // namespace kzo::charts

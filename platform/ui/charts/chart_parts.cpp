/*
 * Sets up what the charts share, from an escaped title to value axes, colours and amounts; axes go
 * on the chart before addSeries, which attaches the series to those it finds there.
 */
#include "platform/ui/charts/chart_parts.h"

#include <QGraphicsLayout>

#include <cmath>

namespace kzo::charts {

Chart titled(const QString& title)
{
    auto chart = std::make_unique<QChart>();
    const QStringList lines = title.toHtmlEscaped().split(u'\n');
    // Of more than two lines, the first and the last are shown.
    chart->setTitle("<div align='center'><b>" + lines.first() + "</b>"
                    + (lines.size() > 1 ? "<br>" + lines.last() : QString()) + "</div>");
    chart->setLocalizeNumbers(true);
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    return chart;
}

QValueAxis* addValueAxis(QChart& chart, const QList<double>& values, Qt::Alignment side)
{
    constexpr double room = 1.1;
    constexpr double wholeStepsFrom = 10;
    // Starting from zero keeps the base line in range, whatever the signs.
    double lowest = 0;
    double highest = 0;
    for (const double value : values) {
        lowest = std::min(lowest, value * room);
        highest = std::max(highest, value * room);
    }
    auto* axis = new QValueAxis;
    // With nothing but zeros the range would be empty, so it becomes 0 to 10.
    axis->setRange(lowest, lowest == highest ? wholeStepsFrom : highest);
    axis->applyNiceNumbers();
    axis->setLabelFormat(axis->max() - axis->min() < wholeStepsFrom ? "%.2f" : "%.0f");
    axis->setTruncateLabels(false);
    chart.addAxis(axis, side);
    return axis;
}

void addSeries(QChart& chart, QAbstractSeries* series)
{
    chart.addSeries(series);
    for (QAbstractAxis* axis : chart.axes())
        series->attachAxis(axis);
}

// Shades of red are left to negative values.
QColor colourNumber(int number)
{
    constexpr int firstHue = 30, hues = 280, blue = 180, goldenStep = 107;
    // Hues run from 30 to 309; numbers 0 and 1 give 210 and 37.
    return QColor::fromHsv(firstHue + (blue + number * goldenStep) % hues, 150, 205);
}

QString amountText(double value)
{
    return QLocale().toString(value + 0.0, 'f', 2);
}

} // namespace kzo::charts

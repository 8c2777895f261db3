// Charts of values in time: arrows and areas. A date's place on the axis is its day number.
#include "platform/ui/charts/chart_parts.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QLineSeries>
#include <QPainter>

namespace kzo {
namespace {

using namespace charts;

constexpr int lineWidth = 3;

QPointF pointOf(const DatedValue& dated)
{
    return {double(dated.date.toJulianDay()), dated.value};
}

QCategoryAxis* addDateAxis(QChart& chart, const QList<QDate>& marks, QDate last,
                           const QString& pattern)
{
    auto* axis = new QCategoryAxis;
    // Without this a label would stand in the middle of the stretch before its mark.
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setTruncateLabels(false);
    // The marks must come oldest first, as the axis ignores a label whose value is not above the
    // previous one.
    for (const QDate date : marks) {
        // An axis takes each label only once.
        QString label = date.toString(pattern);
        // January of two years gives "1" twice under the pattern "M"; the second gets a blank.
        while (axis->categoriesLabels().contains(label))
            label += u' ';
        axis->append(label, double(date.toJulianDay()));
    }
    // The range may run past the last mark, for a final date within a month.
    if (!marks.isEmpty())
        axis->setRange(double(marks.first().toJulianDay()), double(last.toJulianDay()));
    chart.addAxis(axis, Qt::AlignBottom);
    return axis;
}

// Qt Charts has no arrows; these are drawn over a series without points.
class Arrows : public QGraphicsItem {
public:
    Arrows(QChart& chart, QList<Arrow> arrows)
        : QGraphicsItem(&chart), chart_(chart), arrows_(std::move(arrows))
    {
        setZValue(aboveSeries);
    }

    // The arrows can lie anywhere in the plot, so the whole chart counts as their area.
    QRectF boundingRect() const override { return chart_.rect(); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        for (const auto& [from, to] : arrows_) {
            // Red for a fall; an unchanged value counts as a rise.
            const QColor colour = to.value < from.value ? QColor(0xC0, 0x39, 0x2B) : Qt::darkGreen;
            painter->setBrush(colour);
            painter->setPen(QPen(colour, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // The line runs from the tip back to the start, which is the direction draw needs for
            // the head.
            draw(*painter,
                 {chart_.mapToPosition(pointOf(to)), chart_.mapToPosition(pointOf(from))});
        }
    }

private:
    static void draw(QPainter& painter, const QLineF& backwards)
    {
        constexpr double headLength = 13, headAngle = 22;
        const auto barb = [&](double angle) {
            // fromPolar starts at the origin, so its end is the offset from the tip. For an arrow
            // pointing right the backward angle is 180, and the barbs lie at 202 and 158 degrees,
            // behind the tip.
            return backwards.p1() + QLineF::fromPolar(headLength, backwards.angle() + angle).p2();
        };
        painter.drawLine(backwards);
        painter.drawPolygon(QPolygonF{backwards.p1(), barb(headAngle), barb(-headAngle)});
    }

    QChart& chart_;
    QList<Arrow> arrows_;
};

// An area's edges get the area as their parent. A line without one is handed to the chart by
// addSeries.
QLineSeries* lineThrough(const QList<DatedValue>& values, QObject* parent = nullptr)
{
    auto* line = new QLineSeries(parent);
    for (const DatedValue& value : values)
        line->append(pointOf(value));
    return line;
}

// The edges of the areas from the bottom up. What is negative hangs below zero and the rest stands
// on it, so no area covers another.
QList<std::pair<QList<DatedValue>, QList<DatedValue>>> stack(const QList<DatedSeries>& areas)
{
    QList<std::pair<QList<DatedValue>, QList<DatedValue>>> edges;
    // Heights reached so far, by date and by sign. For 5, -3 and 4 on one date the areas span 0 to
    // 5, 0 to -3 and 5 to 9.
    QMap<std::pair<QDate, bool>, double> heights;
    for (const DatedSeries& area : areas) {
        auto& [lower, upper] = edges.emplace_back();
        for (const auto& [date, value] : area.values) {
            double& height = heights[{date, value < 0}];
            // The lower edge is read before the next line raises the height. A zero lies on the
            // base line with both edges rather than on top of the stack.
            lower.append({date, value == 0 ? 0 : height});
            upper.append({date, value == 0 ? 0 : height += value});
        }
    }
    return edges;
}

} // namespace

Chart arrowChart(const QString& title, const QList<Arrow>& arrows)
{
    constexpr int upright = -90;
    QList<double> values;
    QList<QDate> months;
    QDate last;
    for (const auto& [from, to] : arrows) {
        values << from.value << to.value;
        // A null date sorts before valid ones, so the first arrow replaces it.
        last = std::max(last, to.date);
    }
    if (!arrows.isEmpty()) {
        const QDate first =
            std::ranges::min(arrows, {}, [](auto& a) { return a.from.date; }).from.date;
        // Marks begin on the first of the month: arrows from 20 March to 5 May get 1 March, 1
        // April and 1 May, and the axis ends at 5 May.
        for (QDate month(first.year(), first.month(), 1); month <= last; month = month.addMonths(1))
            months.append(month);
    }
    Chart chart = titled(title);
    chart->legend()->hide();
    QCategoryAxis* axis = addDateAxis(*chart, months, last, "M");
    axis->setLabelsAngle(upright);
    // Without marks Qt lays the axis title out in the chart's corner.
    if (!months.isEmpty())
        axis->setTitleText("Maand");
    addValueAxis(*chart, values);
    // mapToPosition works through the chart's first series, so this empty one has to be attached
    // to both axes for the arrows to find their places.
    addSeries(*chart, new QLineSeries);
    new Arrows(*chart, arrows);
    return chart;
}

Chart areaChart(const QString& title, const QList<DatedSeries>& areas, const DatedSeries& line)
{
    const auto edges = stack(areas);
    QList<double> values;
    QList<QDate> dates;
    for (const auto& [date, value] : line.values) {
        dates.append(date);
        values.append(value);
    }
    for (const auto& edge : edges) {
        // The second edge is the one farther from zero, also for negative values, so the first
        // adds nothing to the range.
        for (const DatedValue& point : edge.second)
            values.append(point.value);
    }
    Chart chart = titled(title);
    chart->legend()->setAlignment(Qt::AlignRight);
    // The line's dates mark the axis for the areas too. Without dates, value gives a null date
    // instead of failing.
    addDateAxis(*chart, dates, dates.value(dates.size() - 1), "M-yyyy");
    addValueAxis(*chart, values);
    for (int index = 0; index < areas.size(); ++index) {
        auto* area = new QAreaSeries;
        area->setLowerSeries(lineThrough(edges[index].first, area));
        area->setUpperSeries(lineThrough(edges[index].second, area));
        area->setName(areas[index].name);
        addSeries(*chart, area);
        area->setColor(areas[index].colour);
        area->setBorderColor(areas[index].colour);
    }
    // Added after the areas, so that it is drawn over them.
    QLineSeries* drawn = lineThrough(line.values);
    drawn->setName(line.name);
    addSeries(*chart, drawn);
    drawn->setPen(QPen(line.colour, lineWidth));
    return chart;
}

} // namespace kzo

// Charts of values that have a name: pies and bars.
#include "platform/ui/charts/chart_parts.h"
#include "platform/ui/guard.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCursor>
#include <QGraphicsSimpleTextItem>
#include <QHorizontalBarSeries>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QStackedBarSeries>
#include <QToolTip>

namespace kzo {
namespace {

using namespace charts;
using ClickHandler = std::function<void(int)>;

constexpr int fullCircle = 360;
constexpr double smallestLabelledSlice = 0.02;
constexpr int barSpacing = 5;

void explain(bool isHovering, const QString& text)
{
    // An empty text hides the tool tip. Escaping keeps a name with "<" in it from being read as
    // markup.
    QToolTip::showText(QCursor::pos(), isHovering ? text.toHtmlEscaped() : QString());
}

QPieSeries* addPie(QChart& chart, const QList<ChartValue>& values)
{
    auto* pie = new QPieSeries;
    chart.addSeries(pie);
    for (const auto& [label, value, colour] : values) {
        const QString text = label + ": " + amountText(value);
        // The slice gets the size of the amount and its label keeps the sign: -50 fills as much of
        // the pie as 50 does, but still reads as negative.
        QPieSlice* slice = pie->append(text.toHtmlEscaped(), std::abs(value));
        // The slice has been appended already, so the first one takes colour 0.
        slice->setColor(colour.isValid() ? colour : colourNumber(pie->count() - 1));
        if (value < 0) {
            slice->setBrush(QBrush(Qt::red, Qt::DiagCrossPattern));
            slice->setLabelColor(Qt::red);
        }
        QObject::connect(slice, &QPieSlice::hovered, [text](bool on) { explain(on, text); });
    }
    return pie;
}

// Side by side, under one legend.
void addPies(QChart& chart, const QStringList& categories, const QList<CategorySeries>& series,
             const ClickHandler& onClick)
{
    constexpr double sizeWhenShared = 0.62;
    QStringList names;
    // Each series needs an amount for every category, in the order of the categories. The values
    // carry no colour of their own, so a category gets the same colour in each pie and one legend
    // can serve them all.
    for (const auto& [name, amounts] : series) {
        QList<ChartValue> values;
        for (int category = 0; category < categories.size(); ++category)
            values.append({categories[category], amounts[category]});
        QPieSeries* pie = addPie(chart, values);
        // names holds the pies finished so far. With two series the centres lie at 0.5 / 2 = 0.25
        // and 1.5 / 2 = 0.75 of the width.
        pie->setHorizontalPosition((double(names.size()) + 0.5) / double(series.size()));
        // Two pies get 0.62 each, three get 0.62 * 2 / 3, about 0.41. A single pie keeps Qt's
        // default size.
        if (series.size() > 1)
            pie->setPieSize(sizeWhenShared * 2 / double(series.size()));
        const QList<QLegendMarker*> markers = chart.legend()->markers(pie);
        for (int category = 0; category < categories.size(); ++category) {
            // Only the first pie finds names empty and keeps its markers. They show the bare
            // category, because the amounts differ from pie to pie.
            markers[category]->setVisible(names.isEmpty());
            markers[category]->setLabel(categories[category].toHtmlEscaped());
            const auto click = [=] { onClick(category); };
            QObject::connect(markers[category], &QLegendMarker::clicked, click);
            QObject::connect(pie->slices()[category], &QPieSlice::clicked, click);
        }
        // Appended at the end of the pass, as the position and the visible markers above depend on
        // the count before it.
        names.append(name.toHtmlEscaped() + ' '
                     + amountText(std::accumulate(amounts.begin(), amounts.end(), 0.0)));
    }
    chart.setTitle(chart.title() + "<div align='center'>" + names.join(" &nbsp;|&nbsp; ")
                   + "</div>");
    chart.legend()->setAlignment(Qt::AlignRight);
}

void addBars(QChart& chart, QAbstractBarSeries* bars, const QStringList& categories,
             const QList<CategorySeries>& series, const ClickHandler& onClick)
{
    for (const auto& [name, values] : series) {
        auto* set = new QBarSet(name);
        set->append(values);
        set->setColor(colourNumber(bars->count()));
        bars->append(set);
    }
    // The signal passes the category's index and the bar set; the handler takes just the index.
    QObject::connect(bars, &QAbstractBarSeries::clicked, onClick);
    QObject::connect(bars, &QAbstractBarSeries::hovered, [=](bool on, int category, QBarSet* set) {
        explain(on, categories.value(category) + ": " + amountText(set->at(category)));
    });
    addSeries(chart, bars);
}

void addLines(QChart& chart, const QList<CategorySeries>& series, const ClickHandler& onClick)
{
    for (const auto& [name, values] : series) {
        auto* line = new QLineSeries;
        line->setName(name);
        line->setPointsVisible();
        for (const double value : values)
            line->append(line->count(), value);
        // A point's x is the index of its category, so a click at 2.3 belongs to category 2.
        QObject::connect(line, &QLineSeries::clicked, [=](QPointF at) { onClick(qRound(at.x())); });
        addSeries(chart, line);
        // The line has just been added and is counted, hence the -1: the first line takes colour
        // 0.
        line->setColor(colourNumber(int(chart.series().size()) - 1));
    }
}

// An axis drops a category that it has already, so equal names get blanks after them.
QBarCategoryAxis* categoryAxis(const QStringList& categories)
{
    auto* axis = new QBarCategoryAxis;
    for (const QString& category : categories) {
        // Two categories "Other" become "Other" with one blank and with two, which look alike on
        // the axis. An empty name gets a blank as well, so barChart can pass a list of nothing but
        // empty names.
        QString name = category.toHtmlEscaped() + u' ';
        while (axis->categories().contains(name))
            name += u' ';
        axis->append(name);
    }
    return axis;
}

// Writes each bar's value at its end. Every mark stays inside the width of its own bar, so that
// none covers another mark or a neighbouring bar: across a bar that is too narrow for it, smaller
// when even that does not fit, and left out when nothing fits.
class BarMarks : public QGraphicsItem {
public:
    BarMarks(QChart& chart, const QList<QPointF>& ends) : QGraphicsItem(&chart), chart_(chart)
    {
        setZValue(aboveSeries);
        // The texts are child items that paint themselves, so this item needs neither an area nor
        // a paint of its own.
        setFlag(ItemHasNoContents);
        for (const QPointF end : ends) {
            // Adding 0.0 turns a negative zero into a plain one, so that no "-0.0" is written.
            marks_.append({end, new QGraphicsSimpleTextItem(
                                    QLocale().toString(end.y() + 0.0, 'f', 1), this)});
        }
        // Positions in pixels depend on the plot area, so the marks are placed anew whenever it
        // changes, which includes the first layout.
        on(&chart, &QChart::plotAreaChanged, &chart, [this] { place(); });
    }

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

private:
    struct Mark {
        QPointF end;
        QGraphicsSimpleTextItem* text;
    };

    // Chooses one font size and direction for all marks, then puts each at its bar's end. Say the
    // font has 10 points, the widest text is 40 pixels, the line height 16 and the room 28.
    // Across, the size would be 10 * 28 / 40 = 7, less than readable, so the marks stand upright,
    // where 10 * 28 / 16 = 17.5 is cut to 10. With a room of 8 upright gives 5, below the
    // smallest, and the marks are hidden.
    void place()
    {
        constexpr double readable = 7.5, smallest = 6, gap = 2; // points, points, pixels
        // The distance between two categories is the width of a bar, since barChart sets the bar
        // width to 1. A gap is kept free on both sides.
        const double room =
            chart_.mapToPosition({1, 0}).x() - chart_.mapToPosition({0, 0}).x() - 2 * gap;
        QFont font = chart_.font();
        double widest = 0;
        for (const Mark& mark : marks_)
            widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(mark.text->text()));
        const double size = font.pointSizeF();
        const double across = std::min(size, size * room / std::max(widest, 1.0));
        const bool isUpright = across < readable;
        const double along = std::min(size, size * room / QFontMetricsF(font).height());
        font.setPointSizeF(isUpright ? along : across);
        for (const Mark& mark : marks_) {
            mark.text->setVisible(room > 0 && font.pointSizeF() >= smallest);
            mark.text->setFont(font);
            mark.text->setRotation(isUpright ? -90 : 0);
            // Back to the origin first, so that shape holds the offset of the rotated text from
            // its own position. The last step subtracts that offset to bring the visible corner to
            // the place worked out.
            mark.text->setPos(0, 0);
            const QRectF shape = mark.text->mapRectToParent(mark.text->boundingRect());
            const QPointF end = chart_.mapToPosition(mark.end);
            const QPointF base = chart_.mapToPosition({mark.end.x(), 0});
            const bool isDown = mark.end.y() < 0;
            QRectF place(QPointF(end.x() - shape.width() / 2,
                                 isDown ? end.y() + gap : end.y() - gap - shape.height()),
                         shape.size());
            // Where the plot has no room beyond the bar's end, the mark goes inside it.
            const bool lacksRoom = isDown ? place.bottom() > chart_.plotArea().bottom()
                                          : place.top() < chart_.plotArea().top();
            // Only a bar longer than the mark and two gaps can hold it: a mark 16 pixels high
            // needs more than 20. On a shorter bar it stays beyond the end, even outside the plot.
            const bool isInside =
                lacksRoom && std::abs(base.y() - end.y()) > shape.height() + 2 * gap;
            if (isInside)
                place.moveTop(isDown ? end.y() - gap - shape.height() : end.y() + gap);
            // White stands out against the bar, black against the background.
            mark.text->setBrush(isInside ? Qt::white : Qt::black);
            mark.text->setPos(place.topLeft() - shape.topLeft());
        }
    }

    QChart& chart_;
    QList<Mark> marks_;
};

} // namespace

Chart pieChart(const QString& title, const QList<ChartValue>& slices, PieLook look)
{
    constexpr double sizeBesideLabels = 0.62;
    Chart chart = titled(title);
    chart->legend()->setAlignment(Qt::AlignRight);
    QPieSeries* pie = addPie(*chart, slices);
    pie->setPieSize(sizeBesideLabels);
    pie->setPieStartAngle(look.rotation);
    pie->setPieEndAngle(look.rotation + fullCircle);
    const QList<QPieSlice*> drawn = pie->slices();
    const QList<QLegendMarker*> markers = chart->legend()->markers(pie);
    for (int index = 0; index < drawn.size(); ++index) {
        // The legend takes the label with the amount before the next line cuts the slice's own
        // down to the name.
        markers[index]->setLabel(drawn[index]->label());
        drawn[index]->setLabel(slices[index].label.toHtmlEscaped());
        // percentage is a fraction: 3 out of 200 is 0.015 and gets no label on the pie, though the
        // legend still lists it.
        drawn[index]->setLabelVisible(drawn[index]->percentage() >= smallestLabelledSlice);
    }
    if (!drawn.isEmpty()) {
        // Slices hold absolute values, so a negative amount can be the biggest. The check for an
        // empty pie is needed because there would be no element to dereference.
        QPieSlice* biggest = *std::ranges::max_element(drawn, {}, &QPieSlice::value);
        biggest->setExplodeDistanceFactor(look.explodeBiggest / 100.0);
        biggest->setExploded(look.explodeBiggest > 0);
    }
    return chart;
}

Chart barChart(const QString& title, QList<Bar> bars, Marks marks)
{
    std::ranges::sort(bars, {}, &Bar::position);
    // Each bar is a set of its own, which gives it a colour and a legend entry. Stacking lets a
    // set use the full width of its category, where sets side by side would share it.
    auto* series = new QStackedBarSeries;
    series->setBarWidth(1);
    QList<double> values;
    QList<QPointF> ends;
    QStringList places;
    for (int index = 0; index < bars.size(); ++index) {
        const auto& [label, value, colour] = bars[index].value;
        // Bars at positions 0, 5 and 15 go to places 0, 1 and 3: the second touches the first,
        // while the third is 10 away and gets an empty place 2 before it.
        const bool joinsPrevious =
            index > 0 && bars[index].position - bars[index - 1].position <= barSpacing;
        if (index > 0 && !joinsPrevious)
            places.append(QString());
        auto* set = new QBarSet(label.toHtmlEscaped());
        // Zeros fill the places before the bar, so in the stack nothing but this value has a
        // height there. For place 3 the set is 0, 0, 0, value.
        set->append(QList<double>(places.size()) << value);
        // The second of a pair is the paler one.
        set->setColor(colour.isValid() ? colour
                                       : colourNumber(index / 2).lighter(joinsPrevious ? 120 : 85));
        series->append(set);
        values.append(value);
        // The mark's x is the bar's place, so it is taken before that place is appended.
        ends.append({double(places.size()), value});
        places.append(QString());
    }
    Chart chart = titled(title);
    chart->legend()->setAlignment(Qt::AlignRight);
    QBarCategoryAxis* axis = categoryAxis(places);
    axis->setVisible(false);
    chart->addAxis(axis, Qt::AlignBottom);
    addValueAxis(*chart, values);
    addSeries(*chart, series);
    // The chart becomes the parent item and deletes the marks.
    if (marks == Marks::Values)
        new BarMarks(*chart, ends);
    return chart;
}

Chart categoryChart(const QString& title, Diagram diagram, const QStringList& categories,
                    const QList<CategorySeries>& series, std::function<void(int)> onClick)
{
    constexpr int slanted = -45;
    Chart chart = titled(title);
    // Pies have no axes, so they leave before any are made.
    if (diagram == Diagram::Pie) {
        addPies(*chart, categories, series, onClick);
        return chart;
    }
    // One value axis serves all series, so its range comes from the values of all of them.
    QList<double> values;
    for (const CategorySeries& one : series)
        values += one.values;
    const bool isLying = diagram == Diagram::Bar;
    QBarCategoryAxis* axis = categoryAxis(categories);
    axis->setLabelsAngle(isLying ? 0 : slanted);
    chart->addAxis(axis, isLying ? Qt::AlignLeft : Qt::AlignBottom);
    addValueAxis(*chart, values, isLying ? Qt::AlignBottom : Qt::AlignLeft);
    if (diagram == Diagram::Line)
        addLines(*chart, series, onClick);
    else if (isLying)
        addBars(*chart, new QHorizontalBarSeries, categories, series, onClick);
    else
        addBars(*chart, new QBarSeries, categories, series, onClick);
    return chart;
}

} // namespace kzo

#include "platform/ui/charts/chart_view.h"

#include "platform/io/files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGraphicsLayout>

namespace kzo {
namespace {

constexpr QSize smallestView(300, 220);
constexpr QSize pictureSize(640, 380);
constexpr int pictureScale = 2;          // sharp enough to print
constexpr double pictureInMetres = 0.16; // the text width of an A4 page

} // namespace

ChartView::ChartView()
{
    setRenderHint(QPainter::Antialiasing);
    setViewportUpdateMode(FullViewportUpdate);
    setMinimumSize(smallestView);
}

void ChartView::display(Chart next)
{
    const Chart previous(chart());
    setChart(next.release());
}

void ChartView::saveAsBitmap(const QString& path)
{
    const QSizeF shownSize = chart()->size();
    chart()->resize(pictureSize);
    // The legend and the axes each settle in a pass of their own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    chart()->layout()->activate();

    QImage picture(pictureSize * pictureScale, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    scene()->render(&painter, picture.rect(), chart()->geometry());
    painter.end();
    chart()->resize(shownSize);

    picture.setDotsPerMeterX(qRound(picture.width() / pictureInMetres));
    picture.setDotsPerMeterY(picture.dotsPerMeterX());
    QBuffer bitmap;
    picture.save(&bitmap, "BMP");
    writeFile(path, bitmap.data());
}

} // namespace kzo

// Shows one chart at a time.
#pragma once

#include "platform/ui/charts/charts.h"

#include <QChartView>

namespace kzo {

class ChartView : public QChartView {
public:
    ChartView();

    void display(Chart chart);
    // A .bmp file of a fixed size, whatever the size of the view and whether or not it is shown.
    void saveAsBitmap(const QString& path);
};

} // namespace kzo

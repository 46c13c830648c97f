// SPDX-License-Identifier: MIT
// The floor of the cold start (row 24): the same process as
// coldstart_widget.cpp with the bare MGRS row and GeographicLib, linking
// neither of the widget's libraries.

#include "bench_floor_forms.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    double latDeg = 0, lonDeg = 0;
    ZalBench::decode("32UMA1234567890", latDeg, lonDeg);
    constexpr double kDeg2Rad = 3.141592653589793 / 180.0;
    QWidget w;
    ZalBench::buildBareMgrs(&w, QPointF(lonDeg * kDeg2Rad, latDeg * kDeg2Rad));
    w.setAccessibleName(QCoreApplication::translate("ZalCoordWidget::ZalCoordWidget", "Position"));
    w.show();
    QCoreApplication::sendPostedEvents();
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    w.render(&image);
    return image.isNull() ? 1 : 0;
}

// SPDX-License-Identifier: MIT
// Cold start of a host of the coordinate widget (row 24): the whole process
// creates the application, one MGRS5 widget showing a position, shows it,
// paints its first frame into an image and exits. coldstart_floor.cpp does
// the same with the bare row.

#include "zal_coord_trans.h"
#include "zal_coord_widget.h"

#include <QApplication>
#include <QImage>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ZalCoordWidget::ZalCoordWidget w(ZalCoordWidget::ZalCoordWidget::MGRS5, nullptr);
    w.setCoordinate(ZalCoordTrans::geographicFromMgrs(QStringLiteral("32UMA1234567890")));
    w.show();
    QCoreApplication::sendPostedEvents();
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    w.render(&image);
    return image.isNull() ? 1 : 0;
}

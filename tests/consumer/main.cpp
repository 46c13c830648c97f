// Builds and runs against the installed package: a widget is created through
// the public header and a position goes through the transformation library
// and the item delegate.
#include "zal_coord_item_delegate.h"
#include "zal_coord_trans.h"
#include "zal_coord_widget.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ZalCoordWidget::ZalCoordWidget widget;
    QPointF received;
    QObject::connect(&widget, &ZalCoordWidget::ZalCoordWidget::coordinateChanged,
                     [&](const QPointF& p) { received = p; });
    const QPointF pos = ZalCoordTrans::geographicFromMgrs(QStringLiteral("32UMV1234567890"));
    widget.setCoordinate(pos);
    if (pos.isNull() || received != pos)
        return 1;
    const ZalCoordWidget::ZalCoordItemDelegate delegate;
    if (delegate.displayText(QVariant::fromValue(pos), QLocale::c()) != QStringLiteral("32U MV 12345 67890"))
        return 1;
    return widget.displayType() == ZalCoordWidget::ZalCoordWidget::DisplayType::MGRS5 ? 0 : 1;
}

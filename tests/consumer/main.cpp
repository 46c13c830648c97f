// SPDX-License-Identifier: MIT
// Builds and runs against the installed package: a widget is created through
// the public header and a position goes through the transformation library
// and the item delegate. The build says where the host finds the reset
// picture (ZAL_RESET_PICTURE) and the translations (ZAL_TRANSLATIONS_DIR),
// and which version the package has (ZAL_PACKAGE_VERSION).
#include <ZalCoordWidget/zal_coord_item_delegate.h>
#include <ZalCoordWidget/zal_coord_trans.h>
#include <ZalCoordWidget/zal_coord_version.h>
#include <ZalCoordWidget/zal_coord_widget.h>
// The bare spelling reaches the same header.
#include "zal_coord_widget.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (std::strcmp(ZALCOORDWIDGET_VERSION_STRING, ZAL_PACKAGE_VERSION) != 0
        || std::strcmp(ZalCoordTrans::libraryVersion(), ZAL_PACKAGE_VERSION) != 0
        || ZALCOORDWIDGET_VERSION < ZALCOORDWIDGET_VERSION_CHECK(1, 0, 0))
        return 4;
    if (!QFile::exists(QStringLiteral(ZAL_RESET_PICTURE)))
        return 2;
    QTranslator translator;
    if (!translator.load(QLocale(QLocale::German), QStringLiteral("zalcoordwidget"), QStringLiteral("_"),
                         QStringLiteral(ZAL_TRANSLATIONS_DIR))
        || translator.isEmpty())
        return 3;

    ZalCoordWidget::ZalCoordWidget widget;
    QPointF received;
    QObject::connect(&widget, &ZalCoordWidget::ZalCoordWidget::coordinateChanged,
                     [&](const QPointF& p) { received = p; });
    const QPointF pos = ZalCoordTrans::geographicFromMgrs(QStringLiteral("32UMV1234567890"));
    widget.setCoordinate(pos);
    if (pos.isNull() || received != pos)
        return 1;
    const ZalCoordWidget::ZalCoordItemDelegate delegate;
    if (delegate.displayText(QVariant::fromValue(pos), QLocale::c())
        != QStringLiteral("\u206632U MV 12345 67890\u2069"))
        return 1;
    return widget.displayType() == ZalCoordWidget::ZalCoordWidget::DisplayType::MGRS5 ? 0 : 1;
}

// SPDX-License-Identifier: MIT
// Shared by the test programs, the fuzz targets and the benchmark program: the
// helpers they all need and the oracles of the widget's documented reading
// rules, each rule written here once.

#pragma once

#include "zal_coord_trans.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPointF>
#include <QString>
#include <QWidget>

namespace ZalTest {

// A position given in degrees, as the library takes it: QPointF(lon, lat) in radians.
inline QPointF degrees(double lonDeg, double latDeg)
{
    return QPointF(lonDeg * ZalCoordTrans::deg2rad(), latDeg * ZalCoordTrans::deg2rad());
}

// Delivers the help event that a mouse rest on the widget sends, as QWidget
// then shows the tip it holds; returns that tip.
inline QString requestToolTip(QWidget& w)
{
    QHelpEvent ev(QEvent::ToolTip, QPoint(1, 1), w.mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(&w, &ev);
    return w.toolTip();
}

} // namespace ZalTest

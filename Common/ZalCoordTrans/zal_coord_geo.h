// SPDX-License-Identifier: MIT
// Positions of the coordinate widget as Qt Positioning's QGeoCoordinate and
// back. Inline only: the libraries do not link Qt Positioning, a host that
// includes this header links Qt6::Positioning itself.

#pragma once

#include "zal_coord_trans.h"

#include <QGeoCoordinate>
#include <QPointF>

#include <cmath>

/// \file zal_coord_geo.h
/// \brief Conversions between the library's positions and Qt Positioning's
/// QGeoCoordinate (header only; the host links Qt6::Positioning).

namespace ZalCoordTrans {

/// \brief The position \a geoCoord (x = longitude, y = latitude, radians) as
/// a QGeoCoordinate in degrees, without altitude.
///
/// The null point ("no position"), NaN, infinities, a latitude beyond
/// ±π/2 and a longitude beyond ±π give an invalid QGeoCoordinate. Longitudes
/// are taken as they are (−π gives −180°, π gives 180°).
inline QGeoCoordinate geoCoordinateFromGeographic(const QPointF& geoCoord)
{
    const double lon = geoCoord.x();
    const double lat = geoCoord.y();
    if (geoCoord.isNull() || !std::isfinite(lon) || !std::isfinite(lat) || std::abs(lat) > pi() / 2
        || std::abs(lon) > pi())
        return QGeoCoordinate();
    // ±π/2 and ±π give exactly ±90° and ±180°, so in-range values stay in range.
    return QGeoCoordinate(lat * rad2deg(), lon * rad2deg());
}

/// \brief The QGeoCoordinate \a coordinate (degrees) as a position of the
/// library: QPointF(longitude, latitude) in radians; its altitude is dropped.
///
/// An invalid coordinate (QGeoCoordinate::isValid(): NaN, latitude beyond
/// ±90°, longitude beyond ±180°) gives the null point, "no position". So does
/// the valid coordinate 0°/0°, which the library cannot tell from no position.
inline QPointF geographicFromGeoCoordinate(const QGeoCoordinate& coordinate)
{
    if (!coordinate.isValid())
        return QPointF();
    return QPointF(coordinate.longitude() * deg2rad(), coordinate.latitude() * deg2rad());
}

} // namespace ZalCoordTrans

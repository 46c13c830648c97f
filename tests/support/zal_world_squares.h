// SPDX-License-Identifier: MIT
// The world list: a record for every 100 km square of the UTM domain, as a
// host with a worldwide list of squares hands it over. Shared by the
// benchmark program and the tests of the square naming; needs GeographicLib
// (link GeographicLib::GeographicLib).

#pragma once

#include "zal_coord_trans.h"

#include <GeographicLib/UTMUPS.hpp>

#include <QList>
#include <QSet>
#include <QString>

#include <algorithm>
#include <exception>
#include <random>

namespace ZalTest {

// Every 100 km square of the UTM domain but the one named leftOut, one record
// each (a point of that square in its own zone), in a shuffled order as a host
// might hand them over. Each cell of every zone is sampled at nine points, so
// that squares cut by band or zone borders are found with each of their names.
// Takes a second or so: callers keep the list.
inline QList<ZalCoordTrans::UtmCoordinate> makeWorldSquares(const QString& leftOut = QString())
{
    QList<ZalCoordTrans::UtmCoordinate> out;
    QSet<QString> seen;
    static constexpr double kFractions[] = {0.01, 0.5, 0.99};
    for (int zone = 1; zone <= 60; ++zone) {
        for (const bool northp : {true, false}) {
            const double yFirst = northp ? 0.0 : 1000000.0;
            const double yEnd = northp ? 9400000.0 : 10000000.0;
            for (double x0 = 100000.0; x0 < 900000.0; x0 += 100000.0) {
                for (double y0 = yFirst; y0 < yEnd; y0 += 100000.0) {
                    for (const double fx : kFractions) {
                        for (const double fy : kFractions) {
                            const double x = x0 + fx * 100000.0, y = y0 + fy * 100000.0;
                            double lat = 0, lon = 0;
                            try {
                                GeographicLib::UTMUPS::Reverse(zone, northp, x, y, lat, lon);
                            } catch (const std::exception&) {
                                continue;
                            }
                            if (lat < -80.0 || lat >= 84.0 || (lat >= 0.0) != northp
                                || GeographicLib::UTMUPS::StandardZone(lat, lon) != zone)
                                continue;
                            const ZalCoordTrans::UtmCoordinate rec(zone, x, y, northp);
                            const QString name = rec.mgrs(0, true);
                            if (name.isEmpty() || name == leftOut || seen.contains(name))
                                continue;
                            seen.insert(name);
                            out.append(rec);
                        }
                    }
                }
            }
        }
    }
    std::mt19937 rng(20240611);
    std::shuffle(out.begin(), out.end(), rng);
    return out;
}

} // namespace ZalTest

// SPDX-License-Identifier: MIT
#include "zal_coord_trans.h"

#include <GeographicLib/MGRS.hpp>
#include <GeographicLib/UTMUPS.hpp>

#include <QLoggingCategory>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

using GeographicLib::MGRS;
using GeographicLib::UTMUPS;

namespace ZalCoordTrans {

namespace {

// Why GeographicLib refused a conversion; the functions still only return
// their null or empty results. Debug messages, off unless enabled, e.g. with
// QT_LOGGING_RULES="zal.coordtrans.debug=true".
Q_LOGGING_CATEGORY(lcCoordTrans, "zal.coordtrans", QtWarningMsg)

// Registered when the library is loaded, so that queued connections and
// invocation by name know the list type under its full name.
[[maybe_unused]] const int s_utmListTypeId =
    qRegisterMetaType<QList<UtmCoordinate>>("QList<ZalCoordTrans::UtmCoordinate>");
[[maybe_unused]] const int s_utmTypeId = qRegisterMetaType<UtmCoordinate>("ZalCoordTrans::UtmCoordinate");

constexpr double kHomeLatDeg = 50.1109;
constexpr double kHomeLonDeg = 8.6821;
constexpr double kSquareSize = 100000.0;
constexpr int kMaxPrecision = 11; // GeographicLib: 1 micrometre

QPointF builtInHome()
{
    return QPointF(kHomeLonDeg * deg2rad(), kHomeLatDeg * deg2rad());
}

QPointF s_home = builtInHome();

// The square blocks around s_home, computed on first use and dropped when the
// home position changes: a form asks for the defaults each time it is set up.
struct SquareBlocks
{
    bool bDefaultsKnown = false;
    bool bWithOffsetsKnown = false;
    QList<UtmCoordinate> defaults;
    QList<UtmCoordinate> withOffsets;
};
SquareBlocks s_blocks;

bool isUtmZone(int zone)
{
    return zone >= UTMUPS::MINUTMZONE && zone <= UTMUPS::MAXUTMZONE;
}

// Compact GeographicLib reference -> our text form. A UTM reference starts
// with zone and band ("32U"), a polar (UPS) one with its band alone ("Z").
QString formatMgrs(const std::string& compact, int prec, bool bWithBlanks)
{
    const qsizetype size = qsizetype(compact.size());
    if (!bWithBlanks)
        return QString::fromLatin1(compact.data(), size);
    // Written into one text: zone and band, the square letters, each axis's
    // digits, a blank between them (parts beyond the reference stay empty).
    const auto part = [&compact, size](qsizetype from, qsizetype length) {
        from = std::min(from, size);
        return QLatin1StringView(compact.data() + from, std::min(length, size - from));
    };
    const qsizetype zoneBand = size > 0 && QChar(QLatin1Char(compact[0])).isLetter() ? 1 : 3;
    QString out;
    out.reserve(size + 3);
    out.append(part(0, zoneBand)).append(QLatin1Char(' ')).append(part(zoneBand, 2));
    if (prec > 0) {
        out.append(QLatin1Char(' ')).append(part(zoneBand + 2, prec)).append(QLatin1Char(' '));
        out.append(part(zoneBand + 2 + prec, prec));
    }
    return out;
}

// MGRS of a position in the polar regions (UPS); empty elsewhere.
QString mgrsOfUps(double lonDeg, double latDeg, int prec, bool bWithBlanks)
{
    if (!std::isfinite(lonDeg) || !(std::fabs(latDeg) <= 90.0) || prec < 0 || prec > kMaxPrecision)
        return {};
    try {
        int zone = 0;
        bool northp = true;
        double x = 0, y = 0;
        UTMUPS::Forward(latDeg, lonDeg, zone, northp, x, y);
        if (zone != UTMUPS::UPS)
            return {};
        std::string compact;
        MGRS::Forward(zone, northp, x, y, latDeg, prec, compact);
        return formatMgrs(compact, prec, bWithBlanks);
    } catch (const std::exception& e) {
        qCDebug(lcCoordTrans, "MGRS of polar %.9f %.9f: %s", latDeg, lonDeg, e.what());
        return {};
    }
}

// MGRS of a UTM position; lat (degrees) when known, NaN to let GeographicLib derive it.
QString mgrsOfUtm(int zone, bool northp, double x, double y, double latDeg, int prec, bool bWithBlanks)
{
    if (!isUtmZone(zone) || !std::isfinite(x) || !std::isfinite(y) || prec < 0 || prec > kMaxPrecision)
        return {};
    try {
        std::string compact;
        if (std::isnan(latDeg))
            MGRS::Forward(zone, northp, x, y, prec, compact);
        else
            MGRS::Forward(zone, northp, x, y, latDeg, prec, compact);
        return formatMgrs(compact, prec, bWithBlanks);
    } catch (const std::exception& e) {
        qCDebug(lcCoordTrans, "MGRS of UTM zone %d %c %.3f %.3f: %s", zone, northp ? 'N' : 'S', x, y, e.what());
        return {};
    }
}

// Standard-zone UTM record of a position in degrees; invalid outside the UTM domain.
UtmCoordinate utmFromDegrees(double lonDeg, double latDeg, int setZone)
{
    if (!std::isfinite(lonDeg) || !(std::fabs(latDeg) <= 90.0))
        return {};
    try {
        int zone = 0;
        bool northp = true;
        double x = 0, y = 0;
        UTMUPS::Forward(latDeg, lonDeg, zone, northp, x, y, setZone < 0 ? int(UTMUPS::STANDARD) : setZone);
        if (!isUtmZone(zone))
            return {};
        return UtmCoordinate(zone, x, y, northp);
    } catch (const std::exception& e) {
        qCDebug(lcCoordTrans, "UTM of %.9f %.9f (zone %d): %s", latDeg, lonDeg, setZone, e.what());
        return {};
    }
}

// A record of a point near rec, in its own standard zone, that lies in the
// square name and converts back into it; rec itself when there is none.
UtmCoordinate pointInSquare(const UtmCoordinate& rec, const QString& name)
{
    static constexpr double kSteps[] = {1.0, 10.0, 100.0, 1000.0};
    static constexpr int kSigns[][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (const double d : kSteps) {
        for (const auto& sign : kSigns) {
            const QPointF geo =
                UtmCoordinate(rec.zone, rec.x + sign[0] * d, rec.y + sign[1] * d, rec.northp).geographic();
            const UtmCoordinate own = UtmCoordinate::fromGeographic(geo);
            if (geo.isNull() || own.mgrs(0, true) != name)
                continue;
            const QPointF back = own.geographic();
            if (mgrsFromGeographic(back.x(), back.y(), 0, true) == name)
                return own;
        }
    }
    return rec;
}

// The distinct squares covering a (2r+1) x (2r+1) block of 100 km squares
// around the home square, one record per name: a point of that square in its
// own standard zone. A square of the block that reaches over a zone border is
// sampled at several points, so that both its part in the home zone and the
// real squares on the other side of the border are named.
QList<UtmCoordinate> squareBlock(int r)
{
    QList<UtmCoordinate> result;
    const UtmCoordinate home = UtmCoordinate::fromGeographic(s_home);
    if (!home.isValid())
        return result;
    const double e0 = std::floor(home.x / kSquareSize) * kSquareSize;
    const double n0 = std::floor(home.y / kSquareSize) * kSquareSize;
    QSet<QString> seen;
    const auto addPoint = [&](double x, double y) {
        const QPointF geo = UtmCoordinate(home.zone, x, y, home.northp).geographic();
        if (geo.isNull())
            return false;
        const UtmCoordinate own = UtmCoordinate::fromGeographic(geo);
        const QString name = own.mgrs(0, true);
        if (name.isEmpty())
            return false;
        if (!seen.contains(name)) {
            seen.insert(name);
            result.append(own);
        }
        return own.zone == home.zone;
    };
    static constexpr double kSamples[] = {0.05, 0.5, 0.95};
    for (int dn = -r; dn <= r; ++dn) {
        for (int de = -r; de <= r; ++de) {
            const double se = e0 + de * kSquareSize;
            const double sn = n0 + dn * kSquareSize;
            if (addPoint(se + kSquareSize / 2, sn + kSquareSize / 2))
                continue; // the centre lies in the home zone: one name does
            for (double fe : kSamples)
                for (double fn : kSamples)
                    addPoint(se + fe * kSquareSize, sn + fn * kSquareSize);
        }
    }
    // The home square itself may be a sliver that no sample hits: where a
    // band border with a zone exception (Norway at 64 N, Svalbard at 72 N)
    // cuts the home cell, the part on the home's side can be thinner than the
    // samples' spacing. It is always listed, under the name preferedMgrsSquare
    // gives it, with a point a little inside it (the home itself may lie on
    // the border, where a round trip can fall to the other side).
    const QString homeName = home.mgrs(0, true);
    if (!homeName.isEmpty() && !seen.contains(homeName))
        result.append(pointInSquare(home, homeName));
    return result;
}

} // namespace

UtmCoordinate::UtmCoordinate(int zone_, double x_, double y_, bool northp_)
    : zone(zone_)
    , northp(northp_)
    , x(x_)
    , y(y_)
{
}

bool UtmCoordinate::isValid() const
{
    return isUtmZone(zone) && std::isfinite(x) && std::isfinite(y);
}

QString UtmCoordinate::mgrs(int prec, bool bWithBlanks) const
{
    return mgrsOfUtm(zone, northp, x, y, std::nan(""), prec, bWithBlanks);
}

QPointF UtmCoordinate::toPoint() const
{
    return QPointF(x, y);
}

QPointF UtmCoordinate::geographic(double dx, double dy) const
{
    if (!isValid() || !std::isfinite(dx) || !std::isfinite(dy))
        return {};
    try {
        double lat = 0, lon = 0;
        UTMUPS::Reverse(zone, northp, x + dx, y + dy, lat, lon);
        return QPointF(lon * deg2rad(), lat * deg2rad());
    } catch (const std::exception& e) {
        qCDebug(lcCoordTrans, "position of UTM zone %d %c %.3f %.3f: %s", zone, northp ? 'N' : 'S', x + dx, y + dy,
                e.what());
        return {};
    }
}

QPointF UtmCoordinate::geographic(const QPointF& offset) const
{
    return geographic(offset.x(), offset.y());
}

UtmCoordinate UtmCoordinate::relativeTo(const UtmCoordinate& other) const
{
    if (!isValid() || !other.isValid())
        return {};
    try {
        int zone_ = 0;
        double x_ = 0, y_ = 0;
        UTMUPS::Transfer(zone, northp, x, y, other.zone, other.northp, x_, y_, zone_);
        return UtmCoordinate(zone_, x_, y_, other.northp);
    } catch (const std::exception& e) {
        qCDebug(lcCoordTrans, "UTM zone %d %.3f %.3f in zone %d: %s", zone, x, y, other.zone, e.what());
        return {};
    }
}

UtmCoordinate UtmCoordinate::fromGeographic(double lon, double lat, int zone)
{
    return utmFromDegrees(lon * rad2deg(), lat * rad2deg(), zone);
}

UtmCoordinate UtmCoordinate::fromGeographic(const QPointF& geoCoord, int zone)
{
    return fromGeographic(geoCoord.x(), geoCoord.y(), zone);
}

UtmCoordinate UtmCoordinate::fromMgrs(const QString& mgrs)
{
    const QPointF geo = geographicFromMgrs(mgrs);
    if (geo.isNull())
        return {};
    return fromGeographic(geo);
}

QString mgrsFromGeographic(double lon, double lat, int prec, bool bWithBlanks)
{
    const double latDeg = lat * rad2deg();
    const UtmCoordinate utm = utmFromDegrees(lon * rad2deg(), latDeg, -1);
    if (!utm.isValid())
        return mgrsOfUps(lon * rad2deg(), latDeg, prec, bWithBlanks);
    return mgrsOfUtm(utm.zone, utm.northp, utm.x, utm.y, latDeg, prec, bWithBlanks);
}

QPointF geographicFromMgrs(const QString& mgrs)
{
    std::string compact;
    compact.reserve(size_t(mgrs.size()));
    for (const QChar c : mgrs) {
        if (c == QLatin1Char(' '))
            continue;
        // GeographicLib reads bytes; anything beyond ASCII cannot be part of a reference.
        if (c.unicode() == 0 || c.unicode() > 0x7f)
            return {};
        compact.push_back(char(c.unicode()));
    }
    if (compact.empty())
        return {};
    try {
        int zone = 0, prec = 0;
        bool northp = true;
        double x = 0, y = 0;
        MGRS::Reverse(compact, zone, northp, x, y, prec, true);
        if (!isUtmZone(zone) && zone != UTMUPS::UPS)
            return {};
        double lat = 0, lon = 0;
        UTMUPS::Reverse(zone, northp, x, y, lat, lon);
        if (!std::isfinite(lat) || !std::isfinite(lon))
            return {};
        return QPointF(lon * deg2rad(), lat * deg2rad());
    } catch (const std::exception& e) {
        qCDebug(lcCoordTrans, "position of MGRS \"%s\": %s", compact.c_str(), e.what());
        return {};
    }
}

QPointF homePosition()
{
    return s_home;
}

bool setHomePosition(const QPointF& geoCoord)
{
    if (!UtmCoordinate::fromGeographic(geoCoord).isValid())
        return false;
    s_home = geoCoord;
    s_blocks = SquareBlocks();
    return true;
}

void resetHomePosition()
{
    s_home = builtInHome();
    s_blocks = SquareBlocks();
}

QList<UtmCoordinate> defaultMgrsSquares()
{
    if (!s_blocks.bDefaultsKnown) {
        s_blocks.defaults = squareBlock(1);
        s_blocks.bDefaultsKnown = true;
    }
    return s_blocks.defaults;
}

QList<UtmCoordinate> defaultMgrsSquareWithOffsets()
{
    if (!s_blocks.bWithOffsetsKnown) {
        s_blocks.withOffsets = squareBlock(2);
        s_blocks.bWithOffsetsKnown = true;
    }
    return s_blocks.withOffsets;
}

UtmCoordinate preferedMgrsSquare()
{
    return UtmCoordinate::fromGeographic(s_home);
}

bool utmupsFromGeographic(double lon, double lat, int* zone, bool* northp, double* x, double* y)
{
    const double lonDeg = lon * rad2deg();
    const double latDeg = lat * rad2deg();
    if (!std::isfinite(lonDeg) || !(std::fabs(latDeg) <= 90.0))
        return false;
    try {
        int z = 0;
        bool n = true;
        double e = 0, no = 0;
        UTMUPS::Forward(latDeg, lonDeg, z, n, e, no);
        *zone = z;
        *northp = n;
        *x = e;
        *y = no;
        return true;
    } catch (const std::exception& e) {
        qCDebug(lcCoordTrans, "UTM/UPS of %.9f %.9f: %s", latDeg, lonDeg, e.what());
        return false;
    }
}

QPointF geographicFromUtmups(int zone, bool northp, double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return {};
    try {
        double lat = 0, lon = 0;
        UTMUPS::Reverse(zone, northp, x, y, lat, lon);
        return QPointF(lon * deg2rad(), lat * deg2rad());
    } catch (const std::exception& e) {
        qCDebug(lcCoordTrans, "position of UTM/UPS zone %d %c %.3f %.3f: %s", zone, northp ? 'N' : 'S', x, y,
                e.what());
        return {};
    }
}

} // namespace ZalCoordTrans

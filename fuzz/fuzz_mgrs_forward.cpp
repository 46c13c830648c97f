// SPDX-License-Identifier: MIT
// mgrsFromGeographic and the UTM record on arbitrary doubles and precisions,
// and the round trip of every reference produced.
//
// Input, either
//   text:   "lon lat prec [blanks [zone dx dy]]", numbers as strtod/strtoll read
//           them (so "nan", "-inf", "1e308", "0x1p-1074" work); lon and lat in
//           radians, or in degrees with a trailing 'd';
//   binary: 0xff, then lon, lat (8 bytes each), prec, zone (4 bytes each),
//           blanks (1 byte), dx, dy (8 bytes each), missing bytes zero.
//
// Checked: no crash and no escaping exception; a reference comes exactly for
// finite positions with |lat| <= 90 and precisions 0..11 (UTM from 80 S up to
// 84 N, UPS without a zone beyond); it has the
// layout asked for, the band letter of the latitude, and converts back to a
// finite position in range within the cell it names; the compact and blank
// forms convert to the same position; UTM records of a position are valid
// exactly in the same domain and convert back to a position in range.

#include "fuzz_support.h"

#include "zal_coord_trans.h"

#include <QRegularExpression>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using namespace ZalCoordTrans;

namespace {

struct Case
{
    double lon = 0, lat = 0;
    long long prec = 0;
    bool blanks = false;
    long long zone = -1;
    double dx = 0, dy = 0;
};

template <typename T>
T take(const uint8_t*& p, const uint8_t* end)
{
    unsigned char buf[sizeof(T)] = {};
    const size_t n = std::min(sizeof(T), size_t(end - p));
    std::memcpy(buf, p, n);
    p += n;
    T value;
    std::memcpy(&value, buf, sizeof(T));
    return value;
}

Case parseBinary(const uint8_t* data, size_t size)
{
    const uint8_t* p = data + 1;
    const uint8_t* end = data + size;
    Case c;
    c.lon = take<double>(p, end);
    c.lat = take<double>(p, end);
    c.prec = take<int32_t>(p, end);
    c.zone = take<int32_t>(p, end);
    c.blanks = take<uint8_t>(p, end) & 1;
    c.dx = take<double>(p, end);
    c.dy = take<double>(p, end);
    return c;
}

double parseAngle(const std::string& token)
{
    if (token.empty())
        return 0.0;
    char* end = nullptr;
    double v = std::strtod(token.c_str(), &end);
    if (end && *end == 'd')
        v *= deg2rad();
    return v;
}

long long parseInt(const std::string& token, long long fallback)
{
    if (token.empty())
        return fallback;
    return std::strtoll(token.c_str(), nullptr, 0);
}

Case parseText(const uint8_t* data, size_t size)
{
    std::vector<std::string> tokens;
    std::string cur;
    for (size_t i = 0; i < size; ++i) {
        const char ch = char(data[i]);
        if (ch == ' ' || ch == '\n' || ch == '\t' || ch == '\0') {
            if (!cur.empty())
                tokens.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    if (!cur.empty())
        tokens.push_back(cur);
    tokens.resize(7);
    Case c;
    c.lon = parseAngle(tokens[0]);
    c.lat = parseAngle(tokens[1]);
    c.prec = parseInt(tokens[2], 5);
    c.blanks = !tokens[3].empty() && tokens[3] != "0";
    c.zone = parseInt(tokens[4], -1);
    c.dx = parseAngle(tokens[5]);
    c.dy = parseAngle(tokens[6]);
    return c;
}

int clampInt(long long v)
{
    return int(
        std::max<long long>(std::numeric_limits<int>::min(), std::min<long long>(std::numeric_limits<int>::max(), v)));
}

// Great-circle distance on a sphere of the Earth's mean radius (metres);
// within a few tenths of a percent of the geodesic distance.
double distanceMetres(double lonDeg1, double latDeg1, double lonDeg2, double latDeg2)
{
    const double r = 6371008.8;
    const double f1 = latDeg1 * deg2rad(), f2 = latDeg2 * deg2rad();
    // Each longitude reduced first: a huge one would swallow the other.
    const double dl =
        std::remainder(std::remainder(lonDeg2, 360.0) - std::remainder(lonDeg1, 360.0), 360.0) * deg2rad();
    const double sf = std::sin((f2 - f1) / 2), sl = std::sin(dl / 2);
    const double h = sf * sf + std::cos(f1) * std::cos(f2) * sl * sl;
    return 2 * r * std::asin(std::min(1.0, std::sqrt(h)));
}

QString describeCase(const Case& c)
{
    return QStringLiteral("lon %1 lat %2 prec %3 blanks %4")
        .arg(c.lon, 0, 'g', 17)
        .arg(c.lat, 0, 'g', 17)
        .arg(c.prec)
        .arg(c.blanks);
}

void check(const Case& c)
{
    const int prec = clampInt(c.prec);
    const double lonDeg = c.lon * rad2deg();
    const double latDeg = c.lat * rad2deg();
    const bool inDomain = std::isfinite(lonDeg) && latDeg >= -80.0 && latDeg < 84.0;
    const bool polar = std::isfinite(lonDeg) && std::fabs(latDeg) <= 90.0 && !inDomain;
    const bool expectRef = (inDomain || polar) && prec >= 0 && prec <= 11;

    const QString ref = mgrsFromGeographic(c.lon, c.lat, prec, c.blanks);
    const QString other = mgrsFromGeographic(c.lon, c.lat, prec, !c.blanks);
    FUZZ_CHECK(ref.isEmpty() == !expectRef, describeCase(c) + QStringLiteral(" -> ") + fuzz::quoted(ref));
    FUZZ_CHECK(other.isEmpty() == ref.isEmpty(), describeCase(c));

    if (!ref.isEmpty()) {
        const QString compact = c.blanks ? other : ref;
        const QString spaced = c.blanks ? ref : other;
        const QString digits = QStringLiteral("[0-9]{%1}").arg(prec);
        static const QString utmHead = QStringLiteral("([0-9]{2})([C-HJ-NP-X])");
        static const QString upsHead = QStringLiteral("()([ABYZ])");
        const QString& head = polar ? upsHead : utmHead;
        // UTM rows run A to V, UPS rows A to Z.
        const QString square =
            polar ? QStringLiteral("[A-HJ-NP-Z][A-HJ-NP-Z]") : QStringLiteral("[A-HJ-NP-Z][A-HJ-NP-V]");
        const QRegularExpression compactShape(QLatin1Char('^') + head + square + digits + digits + QLatin1Char('$'));
        const QRegularExpression spacedShape(
            QLatin1Char('^') + head + QLatin1Char(' ') + square
            + (prec > 0 ? QLatin1Char(' ') + digits + QLatin1Char(' ') + digits : QString()) + QLatin1Char('$'));
        const QRegularExpressionMatch m = compactShape.match(compact);
        FUZZ_CHECK(m.hasMatch(), describeCase(c) + QStringLiteral(" -> ") + fuzz::quoted(compact));
        FUZZ_CHECK(spacedShape.match(spaced).hasMatch(),
                   describeCase(c) + QStringLiteral(" -> ") + fuzz::quoted(spaced));
        if (polar) {
            // A and B south, Y and Z north: the western and eastern halves.
            const QString band = m.captured(2);
            const bool south = latDeg < 0.0;
            FUZZ_CHECK(south ? (band == QLatin1String("A") || band == QLatin1String("B"))
                             : (band == QLatin1String("Y") || band == QLatin1String("Z")),
                       describeCase(c) + QStringLiteral(" -> ") + compact);
        } else {
            const int zone = m.captured(1).toInt();
            FUZZ_CHECK(zone >= 1 && zone <= 60, fuzz::quoted(compact));
            static const char bands[] = "CDEFGHJKLMNPQRSTUVWX";
            // GeographicLib puts -0 (the equator approached from the south) in band M.
            const int band =
                latDeg == 0.0 && std::signbit(latDeg) ? 9 : std::min(19, int(std::floor(latDeg / 8.0)) + 10);
            FUZZ_CHECK(m.captured(2) == QLatin1Char(bands[band]), describeCase(c) + QStringLiteral(" -> ") + compact);
        }

        const QPointF back = geographicFromMgrs(compact);
        FUZZ_CHECK(!back.isNull() && fuzz::inRange(back),
                   describeCase(c) + QStringLiteral(" -> ") + compact + QStringLiteral(" -> ") + fuzz::describe(back));
        const QPointF backSpaced = geographicFromMgrs(spaced);
        FUZZ_CHECK(backSpaced.x() == back.x() && backSpaced.y() == back.y(), fuzz::quoted(spaced));
        // The input lies in the cell, the result is its centre: at most half a
        // diagonal apart in grid metres (scale >= 0.9996 in UTM, 0.994 in
        // UPS), plus the error of the spherical distance.
        const double cell = std::pow(10.0, 5 - prec);
        const double bound = cell * std::sqrt(0.5) / (polar ? 0.994 : 0.9996) * 1.01 + 1e-6;
        const double d = distanceMetres(lonDeg, latDeg, back.x() * rad2deg(), back.y() * rad2deg());
        FUZZ_CHECK(d <= bound,
                   describeCase(c) + QStringLiteral(" -> ") + compact
                       + QStringLiteral(" -> %1 m away, bound %2 m").arg(d).arg(bound));
    }

    // UTM records of the same position.
    const UtmCoordinate rec = UtmCoordinate::fromGeographic(c.lon, c.lat);
    FUZZ_CHECK(rec.isValid() == inDomain, describeCase(c));
    if (rec.isValid()) {
        const QPointF g = rec.geographic();
        FUZZ_CHECK(fuzz::inRange(g), describeCase(c) + QStringLiteral(" record -> ") + fuzz::describe(g));
        FUZZ_CHECK(distanceMetres(lonDeg, latDeg, g.x() * rad2deg(), g.y() * rad2deg()) < 1e-3, describeCase(c));
        // The record's own reference names the same square and digits (its
        // band letter is derived from the northing, so it may differ on a
        // band border).
        const QString recRef = rec.mgrs(prec, false);
        const QString compact = mgrsFromGeographic(c.lon, c.lat, prec, false);
        FUZZ_CHECK(recRef.isEmpty() == compact.isEmpty(), describeCase(c) + QStringLiteral(" record -> ") + recRef);
        FUZZ_CHECK(recRef.left(2) == compact.left(2) && recRef.mid(3) == compact.mid(3),
                   describeCase(c) + QStringLiteral(": ") + recRef + QStringLiteral(" vs ") + compact);
        const QPointF moved = rec.geographic(c.dx, c.dy);
        FUZZ_CHECK(moved.isNull() || fuzz::inRange(moved), describeCase(c) + fuzz::describe(moved));
    }
    const UtmCoordinate forced = UtmCoordinate::fromGeographic(c.lon, c.lat, clampInt(c.zone));
    if (forced.isValid()) {
        FUZZ_CHECK(forced.zone >= 1 && forced.zone <= 60, describeCase(c));
        const QPointF g = forced.geographic(c.dx, c.dy);
        FUZZ_CHECK(g.isNull() || fuzz::inRange(g), describeCase(c) + QStringLiteral(" forced -> ") + fuzz::describe(g));
        const QString forcedRef = forced.mgrs(prec, c.blanks);
        if (!forcedRef.isEmpty()) {
            const QPointF back = geographicFromMgrs(forcedRef);
            FUZZ_CHECK(back.isNull() || fuzz::inRange(back), fuzz::quoted(forcedRef));
        }
        const UtmCoordinate moved = rec.isValid() ? forced.relativeTo(rec) : UtmCoordinate();
        if (moved.isValid()) {
            const QPointF mg = moved.geographic();
            FUZZ_CHECK(mg.isNull() || fuzz::inRange(mg), describeCase(c) + fuzz::describe(mg));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 0 && data[0] == 0xff)
        check(parseBinary(data, size));
    else
        check(parseText(data, size));
    return 0;
}

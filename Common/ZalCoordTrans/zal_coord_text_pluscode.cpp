// SPDX-License-Identifier: MIT
// The text reader of one notation: plus codes (Open Location Code).

#include "zal_coord_text_p.h"

#include "zal_coord_trans.h"

#include <GeographicLib/DMS.hpp>
#include <GeographicLib/MGRS.hpp>
#include <GeographicLib/UTMUPS.hpp>

#include <QCoreApplication>
#include <QList>
#include <QUrl>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

using GeographicLib::DMS;
using GeographicLib::MGRS;
using GeographicLib::UTMUPS;


namespace ZalCoordTrans::TextReading {

// --- plus codes (Open Location Code) -----------------------------------------

const char kOlcAlphabet[] = "23456789CFGHJMPQRVWX";
// Latitude and longitude in whole units of the finest cell of a 15-digit
// code: 1/25 000 000 and 1/8 192 000 of a degree.
constexpr std::int64_t kOlcLatUnits = 25000000;
constexpr std::int64_t kOlcLonUnits = 8192000;

int olcValue(QChar c)
{
    const char16_t u = upper(c).unicode();
    for (int k = 0; k < 20; ++k)
        if (kOlcAlphabet[k] == u)
            return k;
    return -1;
}

// The plus code of a position with digits digits (2, 4, 6, 8 or 10 to 15), as
// the published algorithm writes it: "8FVC9G8F+6X", padded "8FVC0000+".
QString olcEncode(double latDeg, double lonDeg, int digits)
{
    latDeg = std::clamp(latDeg, -90.0, 90.0);
    lonDeg = std::fmod(lonDeg + 180.0, 360.0);
    if (lonDeg < 0)
        lonDeg += 360.0;
    std::int64_t latVal = std::int64_t(std::floor(std::round((latDeg + 90.0) * kOlcLatUnits * 1e6) / 1e6));
    std::int64_t lonVal = std::int64_t(std::floor(std::round(lonDeg * kOlcLonUnits * 1e6) / 1e6));
    // The north pole belongs to the cell below it; the longitude wraps.
    latVal = std::min(latVal, 180 * kOlcLatUnits - 1);
    lonVal = lonVal % (360 * kOlcLonUnits);
    char code[kOlcMaxDigits];
    for (int k = kOlcMaxDigits - 1; k >= kOlcPairDigits; --k) {
        code[k] = kOlcAlphabet[(latVal % 5) * 4 + lonVal % 4];
        latVal /= 5;
        lonVal /= 4;
    }
    for (int k = kOlcPairDigits - 2; k >= 0; k -= 2) {
        code[k] = kOlcAlphabet[latVal % 20];
        code[k + 1] = kOlcAlphabet[lonVal % 20];
        latVal /= 20;
        lonVal /= 20;
    }
    QString s;
    for (int k = 0; k < 8; ++k)
        s += k < digits ? QLatin1Char(code[k]) : QLatin1Char('0');
    s += QLatin1Char('+');
    for (int k = 8; k < digits; ++k)
        s += QLatin1Char(code[k]);
    return s;
}

// The centre of the area of a full code's significant digits (no '+', no
// padding), in degrees.
void olcCentre(QStringView digits, double& latDeg, double& lonDeg)
{
    std::int64_t lat = 0, lon = 0;
    std::int64_t latPlace = 20 * kOlcLatUnits, lonPlace = 20 * kOlcLonUnits;
    const qsizetype n = digits.size();
    for (qsizetype k = 0; k < std::min<qsizetype>(n, kOlcPairDigits); k += 2) {
        lat += olcValue(digits[k]) * latPlace;
        lon += olcValue(digits[k + 1]) * lonPlace;
        if (k + 2 < std::min<qsizetype>(n, kOlcPairDigits)) {
            latPlace /= 20;
            lonPlace /= 20;
        }
    }
    for (qsizetype k = kOlcPairDigits; k < n; ++k) {
        latPlace /= 5;
        lonPlace /= 4;
        const int v = olcValue(digits[k]);
        lat += (v / 4) * latPlace;
        lon += (v % 4) * lonPlace;
    }
    latDeg = std::min((double(lat) + 0.5 * double(latPlace)) / double(kOlcLatUnits) - 90.0, 90.0);
    lonDeg = (double(lon) + 0.5 * double(lonPlace)) / double(kOlcLonUnits) - 180.0;
}

// A full plus code ("8FVC9G8F+6X", "8FVC0000+") or a short one ("9G8F+6X"),
// recovered as the published algorithm does: the nearest place to the
// reference with these last digits. Returns false for text that has no plus
// code shape at all.
// Where the '+' of text with a plus code's characters is, or -1. Short codes
// have at least four digits before it ("9G8F+6X"): "34+31" is no code.
qsizetype plusCodeSeparator(QStringView t)
{
    const qsizetype plus = t.indexOf(QLatin1Char('+'));
    if (plus < 4 || t.size() > kOlcMaxDigits + 1)
        return -1;
    for (qsizetype k = 0; k < t.size(); ++k)
        if (k != plus && olcValue(t[k]) < 0 && t[k] != QLatin1Char('0'))
            return -1;
    return plus;
}

bool readPlusCode(QStringView t, const QPointF& reference, Reading& out)
{
    const qsizetype plus = plusCodeSeparator(t);
    if (plus < 0)
        return false;
    out = refused(kPlusCode);
    // One '+' after an even number of digits, at most eight before it; '0'
    // pads a full code before the '+' only, in pairs, with nothing after it.
    if (plus > 8 || plus % 2 != 0 || t.indexOf(QLatin1Char('+'), plus + 1) >= 0 || t.size() - plus == 2)
        return true;
    const qsizetype pad = t.indexOf(QLatin1Char('0'));
    QString digits;
    for (qsizetype k = 0; k < t.size(); ++k) {
        if (k == plus)
            continue;
        if (pad >= 0 && k >= pad) {
            if (k < plus && t[k] != QLatin1Char('0'))
                return true;
            continue;
        }
        digits += upper(t[k]);
    }
    if (pad >= 0 && (plus != 8 || pad % 2 != 0 || pad == 0 || t.size() > plus + 1))
        return true;
    if (plus == 8) {
        // Full code: the first digits stay within 180° and 360°.
        if (olcValue(digits[0]) > 8 || olcValue(digits[1]) > 17)
            return true;
        double lat = 0, lon = 0;
        olcCentre(digits, lat, lon);
        out = inDegrees(lat, lon);
        return true;
    }
    // Short code: the reference gives the leading digits; the place then moves
    // by one cell of them where that brings it nearer to the reference.
    const QPointF ref = reference.isNull() ? homePosition() : reference;
    const double refLatDeg = ref.y() * rad2deg();
    const double refLonDeg = ref.x() * rad2deg();
    const QString prefix = olcEncode(refLatDeg, refLonDeg, kOlcPairDigits).left(8 - plus);
    double lat = 0, lon = 0;
    olcCentre(prefix + digits, lat, lon);
    const double resolution = std::pow(20.0, 2 - (8 - plus) / 2);
    const double half = resolution / 2.0;
    if (refLatDeg + half < lat && lat - resolution >= -90.0)
        lat -= resolution;
    else if (refLatDeg - half > lat && lat + resolution <= 90.0)
        lat += resolution;
    if (refLonDeg + half < lon)
        lon -= resolution;
    else if (refLonDeg - half > lon)
        lon += resolution;
    if (lon < -180.0)
        lon += 360.0;
    else if (lon >= 180.0)
        lon -= 360.0;
    out = inDegrees(lat, lon);
    return true;
}

} // namespace ZalCoordTrans::TextReading

// SPDX-License-Identifier: MIT
// Positions as text: one whole position in any common notation read into a
// geographic position, and a position written in MGRS, decimal degrees,
// degrees, minutes and seconds or as a plus code (Open Location Code).
//
// The reading is a small normaliser in front of GeographicLib: it finds out
// which notation the text is in and where latitude and longitude are, refuses
// what could be read in more than one way, and hands a plain text to
// MGRS::Reverse, UTMUPS::Reverse or DMS::DecodeLatLon. It never depends on the
// default locale; the comma is read as a decimal comma only where the text
// leaves no doubt. Links and plus codes have their own small readers, and a
// text that is none of these as a whole is searched for one position inside.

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

namespace ZalCoordTrans {

namespace {

// Longer texts are no position in any notation read here.
constexpr qsizetype kMaxTextLength = 512;
constexpr int kMaxMgrsDigits = 11;
constexpr int kMaxDecimals = 12;

// Reasons, translated in the context "ZalCoordTrans" when they are handed out.
const char* const kEmpty = QT_TRANSLATE_NOOP("ZalCoordTrans", "The text is empty.");
const char* const kUnknown = QT_TRANSLATE_NOOP("ZalCoordTrans", "The text is no position in any notation known here.");
const char* const kSingle = QT_TRANSLATE_NOOP(
    "ZalCoordTrans", "A single number or coordinate is no position: latitude and longitude are both needed.");
const char* const kSplit =
    QT_TRANSLATE_NOOP("ZalCoordTrans", "It is not clear where the latitude ends and the longitude begins.");
const char* const kSameAxis = QT_TRANSLATE_NOOP("ZalCoordTrans", "The text gives two latitudes or two longitudes.");
const char* const kLatRange = QT_TRANSLATE_NOOP("ZalCoordTrans", "The latitude lies beyond 90°.");
const char* const kLonRange = QT_TRANSLATE_NOOP("ZalCoordTrans", "The longitude lies beyond 180°.");
const char* const kMinSec = QT_TRANSLATE_NOOP("ZalCoordTrans", "Minutes and seconds must be less than 60.");
const char* const kSignAndLetter =
    QT_TRANSLATE_NOOP("ZalCoordTrans", "A number has both a sign and a hemisphere letter.");
const char* const kComma =
    QT_TRANSLATE_NOOP("ZalCoordTrans", "The comma could be a decimal comma or separate two numbers.");
const char* const kMgrsDigits = QT_TRANSLATE_NOOP(
    "ZalCoordTrans", "The easting and the northing of the MGRS reference have different numbers of digits.");
const char* const kMgrsSquare = QT_TRANSLATE_NOOP(
    "ZalCoordTrans", "The MGRS reference names a grid square, not a position: its digits are missing.");
const char* const kMgrsInvalid = QT_TRANSLATE_NOOP("ZalCoordTrans", "The MGRS reference names no place.");
const char* const kUtmInvalid =
    QT_TRANSLATE_NOOP("ZalCoordTrans", "The UTM easting or northing lies outside its zone or latitude band.");
const char* const kUtmAmbiguous = QT_TRANSLATE_NOOP(
    "ZalCoordTrans",
    "S can be the latitude band S or the southern hemisphere, and the northing fits both: the two places lie "
    "about 10 000 km apart. Write \"north\" or \"south\" instead.");
const char* const kLink = QT_TRANSLATE_NOOP("ZalCoordTrans", "The link names no position.");
const char* const kNullPoint =
    QT_TRANSLATE_NOOP("ZalCoordTrans", "0° latitude, 0° longitude cannot be told apart from no position.");
const char* const kLetterBetween = QT_TRANSLATE_NOOP(
    "ZalCoordTrans",
    "The hemisphere letter stands between two numbers and could belong to either: write it directly before or "
    "after its number.");
const char* const kExponent =
    QT_TRANSLATE_NOOP("ZalCoordTrans", "The E after a number could be east or the exponent of a number such as 5E-5.");
const char* const kHyphen = QT_TRANSLATE_NOOP(
    "ZalCoordTrans",
    "The hyphen between two numbers could be a minus sign or a dash: put a blank or comma between them.");
const char* const kLetterO = QT_TRANSLATE_NOOP(
    "ZalCoordTrans",
    "The letter O can mean east (German \"Ost\") or west (Spanish and Portuguese \"oeste\"): write E or W.");
const char* const kLabelLetter = QT_TRANSLATE_NOOP(
    "ZalCoordTrans", "A label says latitude or longitude, and the hemisphere letter of its number says the other.");
const char* const kPacked = QT_TRANSLATE_NOOP(
    "ZalCoordTrans",
    "The number of digits does not tell where the degrees, minutes and seconds of the packed coordinate begin.");
const char* const kDotted = QT_TRANSLATE_NOOP(
    "ZalCoordTrans", "Degrees, minutes and seconds separated by full stops need a hemisphere letter.");
const char* const kUtmBandHemisphere =
    QT_TRANSLATE_NOOP("ZalCoordTrans", "The latitude band and the hemisphere of the UTM position disagree.");
const char* const kUtmRunTogether = QT_TRANSLATE_NOOP(
    "ZalCoordTrans",
    "The UTM easting and northing are written together, and their digits do not tell where the easting ends: put "
    "a blank between them.");
const char* const kPlusCode = QT_TRANSLATE_NOOP("ZalCoordTrans", "The plus code is not valid.");
const char* const kPlusCodePlace = QT_TRANSLATE_NOOP(
    "ZalCoordTrans",
    "A short plus code among other words belongs to the place named with it, which is not known here: use the "
    "full code.");
const char* const kTwoPositions =
    QT_TRANSLATE_NOOP("ZalCoordTrans", "The text holds two or more positions: copy only the one you want.");

// Outcome of one reading: degrees, or the untranslated reason.
struct Reading
{
    double latDeg = 0.0;
    double lonDeg = 0.0;
    const char* reason = nullptr;
};

Reading refused(const char* reason)
{
    Reading r;
    r.reason = reason;
    return r;
}

Reading inDegrees(double latDeg, double lonDeg)
{
    if (!std::isfinite(latDeg) || !std::isfinite(lonDeg))
        return refused(kUnknown);
    if (std::fabs(latDeg) > 90.0)
        return refused(kLatRange);
    if (std::fabs(lonDeg) > 180.0)
        return refused(kLonRange);
    Reading r;
    r.latDeg = latDeg;
    r.lonDeg = lonDeg;
    return r;
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

QChar upper(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? QChar(c.unicode() - 'a' + 'A') : c;
}

bool allDigits(QStringView s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (!isDigit(c))
            return false;
    return true;
}

bool allLetters(QStringView s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (!isLetter(c))
            return false;
    return true;
}

// A plain decimal number: optional sign, ASCII digits, at most one full stop
// with digits on both sides or before it. No exponent, no "inf" or "nan".
bool parseNumber(QStringView s, double& value)
{
    qsizetype i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        ++i;
    qsizetype digits = 0;
    bool dot = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            ++digits;
        } else if (s[i] == QLatin1Char('.') && !dot && digits > 0) {
            dot = true;
        } else {
            return false;
        }
    }
    if (digits == 0 || s.endsWith(QLatin1Char('.')))
        return false;
    bool ok = false;
    value = s.toDouble(&ok);
    return ok && std::isfinite(value);
}

bool startsWithNoCase(QStringView s, const char* prefix)
{
    return s.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

bool equalsNoCase(QStringView s, const char* word)
{
    return s.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// --- plus codes (Open Location Code) -----------------------------------------

const char kOlcAlphabet[] = "23456789CFGHJMPQRVWX";
// Latitude and longitude in whole units of the finest cell of a 15-digit
// code: 1/25 000 000 and 1/8 192 000 of a degree.
constexpr std::int64_t kOlcLatUnits = 25000000;
constexpr std::int64_t kOlcLonUnits = 8192000;
constexpr int kOlcPairDigits = 10;
constexpr int kOlcMaxDigits = 15;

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

// --- links -------------------------------------------------------------------

// "lat" and "lon" read as plain numbers, blanks around them ignored.
Reading readPair(QStringView lat, QStringView lon)
{
    double latDeg = 0, lonDeg = 0;
    if (!parseNumber(lat.trimmed(), latDeg) || !parseNumber(lon.trimmed(), lonDeg))
        return refused(kLink);
    return inDegrees(latDeg, lonDeg);
}

// "a<sep>b" as latitude and longitude, or longitude and latitude.
Reading readPairText(QStringView pair, QChar sep, bool bLonFirst)
{
    const qsizetype at = pair.indexOf(sep);
    if (at < 0)
        return refused(kLink);
    const QStringView a = pair.left(at);
    const QStringView b = pair.mid(at + 1);
    return bLonFirst ? readPair(b, a) : readPair(a, b);
}

// The value of key=value in a URL's query or fragment, up to '&', '#' or ';'.
QStringView urlValue(QStringView url, const char* key)
{
    const QLatin1String k(key);
    qsizetype at = 0;
    while ((at = url.indexOf(k, at, Qt::CaseInsensitive)) >= 0) {
        const QChar before = at > 0 ? url[at - 1] : QChar();
        at += k.size();
        if (before == QLatin1Char('?') || before == QLatin1Char('&') || before == QLatin1Char('#')
            || before == QLatin1Char(';')) {
            qsizetype end = at;
            while (end < url.size() && url[end] != QLatin1Char('&') && url[end] != QLatin1Char('#')
                   && url[end] != QLatin1Char(';'))
                ++end;
            return url.mid(at, end - at);
        }
    }
    return {};
}

// Whether host is domain or one of its subdomains ("www.openstreetmap.org").
bool hostIs(QStringView host, const char* domain)
{
    const QLatin1String d(domain);
    if (!host.endsWith(d, Qt::CaseInsensitive))
        return false;
    return host.size() == d.size() || host[host.size() - d.size() - 1] == QLatin1Char('.');
}

// Whether host belongs to a service under any top-level domain: "yandex."
// in "yandex.ru", "maps.yandex.com.tr".
bool hostHas(QStringView host, const char* name)
{
    const QLatin1String n(name);
    const qsizetype at = host.indexOf(n, 0, Qt::CaseInsensitive);
    return at >= 0 && (at == 0 || host[at - 1] == QLatin1Char('.'));
}

// The position of an OpenStreetMap short link's code ("0GAjIv8h--"): the
// bits of longitude and latitude interleaved, six to a character; each '-'
// only lowers the zoom.
Reading readOsmShortLink(QStringView code)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_~";
    std::uint64_t x = 0, y = 0;
    int bits = 0;
    for (const QChar c : code) {
        if (c == QLatin1Char('?') || c == QLatin1Char('#'))
            break;
        if (c == QLatin1Char('-'))
            continue;
        // '@' stands for '~' in older links.
        const char16_t u = c == QLatin1Char('@') ? char16_t('~') : c.unicode();
        int value = -1;
        for (int k = 0; k < 64; ++k)
            if (alphabet[k] == u)
                value = k;
        if (value < 0 || bits + 3 > 32)
            return refused(kLink);
        for (int k = 0; k < 3; ++k) {
            x = (x << 1) | ((value >> 5) & 1);
            value <<= 1;
            y = (y << 1) | ((value >> 5) & 1);
            value <<= 1;
        }
        bits += 3;
    }
    if (bits == 0)
        return refused(kLink);
    x <<= 32 - bits;
    y <<= 32 - bits;
    constexpr double kFull = 4294967296.0;
    return inDegrees(double(y) * 180.0 / kFull - 90.0, double(x) * 360.0 / kFull - 180.0);
}

// geo: URIs (RFC 5870, and Android's "geo:0,0?q=lat,lon").
Reading readGeoUri(QStringView body)
{
    QStringView query;
    const qsizetype q = body.indexOf(QLatin1Char('?'));
    if (q >= 0) {
        query = body.mid(q);
        body = body.left(q);
    }
    const qsizetype params = body.indexOf(QLatin1Char(';'));
    if (params >= 0)
        body = body.left(params);
    const QList<QStringView> parts = body.split(QLatin1Char(','));
    double altitude = 0;
    if (parts.size() < 2 || parts.size() > 3 || (parts.size() == 3 && !parseNumber(parts[2].trimmed(), altitude)))
        return refused(kLink);
    Reading r = readPair(parts[0], parts[1]);
    if (!r.reason && r.latDeg == 0.0 && r.lonDeg == 0.0 && !query.isEmpty()) {
        // The position is in the query, followed by an optional label: "q=50.1,8.6(Römer)".
        QStringView value = urlValue(query, "q=");
        const qsizetype label = value.indexOf(QLatin1Char('('));
        if (label >= 0)
            value = value.left(label);
        r = readPairText(value, QLatin1Char(','), false);
    }
    return r;
}

// geo: URIs and the addresses of common web maps, with or without scheme,
// percent-encoded or not. Returns false for text that is no link at all.
bool readLink(QStringView text, Reading& out)
{
    QString decoded;
    QStringView t = text;
    if (t.contains(QLatin1Char('%'))) {
        decoded = QUrl::fromPercentEncoding(t.toUtf8());
        t = decoded;
    }
    if (startsWithNoCase(t, "geo:")) {
        out = readGeoUri(t.mid(4));
        return true;
    }
    const qsizetype scheme = t.indexOf(QLatin1String("://"));
    const bool bScheme = startsWithNoCase(t, "http://") || startsWithNoCase(t, "https://");
    if (!bScheme && scheme >= 0)
        return false;
    const qsizetype from = bScheme ? scheme + 3 : 0;
    qsizetype hostEnd = from;
    while (hostEnd < t.size() && t[hostEnd] != QLatin1Char('/') && t[hostEnd] != QLatin1Char('?')
           && t[hostEnd] != QLatin1Char('#'))
        ++hostEnd;
    const QStringView host = t.mid(from, hostEnd - from);
    const QStringView rest = t.mid(hostEnd);
    const bool bOsm = hostIs(host, "openstreetmap.org") || hostIs(host, "osm.org");
    const bool bGoogle =
        hostHas(host, "google.") && (rest.startsWith(QLatin1String("/maps")) || hostHas(host, "maps.google."));
    const bool bApple = hostIs(host, "maps.apple.com");
    const bool bBing = hostIs(host, "bing.com") && rest.startsWith(QLatin1String("/maps"));
    const bool bYandex = hostHas(host, "yandex.") || hostIs(host, "ya.ru");
    const bool bTwoGis = hostHas(host, "2gis.");
    // Without a scheme only the addresses of the maps read here are links.
    if (!bScheme
        && ((!startsWithNoCase(t, "www.") && !(bOsm || bGoogle || bApple || bBing || bYandex || bTwoGis))
            || host.isEmpty() || !(isLetter(host[0]) || isDigit(host[0]))))
        return false;
    out = refused(kLink);
    for (const QChar c : t)
        if (c.isSpace())
            return true;
    if (bOsm) {
        if (rest.startsWith(QLatin1String("/go/"))) {
            out = readOsmShortLink(rest.mid(4));
            return true;
        }
        // The marker (mlat, mlon) is the position; the map centre only without one.
        for (const auto& keys : {std::pair("mlat=", "mlon="), std::pair("lat=", "lon=")}) {
            const QStringView lat = urlValue(rest, keys.first);
            const QStringView lon = urlValue(rest, keys.second);
            if (!lat.isEmpty() || !lon.isEmpty()) {
                out = readPair(lat, lon);
                return true;
            }
        }
        const QStringView map = urlValue(rest, "map=");
        const QList<QStringView> parts = map.split(QLatin1Char('/'));
        double zoom = 0;
        if (parts.size() == 3 && parseNumber(parts[0], zoom))
            out = readPair(parts[1], parts[2]);
        return true;
    }
    if (bGoogle) {
        const qsizetype at = rest.indexOf(QLatin1Char('@'));
        if (at >= 0) {
            QStringView view = rest.mid(at + 1);
            const qsizetype end = view.indexOf(QLatin1Char('/'));
            if (end >= 0)
                view = view.left(end);
            const QList<QStringView> parts = view.split(QLatin1Char(','));
            if (parts.size() >= 2 && parts.size() <= 3)
                out = readPair(parts[0], parts[1]);
            return true;
        }
        for (const char* key : {"q=", "query=", "ll=", "center="}) {
            const QStringView value = urlValue(rest, key);
            if (!value.isEmpty()) {
                out = readPairText(value, QLatin1Char(','), false);
                return true;
            }
        }
        // A position as the place or search of the path: ".../maps/place/50.1,8.6".
        for (const char* path : {"/maps/place/", "/maps/search/"}) {
            if (rest.startsWith(QLatin1String(path))) {
                QStringView value = rest.mid(qsizetype(qstrlen(path)));
                const qsizetype end = value.indexOf(QLatin1Char('/'));
                if (end >= 0)
                    value = value.left(end);
                out = readPairText(value, QLatin1Char(','), false);
                return true;
            }
        }
        return true;
    }
    if (bApple) {
        // The pin (ll) before the search text (q), which may be a place name.
        for (const char* key : {"ll=", "q="}) {
            const Reading r = readPairText(urlValue(rest, key), QLatin1Char(','), false);
            if (!r.reason) {
                out = r;
                return true;
            }
        }
        return true;
    }
    if (bBing) {
        out = readPairText(urlValue(rest, "cp="), QLatin1Char('~'), false);
        return true;
    }
    if (bYandex) {
        // Yandex writes longitude first: the point (pt) before the map centre (ll).
        for (const char* key : {"pt=", "ll="}) {
            const QStringView value = urlValue(rest, key);
            if (!value.isEmpty()) {
                out = readPairText(value, QLatin1Char(','), true);
                return true;
            }
        }
        return true;
    }
    if (bTwoGis) {
        // 2GIS writes longitude first: ".../geo/lon,lat" or "?m=lon,lat/zoom".
        QStringView value = urlValue(rest, "m=");
        if (value.isEmpty()) {
            const qsizetype geo = rest.indexOf(QLatin1String("/geo/"));
            if (geo >= 0)
                value = rest.mid(geo + 5);
        }
        const qsizetype end = value.indexOf(QLatin1Char('/'));
        if (end >= 0)
            value = value.left(end);
        out = readPairText(value, QLatin1Char(','), true);
        return true;
    }
    return true;
}

// --- MGRS --------------------------------------------------------------------

// Returns false for text that has no MGRS shape: zone (1 or 2 digits) and band,
// or a polar band A, B, Y or Z, then two square letters and digits, blanks
// anywhere in between.
bool readMgrs(QStringView t, Reading& out)
{
    // One pass: the text without blanks in upper case, and the blank-separated
    // groups of digits at its end. Written with blanks, the easting and the
    // northing are the last two of them: they must be equally long, even when
    // their sum is even ("32U MA 772 69509").
    char compact[kMaxTextLength];
    size_t n = 0;
    qsizetype trailingNumbers = 0, lastGroup = 0, groupBefore = 0;
    qsizetype word = 0;
    bool bWordDigits = true;
    const auto endWord = [&] {
        if (word == 0)
            return;
        if (bWordDigits) {
            ++trailingNumbers;
            groupBefore = lastGroup;
            lastGroup = word;
        } else {
            trailingNumbers = 0;
        }
        word = 0;
        bWordDigits = true;
    };
    for (const QChar c : t) {
        if (c.isSpace()) {
            endWord();
            continue;
        }
        if (c.unicode() > 0x7f)
            return false;
        const char a = char(upper(c).unicode());
        compact[n++] = a;
        ++word;
        bWordDigits = bWordDigits && a >= '0' && a <= '9';
    }
    endWord();
    size_t i = 0;
    while (i < n && i < 3 && compact[i] >= '0' && compact[i] <= '9')
        ++i;
    const size_t zoneDigits = i;
    if (zoneDigits > 2)
        return false;
    if (i >= n || compact[i] < 'A' || compact[i] > 'Z')
        return false;
    const char band = compact[i];
    if (zoneDigits == 0 && band != 'A' && band != 'B' && band != 'Y' && band != 'Z')
        return false;
    ++i;
    for (int k = 0; k < 2; ++k, ++i)
        if (i >= n || compact[i] < 'A' || compact[i] > 'Z')
            return false;
    const size_t digits = n - i;
    for (size_t k = i; k < n; ++k)
        if (compact[k] < '0' || compact[k] > '9')
            return false;

    if (digits == 0) {
        out = refused(kMgrsSquare);
        return true;
    }
    if (digits % 2 != 0 || trailingNumbers > 2 || (trailingNumbers == 2 && lastGroup != groupBefore)) {
        out = refused(kMgrsDigits);
        return true;
    }
    if (digits / 2 > size_t(kMaxMgrsDigits)) {
        out = refused(kMgrsInvalid);
        return true;
    }
    try {
        int zone = 0, prec = 0;
        bool northp = true;
        double x = 0, y = 0;
        MGRS::Reverse(std::string(compact, n), zone, northp, x, y, prec, true);
        double lat = 0, lon = 0;
        UTMUPS::Reverse(zone, northp, x, y, lat, lon);
        out = inDegrees(lat, lon);
        if (out.reason)
            out.reason = kMgrsInvalid;
    } catch (const std::exception&) {
        out = refused(kMgrsInvalid);
    }
    return true;
}

// --- UTM ---------------------------------------------------------------------

// Latitude (degrees) from UTM, or NaN where the easting or northing lies
// outside what the zone and hemisphere allow (easting 100 to 900 km, the
// northings of the MGRS range).
double utmLatLon(int zone, bool northp, double x, double y, double& lonDeg)
{
    try {
        double lat = 0;
        UTMUPS::Reverse(zone, northp, x, y, lat, lonDeg, true);
        return lat;
    } catch (const std::exception&) {
        return std::nan("");
    }
}

// Southern limit of a latitude band C..X (I and O are no bands), degrees.
bool bandLimits(char band, double& south, double& north)
{
    static const char bands[] = "CDEFGHJKLMNPQRSTUVWX";
    for (int k = 0; bands[k]; ++k) {
        if (bands[k] == band) {
            south = -80.0 + 8.0 * k;
            north = band == 'X' ? 84.0 : south + 8.0;
            return true;
        }
    }
    return false;
}

// Hemisphere word of a UTM position: 1 north, -1 south, 0 none. The single
// letters N and S are no such word: they are latitude bands too.
int hemisphereWord(QStringView w)
{
    if (equalsNoCase(w, "north") || equalsNoCase(w, "nord"))
        return 1;
    if (equalsNoCase(w, "south") || equalsNoCase(w, "sud")
        || w.compare(QLatin1String("s\374d"), Qt::CaseInsensitive) == 0)
        return -1;
    return 0;
}

// The position of zone, easting and northing with the letters after the
// zone: a band ("U"), a hemisphere ("north"), N or S as either, or a band and
// a hemisphere that must agree ("35V N").
Reading utmReading(int zone, const QStringView* letters, int letterCount, double x, double y)
{
    // The point itself, moved by a tenth of a micrometre (below the finest
    // MGRS digit) north and east: converted to degrees and back, a whole metre
    // would otherwise often come out a hair short of it, and MGRS, which
    // truncates, would show the metre before ("5551009" as "51008").
    constexpr double kNudge = 1e-7;
    x += kNudge;
    y += kNudge;
    if (zone < UTMUPS::MINUTMZONE || zone > UTMUPS::MAXUTMZONE)
        return refused(kUtmInvalid);
    double lon = 0;
    const auto hemisphere = [&](bool northp) {
        const double lat = utmLatLon(zone, northp, x, y, lon);
        return std::isnan(lat) ? refused(kUtmInvalid) : inDegrees(lat, lon);
    };
    QStringView bandText = letters[0];
    int hemi = 0; // 1 north, -1 south, 0 not given apart from the band
    if (letterCount == 2) {
        hemi = hemisphereWord(letters[1]);
        if (hemi == 0 && letters[1].size() == 1) {
            const QChar h = upper(letters[1][0]);
            hemi = h == QLatin1Char('N') ? 1 : h == QLatin1Char('S') ? -1 : 0;
        }
        if (hemi == 0 || bandText.size() != 1)
            return refused(kUnknown);
    } else if (const int word = hemisphereWord(bandText)) {
        return hemisphere(word > 0);
    } else if (equalsNoCase(bandText, "n")) {
        // N as band N or as northern hemisphere: the same place either way.
        return hemisphere(true);
    }
    if (bandText.size() != 1)
        return refused(kUnknown);
    const char band = char(upper(bandText[0]).unicode());
    double south = 0, north = 0;
    if (!bandLimits(band, south, north))
        return refused(kUtmInvalid);
    if (hemi != 0 && (band >= 'N') != (hemi > 0))
        return refused(kUtmBandHemisphere);
    // A northing given to the metre may put a point on a band border a
    // fraction of a metre into the next band.
    constexpr double kBandSlack = 1e-4;
    double bandLon = 0;
    const double bandLat = utmLatLon(zone, band >= 'N', x, y, bandLon);
    const bool bandFits = !std::isnan(bandLat) && bandLat >= south - kBandSlack && bandLat <= north + kBandSlack;
    if (band == 'S' && hemi == 0) {
        double southLon = 0;
        const double southLat = utmLatLon(zone, false, x, y, southLon);
        const bool southFits = !std::isnan(southLat) && southLat >= -80.0 - kBandSlack;
        if (bandFits && southFits)
            return refused(kUtmAmbiguous);
        if (bandFits)
            return inDegrees(bandLat, bandLon);
        if (southFits)
            return inDegrees(southLat, southLon);
        return refused(kUtmInvalid);
    }
    return bandFits ? inDegrees(bandLat, bandLon) : refused(kUtmInvalid);
}

// A UTM number with its label taken off: "E366494", "366494E" and "366494mE"
// give "366494" and true.
QStringView withoutLabel(QStringView w, char label, bool& bLabel)
{
    bLabel = false;
    if (w.size() > 1 && upper(w[0]) == QLatin1Char(label) && isDigit(w[1])) {
        bLabel = true;
        return w.mid(1);
    }
    if (w.size() > 1 && upper(w.back()) == QLatin1Char(label) && !isLetter(w[0])) {
        bLabel = true;
        w.chop(1);
        if (w.endsWith(QLatin1Char('m')))
            w.chop(1);
    }
    return w;
}

// "UPS N 2039253 1960747", "UPS S ...": the polar regions as the UTM text
// writes them (zone 0 of UTMUPS, easting and northing in metres). Returns
// false for text of another shape.
bool readUps(QStringView t, Reading& out)
{
    const QList<QStringView> words = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() != 4 || !equalsNoCase(words[0], "ups"))
        return false;
    bool northp = true;
    if (equalsNoCase(words[1], "n") || hemisphereWord(words[1]) > 0)
        northp = true;
    else if (equalsNoCase(words[1], "s") || hemisphereWord(words[1]) < 0)
        northp = false;
    else
        return false;
    double x = 0, y = 0;
    if (!parseNumber(words[2], x) || !parseNumber(words[3], y) || words[2].startsWith(QLatin1Char('-'))
        || words[3].startsWith(QLatin1Char('-')))
        return false;
    double lon = 0;
    const double lat = utmLatLon(UTMUPS::UPS, northp, x, y, lon);
    out = std::isnan(lat) ? refused(kUtmInvalid) : inDegrees(lat, lon);
    return true;
}

// "32U 477269 5551009", "32 U ...", "32N ...", "32 north ...", "35V N ...",
// "48N E 366494 N 143721", "32U4772695551009". Returns false for text that
// has no UTM shape.
bool readUtm(QStringView t, Reading& out)
{
    // The first word is the zone with nothing but letters and digits after
    // it: other text is told without splitting all of it.
    for (qsizetype i = 0; i < t.size() && !t[i].isSpace(); ++i)
        if (!isDigit(t[i]) && !isLetter(t[i]))
            return false;
    QStringView words[8];
    int wordCount = 0;
    for (qsizetype i = 0; i < t.size();) {
        if (t[i].isSpace()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < t.size() && !t[end].isSpace())
            ++end;
        if (wordCount == 8)
            return false;
        words[wordCount++] = t.mid(i, end - i);
        i = end;
    }
    // The zone, with letters and even the digits of easting and northing
    // attached to it.
    const QStringView first = words[0];
    qsizetype k = 0;
    while (k < first.size() && isDigit(first[k]))
        ++k;
    if (k == 0 || k > 2)
        return false;
    const int zone = first.left(k).toInt();
    QStringView letters[2];
    int letterCount = 0;
    qsizetype l = k;
    while (l < first.size() && isLetter(first[l]))
        ++l;
    if (l > k)
        letters[letterCount++] = first.mid(k, l - k);
    const QStringView attachedDigits = first.mid(l);
    if (!attachedDigits.isEmpty() && (l == k || !allDigits(attachedDigits)))
        return false;

    // Easting and northing from the end, with their labels.
    QStringView eastText, northText;
    int w = wordCount - 1;
    if (attachedDigits.isEmpty()) {
        if (w < 1)
            return false;
        bool bNorthLabel = false, bEastLabel = false;
        northText = withoutLabel(words[w--], 'N', bNorthLabel);
        if (!bNorthLabel && w >= 2 && equalsNoCase(words[w], "n") && isDigit(words[w - 1][0])) {
            bNorthLabel = true;
            --w;
        }
        if (w >= 1 && (isDigit(words[w][0]) || (words[w].size() > 1 && isDigit(words[w][1])))) {
            eastText = withoutLabel(words[w--], 'E', bEastLabel);
            if (!bEastLabel && bNorthLabel && w >= 1 && equalsNoCase(words[w], "e"))
                --w;
        } else if (bNorthLabel) {
            return false;
        }
    }
    // The letters between zone and numbers: a band, a hemisphere or both.
    for (int k2 = 1; k2 <= w; ++k2) {
        if (letterCount == 2 || !allLetters(words[k2]))
            return false;
        letters[letterCount++] = words[k2];
    }
    if (letterCount == 0)
        return false;

    if (eastText.isEmpty()) {
        // Easting and northing without a blank: six digits of easting (seven
        // with a leading zero), the rest northing.
        const QStringView digits = attachedDigits.isEmpty() ? northText : attachedDigits;
        if (!allDigits(digits))
            return false;
        if (digits.size() < 7)
            return false;
        const qsizetype eastDigits = digits[0] == QLatin1Char('0') ? 7 : 6;
        if (digits.size() - eastDigits > 7 || digits.size() == eastDigits) {
            out = refused(kUtmRunTogether);
            return true;
        }
        eastText = digits.left(eastDigits);
        northText = digits.mid(eastDigits);
    } else {
        // Eastings have six digits before any decimals. Shorter numbers are
        // degrees and minutes written with blanks ("50 N 8 30").
        const qsizetype eastPoint = eastText.indexOf(QLatin1Char('.'));
        if ((eastPoint < 0 ? eastText.size() : eastPoint) != 6)
            return false;
    }
    double x = 0, y = 0;
    if (!parseNumber(eastText, x) || !parseNumber(northText, y) || eastText.startsWith(QLatin1Char('-'))
        || northText.startsWith(QLatin1Char('-')) || eastText.startsWith(QLatin1Char('+'))
        || northText.startsWith(QLatin1Char('+')))
        return false;
    out = utmReading(zone, letters, letterCount, x, y);
    return true;
}

// --- degrees -------------------------------------------------------------------

enum class Kind : char { Number, Unit, Letter, Label, Separator };

// The tokens refer to the text instead of copying it: a number is its digits
// and its decimal mark (a full stop, or a comma read as decimal comma) in the
// text, the sign before it kept apart.
// Positions are int: the text is at most kMaxTextLength long.
struct Token
{
    Kind kind;
    char sign = 0; // Number: '-' or '+', or 0
    char unit = 0; // Unit: 0 degrees, 1 minutes, 2 seconds
    char letter = 0; // Letter: N, S, E or W; Label: N for latitude, E for longitude
    int start = 0; // where the token starts in the text, a number's sign included
    int end = 0; // where it ends
    int begin = 0; // Number: where its digits start in the text
    int size = 0; // Number: digits and decimal mark
    bool wordUnit = false; // Unit: written as a word or letter ("m", "min")
    bool colon = false; // Unit: a colon ("40:26:46")
    bool dotted = false; // Number: a part of D.M.S written with full stops
    bool spaced = false; // Number: a blank after its full stop ("47. 648883")
};

// Room for every common notation without a heap allocation.
using Tokens = QVarLengthArray<Token, 32>;

// Tokens [begin, end) of one coordinate.
struct TokenRange
{
    qsizetype begin = 0;
    qsizetype end = 0;
};
using Ranges = QVarLengthArray<TokenRange, 4>;

bool isDecimalMark(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',');
}

// Where the decimal mark of a number's text is, or -1.
qsizetype decimalMarkAt(QStringView number)
{
    for (qsizetype i = 0; i < number.size(); ++i)
        if (isDecimalMark(number[i]))
            return i;
    return -1;
}

// A comma between two digits: a decimal comma or a separator without blank.
bool isInnerComma(QStringView t, qsizetype i)
{
    return i > 0 && i + 1 < t.size() && isDigit(t[i - 1]) && isDigit(t[i + 1]);
}

// Whether the commas between digits are decimal commas: not unless the text
// leaves no doubt (another separator or a blank separates the two numbers, no
// full stop anywhere). Returns a reason for commas that could be read either
// way.
const char* classifyCommas(QStringView t, bool& bDecimalComma)
{
    bDecimalComma = false;
    // Most texts have no comma: one quick scan instead of the classification.
    if (!t.contains(QLatin1Char(',')))
        return nullptr;
    bool hasDot = false, hasSeparator = false, hasBlank = false, hasInner = false, hasOuter = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        switch (c.unicode()) {
        case '.':
            hasDot = true;
            break;
        case ';':
        case '|':
        case '/':
        case '&':
        case 0x00b7:
            hasSeparator = true;
            break;
        case ',':
            if (isInnerComma(t, i))
                hasInner = true;
            else
                hasOuter = true;
            break;
        default:
            if (c.isSpace())
                hasBlank = true;
        }
    }
    if (!hasInner)
        return nullptr;
    if (hasSeparator || hasOuter) {
        if (hasDot)
            return kComma;
        bDecimalComma = true; // "50,1109; 8,6821", "50,1109, 8,6821"
    } else if (hasDot) {
        bDecimalComma = false; // "50.1109,8.6821"
    } else if (hasBlank) {
        bDecimalComma = true; // "50,1109 8,6821"
    } else {
        return kComma; // "50,8": 50.8 or 50 and 8
    }
    return nullptr;
}

// Words of degree text: hemispheres (h), units (u) and labels (l), in
// English, German and French. german marks the words that only German has;
// they decide that O is east (Ost).
struct Word
{
    const char* text; // Latin-1, lower case
    char kind;
    char value; // h: N, S, E, W or O; u: 0, 1, 2; l: N latitude, E longitude
    bool german;
};

const Word kWords[] = {
    {"north", 'h', 'N', false},    {"nord", 'h', 'N', false},      {"n\xf6rdlich", 'h', 'N', true},
    {"noerdlich", 'h', 'N', true}, {"south", 'h', 'S', false},     {"sud", 'h', 'S', false},
    {"s\374d", 'h', 'S', true},    {"sued", 'h', 'S', true},       {"s\374dlich", 'h', 'S', true},
    {"suedlich", 'h', 'S', true},  {"east", 'h', 'E', false},      {"est", 'h', 'E', false},
    {"ost", 'h', 'E', true},       {"\xf6stlich", 'h', 'E', true}, {"oestlich", 'h', 'E', true},
    {"west", 'h', 'W', false},     {"ouest", 'h', 'W', false},     {"westlich", 'h', 'W', true},
    {"deg", 'u', 0, false},        {"degs", 'u', 0, false},        {"degree", 'u', 0, false},
    {"degrees", 'u', 0, false},    {"degr\xe9", 'u', 0, false},    {"degr\xe9s", 'u', 0, false},
    {"grad", 'u', 0, true},        {"min", 'u', 1, false},         {"mins", 'u', 1, false},
    {"minute", 'u', 1, false},     {"minutes", 'u', 1, false},     {"minuten", 'u', 1, true},
    {"sec", 'u', 2, false},        {"secs", 'u', 2, false},        {"second", 'u', 2, false},
    {"seconds", 'u', 2, false},    {"seconde", 'u', 2, false},     {"secondes", 'u', 2, false},
    {"sek", 'u', 2, true},         {"sekunden", 'u', 2, true},     {"lat", 'l', 'N', false},
    {"latitude", 'l', 'N', false}, {"breite", 'l', 'N', true},     {"lon", 'l', 'E', false},
    {"long", 'l', 'E', false},     {"lng", 'l', 'E', false},       {"longitude", 'l', 'E', false},
    {"l\xe4nge", 'l', 'E', true},  {"laenge", 'l', 'E', true},
};

// The word of degree text that w is; single letters are the hemispheres
// N, S, E, W and O and the units d and m.
const Word* findWord(QStringView w)
{
    static const Word letters[] = {{"n", 'h', 'N', false}, {"s", 'h', 'S', false}, {"e", 'h', 'E', false},
                                   {"w", 'h', 'W', false}, {"o", 'h', 'O', false}, {"d", 'u', 0, false},
                                   {"m", 'u', 1, false}};
    if (w.size() == 1) {
        const char16_t u = upper(w[0]).unicode();
        for (const Word& l : letters)
            if (l.text[0] - 'a' + 'A' == u)
                return &l;
        return nullptr;
    }
    for (const Word& word : kWords)
        if (w.compare(QLatin1String(word.text), Qt::CaseInsensitive) == 0)
            return &word;
    return nullptr;
}

// Whether the text has a word that only German has.
bool isGermanText(QStringView t)
{
    for (qsizetype i = 0; i < t.size();) {
        if (!t[i].isLetter()) {
            ++i;
            continue;
        }
        qsizetype e = i;
        while (e < t.size() && t[e].isLetter())
            ++e;
        const Word* w = findWord(t.mid(i, e - i));
        if (w && w->german)
            return true;
        i = e;
    }
    return false;
}

Token unitToken(int unit, qsizetype start, qsizetype end)
{
    Token tok {Kind::Unit};
    tok.unit = unit;
    tok.start = start;
    tok.end = end;
    return tok;
}

// Splits degree text into tokens; a reason for characters no notation has and
// for forms that could be read more than one way.
const char* tokenize(QStringView t, Tokens& tokens)
{
    bool bDecimalComma = false;
    if (const char* reason = classifyCommas(t, bDecimalComma))
        return reason;
    const qsizetype n = t.size();
    int german = -1; // not looked at yet
    for (qsizetype i = 0; i < n;) {
        const QChar c = t[i];
        const char16_t u = c.unicode();
        if (c.isSpace()) {
            ++i;
            continue;
        }
        const bool signChar = u == '-' || u == '+' || u == 0x2212;
        if (isDigit(c) || (signChar && i + 1 < n && isDigit(t[i + 1]))) {
            // "34-31" could be two numbers or one from 34 to 31.
            if (signChar && i > 0 && isDigit(t[i - 1]))
                return kHyphen;
            Token tok {Kind::Number};
            tok.start = i;
            if (signChar) {
                tok.sign = u == '+' ? '+' : '-';
                ++i;
            }
            tok.begin = i;
            bool dot = false;
            qsizetype firstDot = -1;
            while (i < n) {
                const QChar d = t[i];
                if (isDigit(d)) {
                    // part of the number
                } else if ((d == QLatin1Char('.') || (d == QLatin1Char(',') && bDecimalComma && isInnerComma(t, i)))
                           && !dot && i + 1 < n && isDigit(t[i + 1])) {
                    dot = true;
                    firstDot = i;
                } else if (d == QLatin1Char('.') && !dot && i + 2 < n && t[i + 1] == QLatin1Char(' ')
                           && isDigit(t[i + 2])) {
                    dot = true;
                    tok.spaced = true;
                    ++i;
                } else {
                    break;
                }
                ++i;
            }
            if (firstDot >= 0 && t[firstDot] == QLatin1Char('.') && i + 1 < n && t[i] == QLatin1Char('.')
                && isDigit(t[i + 1])) {
                // "27.15.45": degrees, minutes and seconds between full stops.
                Token part = tok;
                part.dotted = true;
                part.size = firstDot - tok.begin;
                part.end = firstDot;
                tokens.append(part);
                tokens.append(unitToken(0, firstDot, firstDot + 1));
                part = Token {Kind::Number};
                part.dotted = true;
                part.start = part.begin = firstDot + 1;
                part.size = i - part.begin;
                part.end = i;
                tokens.append(part);
                tokens.append(unitToken(1, i, i + 1));
                ++i;
                part.start = part.begin = i;
                while (i < n && isDigit(t[i]))
                    ++i;
                part.size = i - part.begin;
                part.end = i;
                tokens.append(part);
                if (i < n && t[i] == QLatin1Char('.'))
                    return kUnknown;
                continue;
            }
            tok.size = i - tok.begin;
            tok.end = i;
            tokens.append(tok);
            continue;
        }
        if (u == 0x00b0 || u == 0x00ba || u == '*') {
            tokens.append(unitToken(0, i, i + 1));
            ++i;
            continue;
        }
        if (u == '\'' || u == 0x2032 || u == 0x2019 || u == 0x00b4) {
            // A doubled minute mark is the seconds mark: '' ′′ ’’.
            const bool doubled = i + 1 < n && t[i + 1] == c;
            tokens.append(unitToken(doubled ? 2 : 1, i, i + (doubled ? 2 : 1)));
            i += doubled ? 2 : 1;
            continue;
        }
        if (u == '"' || u == 0x2033 || u == 0x201d) {
            tokens.append(unitToken(2, i, i + 1));
            ++i;
            continue;
        }
        if (u == ':' && !tokens.isEmpty() && tokens.last().kind == Kind::Number && tokens.last().end == i && i + 1 < n
            && isDigit(t[i + 1])) {
            // "40:26:46": the first colon ends the degrees, the second the minutes.
            const qsizetype k = tokens.size() - 2;
            const bool second = k >= 0 && tokens[k].kind == Kind::Unit && tokens[k].colon && tokens[k].unit == 0;
            Token tok = unitToken(second ? 1 : 0, i, i + 1);
            tok.colon = true;
            tokens.append(tok);
            ++i;
            continue;
        }
        if (c.isLetter()) {
            qsizetype e = i;
            while (e < n && t[e].isLetter())
                ++e;
            const QStringView text = t.mid(i, e - i);
            const Word* word = findWord(text);
            if (!word)
                return kUnknown;
            const bool afterNumber = !tokens.isEmpty() && tokens.last().kind == Kind::Number;
            // s is seconds after minutes written as m or min ("39.2s"), else south.
            const qsizetype k = tokens.size() - 2;
            const bool seconds = word->value == 'S' && text.size() == 1 && afterNumber && k >= 0
                && tokens[k].kind == Kind::Unit && tokens[k].unit == 1 && tokens[k].wordUnit;
            if (word->kind == 'u' || seconds) {
                // Minutes and seconds as words follow degrees and minutes:
                // "8.6821 m" is no coordinate of minutes alone.
                const int unit = seconds ? 2 : word->value;
                if (!afterNumber
                    || (unit > 0 && !(k >= 0 && tokens[k].kind == Kind::Unit && tokens[k].unit == unit - 1)))
                    return kUnknown;
                Token tok = unitToken(unit, i, e);
                tok.wordUnit = true;
                tokens.append(tok);
            } else if (word->kind == 'l') {
                Token tok {Kind::Label};
                tok.letter = word->value;
                tok.start = i;
                if (e < n && (t[e] == QLatin1Char(':') || t[e] == QLatin1Char('=')))
                    ++e;
                tok.end = e;
                tokens.append(tok);
            } else {
                char h = word->value;
                if (h == 'E' && text.size() == 1 && afterNumber && e + 1 < n
                    && (t[e] == QLatin1Char('-') || t[e] == QLatin1Char('+') || t[e].unicode() == 0x2212)
                    && isDigit(t[e + 1]))
                    return kExponent;
                if (h == 'O') {
                    if (german < 0)
                        german = isGermanText(t) ? 1 : 0;
                    if (!german)
                        return kLetterO;
                    h = 'E';
                }
                Token tok {Kind::Letter};
                tok.letter = h;
                tok.start = i;
                tok.end = e;
                tokens.append(tok);
            }
            i = e;
            continue;
        }
        if (u == ';' || u == ',' || u == '|' || u == '/' || u == '&' || u == 0x00b7) {
            Token tok {Kind::Separator};
            tok.start = i;
            tok.end = i + 1;
            tokens.append(tok);
            ++i;
            continue;
        }
        return kUnknown;
    }
    return nullptr;
}

bool isLatLetter(char h)
{
    return h == 'N' || h == 'S';
}

// Whether minutes or seconds (digits, at most one decimal mark) come to 60 or
// more as a double. Only 59 with decimals needs the number itself: it can
// round up to 60 ("59.99999999999999999").
bool atLeastSixty(QStringView number)
{
    const qsizetype mark = decimalMarkAt(number);
    const QStringView whole = mark < 0 ? number : number.left(mark);
    int value = 0;
    int significant = 0;
    for (const QChar c : whole) {
        if (value == 0 && c == QLatin1Char('0'))
            continue;
        value = value * 10 + (c.unicode() - '0');
        if (++significant > 2)
            return true;
    }
    if (value != 59 || mark < 0)
        return value >= 60;
    QString text = number.toString();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text.toDouble() >= 60.0;
}

// The number of digits before the decimal mark.
qsizetype wholeDigits(QStringView t, const Token& number)
{
    const qsizetype mark = decimalMarkAt(t.mid(number.begin, number.size));
    return mark < 0 ? number.size : mark;
}

// A list of at most N items on the stack, without QVarLengthArray's checks
// for growing: a coordinate has at most three numbers.
template <typename T, int N>
struct FixedList
{
    T items[N];
    int count = 0;

    bool append(const T& item)
    {
        if (count == N)
            return false;
        items[count++] = item;
        return true;
    }
    bool isEmpty() const { return count == 0; }
    int size() const { return count; }
    T& first() { return items[0]; }
    T& last() { return items[count - 1]; }
    T& operator[](qsizetype k) { return items[k]; }
};

// One coordinate as GeographicLib's DMS text ("50d06'39.2\"N"), from its
// tokens: an optional label first, an optional hemisphere letter before or
// after, one to three numbers with or without unit signs, or the packed form
// ("500639N", "4007.38N").
const char* coordinateText(QStringView t, const Tokens& tokens, TokenRange range, std::string& dms, char& letter,
                           char& label)
{
    letter = 0;
    label = 0;
    bool dotted = false, spaced = false;
    FixedList<const Token*, 4> numbers;
    FixedList<int, 4> units;
    int lastUnit = -1;
    for (qsizetype k = range.begin; k < range.end; ++k) {
        const Token& tok = tokens[k];
        switch (tok.kind) {
        case Kind::Label:
            if (label || k != range.begin)
                return kSplit;
            label = tok.letter;
            break;
        case Kind::Letter:
            if (letter || (k != range.begin && k != range.end - 1 && !(label && k == range.begin + 1)))
                return kSplit;
            letter = tok.letter;
            break;
        case Kind::Number:
            if (tok.sign && !numbers.isEmpty())
                return kUnknown;
            if (!numbers.append(&tok))
                return kSplit;
            units.append(-1);
            dotted = dotted || tok.dotted;
            spaced = spaced || tok.spaced;
            break;
        case Kind::Unit:
            if (numbers.isEmpty() || units.last() >= 0 || tok.unit <= lastUnit)
                return kUnknown;
            units.last() = tok.unit;
            lastUnit = tok.unit;
            break;
        case Kind::Separator:
            return kSplit;
        }
    }
    if (numbers.isEmpty() || numbers.size() > 3)
        return numbers.isEmpty() ? kUnknown : kSplit;
    if (letter && numbers.first()->sign)
        return kSignAndLetter;
    if (label && letter && isLatLetter(letter) != (label == 'N'))
        return kLabelLetter;
    if (dotted && !letter)
        return kDotted;
    // A blank after the full stop only in a plain decimal number.
    if (spaced && (numbers.size() > 1 || units.first() >= 0))
        return kUnknown;

    // Degrees, minutes and seconds as places in the text, with their rank
    // (0 degrees, 1 minutes, 2 seconds).
    struct Part
    {
        qsizetype begin;
        qsizetype size;
        int rank;
    };
    FixedList<Part, 3> parts;
    const Token& first = *numbers.first();
    const qsizetype intDigits = wholeDigits(t, first);
    if (numbers.size() == 1 && units.first() < 0 && letter && intDigits >= 4 && !spaced) {
        // Packed: DDMM[SS] or DMM[SS] for latitudes, DDDMM[SS] or DDMM[SS]
        // for longitudes, told apart by the number of digits.
        const QStringView d = t.mid(first.begin, intDigits);
        const auto twoDigits = [&d](qsizetype at) {
            return (d[at].unicode() - '0') * 10 + (d[at + 1].unicode() - '0');
        };
        qsizetype degDigits = 0;
        bool withSeconds = false;
        if (isLatLetter(letter)) {
            if (intDigits > 6)
                return kUnknown;
            degDigits = intDigits == 5 ? 1 : 2;
            withSeconds = intDigits > 4;
        } else if (intDigits == 5) {
            // DDDMM as aviation pads it, or DMMSS.
            const bool padded =
                (d[0] == QLatin1Char('0') || (d[0].unicode() - '0') * 100 + twoDigits(1) <= 180) && twoDigits(3) < 60;
            const bool unpadded = d[0] != QLatin1Char('0') && twoDigits(1) < 60 && twoDigits(3) < 60;
            if (padded && unpadded)
                return kPacked;
            degDigits = unpadded ? 1 : 3;
            withSeconds = unpadded;
        } else {
            if (intDigits > 7)
                return kUnknown;
            degDigits = intDigits == 7 ? 3 : 2;
            withSeconds = intDigits > 4;
        }
        parts.append(Part {first.begin, degDigits, 0});
        parts.append(Part {first.begin + degDigits, withSeconds ? 2 : first.size - degDigits, 1});
        if (withSeconds)
            parts.append(Part {first.begin + degDigits + 2, first.size - degDigits - 2, 2});
    } else {
        int rank = -1;
        for (qsizetype k = 0; k < numbers.size(); ++k) {
            const int r = units[k] >= 0 ? units[k] : rank + 1;
            if (r <= rank || r > 2)
                return kUnknown;
            rank = r;
            parts.append(Part {numbers[k]->begin, numbers[k]->size, r});
        }
    }
    static const char designators[] = {'d', '\'', '"'};
    // The parts' characters come from the text: with the sign, a designator
    // per part and the letter they fit in the text's length and a few more.
    char buffer[kMaxTextLength + 8];
    size_t n = 0;
    if (first.sign)
        buffer[n++] = first.sign;
    for (qsizetype k = 0; k < parts.size(); ++k) {
        const QStringView part = t.mid(parts[k].begin, parts[k].size);
        // Only the last part may have decimals; minutes and seconds stay below 60.
        if (k + 1 < parts.size() && decimalMarkAt(part) >= 0)
            return kUnknown;
        if (parts[k].rank > 0 && atLeastSixty(part))
            return kMinSec;
        for (const QChar c : part)
            if (c != QLatin1Char(' '))
                buffer[n++] = isDecimalMark(c) ? '.' : char(c.unicode());
        buffer[n++] = designators[parts[k].rank];
    }
    if (letter)
        buffer[n++] = letter;
    dms.assign(buffer, n);
    return nullptr;
}

bool isLetterToken(const Token& tok)
{
    return tok.kind == Kind::Letter || tok.kind == Kind::Label;
}

// Adds token k to the last coordinate.
void addToken(Ranges& coords, qsizetype k)
{
    TokenRange& last = coords.last();
    if (last.begin == last.end)
        last.begin = k;
    last.end = k + 1;
}

bool lastIsEmpty(const Ranges& coords)
{
    return coords.last().begin == coords.last().end;
}

// Cuts tokens [from, to) without letters into coordinates where a unit sign
// follows a number that already belongs to a coordinate, or the number's
// rank would not rise.
void cutAtUnits(const Tokens& tokens, qsizetype from, qsizetype to, Ranges& coords)
{
    int lastUnit = -1;
    bool open = false; // the coordinate's last number still waits for its unit
    for (qsizetype k = from; k < to; ++k) {
        const Token& tok = tokens[k];
        if (tok.kind == Kind::Number) {
            const bool nextIsUnit = k + 1 < to && tokens[k + 1].kind == Kind::Unit;
            const int unit = nextIsUnit ? tokens[k + 1].unit : lastUnit + 1;
            if (!lastIsEmpty(coords) && (unit <= lastUnit || unit > 2 || open)) {
                coords.append(TokenRange());
                lastUnit = -1;
            }
            open = !nextIsUnit;
            lastUnit = nextIsUnit ? tokens[k + 1].unit : lastUnit + 1;
        } else if (tok.kind == Kind::Unit) {
            open = false;
        }
        addToken(coords, k);
    }
}

// Whether the first number of tokens [from, to) has three or more digits of
// degrees: a longitude then, never a latitude.
bool threeDigitDegrees(QStringView t, const Tokens& tokens, qsizetype from, qsizetype to)
{
    for (qsizetype k = from; k < to; ++k)
        if (tokens[k].kind == Kind::Number)
            return wholeDigits(t, tokens[k]) >= 3;
    return false;
}

// Cuts text with hemisphere letters or labels into coordinates. A letter
// comes before its number (prefix) or after it (suffix): first and last
// letters and labels are clear, a letter written against one number only
// belongs to it, and the others follow the clear ones if those agree.
const char* cutAtLetters(QStringView t, const Tokens& tokens, Ranges& coords)
{
    // The letters and labels in order, with their role: 1 prefix, -1 suffix,
    // 0 not known yet.
    struct Mark
    {
        qsizetype k;
        int role;
    };
    // Two coordinates have at most two letters and two labels.
    constexpr int kMaxMarks = 4;
    Mark marks[kMaxMarks];
    int markCount = 0;
    const qsizetype n = tokens.size();
    int prefixes = 0, suffixes = 0, unknown = 0;
    qsizetype lone = -1;
    for (qsizetype k = 0; k < n; ++k) {
        const Token& tok = tokens[k];
        if (tok.kind != Kind::Letter && tok.kind != Kind::Label)
            continue;
        if (markCount == kMaxMarks)
            return kSplit;
        if (tok.kind == Kind::Label) {
            marks[markCount++] = Mark {k, 1};
            continue;
        }
        int role = 0;
        if (k == 0 || tokens[k - 1].kind == Kind::Label) {
            role = 1;
        } else if (k == n - 1 || tokens[k + 1].kind == Kind::Label) {
            role = -1;
        } else {
            const bool prev = tokens[k - 1].end == tok.start && tokens[k - 1].kind != Kind::Separator;
            const bool next = tok.end == tokens[k + 1].start && tokens[k + 1].kind == Kind::Number;
            role = prev == next ? 0 : prev ? -1 : 1;
        }
        prefixes += role > 0;
        suffixes += role < 0;
        if (role == 0) {
            ++unknown;
            lone = k;
        }
        marks[markCount++] = Mark {k, role};
    }
    if (unknown > 0) {
        int fill = 0;
        if (prefixes > 0 && suffixes == 0) {
            fill = 1;
        } else if (suffixes > 0 && prefixes == 0) {
            fill = -1;
        } else if (unknown == 1 && prefixes == 0 && suffixes == 0) {
            // One letter between the numbers ("1.5 E 2.5"): as a suffix the
            // numbers before take its axis, as a prefix those after. Three
            // digits of degrees, a longitude, may leave only one of the two.
            const bool bLat = isLatLetter(tokens[lone].letter);
            const bool before = threeDigitDegrees(t, tokens, 0, lone);
            const bool after = threeDigitDegrees(t, tokens, lone + 1, n);
            const bool suffixFits = bLat ? !before : !after;
            const bool prefixFits = bLat ? !after : !before;
            if (suffixFits == prefixFits)
                return kLetterBetween;
            fill = suffixFits ? -1 : 1;
        } else {
            return kLetterBetween;
        }
        for (int m = 0; m < markCount; ++m)
            if (marks[m].role == 0)
                marks[m].role = fill;
    }
    int m = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const int role = m < markCount && marks[m].k == k ? marks[m++].role : 0;
        if (role > 0 && !lastIsEmpty(coords) && !(k > 0 && tokens[k - 1].kind == Kind::Label))
            coords.append(TokenRange());
        addToken(coords, k);
        if (role < 0)
            coords.append(TokenRange());
    }
    if (lastIsEmpty(coords))
        coords.removeLast();
    // A letter before the first number and one after the last ("S5.4232
    // 4.30W"): the numbers between are cut by their units, or are two.
    if (coords.size() == 1 && marks[0].k == 0 && marks[0].role > 0 && marks[markCount - 1].k == n - 1
        && marks[markCount - 1].role < 0) {
        const TokenRange whole = coords[0];
        qsizetype from = whole.begin + 1;
        if (from < whole.end && tokens[from].kind == Kind::Letter && tokens[whole.begin].kind == Kind::Label)
            ++from;
        const qsizetype to = whole.end - 1;
        Ranges inner(1);
        bool anyUnit = false;
        for (qsizetype k = from; k < to; ++k)
            anyUnit = anyUnit || tokens[k].kind == Kind::Unit;
        if (anyUnit)
            cutAtUnits(tokens, from, to, inner);
        else if (to - from == 2 && tokens[from].kind == Kind::Number && tokens[from + 1].kind == Kind::Number)
            inner = Ranges {TokenRange {from, from + 1}, TokenRange {from + 1, to}};
        if (inner.size() != 2)
            return kSplit;
        coords = Ranges {TokenRange {whole.begin, inner[0].end}, TokenRange {inner[1].begin, whole.end}};
    }
    return nullptr;
}

// The axis a coordinate's letter or label gives: N latitude, E longitude, 0 none.
char axisOf(char letter, char label)
{
    if (label)
        return label;
    if (letter)
        return isLatLetter(letter) ? 'N' : 'E';
    return 0;
}

// The position of degree text: two coordinates, latitude first unless the
// hemisphere letters or labels say otherwise.
Reading readDegrees(QStringView t)
{
    Tokens tokens;
    if (const char* reason = tokenize(t, tokens))
        return refused(reason);

    // Cut into the two coordinates: at the one separator; else at the
    // hemisphere letters and labels; else where a unit sign follows a number
    // that already belongs to a coordinate; else two plain numbers. Each
    // coordinate is a run of tokens.
    Ranges coords(1);
    qsizetype separators = 0, letters = 0, numbers = 0;
    bool anyUnit = false;
    for (const Token& tok : tokens) {
        separators += tok.kind == Kind::Separator;
        letters += isLetterToken(tok);
        numbers += tok.kind == Kind::Number;
        anyUnit = anyUnit || tok.kind == Kind::Unit;
    }
    if (numbers == 0)
        return refused(kUnknown);
    if (separators > 1)
        return refused(kSplit);
    if (separators == 1) {
        for (qsizetype k = 0; k < tokens.size(); ++k) {
            if (tokens[k].kind == Kind::Separator)
                coords.append(TokenRange());
            else
                addToken(coords, k);
        }
    } else if (letters > 0) {
        if (const char* reason = cutAtLetters(t, tokens, coords))
            return refused(reason);
    } else if (anyUnit) {
        cutAtUnits(tokens, 0, tokens.size(), coords);
    } else {
        if (numbers == 1)
            return refused(kSingle);
        if (numbers != 2)
            return refused(kSplit);
        coords.last() = TokenRange {0, 1};
        coords.append(TokenRange {1, 2});
    }
    std::string a, b;
    char letterA = 0, letterB = 0, labelA = 0, labelB = 0;
    if (coords.size() == 1)
        return refused(coordinateText(t, tokens, coords[0], a, letterA, labelA) ? kSplit : kSingle);
    if (coords.size() != 2)
        return refused(kSplit);
    if (const char* reason = coordinateText(t, tokens, coords[0], a, letterA, labelA))
        return refused(reason);
    if (const char* reason = coordinateText(t, tokens, coords[1], b, letterB, labelB))
        return refused(reason);
    const char axisA = axisOf(letterA, labelA);
    const char axisB = axisOf(letterB, labelB);
    if (axisA && axisA == axisB)
        return refused(kSameAxis);
    // Latitude first: DecodeLatLon orders by letters, labels give no letter.
    if (axisA == 'E' || axisB == 'N')
        std::swap(a, b);
    try {
        double lat = 0, lon = 0;
        DMS::DecodeLatLon(a, b, lat, lon, false);
        return inDegrees(lat, lon);
    } catch (const std::exception&) {
        // Tell a latitude beyond 90 degrees from other failures.
        try {
            DMS::flag ind;
            if (std::fabs(DMS::Decode(a, ind)) > 90.0)
                return refused(kLatRange);
        } catch (const std::exception&) {
        }
        return refused(kUnknown);
    }
}

// --- the whole text ------------------------------------------------------------

// One position as the whole text (blanks around it already taken off).
Reading readWhole(QStringView t, const QPointF& reference)
{
    if (t.isEmpty())
        return refused(kEmpty);
    if (t.size() > kMaxTextLength)
        return refused(kUnknown);
    // The readers take any blank (QChar::isSpace) as a plain one, so the text
    // is read where it is, without a normalised copy. The first character
    // tells which readers can take the text at all: links start with the
    // first letter of a scheme or a map's host; MGRS with a zone digit or a
    // polar band A, B, Y or Z; UTM with a zone digit. Everything else is
    // degree text, a plus code or a link without scheme that starts otherwise.
    QChar first = upper(t[0]);
    if ((first == QLatin1Char('(') && t.endsWith(QLatin1Char(')')))
        || (first == QLatin1Char('[') && t.endsWith(QLatin1Char(']')))) {
        t = t.mid(1, t.size() - 2).trimmed();
        if (t.isEmpty())
            return refused(kUnknown);
        first = upper(t[0]);
    }
    Reading r;
    if ((first == QLatin1Char('G') || first == QLatin1Char('H') || first == QLatin1Char('W')
         || first == QLatin1Char('M') || first == QLatin1Char('O') || first == QLatin1Char('B')
         || first == QLatin1Char('Y'))
        && readLink(t, r))
        return r;
    const bool bDigit = isDigit(first);
    if ((bDigit || first == QLatin1Char('A') || first == QLatin1Char('B') || first == QLatin1Char('Y')
         || first == QLatin1Char('Z'))
        && readMgrs(t, r))
        return r;
    if (bDigit && readUtm(t, r))
        return r;
    if (first == QLatin1Char('U') && readUps(t, r))
        return r;
    r = readDegrees(t);
    if (r.reason) {
        // "2222+22" is a plus code, not two numbers.
        Reading other;
        if (readPlusCode(t, reference, other) || (r.reason == kUnknown && readLink(t, other)))
            return other;
    }
    return r;
}

bool isLink(QStringView w)
{
    return startsWithNoCase(w, "http://") || startsWithNoCase(w, "https://") || startsWithNoCase(w, "geo:")
        || startsWithNoCase(w, "www.");
}

// Whether a word of a sentence can be part of a position: it has a digit, is
// a hemisphere, unit or label word, or is punctuation such as a lone comma.
bool isPositionWord(QStringView w)
{
    for (const QChar c : w)
        if (isDigit(c))
            return true;
    qsizetype from = 0, to = w.size();
    while (from < to && !w[from].isLetter())
        ++from;
    while (to > from && !w[to - 1].isLetter())
        --to;
    if (from == to) {
        for (const QChar c : w)
            if (c.isLetterOrNumber())
                return false;
        return true;
    }
    return findWord(w.mid(from, to - from)) != nullptr;
}

// A text that is no position as a whole may hold one in a sentence ("Meet
// at 50.1109, 8.6821 tomorrow"): the runs of words that can belong to a
// position are read, and exactly one of them must be a position.
Reading readInSentence(QStringView t, const QPointF& reference, const Reading& whole)
{
    struct Span
    {
        qsizetype begin;
        qsizetype end;
    };
    QVarLengthArray<Span, 8> spans;
    bool bProse = false, bOpen = false;
    for (qsizetype i = 0; i < t.size();) {
        if (t[i].isSpace()) {
            ++i;
            continue;
        }
        qsizetype e = i;
        while (e < t.size() && !t[e].isSpace())
            ++e;
        const QStringView word = t.mid(i, e - i);
        const bool bLink = isLink(word);
        if (bLink || !isPositionWord(word)) {
            bProse = bProse || !bLink;
            if (bLink)
                spans.append(Span {i, e});
            bOpen = false;
        } else if (bOpen) {
            spans.last().end = e;
        } else {
            spans.append(Span {i, e});
            bOpen = true;
        }
        i = e;
    }
    if (!bProse)
        return whole;
    // Without a position, the reason of the one run that looks like a
    // position tells what is wrong with it.
    int found = 0, refusals = 0;
    Reading result = whole, refusal = whole;
    for (const Span& span : spans) {
        QStringView s = t.mid(span.begin, span.end - span.begin);
        // Punctuation of the sentence around the position.
        while (!s.isEmpty() && QStringView(u".,;:!?)").contains(s.back()))
            s.chop(1);
        if (s.startsWith(QLatin1Char('(')))
            s = s.mid(1);
        // Whole numbers alone ("Room 12, 5 people") are no position in a
        // sentence: a decimal mark, a sign of degrees or a letter must show one.
        bool bDigits = false, bMarked = false;
        for (const QChar c : s) {
            bDigits = bDigits || isDigit(c);
            bMarked = bMarked
                || !(isDigit(c) || c.isSpace() || c == QLatin1Char(',') || c == QLatin1Char(';')
                     || c == QLatin1Char('-') || c == QLatin1Char('+'));
        }
        if (!bDigits || !bMarked)
            continue;
        // A short plus code in a sentence comes with the name of the place it
        // is near ("9G8F+6X Zurich"), not with the reference.
        const qsizetype plus = plusCodeSeparator(s);
        const Reading r = plus >= 0 && plus < 8 ? refused(kPlusCodePlace) : readWhole(s, reference);
        if (r.reason == kUnknown || r.reason == kSingle)
            continue;
        if (r.reason || (r.latDeg == 0.0 && r.lonDeg == 0.0)) {
            if (++refusals == 1)
                refusal = r.reason ? r : refused(kNullPoint);
            continue;
        }
        if (++found > 1)
            return refused(kTwoPositions);
        result = r;
    }
    return found == 0 && refusals == 1 ? refusal : result;
}

Reading read(const QString& text, const QPointF& reference)
{
    const QStringView t = QStringView(text).trimmed();
    const Reading r = readWhole(t, reference);
    if (r.reason == kUnknown && t.size() <= kMaxTextLength)
        return readInSentence(t, reference, r);
    return r;
}

// Whether a written number is zero ("0.000", "-0").
bool isZeroText(const QString& s)
{
    for (const QChar c : s)
        if (c != QLatin1Char('-') && c != QLatin1Char('0') && c != QLatin1Char('.'))
            return false;
    return true;
}

// Degrees with exactly decimals decimals; never "-0.000".
QString decimalText(double deg, int decimals)
{
    QString s = QString::number(deg, 'f', decimals);
    if (s.startsWith(QLatin1Char('-')) && isZeroText(s))
        s.remove(0, 1);
    return s;
}

// One coordinate as D°MM'SS.s"H, rounded to decimals of seconds with the carry
// into minutes and degrees. zero tells whether it rounded to 0°00'00".
QString dmsText(double deg, int decimals, char positive, char negative, bool& zero)
{
    std::int64_t scale = 1;
    for (int k = 0; k < decimals; ++k)
        scale *= 10;
    const std::int64_t units = std::llround(std::fabs(deg) * 3600.0 * double(scale));
    zero = units == 0;
    const std::int64_t perMinute = 60 * scale;
    const std::int64_t perDegree = 60 * perMinute;
    const std::int64_t d = units / perDegree;
    const std::int64_t m = (units % perDegree) / perMinute;
    const std::int64_t s = units % perMinute;
    QString sec = QString::number(s / scale).rightJustified(2, QLatin1Char('0'));
    if (decimals > 0)
        sec += QLatin1Char('.') + QString::number(s % scale).rightJustified(decimals, QLatin1Char('0'));
    const char h = (deg < 0 && units != 0) ? negative : positive;
    return QString::number(d) + QChar(0x00b0) + QString::number(m).rightJustified(2, QLatin1Char('0'))
        + QLatin1Char('\'') + sec + QLatin1Char('"') + QLatin1Char(h);
}

} // namespace

QPointF geographicFromText(const QString& text, const QPointF& reference, QString* errorText)
{
    Reading r;
    try {
        r = read(text, reference);
    } catch (const std::exception&) {
        r = refused(kUnknown);
    }
    if (!r.reason && r.latDeg == 0.0 && r.lonDeg == 0.0)
        r = refused(kNullPoint);
    if (r.reason) {
        if (errorText)
            *errorText = QCoreApplication::translate("ZalCoordTrans", r.reason);
        return {};
    }
    if (errorText)
        errorText->clear();
    return QPointF(r.lonDeg * deg2rad(), r.latDeg * deg2rad());
}

QPointF geographicFromText(const QString& text, QString* errorText)
{
    return geographicFromText(text, QPointF(), errorText);
}

QString textFromGeographic(double lon, double lat, TextNotation notation, int precision)
{
    const double lonDeg = lon * rad2deg();
    const double latDeg = lat * rad2deg();
    if (notation == TextNotation::MGRS) {
        // A square name without digits names no position: the reader refuses it.
        return precision < 1 ? QString() : mgrsFromGeographic(lon, lat, precision, true);
    }
    if (!std::isfinite(lonDeg) || !std::isfinite(latDeg) || std::fabs(lonDeg) > 180.0 || std::fabs(latDeg) > 90.0)
        return {};
    if (notation == TextNotation::PlusCode) {
        if (precision < 2 || precision > kOlcMaxDigits || (precision < kOlcPairDigits && precision % 2 != 0))
            return {};
        return olcEncode(latDeg, lonDeg, precision);
    }
    if (precision < 0 || precision > kMaxDecimals)
        return {};
    if (notation == TextNotation::UTM) {
        // Zone and hemisphere, easting, northing as GeoConvert -u writes them;
        // UPS beyond the UTM limits. The southern hemisphere is written as a
        // word: an S after the zone is also the northern latitude band S, and
        // where the northing fits both the text would name two places.
        constexpr int kMaxMetreDecimals = 6;
        int zone = 0;
        bool northp = true;
        double x = 0, y = 0;
        if (precision > kMaxMetreDecimals || !utmupsFromGeographic(lon, lat, &zone, &northp, &x, &y))
            return {};
        const QString numbers = QString::number(x, 'f', precision) + QLatin1Char(' ') + QString::number(y, 'f', precision);
        if (zone == 0)
            return QLatin1String(northp ? "UPS N " : "UPS S ") + numbers;
        return QString::number(zone) + QLatin1String(northp ? "N " : " south ") + numbers;
    }
    if (notation == TextNotation::DegreesDecimalMinutes) {
        // DMS::Encode rounds with the carry into degrees (59.99999' is the next
        // degree) and writes "50d06.6540'N", "008d40.9270'E".
        constexpr int kMaxMinuteDecimals = 10;
        if (precision > kMaxMinuteDecimals)
            return {};
        const auto ddm = [](double deg, int decimals, DMS::flag ind) {
            return QString::fromStdString(DMS::Encode(deg, DMS::MINUTE, unsigned(decimals), ind))
                .replace(QLatin1Char('d'), QChar(0x00b0));
        };
        // As for decimal degrees and seconds: both written as zero would read
        // as no position, so more decimals are written where they tell it apart.
        const auto isZero = [](const QString& text) {
            return std::none_of(text.cbegin(), text.cend(),
                                [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
        };
        for (int decimals = precision;; ++decimals) {
            const QString a = ddm(latDeg, decimals, DMS::LATITUDE);
            const QString b = ddm(lonDeg, decimals, DMS::LONGITUDE);
            if (decimals >= kMaxMinuteDecimals || !isZero(a) || !isZero(b))
                return a + QLatin1Char(' ') + b;
        }
    }
    // Both coordinates written as zero would read as no position: where more
    // decimals tell the position from 0°/0°, they are written.
    if (notation == TextNotation::DecimalDegrees) {
        for (int decimals = precision;; ++decimals) {
            const QString a = decimalText(latDeg, decimals);
            const QString b = decimalText(lonDeg, decimals);
            if (decimals == kMaxDecimals || !isZeroText(a) || !isZeroText(b))
                return a + QLatin1String(", ") + b;
        }
    }
    for (int decimals = precision;; ++decimals) {
        bool zeroA = false, zeroB = false;
        const QString a = dmsText(latDeg, decimals, 'N', 'S', zeroA);
        const QString b = dmsText(lonDeg, decimals, 'E', 'W', zeroB);
        if (decimals == kMaxDecimals || !zeroA || !zeroB)
            return a + QLatin1Char(' ') + b;
    }
}

} // namespace ZalCoordTrans

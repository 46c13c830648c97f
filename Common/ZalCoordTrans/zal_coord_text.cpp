// SPDX-License-Identifier: MIT
// Positions as text: one whole position in any common notation read into a
// geographic position, and a position written in MGRS, decimal degrees or
// degrees, minutes and seconds.
//
// The reading is a small normaliser in front of GeographicLib: it finds out
// which notation the text is in and where latitude and longitude are, refuses
// what could be read in more than one way, and hands a plain text to
// MGRS::Reverse, UTMUPS::Reverse or DMS::DecodeLatLon. It never depends on the
// default locale; the comma is read as a decimal comma only where the text
// leaves no doubt.

#include "zal_coord_trans.h"

#include <GeographicLib/DMS.hpp>
#include <GeographicLib/MGRS.hpp>
#include <GeographicLib/UTMUPS.hpp>

#include <QCoreApplication>
#include <QList>
#include <QVarLengthArray>

#include <cmath>
#include <cstdint>
#include <exception>
#include <string>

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

// --- links -------------------------------------------------------------------

// "lat<sep>lon" followed by nothing or by end, read as plain numbers.
Reading readPair(QStringView lat, QStringView lon)
{
    double latDeg = 0, lonDeg = 0;
    if (!parseNumber(lat, latDeg) || !parseNumber(lon, lonDeg))
        return refused(kLink);
    return inDegrees(latDeg, lonDeg);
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

// geo: URIs (RFC 5870), OpenStreetMap and Google Maps addresses. Returns
// false for text that is no link at all.
bool readLink(QStringView t, Reading& out)
{
    if (startsWithNoCase(t, "geo:")) {
        QStringView body = t.mid(4);
        const qsizetype params = body.indexOf(QLatin1Char(';'));
        if (params >= 0)
            body = body.left(params);
        const qsizetype query = body.indexOf(QLatin1Char('?'));
        if (query >= 0)
            body = body.left(query);
        const QList<QStringView> parts = body.split(QLatin1Char(','));
        double altitude = 0;
        if (parts.size() < 2 || parts.size() > 3 || (parts.size() == 3 && !parseNumber(parts[2], altitude)))
            out = refused(kLink);
        else
            out = readPair(parts[0], parts[1]);
        return true;
    }
    if (!startsWithNoCase(t, "http://") && !startsWithNoCase(t, "https://") && !startsWithNoCase(t, "www."))
        return false;
    out = refused(kLink);
    for (const QChar c : t)
        if (c.isSpace())
            return true;
    const qsizetype hostEnd = [&] {
        const qsizetype scheme = t.indexOf(QLatin1String("//"));
        const qsizetype from = scheme < 0 ? 0 : scheme + 2;
        const qsizetype slash = t.indexOf(QLatin1Char('/'), from);
        return slash < 0 ? t.size() : slash;
    }();
    const QStringView host = t.left(hostEnd);
    const QStringView rest = t.mid(hostEnd);
    if (host.contains(QLatin1String("openstreetmap.org"), Qt::CaseInsensitive)) {
        // The marker (mlat, mlon) is the position; the map centre only without one.
        const QStringView mlat = urlValue(rest, "mlat=");
        const QStringView mlon = urlValue(rest, "mlon=");
        if (!mlat.isEmpty() || !mlon.isEmpty()) {
            out = readPair(mlat, mlon);
            return true;
        }
        const QStringView map = urlValue(rest, "map=");
        const QList<QStringView> parts = map.split(QLatin1Char('/'));
        double zoom = 0;
        if (parts.size() == 3 && parseNumber(parts[0], zoom))
            out = readPair(parts[1], parts[2]);
        return true;
    }
    if (host.contains(QLatin1String("google."), Qt::CaseInsensitive) && rest.startsWith(QLatin1String("/maps"))) {
        const qsizetype at = rest.indexOf(QLatin1Char('@'));
        if (at < 0)
            return true;
        QStringView view = rest.mid(at + 1);
        const qsizetype end = view.indexOf(QLatin1Char('/'));
        if (end >= 0)
            view = view.left(end);
        const QList<QStringView> parts = view.split(QLatin1Char(','));
        if (parts.size() >= 2 && parts.size() <= 3)
            out = readPair(parts[0], parts[1]);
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

// "32U 477269 5551009", "32 U ...", "32N ...", "32 north ...", "32 south ...".
// Returns false for text that has no UTM shape.
bool readUtm(QStringView t, Reading& out)
{
    // Three or four blank-separated words.
    QStringView words[4];
    qsizetype wordCount = 0;
    for (qsizetype i = 0; i < t.size();) {
        if (t[i].isSpace()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < t.size() && !t[end].isSpace())
            ++end;
        if (wordCount == 4)
            return false;
        words[wordCount++] = t.mid(i, end - i);
        i = end;
    }
    if (wordCount < 3)
        return false;
    QStringView zoneText = words[0];
    QStringView letters;
    if (wordCount == 4) {
        letters = words[1];
    } else {
        qsizetype k = 0;
        while (k < zoneText.size() && isDigit(zoneText[k]))
            ++k;
        letters = zoneText.mid(k);
        zoneText = zoneText.left(k);
    }
    if (zoneText.isEmpty() || zoneText.size() > 2 || !allDigits(zoneText) || letters.isEmpty())
        return false;
    for (const QChar c : letters)
        if (!isLetter(c))
            return false;
    // Eastings have six digits before any decimals. Shorter numbers are
    // degrees and minutes written with blanks ("50 N 8 30").
    const QStringView eastText = words[wordCount - 2];
    const qsizetype eastPoint = eastText.indexOf(QLatin1Char('.'));
    if ((eastPoint < 0 ? eastText.size() : eastPoint) != 6)
        return false;
    double x = 0, y = 0;
    if (!parseNumber(words[wordCount - 2], x) || !parseNumber(words[wordCount - 1], y)
        || words[wordCount - 2].startsWith(QLatin1Char('-')) || words[wordCount - 1].startsWith(QLatin1Char('-')))
        return false;
    // The point itself, moved by a tenth of a micrometre (below the finest
    // MGRS digit) north and east: converted to degrees and back, a whole metre
    // would otherwise often come out a hair short of it, and MGRS, which
    // truncates, would show the metre before ("5551009" as "51008").
    constexpr double kNudge = 1e-7;
    x += kNudge;
    y += kNudge;
    const int zone = zoneText.toInt();
    if (zone < UTMUPS::MINUTMZONE || zone > UTMUPS::MAXUTMZONE) {
        out = refused(kUtmInvalid);
        return true;
    }
    double lon = 0;
    if (letters.compare(QLatin1String("north"), Qt::CaseInsensitive) == 0
        || letters.compare(QLatin1String("n"), Qt::CaseInsensitive) == 0) {
        // N as band N or as northern hemisphere: the same place either way.
        const double lat = utmLatLon(zone, true, x, y, lon);
        out = std::isnan(lat) ? refused(kUtmInvalid) : inDegrees(lat, lon);
        return true;
    }
    if (letters.compare(QLatin1String("south"), Qt::CaseInsensitive) == 0) {
        const double lat = utmLatLon(zone, false, x, y, lon);
        out = std::isnan(lat) ? refused(kUtmInvalid) : inDegrees(lat, lon);
        return true;
    }
    if (letters.size() != 1) {
        out = refused(kUnknown);
        return true;
    }
    const char band = char(upper(letters[0]).unicode());
    double south = 0, north = 0;
    if (!bandLimits(band, south, north)) {
        out = refused(kUtmInvalid);
        return true;
    }
    // A northing given to the metre may put a point on a band border a
    // fraction of a metre into the next band.
    constexpr double kBandSlack = 1e-4;
    double bandLon = 0;
    const double bandLat = utmLatLon(zone, band >= 'N', x, y, bandLon);
    const bool bandFits = !std::isnan(bandLat) && bandLat >= south - kBandSlack && bandLat <= north + kBandSlack;
    if (band == 'S') {
        double southLon = 0;
        const double southLat = utmLatLon(zone, false, x, y, southLon);
        const bool southFits = !std::isnan(southLat) && southLat >= -80.0 - kBandSlack;
        if (bandFits && southFits)
            out = refused(kUtmAmbiguous);
        else if (bandFits)
            out = inDegrees(bandLat, bandLon);
        else if (southFits)
            out = inDegrees(southLat, southLon);
        else
            out = refused(kUtmInvalid);
        return true;
    }
    out = bandFits ? inDegrees(bandLat, bandLon) : refused(kUtmInvalid);
    return true;
}

// --- degrees -------------------------------------------------------------------

enum class Kind { Number, Unit, Letter, Separator };

// The tokens refer to the text instead of copying it: a number is its digits
// and its decimal mark (a full stop, or a comma read as decimal comma) in the
// text, the sign before it kept apart.
struct Token
{
    Kind kind;
    qsizetype begin = 0; // Number: where its digits start in the text
    qsizetype size = 0; // Number: digits and decimal mark
    char sign = 0; // Number: '-' or '+', or 0
    int unit = 0; // Unit: 0 degrees, 1 minutes, 2 seconds
    char letter = 0; // Letter: N, S, E or W
};

// Room for every common notation without a heap allocation.
using Tokens = QVarLengthArray<Token, 32>;

// Tokens [begin, end) of one coordinate.
struct TokenRange
{
    qsizetype begin = 0;
    qsizetype end = 0;
};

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
// leaves no doubt (a semicolon or a blank separates the two numbers, no full
// stop anywhere). Returns a reason for commas that could be read either way.
const char* classifyCommas(QStringView t, bool& bDecimalComma)
{
    bDecimalComma = false;
    bool hasDot = false, hasSemicolon = false, hasBlank = false, hasInner = false, hasOuter = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('.'))
            hasDot = true;
        else if (c == QLatin1Char(';'))
            hasSemicolon = true;
        else if (c.isSpace())
            hasBlank = true;
        else if (c == QLatin1Char(',')) {
            if (isInnerComma(t, i))
                hasInner = true;
            else
                hasOuter = true;
        }
    }
    if (!hasInner)
        return nullptr;
    if (hasSemicolon || hasOuter) {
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

// Splits degree text into tokens; a reason for characters no notation has.
const char* tokenize(QStringView t, Tokens& tokens)
{
    bool bDecimalComma = false;
    if (const char* reason = classifyCommas(t, bDecimalComma))
        return reason;
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = t[i];
        const char16_t u = c.unicode();
        if (c.isSpace()) {
            ++i;
            continue;
        }
        const bool signChar = u == '-' || u == '+' || u == 0x2212;
        if (isDigit(c) || (signChar && i + 1 < n && isDigit(t[i + 1]))) {
            Token tok {Kind::Number};
            if (signChar) {
                tok.sign = u == '+' ? '+' : '-';
                ++i;
            }
            tok.begin = i;
            bool dot = false;
            while (i < n) {
                const QChar d = t[i];
                if (isDigit(d)) {
                    // part of the number
                } else if ((d == QLatin1Char('.') || (d == QLatin1Char(',') && bDecimalComma && isInnerComma(t, i)))
                           && !dot && i + 1 < n && isDigit(t[i + 1])) {
                    dot = true;
                } else {
                    break;
                }
                ++i;
            }
            tok.size = i - tok.begin;
            tokens.append(tok);
            continue;
        }
        if (u == 0x00b0 || u == 0x00ba
            || ((u == 'd' || u == 'D') && !tokens.isEmpty() && tokens.last().kind == Kind::Number)) {
            tokens.append(Token {Kind::Unit});
            ++i;
            continue;
        }
        if (u == '\'' && i + 1 < n && t[i + 1] == QLatin1Char('\'')) {
            Token tok {Kind::Unit};
            tok.unit = 2;
            tokens.append(tok);
            i += 2;
            continue;
        }
        if (u == '\'' || u == 0x2032 || u == 0x2019) {
            Token tok {Kind::Unit};
            tok.unit = 1;
            tokens.append(tok);
            ++i;
            continue;
        }
        if (u == '"' || u == 0x2033 || u == 0x201d) {
            Token tok {Kind::Unit};
            tok.unit = 2;
            tokens.append(tok);
            ++i;
            continue;
        }
        const QChar h = upper(c);
        if (h == QLatin1Char('N') || h == QLatin1Char('S') || h == QLatin1Char('E') || h == QLatin1Char('W')) {
            // A hemisphere letter stands alone: words such as "North" are no notation here.
            if (i + 1 < n && isLetter(t[i + 1]))
                return kUnknown;
            Token tok {Kind::Letter};
            tok.letter = char(h.unicode());
            tokens.append(tok);
            ++i;
            continue;
        }
        if (u == ';' || u == ',') {
            tokens.append(Token {Kind::Separator});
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

// One coordinate as GeographicLib's DMS text ("50d06'39.2\"N"), from its
// tokens: an optional hemisphere letter before or after, one to three numbers
// with or without unit signs, or the compact aviation form ("500639N").
const char* coordinateText(QStringView t, const Tokens& tokens, TokenRange range, std::string& dms, char& letter)
{
    letter = 0;
    QVarLengthArray<const Token*, 8> numbers;
    QVarLengthArray<int, 8> units;
    int lastUnit = -1;
    for (qsizetype k = range.begin; k < range.end; ++k) {
        const Token& tok = tokens[k];
        switch (tok.kind) {
        case Kind::Letter:
            if (letter || (k != range.begin && k != range.end - 1))
                return kSplit;
            letter = tok.letter;
            break;
        case Kind::Number:
            if (tok.sign && !numbers.isEmpty())
                return kUnknown;
            numbers.append(&tok);
            units.append(-1);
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

    // Degrees, minutes and seconds as places in the text, with their rank
    // (0 degrees, 1 minutes, 2 seconds).
    struct Part
    {
        qsizetype begin;
        qsizetype size;
        int rank;
    };
    QVarLengthArray<Part, 3> parts;
    const Token& first = *numbers.first();
    const qsizetype firstMark = decimalMarkAt(t.mid(first.begin, first.size));
    const qsizetype intDigits = firstMark < 0 ? first.size : firstMark;
    if (numbers.size() == 1 && units.first() < 0 && letter && intDigits >= 4) {
        // Aviation: DDMM[SS] for latitudes, DDDMM[SS] for longitudes.
        const qsizetype degDigits = isLatLetter(letter) ? 2 : 3;
        if (intDigits != degDigits + 2 && intDigits != degDigits + 4)
            return kUnknown;
        const bool withSeconds = intDigits == degDigits + 4;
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
            buffer[n++] = isDecimalMark(c) ? '.' : char(c.unicode());
        buffer[n++] = designators[parts[k].rank];
    }
    if (letter)
        buffer[n++] = letter;
    dms.assign(buffer, n);
    return nullptr;
}

// The position of degree text: two coordinates, latitude first unless the
// hemisphere letters say otherwise.
Reading readDegrees(QStringView t)
{
    Tokens tokens;
    if (const char* reason = tokenize(t, tokens))
        return refused(reason);

    // Cut into the two coordinates: at the one separator; else at the
    // hemisphere letters (before the numbers when the text starts with one,
    // after them otherwise); else where a degree sign follows a number that
    // already belongs to a coordinate; else two plain numbers. Each coordinate
    // is a run of tokens.
    QVarLengthArray<TokenRange, 4> coords(1);
    const auto add = [&coords](qsizetype k) {
        TokenRange& last = coords.last();
        if (last.begin == last.end)
            last.begin = k;
        last.end = k + 1;
    };
    const auto lastIsEmpty = [&coords] { return coords.last().begin == coords.last().end; };
    qsizetype separators = 0, letters = 0, numbers = 0;
    bool anyUnit = false;
    for (const Token& tok : tokens) {
        separators += tok.kind == Kind::Separator;
        letters += tok.kind == Kind::Letter;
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
                add(k);
        }
    } else if (letters > 0) {
        const bool prefix = tokens.first().kind == Kind::Letter;
        for (qsizetype k = 0; k < tokens.size(); ++k) {
            const Token& tok = tokens[k];
            if (prefix && tok.kind == Kind::Letter && !lastIsEmpty())
                coords.append(TokenRange());
            add(k);
            if (!prefix && tok.kind == Kind::Letter)
                coords.append(TokenRange());
        }
        if (lastIsEmpty())
            coords.removeLast();
    } else if (anyUnit) {
        int lastUnit = -1;
        bool open = false; // the coordinate's last number still waits for its unit
        for (qsizetype k = 0; k < tokens.size(); ++k) {
            const Token& tok = tokens[k];
            if (tok.kind == Kind::Number) {
                const bool nextIsUnit = k + 1 < tokens.size() && tokens[k + 1].kind == Kind::Unit;
                const int unit = nextIsUnit ? tokens[k + 1].unit : lastUnit + 1;
                if (!lastIsEmpty() && (unit <= lastUnit || unit > 2 || open)) {
                    coords.append(TokenRange());
                    lastUnit = -1;
                }
                open = !nextIsUnit;
                lastUnit = nextIsUnit ? tokens[k + 1].unit : lastUnit + 1;
            } else if (tok.kind == Kind::Unit) {
                open = false;
            }
            add(k);
        }
    } else {
        if (numbers == 1)
            return refused(kSingle);
        if (numbers != 2)
            return refused(kSplit);
        coords.last() = TokenRange {0, 1};
        coords.append(TokenRange {1, 2});
    }
    std::string a, b;
    char letterA = 0, letterB = 0;
    if (coords.size() == 1)
        return refused(coordinateText(t, tokens, coords[0], a, letterA) ? kSplit : kSingle);
    if (coords.size() != 2)
        return refused(kSplit);
    if (const char* reason = coordinateText(t, tokens, coords[0], a, letterA))
        return refused(reason);
    if (const char* reason = coordinateText(t, tokens, coords[1], b, letterB))
        return refused(reason);
    if (letterA && letterB && isLatLetter(letterA) == isLatLetter(letterB))
        return refused(kSameAxis);
    try {
        double lat = 0, lon = 0;
        DMS::DecodeLatLon(a, b, lat, lon, false);
        return inDegrees(lat, lon);
    } catch (const std::exception&) {
        // Tell a latitude beyond 90 degrees from other failures.
        const bool aIsLat = letterA ? isLatLetter(letterA) : !(letterB && isLatLetter(letterB));
        try {
            DMS::flag ind;
            if (std::fabs(DMS::Decode(aIsLat ? a : b, ind)) > 90.0)
                return refused(kLatRange);
        } catch (const std::exception&) {
        }
        return refused(kUnknown);
    }
}

Reading read(const QString& text)
{
    // The readers take any blank (QChar::isSpace) as a plain one, so the text
    // is read where it is, without a normalised copy.
    const QStringView t = QStringView(text).trimmed();
    if (t.isEmpty())
        return refused(kEmpty);
    if (t.size() > kMaxTextLength)
        return refused(kUnknown);
    // The first character tells which readers can take the text at all: links
    // start with g, h or w; MGRS with a zone digit or a polar band A, B, Y or
    // Z; UTM with a zone digit. Everything else is degree text.
    Reading r;
    const QChar first = upper(t[0]);
    if ((first == QLatin1Char('G') || first == QLatin1Char('H') || first == QLatin1Char('W')) && readLink(t, r))
        return r;
    const bool bDigit = isDigit(first);
    if ((bDigit || first == QLatin1Char('A') || first == QLatin1Char('B') || first == QLatin1Char('Y')
         || first == QLatin1Char('Z'))
        && readMgrs(t, r))
        return r;
    if (bDigit && readUtm(t, r))
        return r;
    return readDegrees(t);
}

// Degrees with exactly decimals decimals; never "-0.000".
QString decimalText(double deg, int decimals)
{
    QString s = QString::number(deg, 'f', decimals);
    if (s.startsWith(QLatin1Char('-'))) {
        bool zero = true;
        for (const QChar c : s)
            zero = zero && (c == QLatin1Char('-') || c == QLatin1Char('0') || c == QLatin1Char('.'));
        if (zero)
            s.remove(0, 1);
    }
    return s;
}

// One coordinate as D°MM'SS.s"H, rounded to decimals of seconds with the carry
// into minutes and degrees.
QString dmsText(double deg, int decimals, char positive, char negative)
{
    std::int64_t scale = 1;
    for (int k = 0; k < decimals; ++k)
        scale *= 10;
    const std::int64_t units = std::llround(std::fabs(deg) * 3600.0 * double(scale));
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

QPointF geographicFromText(const QString& text, QString* errorText)
{
    Reading r;
    try {
        r = read(text);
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

QString textFromGeographic(double lon, double lat, TextNotation notation, int precision)
{
    const double lonDeg = lon * rad2deg();
    const double latDeg = lat * rad2deg();
    if (notation == TextNotation::MGRS)
        return mgrsFromGeographic(lon, lat, precision, true);
    if (!std::isfinite(lonDeg) || !std::isfinite(latDeg) || std::fabs(lonDeg) > 180.0 || std::fabs(latDeg) > 90.0
        || precision < 0 || precision > kMaxDecimals)
        return {};
    if (notation == TextNotation::DecimalDegrees)
        return decimalText(latDeg, precision) + QLatin1String(", ") + decimalText(lonDeg, precision);
    if (notation == TextNotation::UTM) {
        // Zone and hemisphere, easting, northing as GeoConvert -u writes them;
        // UPS beyond the UTM limits.
        constexpr int kMaxMetreDecimals = 6;
        int zone = 0;
        bool northp = true;
        double x = 0, y = 0;
        if (precision > kMaxMetreDecimals || !utmupsFromGeographic(lon, lat, &zone, &northp, &x, &y))
            return {};
        const QString numbers = QString::number(x, 'f', precision) + QLatin1Char(' ') + QString::number(y, 'f', precision);
        if (zone == 0)
            return QLatin1String(northp ? "UPS N " : "UPS S ") + numbers;
        return QString::number(zone) + QLatin1Char(northp ? 'N' : 'S') + QLatin1Char(' ') + numbers;
    }
    if (notation == TextNotation::DegreesDecimalMinutes) {
        // DMS::Encode rounds with the carry into degrees (59.99999' is the next
        // degree) and writes "50d06.6540'N", "008d40.9270'E".
        constexpr int kMaxMinuteDecimals = 10;
        if (precision > kMaxMinuteDecimals)
            return {};
        const auto ddm = [precision](double deg, DMS::flag ind) {
            return QString::fromStdString(DMS::Encode(deg, DMS::MINUTE, unsigned(precision), ind))
                .replace(QLatin1Char('d'), QChar(0x00b0));
        };
        return ddm(latDeg, DMS::LATITUDE) + QLatin1Char(' ') + ddm(lonDeg, DMS::LONGITUDE);
    }
    return dmsText(latDeg, precision, 'N', 'S') + QLatin1Char(' ') + dmsText(lonDeg, precision, 'E', 'W');
}

} // namespace ZalCoordTrans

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
#include <cstring>
#include <exception>
#include <string>
#include <utility>

using GeographicLib::DMS;
using GeographicLib::MGRS;
using GeographicLib::UTMUPS;

#include "zal_coord_text_p.h"

namespace ZalCoordTrans {

namespace TextReading {

// Reasons, translated in the context "ZalCoordTrans" when they are handed out.
const char* const kEmpty = QT_TRANSLATE_NOOP("ZalCoordTrans", "The text is empty.");
const char* const kUnknown = QT_TRANSLATE_NOOP("ZalCoordTrans", "The text is no position in any notation known here.");
const char* const kSingle = QT_TRANSLATE_NOOP(
    "ZalCoordTrans", "A single number or coordinate is no position: latitude and longitude are both needed.");
const char* const kSplit = QT_TRANSLATE_NOOP("ZalCoordTrans", "It is not clear where the latitude ends and the longitude begins.");
const char* const kSameAxis = QT_TRANSLATE_NOOP("ZalCoordTrans", "The text gives two latitudes or two longitudes.");
const char* const kLatRange = QT_TRANSLATE_NOOP("ZalCoordTrans", "The latitude lies beyond 90°.");
const char* const kLonRange = QT_TRANSLATE_NOOP("ZalCoordTrans", "The longitude lies beyond 180°.");
const char* const kMinSec = QT_TRANSLATE_NOOP("ZalCoordTrans", "Minutes and seconds must be less than 60.");
const char* const kSignAndLetter = QT_TRANSLATE_NOOP("ZalCoordTrans", "A number has both a sign and a hemisphere letter.");
const char* const kComma = QT_TRANSLATE_NOOP("ZalCoordTrans", "The comma could be a decimal comma or separate two numbers.");
const char* const kMgrsDigits = QT_TRANSLATE_NOOP(
    "ZalCoordTrans", "The easting and the northing of the MGRS reference have different numbers of digits.");
const char* const kMgrsSquare = QT_TRANSLATE_NOOP(
    "ZalCoordTrans", "The MGRS reference names a grid square, not a position: its digits are missing.");
const char* const kMgrsInvalid = QT_TRANSLATE_NOOP("ZalCoordTrans", "The MGRS reference names no place.");
const char* const kUtmInvalid = QT_TRANSLATE_NOOP("ZalCoordTrans", "The UTM easting or northing lies outside its zone or latitude band.");
const char* const kUtmAmbiguous = QT_TRANSLATE_NOOP(
    "ZalCoordTrans",
    "S can be the latitude band S or the southern hemisphere, and the northing fits both: the two places lie "
    "about 10 000 km apart. Write \"north\" or \"south\" instead.");
const char* const kLink = QT_TRANSLATE_NOOP("ZalCoordTrans", "The link names no position.");
const char* const kNullPoint = QT_TRANSLATE_NOOP("ZalCoordTrans", "0° latitude, 0° longitude cannot be told apart from no position.");
const char* const kLetterBetween = QT_TRANSLATE_NOOP(
    "ZalCoordTrans",
    "The hemisphere letter stands between two numbers and could belong to either: write it directly before or "
    "after its number.");
const char* const kExponent = QT_TRANSLATE_NOOP("ZalCoordTrans", "The E after a number could be east or the exponent of a number such as 5E-5.");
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
const char* const kUtmBandHemisphere = QT_TRANSLATE_NOOP("ZalCoordTrans", "The latitude band and the hemisphere of the UTM position disagree.");
const char* const kUtmRunTogether = QT_TRANSLATE_NOOP(
    "ZalCoordTrans",
    "The UTM easting and northing are written together, and their digits do not tell where the easting ends: put "
    "a blank between them.");
const char* const kPlusCode = QT_TRANSLATE_NOOP("ZalCoordTrans", "The plus code is not valid.");
const char* const kPlusCodePlace = QT_TRANSLATE_NOOP(
    "ZalCoordTrans",
    "A short plus code among other words belongs to the place named with it, which is not known here: use the "
    "full code.");
const char* const kTwoPositions = QT_TRANSLATE_NOOP("ZalCoordTrans", "The text holds two or more positions: copy only the one you want.");

// --- the whole text ------------------------------------------------------------

// The readers of whole texts, in the order they are asked: each says by the
// text's first character (upper case) whether it can take the text at all,
// and then whether it took it (a position or a reason of its notation). The
// readers take any blank (QChar::isSpace) as a plain one, so the text is read
// where it is, without a normalised copy. Degree text is read last; it takes
// every text that reaches it.
struct TextReader
{
    const char* firstChars; // null: any first character
    bool (*read)(QStringView t, const QPointF& reference, Reading& out);
};

// Degrees, or a plus code or a link without scheme that degree text refuses
// ("2222+22" is a plus code, not two numbers).
bool readDegreesOrCode(QStringView t, const QPointF& reference, Reading& out)
{
    out = readDegrees(t);
    if (out.reason) {
        Reading other;
        if (readPlusCode(t, reference, other) || (out.reason == kUnknown && readLink(t, other)))
            out = other;
    }
    return true;
}

// Links start with the first letter of a scheme or a map's host; MGRS with a
// zone digit or a polar band A, B, Y or Z; UTM with a zone digit; UPS with U.
const TextReader kTextReaders[] = {
    {"GHWMOBY", [](QStringView t, const QPointF&, Reading& out) { return readLink(t, out); }},
    {"0123456789ABYZ", [](QStringView t, const QPointF&, Reading& out) { return readMgrs(t, out); }},
    {"0123456789", [](QStringView t, const QPointF&, Reading& out) { return readUtm(t, out); }},
    {"U", [](QStringView t, const QPointF&, Reading& out) { return readUps(t, out); }},
    {nullptr, readDegreesOrCode},
};

// One position as the whole text (blanks around it already taken off).
Reading readWhole(QStringView t, const QPointF& reference)
{
    if (t.isEmpty())
        return refused(kEmpty);
    if (t.size() > kMaxTextLength)
        return refused(kUnknown);
    QChar first = upper(t[0]);
    if ((first == QLatin1Char('(') && t.endsWith(QLatin1Char(')')))
        || (first == QLatin1Char('[') && t.endsWith(QLatin1Char(']')))) {
        t = t.mid(1, t.size() - 2).trimmed();
        if (t.isEmpty())
            return refused(kUnknown);
        first = upper(t[0]);
    }
    Reading r;
    for (const TextReader& reader : kTextReaders) {
        const char c = first.unicode() > 0 && first.unicode() < 0x80 ? char(first.unicode()) : '\0';
        if (reader.firstChars && (!c || !std::strchr(reader.firstChars, c)))
            continue;
        if (reader.read(t, reference, r))
            return r;
    }
    return refused(kUnknown);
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
    // The hemisphere of the value's sign, also where it rounds to zero (as
    // GeographicLib's DMS::Encode and GeoConvert write it: 0.000001 S stays S).
    const char h = std::signbit(deg) ? negative : positive;
    return QString::number(d) + QChar(0x00b0) + QString::number(m).rightJustified(2, QLatin1Char('0'))
        + QLatin1Char('\'') + sec + QLatin1Char('"') + QLatin1Char(h);
}

} // namespace TextReading

using namespace TextReading;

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

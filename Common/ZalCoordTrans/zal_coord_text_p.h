// SPDX-License-Identifier: MIT
// Internal to libZalCoordTrans: not part of the public API, not installed.
//
// What the text readers share: the reasons they give (translated in the
// context "ZalCoordTrans" when they are handed out), the outcome of one
// reading, character helpers, and the readers of each notation, one file
// each (zal_coord_text_<notation>.cpp), which zal_coord_text.cpp asks in
// the order of its table of readers.

#pragma once

#include <QCoreApplication>
#include <QPointF>
#include <QString>
#include <QStringView>

#include <cmath>

namespace ZalCoordTrans::TextReading {

// Longer texts are no position in any notation read here.
inline constexpr qsizetype kMaxTextLength = 512;
inline constexpr int kMaxMgrsDigits = 11;
inline constexpr int kMaxDecimals = 12;

// Reasons, translated in the context "ZalCoordTrans" when they are handed out.
inline const char* const kEmpty = QT_TRANSLATE_NOOP("ZalCoordTrans", "The text is empty.");
inline const char* const kUnknown = QT_TRANSLATE_NOOP("ZalCoordTrans", "The text is no position in any notation known here.");
inline const char* const kSingle = QT_TRANSLATE_NOOP(
    "ZalCoordTrans", "A single number or coordinate is no position: latitude and longitude are both needed.");
inline const char* const kSplit =
    QT_TRANSLATE_NOOP("ZalCoordTrans", "It is not clear where the latitude ends and the longitude begins.");
inline const char* const kSameAxis = QT_TRANSLATE_NOOP("ZalCoordTrans", "The text gives two latitudes or two longitudes.");
inline const char* const kLatRange = QT_TRANSLATE_NOOP("ZalCoordTrans", "The latitude lies beyond 90°.");
inline const char* const kLonRange = QT_TRANSLATE_NOOP("ZalCoordTrans", "The longitude lies beyond 180°.");
inline const char* const kMinSec = QT_TRANSLATE_NOOP("ZalCoordTrans", "Minutes and seconds must be less than 60.");
inline const char* const kSignAndLetter =
    QT_TRANSLATE_NOOP("ZalCoordTrans", "A number has both a sign and a hemisphere letter.");
inline const char* const kComma =
    QT_TRANSLATE_NOOP("ZalCoordTrans", "The comma could be a decimal comma or separate two numbers.");
inline const char* const kMgrsDigits = QT_TRANSLATE_NOOP(
    "ZalCoordTrans", "The easting and the northing of the MGRS reference have different numbers of digits.");
inline const char* const kMgrsSquare = QT_TRANSLATE_NOOP(
    "ZalCoordTrans", "The MGRS reference names a grid square, not a position: its digits are missing.");
inline const char* const kMgrsInvalid = QT_TRANSLATE_NOOP("ZalCoordTrans", "The MGRS reference names no place.");
inline const char* const kUtmInvalid =
    QT_TRANSLATE_NOOP("ZalCoordTrans", "The UTM easting or northing lies outside its zone or latitude band.");
inline const char* const kUtmAmbiguous = QT_TRANSLATE_NOOP(
    "ZalCoordTrans",
    "S can be the latitude band S or the southern hemisphere, and the northing fits both: the two places lie "
    "about 10 000 km apart. Write \"north\" or \"south\" instead.");
inline const char* const kLink = QT_TRANSLATE_NOOP("ZalCoordTrans", "The link names no position.");
inline const char* const kNullPoint =
    QT_TRANSLATE_NOOP("ZalCoordTrans", "0° latitude, 0° longitude cannot be told apart from no position.");
inline const char* const kLetterBetween = QT_TRANSLATE_NOOP(
    "ZalCoordTrans",
    "The hemisphere letter stands between two numbers and could belong to either: write it directly before or "
    "after its number.");
inline const char* const kExponent =
    QT_TRANSLATE_NOOP("ZalCoordTrans", "The E after a number could be east or the exponent of a number such as 5E-5.");
inline const char* const kHyphen = QT_TRANSLATE_NOOP(
    "ZalCoordTrans",
    "The hyphen between two numbers could be a minus sign or a dash: put a blank or comma between them.");
inline const char* const kLetterO = QT_TRANSLATE_NOOP(
    "ZalCoordTrans",
    "The letter O can mean east (German \"Ost\") or west (Spanish and Portuguese \"oeste\"): write E or W.");
inline const char* const kLabelLetter = QT_TRANSLATE_NOOP(
    "ZalCoordTrans", "A label says latitude or longitude, and the hemisphere letter of its number says the other.");
inline const char* const kPacked = QT_TRANSLATE_NOOP(
    "ZalCoordTrans",
    "The number of digits does not tell where the degrees, minutes and seconds of the packed coordinate begin.");
inline const char* const kDotted = QT_TRANSLATE_NOOP(
    "ZalCoordTrans", "Degrees, minutes and seconds separated by full stops need a hemisphere letter.");
inline const char* const kUtmBandHemisphere =
    QT_TRANSLATE_NOOP("ZalCoordTrans", "The latitude band and the hemisphere of the UTM position disagree.");
inline const char* const kUtmRunTogether = QT_TRANSLATE_NOOP(
    "ZalCoordTrans",
    "The UTM easting and northing are written together, and their digits do not tell where the easting ends: put "
    "a blank between them.");
inline const char* const kPlusCode = QT_TRANSLATE_NOOP("ZalCoordTrans", "The plus code is not valid.");
inline const char* const kPlusCodePlace = QT_TRANSLATE_NOOP(
    "ZalCoordTrans",
    "A short plus code among other words belongs to the place named with it, which is not known here: use the "
    "full code.");
inline const char* const kTwoPositions =
    QT_TRANSLATE_NOOP("ZalCoordTrans", "The text holds two or more positions: copy only the one you want.");

// Outcome of one reading: degrees, or the untranslated reason.
struct Reading
{
    double latDeg = 0.0;
    double lonDeg = 0.0;
    const char* reason = nullptr;
};

inline Reading refused(const char* reason)
{
    Reading r;
    r.reason = reason;
    return r;
}

inline Reading inDegrees(double latDeg, double lonDeg)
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

inline bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

inline bool isLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

inline QChar upper(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? QChar(c.unicode() - 'a' + 'A') : c;
}

inline bool allDigits(QStringView s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (!isDigit(c))
            return false;
    return true;
}

inline bool allLetters(QStringView s)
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
inline bool parseNumber(QStringView s, double& value)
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

inline bool startsWithNoCase(QStringView s, const char* prefix)
{
    return s.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

inline bool equalsNoCase(QStringView s, const char* word)
{
    return s.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// --- the readers of each notation ----------------------------------------------

// Plus codes (Open Location Code): the digits of the pairs and of the
// longest code, the code of a position, where a code's '+' is (-1: none),
// and the position of a full code or of a short one near reference.
inline constexpr int kOlcPairDigits = 10;
inline constexpr int kOlcMaxDigits = 15;
QString olcEncode(double latDeg, double lonDeg, int digits);
qsizetype plusCodeSeparator(QStringView t);
bool readPlusCode(QStringView t, const QPointF& reference, Reading& out);
// Links of maps and geo: URIs; false when the text is no link.
bool readLink(QStringView text, Reading& out);
// MGRS references (also polar ones); false when the text is none.
bool readMgrs(QStringView t, Reading& out);
// UTM and UPS positions; false when the text is none.
bool readUtm(QStringView t, Reading& out);
bool readUps(QStringView t, Reading& out);
// Degrees, with minutes and seconds, letters, labels and units; the word of
// degree text (a hemisphere, unit or label) that w is, or null.
Reading readDegrees(QStringView t);
struct Word;
const Word* findWord(QStringView w);

} // namespace ZalCoordTrans::TextReading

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

// The reasons are defined once (zal_coord_text.cpp): readers compare them by
// address, which identical literals of several files need not share.

// Longer texts are no position in any notation read here.
inline constexpr qsizetype kMaxTextLength = 512;
inline constexpr int kMaxMgrsDigits = 11;
inline constexpr int kMaxDecimals = 12;

// Reasons, translated in the context "ZalCoordTrans" when they are handed out.
extern const char* const kEmpty;
extern const char* const kUnknown;
extern const char* const kSingle;
extern const char* const kSplit;
extern const char* const kSameAxis;
extern const char* const kLatRange;
extern const char* const kLonRange;
extern const char* const kMinSec;
extern const char* const kSignAndLetter;
extern const char* const kComma;
extern const char* const kMgrsDigits;
extern const char* const kMgrsSquare;
extern const char* const kMgrsInvalid;
extern const char* const kUtmInvalid;
extern const char* const kUtmAmbiguous;
extern const char* const kLink;
extern const char* const kNullPoint;
extern const char* const kLetterBetween;
extern const char* const kExponent;
extern const char* const kHyphen;
extern const char* const kLetterO;
extern const char* const kLabelLetter;
extern const char* const kPacked;
extern const char* const kDotted;
extern const char* const kUtmBandHemisphere;
extern const char* const kUtmRunTogether;
extern const char* const kPlusCode;
extern const char* const kPlusCodePlace;
extern const char* const kTwoPositions;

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

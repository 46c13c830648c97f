// SPDX-License-Identifier: MIT
// The text reader of one notation: UTM.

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

} // namespace ZalCoordTrans::TextReading

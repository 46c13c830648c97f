// SPDX-License-Identifier: MIT
// The text reader of one notation: MGRS.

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
    // A shorter reference is the leading part of a reference to the metre,
    // completed with zeros, as the MGRS fields complete typed digits: it
    // names the metre at the south-west corner of its cell, not the cell's
    // centre ("32U MA 123 456" is "32U MA 12300 45600").
    std::string reference(compact, n);
    const size_t half = digits / 2;
    if (half < 5) {
        const std::string east = reference.substr(i, half), north = reference.substr(i + half);
        reference = reference.substr(0, i) + east + std::string(5 - half, '0') + north + std::string(5 - half, '0');
    }
    try {
        int zone = 0, prec = 0;
        bool northp = true;
        double x = 0, y = 0;
        MGRS::Reverse(reference, zone, northp, x, y, prec, true);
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

} // namespace ZalCoordTrans::TextReading

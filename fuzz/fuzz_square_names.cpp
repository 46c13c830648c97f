// SPDX-License-Identifier: MIT
// The square names of a host's list (sortedSquareNames) on arbitrary UTM
// records, against GeographicLib's naming record by record, and the lookups in
// the sorted list.
//
// Input, either
//   text:   records of four words "zone hemisphere easting northing", numbers
//           as strtoll/strtod read them (so "nan", "-inf", "1e308",
//           "0x1p-1074" work), hemisphere 'N' or 'n' for north, anything else
//           south; a missing last word reads as zero;
//   binary: 0xff, then records of zone (4 bytes), hemisphere (1 byte, bit 0:
//           north), easting and northing (8 bytes each), missing bytes zero.
//
// Checked, for the records and for a list of several thousand that holds
// them twice among invalid ones: no crash and no escaping exception; sortedSquareNames gives
// exactly the names UtmCoordinate::mgrs(0, true) gives the records one by
// one, sorted, each once; indexOfSquare finds each at its row and no name
// that the list lacks; the square model's exact lookup of a name from any
// row, with and without wrapping, finds its row.

#include "fuzz_support.h"

#include "zal_coord_squares_p.h"
#include "zal_coord_trans.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using ZalCoordTrans::UtmCoordinate;

namespace {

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

QList<UtmCoordinate> parseBinary(const uint8_t* data, size_t size)
{
    const uint8_t* p = data + 1;
    const uint8_t* end = data + size;
    QList<UtmCoordinate> records;
    while (p < end) {
        UtmCoordinate rec;
        rec.zone = take<int32_t>(p, end);
        rec.northp = take<uint8_t>(p, end) & 1;
        rec.x = take<double>(p, end);
        rec.y = take<double>(p, end);
        records << rec;
    }
    return records;
}

int parseZone(const std::string& token)
{
    const long long v = std::strtoll(token.c_str(), nullptr, 0);
    return int(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QList<UtmCoordinate> parseText(const uint8_t* data, size_t size)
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
    tokens.resize((tokens.size() + 3) / 4 * 4, "0");
    QList<UtmCoordinate> records;
    for (size_t i = 0; i < tokens.size(); i += 4) {
        UtmCoordinate rec;
        rec.zone = parseZone(tokens[i]);
        rec.northp = tokens[i + 1][0] == 'N' || tokens[i + 1][0] == 'n';
        rec.x = std::strtod(tokens[i + 2].c_str(), nullptr);
        rec.y = std::strtod(tokens[i + 3].c_str(), nullptr);
        records << rec;
    }
    return records;
}

QString describe(const QList<UtmCoordinate>& records)
{
    QString out;
    for (const UtmCoordinate& r : records)
        out += QStringLiteral("\n    zone %1 %2 x %3 y %4 -> %5")
                   .arg(r.zone)
                   .arg(r.northp ? QLatin1Char('N') : QLatin1Char('S'))
                   .arg(r.x, 0, 'g', 17)
                   .arg(r.y, 0, 'g', 17)
                   .arg(fuzz::quoted(r.mgrs(0, true)));
    return out;
}

// The names the records give one by one, sorted, each once.
QStringList namedOneByOne(const QList<UtmCoordinate>& records)
{
    QStringList expected;
    for (const UtmCoordinate& rec : records) {
        const QString name = rec.mgrs(0, true);
        if (!name.isEmpty())
            expected << name;
    }
    expected.sort();
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    return expected;
}

// The names of list, which holds records in some number, against expected.
void check(const QList<UtmCoordinate>& list, const QList<UtmCoordinate>& records, const QStringList& expected)
{
    const QStringList names = ZalCoordEdit::sortedSquareNames(list);
    FUZZ_CHECK(names == expected,
               QStringLiteral("got %1, expected %2 from %3 records:")
                       .arg(names.join(QLatin1Char(',')), expected.join(QLatin1Char(',')))
                       .arg(list.size())
                   + describe(records));

    ZalCoordEdit::SortedSquareModel model;
    model.setSortedStringList(names);
    for (int i = 0; i < names.size(); ++i) {
        FUZZ_CHECK(ZalCoordEdit::indexOfSquare(names, names.at(i)) == i, names.at(i));
        // A name one letter further is either the next one in the list or absent.
        QString next = names.at(i);
        next[5] = QChar(next.at(5).unicode() + 1);
        const int at = ZalCoordEdit::indexOfSquare(names, next);
        FUZZ_CHECK(at == -1 || (at == i + 1 && names.at(at) == next), next);
        for (const int from : {0, i, int(names.size()) - 1}) {
            const QModelIndexList found =
                model.match(model.index(from, 0), Qt::DisplayRole, names.at(i), 1, Qt::MatchExactly | Qt::MatchWrap);
            FUZZ_CHECK(found.size() == 1 && found.first().row() == i, names.at(i));
        }
    }
    FUZZ_CHECK(ZalCoordEdit::indexOfSquare(names, QStringLiteral("00A AA")) == -1, names.join(QLatin1Char(',')));
}

// The records as given, and twice among default (invalid) records in a list
// of several thousand (a host's long list, which the naming handles its own
// way): neither repeats nor records that name no square change the names.
void checkShortAndLong(const QList<UtmCoordinate>& records)
{
    const QStringList expected = namedOneByOne(records);
    check(records, records, expected);
    QList<UtmCoordinate> longList = records;
    longList.resize(records.size() + 5000);
    longList += records;
    check(longList, records, expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 0 && data[0] == 0xff)
        checkShortAndLong(parseBinary(data, size));
    else
        checkShortAndLong(parseText(data, size));
    return 0;
}

// SPDX-License-Identifier: MIT
#include "zal_coord_squares_p.h"

#include <GeographicLib/MGRS.hpp>

#include <QtAlgorithms>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace ZalCoordEdit {

namespace {

constexpr size_t kCompactSquareLength = 5;
constexpr qsizetype kSquareNameLength = 6;

// Calls f(compact) with GeographicLib's compact square reference ("32UMV":
// zone digits, band, column and row letters) of each record that names a
// square. The records UtmCoordinate::mgrs refuses before it asks GeographicLib
// are left out, then those GeographicLib refuses (outside the MGRS range of
// their zone), with the same call.
template <typename F>
void forEachSquare(const QList<ZalCoordTrans::UtmCoordinate>& records, F f)
{
    std::string compact; // reused: GeographicLib writes the five characters into it in place
    for (const ZalCoordTrans::UtmCoordinate& rec : records) {
        if (!rec.isValid())
            continue;
        try {
            GeographicLib::MGRS::Forward(rec.zone, rec.northp, rec.x, rec.y, 0, compact);
        } catch (const std::exception&) {
            continue;
        }
        // Always the zone's two digits and three letters for a valid record;
        // checked so that nothing is read beyond the text.
        if (compact.size() == kCompactSquareLength)
            f(compact);
    }
}

QString squareName(const char16_t (&text)[kSquareNameLength])
{
    return QString(reinterpret_cast<const QChar*>(text), kSquareNameLength);
}

// --- short lists: sorted integer keys

// A square name as an integer: the five characters of the compact reference,
// the first one in the highest byte. The keys compare as the names do, since
// every name is the same five characters with a blank after the third.
using SquareKey = quint64;

SquareKey squareKey(const std::string& compact)
{
    SquareKey key = 0;
    for (size_t i = 0; i < kCompactSquareLength; ++i)
        key = (key << 8) | SquareKey(static_cast<unsigned char>(compact[i]));
    return key;
}

QStringList sortedByKeys(const QList<ZalCoordTrans::UtmCoordinate>& records)
{
    std::vector<SquareKey> keys;
    keys.reserve(size_t(records.size()));
    forEachSquare(records, [&keys](const std::string& compact) { keys.push_back(squareKey(compact)); });
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    QStringList names;
    names.reserve(qsizetype(keys.size()));
    for (const SquareKey key : keys) {
        const auto at = [key](int i) { return char16_t((key >> (8 * (4 - i))) & 0xff); };
        names.append(squareName({at(0), at(1), at(2), u' ', at(3), at(4)}));
    }
    return names;
}

// --- long lists: a table of every square of the grid

// Every square name of the UTM grid has a place in one table: zone 1..60,
// band letter, column letter, row letter, numbered in that order and each
// letter by its rank in its alphabet, so that the places follow the names'
// order. A long list marks the places of its names in a bit set and reads the
// set out in order: no sort, no repeats to drop. A short list sorts its keys:
// clearing and reading the whole set (72 KB) costs more instructions than that
// sort up to several thousand records, while from a few thousand on the sort's
// mispredicted branches make it the slower one in time.
constexpr char kBands[] = "CDEFGHJKLMNPQRSTUVWX";
constexpr char kColumns[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr char kRows[] = "ABCDEFGHJKLMNPQRSTUV";
constexpr int kZoneCount = 60, kBandCount = 20, kColumnCount = 24, kRowCount = 20;
constexpr int kPlaces = kZoneCount * kBandCount * kColumnCount * kRowCount;
constexpr int kWordBits = 64;
constexpr qsizetype kLongList = 4096;

// The rank of each letter A..Z in one alphabet; -1 for letters outside it.
struct Ranks
{
    signed char of[26] = {};
    constexpr explicit Ranks(const char* alphabet)
    {
        for (signed char& r : of)
            r = -1;
        for (int i = 0; alphabet[i]; ++i)
            of[alphabet[i] - 'A'] = static_cast<signed char>(i);
    }
    int operator()(char letter) const { return letter >= 'A' && letter <= 'Z' ? of[letter - 'A'] : -1; }
};
constexpr Ranks kBandRank(kBands), kColumnRank(kColumns), kRowRank(kRows);

// The place of a compact reference; -1 for one outside the table.
int place(const std::string& compact)
{
    const int tens = compact[0] - '0', ones = compact[1] - '0';
    const int band = kBandRank(compact[2]), column = kColumnRank(compact[3]), row = kRowRank(compact[4]);
    const int zone = tens * 10 + ones;
    if (tens < 0 || tens > 9 || ones < 0 || ones > 9 || zone < 1 || zone > kZoneCount || band < 0 || column < 0
        || row < 0)
        return -1;
    return (((zone - 1) * kBandCount + band) * kColumnCount + column) * kRowCount + row;
}

QString squareNameAt(int at)
{
    const int row = at % kRowCount;
    at /= kRowCount;
    const int column = at % kColumnCount;
    at /= kColumnCount;
    const int band = at % kBandCount;
    const int zone = at / kBandCount + 1;
    return squareName({char16_t(u'0' + zone / 10), char16_t(u'0' + zone % 10), char16_t(kBands[band]), u' ',
                       char16_t(kColumns[column]), char16_t(kRows[row])});
}

// The names, or false when a reference lies outside the table.
bool sortedByTable(const QList<ZalCoordTrans::UtmCoordinate>& records, QStringList* names)
{
    std::vector<quint64> marked(size_t(kPlaces / kWordBits + 1));
    qsizetype count = 0;
    bool bOutside = false;
    forEachSquare(records, [&](const std::string& compact) {
        const int at = place(compact);
        if (at < 0) {
            bOutside = true;
            return;
        }
        quint64& word = marked[size_t(at / kWordBits)];
        const quint64 bit = quint64(1) << (at % kWordBits);
        count += (word & bit) ? 0 : 1;
        word |= bit;
    });
    if (bOutside)
        return false;
    names->reserve(count);
    for (size_t w = 0; w < marked.size(); ++w) {
        for (quint64 bits = marked[w]; bits; bits &= bits - 1)
            names->append(squareNameAt(int(w) * kWordBits + int(qCountTrailingZeroBits(bits))));
    }
    return true;
}

} // namespace

QStringList sortedSquareNames(const QList<ZalCoordTrans::UtmCoordinate>& records)
{
    QStringList names;
    if (records.size() >= kLongList && sortedByTable(records, &names))
        return names;
    return sortedByKeys(records);
}

int indexOfSquare(const QStringList& sortedNames, QStringView name)
{
    const auto found = std::lower_bound(sortedNames.cbegin(), sortedNames.cend(), name,
                                        [](const QString& a, QStringView b) { return QStringView(a).compare(b) < 0; });
    if (found == sortedNames.cend() || QStringView(*found) != name)
        return -1;
    return int(found - sortedNames.cbegin());
}

// --- SortedSquareModel -------------------------------------------------------

SortedSquareModel::SortedSquareModel(QObject* parent)
    : QStringListModel(parent)
{
    // Every change of the names, however made, leaves their order to be
    // checked again.
    const auto forget = [this] { m_order = Order::Unknown; };
    connect(this, &QAbstractItemModel::dataChanged, this, forget);
    connect(this, &QAbstractItemModel::rowsInserted, this, forget);
    connect(this, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(this, &QAbstractItemModel::rowsMoved, this, forget);
    connect(this, &QAbstractItemModel::layoutChanged, this, forget);
    connect(this, &QAbstractItemModel::modelReset, this, forget);
}

void SortedSquareModel::setSortedStringList(const QStringList& names)
{
    Q_ASSERT(std::is_sorted(names.cbegin(), names.cend()));
    setStringList(names);
    m_order = Order::Sorted;
}

bool SortedSquareModel::isSorted() const
{
    if (m_order == Order::Unknown) {
        const QStringList names = stringList();
        m_order = std::is_sorted(names.cbegin(), names.cend()) ? Order::Sorted : Order::Unsorted;
    }
    return m_order == Order::Sorted;
}

int SortedSquareModel::insertSorted(const QString& name)
{
    Q_ASSERT(isSorted());
    int row = 0;
    {
        // The copy goes before the insertion, which would otherwise copy the list.
        const QStringList names = stringList();
        row = int(std::lower_bound(names.cbegin(), names.cend(), name) - names.cbegin());
    }
    insertRows(row, 1);
    setData(index(row, 0), name);
    m_order = Order::Sorted;
    return row;
}

QModelIndexList SortedSquareModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                         Qt::MatchFlags flags) const
{
    const bool bExactText = (flags & Qt::MatchTypeMask) == Qt::MatchExactly
        && (role == Qt::DisplayRole || role == Qt::EditRole) && value.metaType() == QMetaType::fromType<QString>()
        && start.isValid() && start.model() == this && start.column() == 0;
    if (!bExactText)
        return QStringListModel::match(start, role, value, hits, flags);
    const QString text = value.toString();
    const QStringList names = stringList();
    isSorted();
    // The rows that can hold text: all of them, or in a sorted list the run of
    // equal names.
    int first = 0;
    int last = int(names.size());
    if (m_order == Order::Sorted) {
        const auto run = std::equal_range(names.cbegin(), names.cend(), text);
        first = int(run.first - names.cbegin());
        last = int(run.second - names.cbegin());
    }
    // From the start row down, then, wrapping, from the top to the start row,
    // as QAbstractItemModel::match visits the rows.
    const int from = start.row();
    QModelIndexList result;
    const auto collect = [&](int begin, int end) {
        for (int row = begin; row < end && (hits == -1 || result.size() < hits); ++row) {
            if (names.at(row) == text)
                result.append(index(row, 0));
        }
    };
    collect(std::max(first, from), last);
    if (flags & Qt::MatchWrap)
        collect(first, std::min(from, last));
    return result;
}

namespace {

// One square name per record, in the records' order. Records that name no
// square (invalid zone, non-finite or far out-of-zone easting or northing)
// are left out: the list never shows a blank item.
QStringList squareNames(const QList<ZalCoordTrans::UtmCoordinate>& coords)
{
    QStringList names;
    names.reserve(coords.size());
    for (const ZalCoordTrans::UtmCoordinate& rec : coords) {
        QString name = rec.mgrs(0, true);
        if (!name.isEmpty())
            names.append(std::move(name));
    }
    return names;
}

} // namespace

const QStringList& defaultSquareNames()
{
    static bool bKnown = false;
    static double homeLon = 0.0, homeLat = 0.0;
    static QStringList names;
    const QPointF home = ZalCoordTrans::homePosition();
    if (!bKnown || home.x() != homeLon || home.y() != homeLat) {
        names = sortedSquareNames(ZalCoordTrans::defaultMgrsSquares());
        homeLon = home.x();
        homeLat = home.y();
        bKnown = true;
    }
    return names;
}

QString preferredSquareName()
{
    return ZalCoordTrans::preferedMgrsSquare().mgrs(0, true);
}

QStringList squareListWith(const QString& name, bool bSurrounding)
{
    QStringList names = defaultSquareNames();
    // A square that is also a default (possible while host squares are shown)
    // is listed once; so is each surrounding square.
    if (!names.contains(name))
        names.append(name);
    if (bSurrounding) {
        for (const QString& around : squareNames(ZalCoordTrans::defaultMgrsSquareWithOffsets())) {
            if (!names.contains(around))
                names.append(around);
        }
    }
    names.sort();
    return names;
}

} // namespace ZalCoordEdit

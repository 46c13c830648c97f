// SPDX-License-Identifier: MIT
#include "zal_coord_squares_p.h"

#include <GeographicLib/MGRS.hpp>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace ZalCoordWidget {

namespace {

// A square name as an integer: the five characters of GeographicLib's compact
// square reference ("32UMV": zone digits, band, column and row letters), the
// first one in the highest byte. The keys compare as the names do, since every
// name is the same five characters with a blank after the third.
using SquareKey = quint64;

constexpr size_t kCompactSquareLength = 5;
constexpr qsizetype kSquareNameLength = 6;

SquareKey squareKey(const std::string& compact)
{
    SquareKey key = 0;
    for (size_t i = 0; i < kCompactSquareLength; ++i)
        key = (key << 8) | SquareKey(static_cast<unsigned char>(compact[i]));
    return key;
}

QString squareName(SquareKey key)
{
    const auto at = [key](int i) { return char16_t((key >> (8 * (4 - i))) & 0xff); };
    const char16_t text[kSquareNameLength] = {at(0), at(1), at(2), u' ', at(3), at(4)};
    return QString(reinterpret_cast<const QChar*>(text), kSquareNameLength);
}

} // namespace

QStringList sortedSquareNames(const QList<ZalCoordTrans::UtmCoordinate>& records)
{
    std::vector<SquareKey> keys;
    keys.reserve(size_t(records.size()));
    std::string compact; // reused: GeographicLib writes the five characters into it in place
    for (const ZalCoordTrans::UtmCoordinate& rec : records) {
        // The records UtmCoordinate::mgrs refuses before it asks GeographicLib,
        // then the ones GeographicLib refuses (outside the MGRS range of their
        // zone), with the same call.
        if (!rec.isValid())
            continue;
        try {
            GeographicLib::MGRS::Forward(rec.zone, rec.northp, rec.x, rec.y, 0, compact);
        } catch (const std::exception&) {
            continue;
        }
        // Always the zone's two digits and three letters for a valid record;
        // checked so that nothing is read beyond the text.
        if (compact.size() != kCompactSquareLength)
            continue;
        keys.push_back(squareKey(compact));
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

    QStringList names;
    names.reserve(qsizetype(keys.size()));
    for (const SquareKey key : keys)
        names.append(squareName(key));
    return names;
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
    if (m_order == Order::Unknown)
        m_order = std::is_sorted(names.cbegin(), names.cend()) ? Order::Sorted : Order::Unsorted;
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

} // namespace ZalCoordWidget

// SPDX-License-Identifier: MIT
// Grid-square names of a host's list of UTM records, and exact lookups of a
// name in a sorted list of them. Internal; Qt Core only, so that the editors,
// the tests and the tools share it without widgets.

#pragma once

#include "zal_coord_trans.h"

#include <QList>
#include <QModelIndexList>
#include <QStringList>
#include <QStringListModel>
#include <QStringView>

namespace ZalCoordEdit {

// The distinct square names ("32U MV") of records, sorted as
// QStringList::sort() sorts them: the same list as naming every record with
// UtmCoordinate::mgrs(0, true), sorting, and dropping repeated names. Records
// that name no square are left out, as mgrs leaves them empty: a zone outside
// 1..60, a non-finite easting or northing, or a position outside the MGRS
// range of its zone. Each record is named by GeographicLib into a small
// integer key; only the distinct names become texts, once each.
QStringList sortedSquareNames(const QList<ZalCoordTrans::UtmCoordinate>& records);

// The default square names (around the home position), sorted, each once.
// Computed once per home position: every form set-up and every added square
// starts from them.
const QStringList& defaultSquareNames();
// The name of the square selected once the defaults are listed.
QString preferredSquareName();
// The list of a form that shows a position in square name: the defaults, the
// square (once), and with bSurrounding the squares around the home position;
// sorted.
QStringList squareListWith(const QString& name, bool bSurrounding);

// The row of name in sortedNames, which must be sorted as QStringList::sort()
// sorts (case-sensitive, by UTF-16 code unit); the first of equal names. -1
// when the list does not hold name. A binary search.
int indexOfSquare(const QStringList& sortedNames, QStringView name);

// A string-list model for a list of square names. Its exact text lookup
// (QComboBox::findText, Qt::MatchExactly on the display or edit role, from a
// row of its own) compares the names directly instead of going through one
// QVariant per row, and searches a sorted list by bisection. The model knows
// the list sorted after setSortedStringList; after any other change it checks
// the order once, at the next lookup. Other lookups are QStringListModel's.
class SortedSquareModel : public QStringListModel
{
public:
    explicit SortedSquareModel(QObject* parent = nullptr);

    // Replaces the list with names sorted as QStringList::sort() sorts them,
    // as sortedSquareNames returns them.
    void setSortedStringList(const QStringList& names);

    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override;

    // Whether the names are sorted as QStringList::sort() sorts them (checked
    // once after a change that did not say so), so that indexOfSquare finds
    // a name in stringList().
    bool isSorted() const;
    // Inserts name at its place in the sorted names (isSorted() must hold),
    // before equal names; returns its row. The names stay known sorted.
    int insertSorted(const QString& name);

private:
    enum class Order { Unknown, Sorted, Unsorted };
    mutable Order m_order = Order::Unknown;
};

} // namespace ZalCoordEdit

// SPDX-License-Identifier: MIT
// Tests of the square naming of a host's list: sortedSquareNames against
// naming every record with UtmCoordinate::mgrs(0, true), sorting and dropping
// repeats (the world list, the edges of the grid, random records), the
// bisection lookup, and the exact-text lookup of the square model against
// QAbstractItemModel's own.

#include "zal_coord_squares_p.h"
#include "zal_coord_trans.h"
#include "zal_world_squares.h"

#include <QStringListModel>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <random>

using ZalCoordTrans::UtmCoordinate;
using ZalCoordEdit::indexOfSquare;
using ZalCoordEdit::SortedSquareModel;
using ZalCoordEdit::sortedSquareNames;

namespace {

// The names the records give one at a time, sorted, each once.
QStringList namedOneByOne(const QList<UtmCoordinate>& records)
{
    QStringList names;
    for (const UtmCoordinate& rec : records) {
        const QString name = rec.mgrs(0, true);
        // A record outside the naming range gives an empty text, which must not count as a name;
        // the rows that expect 0 rest on this.
        if (!name.isEmpty())
            names << name;
    }
    names.sort();
    // std::unique drops only neighbouring repeats, so the sort has to come first.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Passes zone, easting and northing in metres on without a check, so the tables can hold values
// that no real position has. With northp false the northing counts from 10000 km at the equator
// downwards.
UtmCoordinate utm(int zone, double x, double y, bool northp = true)
{
    return UtmCoordinate(zone, x, y, northp);
}

// The record of a position in degrees, in its standard zone or in zone.
UtmCoordinate geo(double lonDeg, double latDeg, int zone = -1)
{
    // fromGeographic takes radians, longitude first, so both degrees are converted here and the
    // tables stay readable.
    return UtmCoordinate::fromGeographic(lonDeg * ZalCoordTrans::deg2rad(), latDeg * ZalCoordTrans::deg2rad(), zone);
}

// NaN compares false with every number: a range check written as "x < low || x > high" lets it
// through, one written as "!(x >= low && x <= high)" does not.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Converting an infinity, or a value such as 1e300, to an integer type is undefined in C++, so a
// range check has to come before any such conversion.
constexpr double kInf = std::numeric_limits<double>::infinity();

// What a model change does to the list after it was set.
enum class Change { None, SetData, Insert, Remove, Move, Sort };

} // namespace

// Lets a test table hold a Change and QFETCH read it. The macro has to stand at global scope,
// hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Change)

class TestSquareNames : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs these slots in the order of declaration. One ending in _data is not a test itself
    // but fills the table for the slot of the same name.
    void worldList();
    void edgeRecords_data();
    void edgeRecords();
    void randomRecords();
    void lookup_data();
    void lookup();
    void modelMatch_data();
    void modelMatch();
};

// Every square of the UTM domain, each record naming another one; then the
// same records twice, the second time in reverse.
void TestSquareNames::worldList()
{
    const QList<UtmCoordinate> world = ZalTest::makeWorldSquares();
    const QStringList expected = namedOneByOne(world);
    // Equal sizes prove that no record of the world list is nameless and no two share a name,
    // since either would make the list of distinct names shorter.
    QCOMPARE(expected.size(), world.size());
    QCOMPARE(sortedSquareNames(world), expected);

    QList<UtmCoordinate> twice = world;
    // The first append detaches twice from the data it shares with world, so the iterators into
    // world stay valid while twice grows. The last record then stands next to its repeat, the
    // first one at both ends of the list.
    std::reverse_copy(world.cbegin(), world.cend(), std::back_inserter(twice));
    QCOMPARE(sortedSquareNames(twice), expected);
}

void TestSquareNames::edgeRecords_data()
{
    QTest::addColumn<QList<UtmCoordinate>>("records");
    QTest::addColumn<int>("named"); // distinct names expected

    // clang-format off
    QTest::newRow("no records") << QList<UtmCoordinate>() << 0;
    // UTM zones run from 1 to 60, so these lie just outside or, with -1, below zero.
    QTest::newRow("zone 0, 61, -1") << QList<UtmCoordinate>{utm(0, 500000, 5500000), utm(61, 500000, 5500000), utm(-1, 500000, 5500000)} << 0;
    QTest::newRow("NaN and infinite easting or northing") << QList<UtmCoordinate>{utm(32, kNaN, 5500000), utm(32, 500000, kNaN), utm(32, kInf, 5500000), utm(32, 500000, -kInf)} << 0;
    QTest::newRow("huge easting or northing") << QList<UtmCoordinate>{utm(32, 1e300, 5500000), utm(32, 500000, -1e300), utm(32, -1e18, 1e18, false)} << 0;
    QTest::newRow("easting below 100 km, at and above 900 km") << QList<UtmCoordinate>{utm(32, 99999.999, 5500000), utm(32, 900000.001, 5500000)} << 0;
    // Both limits belong to the range: 100000 and 900000 each give a name, while a millimetre
    // further out, as in the row above, there is none.
    QTest::newRow("easting at 100 km and at 900 km") << QList<UtmCoordinate>{utm(32, 100000, 5500000), utm(32, 900000, 5500000)} << 2;
    // Northing -0.001 in the northern hemisphere is a place just south of the equator. It is named
    // after the square there, not refused.
    QTest::newRow("northing at 0 km and just below, north") << QList<UtmCoordinate>{utm(31, 500000, 0), utm(31, 500000, -0.001)} << 2;
    // The mirror case: southern northings reach 10000 km at the equator, so one millimetre more
    // lies north of it and gets another name.
    QTest::newRow("southern equator and just north of it") << QList<UtmCoordinate>{utm(31, 500000, 10000000, false), utm(31, 500000, 10000000.001, false)} << 2;
    QTest::newRow("northing at 9500 km and beyond, north") << QList<UtmCoordinate>{utm(33, 500000, 9500000), utm(33, 500000, 9500000.001)} << 1;
    // The two northings fall into different 100 km rows, so the single name shows that one of the
    // records is refused.
    QTest::newRow("northing below 1000 km, south") << QList<UtmCoordinate>{utm(33, 500000, 999999.999, false), utm(33, 500000, 1000000, false)} << 1;
    QTest::newRow("same record twice") << QList<UtmCoordinate>{utm(32, 450000, 5550000), utm(32, 450000, 5550000)} << 1;
    // The border between bands U and V at 56 N runs through a 100 km square. Both records have the
    // same square letters and differ in the band letter alone, so a name must not be remembered by
    // square only.
    QTest::newRow("one square, two names across a band border") << QList<UtmCoordinate>{geo(9.0, 55.99), geo(9.0, 56.01)} << 2;
    // Bands are 8 degrees high, which makes 8, 40 and -32 borders. The records stand 0.0000001
    // degree, about a centimetre, to either side, and each of the six gets a name of its own.
    QTest::newRow("band borders from either side") << QList<UtmCoordinate>{geo(3.0, 8.0000001), geo(3.0, 7.9999999), geo(-100.5, 40.0000001), geo(-100.5, 39.9999999), geo(20.0, -31.9999999), geo(20.0, -32.0000001)} << 6;
    QTest::newRow("band borders at the zone edge") << QList<UtmCoordinate>{geo(6.0, 64.0, 31), geo(6.0, 63.9999, 31), geo(6.0, 64.0, 32), geo(6.0, 63.9999, 32)} << 4;
    // Between 56 and 64 N zone 32 begins at 3 E instead of 6 E. So 4 E, 60 N is in zone 32, while
    // 2.9 E at that latitude and 4 E at 55.9 N stay in zone 31; the record forced into zone 31
    // makes the fourth name.
    QTest::newRow("Norway: 32V reaching west") << QList<UtmCoordinate>{geo(4.0, 60.0), geo(4.0, 60.0, 31), geo(2.9, 60.0), geo(4.0, 55.9)} << 4;
    // In band X zone 31 ends at 9 E, 33 at 21 E, 35 at 33 E and 37 at 42 E. The first four records
    // straddle the borders at 9 and 21 E, the last two lie near the ends of zone 37.
    QTest::newRow("Svalbard: 31X to 37X") << QList<UtmCoordinate>{geo(8.9, 78.0), geo(9.1, 78.0), geo(20.9, 78.0), geo(21.1, 78.0), geo(33.1, 78.0), geo(41.9, 78.0)} << 6;
    // Zones 32, 34 and 36 are not standard in band X, but a record that carries one of them is
    // still named in it.
    QTest::newRow("Svalbard: zones of the gap, forced") << QList<UtmCoordinate>{geo(10.0, 78.0, 32), geo(22.0, 78.0, 34), geo(34.0, 78.0, 36)} << 3;
    // The first two records are 0.01 degree, about 1.1 km, apart and share a square, so four
    // records give three names.
    QTest::newRow("band C") << QList<UtmCoordinate>{geo(0.0, -80.0), geo(0.0, -79.99), geo(100.0, -75.0), geo(-170.0, -72.0001)} << 3;
    // At 80.2 S the northing is still above 1000 km; one degree further south it has dropped to
    // about 984 km and the record is refused.
    QTest::newRow("south of 80 S, forced zone, and beyond 1000 km northing") << QList<UtmCoordinate>{geo(3.0, -80.2, 31), geo(3.0, -81.2, 31)} << 1;
    QTest::newRow("band X") << QList<UtmCoordinate>{geo(0.0, 72.0), geo(0.0, 83.99), geo(-60.0, 83.9999), geo(150.0, 80.0)} << 4;
    QTest::newRow("north of 84 N, forced zone") << QList<UtmCoordinate>{geo(3.0, 84.5, 31), geo(3.0, 85.0, 31)} << 2;
    QTest::newRow("at 180 and -180 degrees") << QList<UtmCoordinate>{geo(180.0, 10.0), geo(-180.0, 10.0), geo(179.9999999, 10.0), geo(-179.9999999, -10.0)} << 3;
    // The distance to the central meridian has to wrap at 180 degrees: that of zone 60 is 177 E,
    // so -179.5 lies 3.5 degrees east of it, not 356.5 degrees west.
    QTest::newRow("across 180 degrees, forced zone") << QList<UtmCoordinate>{geo(-179.5, 50.0, 60), geo(179.5, 50.0, 1), geo(-179.5, -50.0, 60), geo(179.5, -50.0, 1)} << 4;
    // At 50 N, 30 E is 21 degrees or some 1500 km from the central meridian of zone 32 at 9 E,
    // which takes the easting far beyond 900 km.
    QTest::newRow("far outside the own zone") << QList<UtmCoordinate>{geo(30.0, 50.0, 32), geo(0.0, 0.0, 40), geo(10.0, 70.0, 40)} << 0;
    // clang-format on
}

// The records alone, and repeated among invalid ones into a list of several
// thousand records, as long host lists are.
void TestSquareNames::edgeRecords()
{
    QFETCH(QList<UtmCoordinate>, records);
    QFETCH(int, named);
    const QStringList expected = namedOneByOne(records);
    // The count written in the table checks the reference itself, so an error common to both ways
    // of naming would still show.
    QCOMPARE(int(expected.size()), named);
    QCOMPARE(sortedSquareNames(records), expected);
    QList<UtmCoordinate> mixed;
    // Each pass adds two invalid records besides the row's own, so the loop ends for the empty row
    // too, after 2500 passes; with three records it takes 1000. Neither the invalid ones nor the
    // repeats may change the expected names.
    while (mixed.size() < 5000)
        mixed << utm(0, kNaN, kNaN) << records << utm(32, 1e300, 0);
    QCOMPARE(sortedSquareNames(mixed), expected);
}

// Seeded random records around and beyond the MGRS range of every zone,
// with some special values.
void TestSquareNames::randomRecords()
{
    // The fixed seed makes a failure repeatable with the same standard library. The generator's
    // numbers are laid down by the standard, those of the distributions are not, so the records
    // can differ between libraries.
    std::mt19937_64 rng(20251225);
    std::uniform_int_distribution<int> zone(-1, 62), pick(0, 99);
    std::uniform_real_distribution<double> easting(-200000.0, 1200000.0), northing(-2000000.0, 21000000.0);
    static constexpr double kSpecial[] = {kNaN, kInf, -kInf, 1e300, -0.0, 100000.0, 900000.0, 9500000.0, 10000000.0};
    // About 3 draws in 100 take a special value instead of one from the range. The second pick
    // chooses it by remainder: 50 leaves 5 with nine values, which is 100000.0.
    const auto value = [&](std::uniform_real_distribution<double>& d) {
        return pick(rng) < 3 ? kSpecial[size_t(pick(rng)) % std::size(kSpecial)] : d(rng);
    };
    QList<UtmCoordinate> records;
    for (int i = 0; i < 40000; ++i) {
        // Zone, easting and northing are drawn in statements of their own because C++ does not fix
        // the order in which arguments are evaluated, and all draws come from one generator.
        const int z = zone(rng);
        const double x = value(easting);
        const double y = value(northing);
        records << utm(z, x, y, pick(rng) < 50);
    }
    const QStringList expected = namedOneByOne(records);
    // Guards against a sample in which nearly all records are nameless, where the comparison below
    // would prove little.
    QVERIFY2(expected.size() > 5000, qPrintable(QString::number(expected.size())));
    QCOMPARE(sortedSquareNames(records), expected);
}

void TestSquareNames::lookup_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");

    // Ascending in QString's own order, as a bisection requires.
    const QStringList names = {"01C AB", "31U GQ", "32U MA", "32U MV", "32V LK", "60X WJ"};
    // clang-format off
    QTest::newRow("first") << names << "01C AB" << 0;
    QTest::newRow("middle") << names << "32U MV" << 3;
    QTest::newRow("last") << names << "60X WJ" << 5;
    QTest::newRow("before the first") << names << "01C AA" << -1;
    // The search ends behind the last element here, so the position has to be checked before it is
    // read.
    QTest::newRow("after the last") << names << "60X WK" << -1;
    QTest::newRow("between two") << names << "32U MB" << -1;
    // Small letters sort after capitals, so this name belongs behind "32V LK" and is not found.
    QTest::newRow("lower case") << names << "32u mv" << -1;
    // The place for this text is at "32U MA", which begins with it; only a comparison of the whole
    // text gives -1.
    QTest::newRow("prefix of a name") << names << "32U M" << -1;
    QTest::newRow("name and more") << names << "32U MVX" << -1;
    QTest::newRow("empty name") << names << QString() << -1;
    QTest::newRow("empty list") << QStringList() << "32U MV" << -1;
    // The middle element, index 2, already equals the name. A bisection that stopped at any hit
    // would answer 2 instead of 1.
    QTest::newRow("first of equal names") << QStringList{"31U GQ", "32U MV", "32U MV", "32U MV", "33U UP"} << "32U MV" << 1;
    QTest::newRow("one name") << QStringList{"32U MV"} << "32U MV" << 0;
    // clang-format on
}

void TestSquareNames::lookup()
{
    QFETCH(QStringList, names);
    QFETCH(QString, name);
    QFETCH(int, index);
    QCOMPARE(indexOfSquare(names, name), index);
}

void TestSquareNames::modelMatch_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("setSorted"); // setSortedStringList, else setStringList
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("text");

    const QStringList sorted = {"31U GQ", "32U MA", "32U MV", "32U MV", "32U NA", "33U UP"};
    const QStringList unsorted = {"32U NA", "32U MV", "31U GQ", "32U MV", "33U UP", "32U MA"};
    // clang-format off
    QTest::newRow("sorted, repeated name") << sorted << true << Change::None << "32U MV";
    QTest::newRow("sorted, first name") << sorted << true << Change::None << "31U GQ";
    QTest::newRow("sorted, absent name") << sorted << true << Change::None << "32U MB";
    QTest::newRow("sorted list set plainly") << sorted << false << Change::None << "32U MV";
    QTest::newRow("unsorted list") << unsorted << false << Change::None << "32U MV";
    // The name stands in the last row although it is the second smallest, so finding it must not
    // rely on the order.
    QTest::newRow("unsorted, last name") << unsorted << false << Change::None << "32U MA";
    // Puts the greatest name into row 0, which breaks the order that setSortedStringList was
    // given.
    QTest::newRow("sorted, then a name replaced") << sorted << true << Change::SetData << "34U AA";
    QTest::newRow("sorted, then a name replaced, old order") << sorted << true << Change::SetData << "32U MV";
    QTest::newRow("sorted, then a row inserted") << sorted << true << Change::Insert << "34U AA";
    // The name looked up is the one removed, so the lookups after the change must find nothing.
    QTest::newRow("sorted, then the first row removed") << sorted << true << Change::Remove << "31U GQ";
    QTest::newRow("sorted, then the first row moved last") << sorted << true << Change::Move << "31U GQ";
    QTest::newRow("sorted, then moved, later name") << sorted << true << Change::Move << "32U NA";
    QTest::newRow("unsorted, then sorted by the model") << unsorted << false << Change::Sort << "32U MV";
    // clang-format on
}

// The exact-text lookup from every start row, with and without wrapping, for
// one hit and for all, as QAbstractItemModel::match finds them.
void TestSquareNames::modelMatch()
{
    QFETCH(QStringList, names);
    QFETCH(bool, setSorted);
    QFETCH(Change, change);
    QFETCH(QString, text);

    SortedSquareModel model;
    if (setSorted)
        model.setSortedStringList(names);
    else
        model.setStringList(names);
    const QAbstractItemModel& base = model;
    // Returns how many rows the lookups found.
    const auto compareAll = [&]() {
        // A mismatch is returned as -1 and checked by the caller, because QCOMPARE leaves its
        // function with a plain return and does not fit a lambda that returns int.
        int found = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            // 1 stops at the first hit, -1 asks for all of them.
            for (const int hits : {1, -1}) {
                for (const Qt::MatchFlags flags : {Qt::MatchFlags(Qt::MatchExactly | Qt::MatchCaseSensitive),
                                                   Qt::MatchFlags(Qt::MatchExactly | Qt::MatchWrap)}) {
                    for (const int role : {int(Qt::DisplayRole), int(Qt::EditRole)}) {
                        const QModelIndex start = model.index(row, 0);
                        const QModelIndexList got = model.match(start, role, text, hits, flags);
                        // The qualified name switches virtual dispatch off, so the base class's
                        // own search runs on the same model and its current rows.
                        if (got != base.QAbstractItemModel::match(start, role, text, hits, flags))
                            return -1;
                        found += int(got.size());
                    }
                }
            }
        }
        return found;
    };
    // Looked up before the change too, so that a remembered order would be stale.
    QCOMPARE_GE(compareAll(), 0);
    switch (change) {
    case Change::None:
        break;
    case Change::SetData:
        QVERIFY(model.setData(model.index(0, 0), QStringLiteral("34U AA")));
        break;
    case Change::Insert:
        QVERIFY(model.insertRows(1, 1));
        // insertRows leaves the new row empty, so this case changes the model twice.
        QVERIFY(model.setData(model.index(1, 0), QStringLiteral("34U AA")));
        break;
    case Change::Remove:
        QVERIFY(model.removeRows(0, 1));
        break;
    case Change::Move:
        // The destination is the row before which the moved one goes, counted before the move:
        // rowCount() is 6, and the first name ends in row 5.
        QVERIFY(model.moveRows(QModelIndex(), 0, 1, QModelIndex(), model.rowCount()));
        break;
    case Change::Sort:
        model.sort(0);
        break;
    }
    const int found = compareAll();
    QCOMPARE_GE(found, 0);
    // The rows holding text, as the final list has them.
    const QStringList after = model.stringList();
    // A row that holds the text is found at least when the search starts there, so the sum is 0
    // exactly when the text is absent. This catches both searches failing alike.
    QCOMPARE(found > 0, after.contains(text));
}

// Item models need no GUI, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestSquareNames)
#include "tst_squarenames.moc"

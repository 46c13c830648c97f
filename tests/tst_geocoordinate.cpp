// SPDX-License-Identifier: MIT
// zal_coord_geo.h: the library's positions (radians, x = longitude) as Qt
// Positioning's QGeoCoordinate (degrees) and back, "no position" included.

#include <ZalCoordWidget/zal_coord_geo.h>
// The bare spelling reaches the same header as the one below the package.
#include "zal_coord_trans.h"

#include <QGeoCoordinate>
#include <QTest>

#include <cmath>
#include <limits>

using ZalCoordTrans::deg2rad;
using ZalCoordTrans::geoCoordinateFromGeographic;
using ZalCoordTrans::geographicFromGeoCoordinate;
using ZalCoordTrans::pi;

namespace {
// Every ordered comparison with NaN is false, so a test such as "x > limit" alone would let it
// through; the NaN rows cover this.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
} // namespace

// The tables cover three cases: positions valid on both sides, library points that must become an
// invalid QGeoCoordinate, and coordinates that must become the null point.
class TestGeoCoordinate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Positions that both sides can hold, converted both ways.
    void positionsShouldConvertBothWays_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        // Radians per degree. Mind the order in the rows: the point takes longitude first, the
        // columns after it latitude first.
        const double d = deg2rad();
        QTest::newRow("Frankfurt") << QPointF(8.6821 * d, 50.1109 * d) << 50.1109 << 8.6821;
        QTest::newRow("Rio, south-west") << QPointF(-43.1729 * d, -22.9068 * d) << -22.9068 << -43.1729;
        QTest::newRow("Sydney, south-east") << QPointF(151.2093 * d, -33.8688 * d) << -33.8688 << 151.2093;
        // One zero is still a position; only a point with both x and y at zero counts as none.
        QTest::newRow("on the equator") << QPointF(-78.4678 * d, 0.0) << 0.0 << -78.4678;
        QTest::newRow("on the prime meridian") << QPointF(0.0, 51.4769 * d) << 51.4769 << 0.0;
        // Both signs of 180° must survive: neither this row nor the next may be turned into the
        // other.
        QTest::newRow("180 E") << QPointF(pi(), -16.5 * d) << -16.5 << 180.0;
        QTest::newRow("180 W") << QPointF(-pi(), 65.0 * d) << 65.0 << -180.0;
        // The longitude is kept at the pole, although it makes no difference there: 0.5 rad must
        // come out as about 28.65°.
        QTest::newRow("north pole") << QPointF(0.5, pi() / 2) << 90.0 << 0.5 / d;
        QTest::newRow("south pole") << QPointF(-2.0, -pi() / 2) << -90.0 << -2.0 / d;
    }

    void positionsShouldConvertBothWays()
    {
        QFETCH(QPointF, position);
        QFETCH(double, latitude);
        QFETCH(double, longitude);

        const QGeoCoordinate geo = geoCoordinateFromGeographic(position);
        QVERIFY(geo.isValid());
        QCOMPARE(geo.type(), QGeoCoordinate::Coordinate2D);
        // QCOMPARE allows doubles a relative error of about 1e-12. That is no allowance at zero,
        // so the equator and prime meridian rows need an exact 0.
        QCOMPARE(geo.latitude(), latitude);
        QCOMPARE(geo.longitude(), longitude);

        // An altitude does not matter for the library's position.
        const QPointF back = geographicFromGeoCoordinate(QGeoCoordinate(latitude, longitude, 112.0));
        // The way back starts from the row's degrees and not from geo, so two errors that cancel
        // each other out cannot pass.
        QCOMPARE(back.x(), position.x());
        QCOMPARE(back.y(), position.y());
        // Within the range that the widget takes, also at the poles and at 180°.
        QVERIFY(std::abs(back.x()) <= pi() && std::abs(back.y()) <= pi() / 2);
        QCOMPARE(geographicFromGeoCoordinate(geo), back);
    }

    // Longitude is x, latitude y: the MGRS reference of a converted place is
    // the one of that place.
    void convertedPlaceShouldHaveItsGridReference()
    {
        const QPointF p = geographicFromGeoCoordinate(QGeoCoordinate(50.1109, 8.6821));
        // With x and y swapped the reference would name another place, which a mere round trip
        // would not notice.
        QCOMPARE(ZalCoordTrans::mgrsFromGeographic(p.x(), p.y(), 5, true), QStringLiteral("32U MA 77269 51009"));
    }

    void noPositionShouldBeInvalidCoordinate_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::newRow("null point") << QPointF();
        QTest::newRow("NaN latitude") << QPointF(0.1, kNaN);
        QTest::newRow("NaN longitude") << QPointF(kNaN, 0.1);
        QTest::newRow("infinite latitude") << QPointF(0.1, -kInf);
        QTest::newRow("infinite longitude") << QPointF(kInf, 0.1);
        // 1e-9 rad is about 6 mm on the ground: the limit is sharp, and a point just past it is
        // refused rather than moved back to the pole.
        QTest::newRow("latitude beyond the north pole") << QPointF(0.1, pi() / 2 + 1e-9);
        QTest::newRow("latitude beyond the south pole") << QPointF(0.1, -pi() / 2 - 1e-9);
        QTest::newRow("longitude beyond 180 E") << QPointF(pi() + 1e-9, 0.1);
        // Not wrapped around either: -4.0 rad would otherwise become about 2.28 rad, a valid
        // longitude.
        QTest::newRow("longitude beyond 180 W") << QPointF(-4.0, 0.1);
    }

    void noPositionShouldBeInvalidCoordinate()
    {
        QFETCH(QPointF, position);
        QVERIFY(!geoCoordinateFromGeographic(position).isValid());
    }

    void invalidCoordinateShouldBeNoPosition_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        // With both values NaN the test below uses the default constructor; the other rows pass
        // their numbers to QGeoCoordinate.
        QTest::newRow("default QGeoCoordinate") << kNaN << kNaN;
        // Qt leaves the whole coordinate invalid if one value is out of range, so the good
        // longitude must not show up in the result.
        QTest::newRow("NaN latitude") << kNaN << 8.0;
        QTest::newRow("NaN longitude") << 50.0 << kNaN;
        QTest::newRow("latitude 90.5") << 90.5 << 8.0;
        QTest::newRow("latitude -91") << -91.0 << 8.0;
        QTest::newRow("longitude 180.5") << 50.0 << 180.5;
        // Not reduced by a full turn to -1°.
        QTest::newRow("longitude -361") << 50.0 << -361.0;
        QTest::newRow("infinite latitude") << kInf << 8.0;
        // Valid for Qt, but the library's null point: no position either.
        QTest::newRow("0/0") << 0.0 << 0.0;
    }

    void invalidCoordinateShouldBeNoPosition()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        const QGeoCoordinate geo = std::isnan(latitude) && std::isnan(longitude) ? QGeoCoordinate()
                                                                                 : QGeoCoordinate(latitude, longitude);
        const QPointF p = geographicFromGeoCoordinate(geo);
        // isNull() needs both values to be exactly zero, so a NaN or a leftover half of the input
        // fails here.
        QVERIFY2(p.isNull(), qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
    }
};

// Only values are converted, so the test runs without an application object.
QTEST_APPLESS_MAIN(TestGeoCoordinate)
#include "tst_geocoordinate.moc"

// SPDX-License-Identifier: MIT
// Tests of the DMS, DDM, UTM and MGRS forms through the public widget: the field
// texts against GeographicLib's GeoConvert for the same point (carries, zone
// borders and exceptions, UPS, the poles, ±180°), positions typed as they are
// written into the first field, refused parts, positions typed in a
// neighbouring zone, and the texts these notations copy.

#include "zal_coord_trans.h"
#include "zal_coord_widget.h"
#include "zal_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;
using ZalCoordTrans::rad2deg;
using ZalTest::degrees;
using ZalTest::showActive;

namespace {

// Runs GeoConvert with args on one input line; its output line.
QString geoConvert(const QStringList& args, const QString& line)
{
    // On failure the result is empty. Splitting an empty string gives one empty part, so the
    // callers' size checks fail before they index into the list.
    QProcess proc;
    // GEOCONVERT_EXECUTABLE has to be defined by the build as a quoted string, because
    // QStringLiteral needs a literal.
    proc.start(QStringLiteral(GEOCONVERT_EXECUTABLE), args);
    if (!proc.waitForStarted())
        return {};
    // The point goes through standard input, not the argument list, so that a leading minus as in
    // "-33.9628 18.4039" is not taken for an option.
    proc.write(line.toLatin1() + '\n');
    // GeoConvert reads lines until its input ends. With the channel left open it would keep
    // waiting, and the wait below would run its full minute.
    proc.closeWriteChannel();
    if (!proc.waitForFinished(60000) || proc.exitCode() != 0)
        return {};
    // Trimming drops the line end, which would otherwise stick to the last part and break the text
    // comparisons.
    return QString::fromLatin1(proc.readAllStandardOutput()).trimmed();
}

// The text of a line edit looked up by object name. A missing field gives a text that names it, so
// the comparison fails with a readable message instead of a null dereference.
QString fieldText(Widget& w, const char* name)
{
    auto* le = w.findChild<QLineEdit*>(QLatin1String(name));
    return le ? le->text() : QStringLiteral("<no field %1>").arg(QLatin1String(name));
}

// The same lookup for the combo boxes, which hold the hemispheres and the MGRS square.
QString choiceText(Widget& w, const char* name)
{
    auto* box = w.findChild<QComboBox*>(QLatin1String(name));
    return box ? box->currentText() : QStringLiteral("<no box %1>").arg(QLatin1String(name));
}

// "50:06:39.24N" -> {"50", "06", "39.24", "N"}; "50:06.7N" -> {"50", "06.7", "N"}.
QStringList colonParts(const QString& angle)
{
    // The last character has to be the hemisphere letter: it is cut off before the split and
    // appended as a part of its own. Seconds therefore give four parts and decimal minutes three.
    QStringList parts = angle.left(angle.size() - 1).split(QLatin1Char(':'));
    parts << angle.right(1);
    return parts;
}

// The point as GeoConvert reads the same doubles; the widget shows -180° as
// the place 180° (longitudes in (-180, 180]).
QString degreesLine(double latDeg, double lonDeg)
{
    // -180 becomes 180 here, while -179.99999999 passes unchanged and keeps its sign, although it
    // is later rounded to 180 degrees.
    if (lonDeg <= -180.0)
        lonDeg += 360.0;
    // Every digit of the double, without an exponent (GeoConvert takes
    // none), the sign of -0 kept.
    const auto text = [](double deg) {
        // 17 significant digits identify a double exactly. The magnitude is written without its
        // sign, which is added below from the sign bit, since a test for less than zero would miss
        // -0.
        QString t = QString::number(std::fabs(deg), 'g', 17);
        // The 'g' format turns to an exponent below 0.0001. With 24 decimals, 0.0000001 still gets
        // 17 significant digits, so GeoConvert and the widget start from the same value.
        if (t.contains(QLatin1Char('e')))
            t = QString::number(std::fabs(deg), 'f', 24);
        return std::signbit(deg) ? QLatin1Char('-') + t : t;
    };
    // GeoConvert reads latitude first, whereas degrees() takes longitude first. Mind the order
    // when adding calls.
    return text(latDeg) + QLatin1Char(' ') + text(lonDeg);
}

// Types text as a user does: each key goes to the field with the focus.
// Characters beyond Latin-1 (the prime signs) come as their own key text.
void typeText(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x100) {
            // With a null widget QTest looks up the receiver anew for every key. That is what lets
            // one string run through several fields as the focus moves on; '\b' arrives as
            // Backspace.
            QTest::keyClick(static_cast<QWidget*>(nullptr), char(c.unicode()));
        } else {
            // The receiver is fetched once, so press and release reach the same widget even if the
            // press moves the focus.
            QWidget* focus = QApplication::focusWidget();
            QTest::sendKeyEvent(QTest::Press, focus, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, focus, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

} // namespace

// Qt Test calls a _data function first and then runs the function of the same name once per row,
// with a fresh widget each time. Expected values come mostly from running GeoConvert, so a change
// in the widget's rounding or zone choice shows up as a difference from an independent reference.
class TestNotationForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // --- the shown parts against GeoConvert --------------------------------

    void dmsFieldsEqualGeoConvert_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        // clang-format off
        QTest::newRow("Frankfurt") << 50.1109 << 8.6821;
        QTest::newRow("Cape Town, south and east") << -33.9628 << 18.4039;
        QTest::newRow("west of Greenwich") << 51.4779 << -0.0015;
        // The latitude sits on the tie between 59.99 and 60.00 seconds, where the exact double
        // decides; the longitude lies just above it and has to become 20:01:00.00.
        QTest::newRow("59.995 seconds carry into the minute") << 10.0 + 59.995 / 3600 << 20.0 + 59.9951 / 3600;
        // 0.00000001 degrees short of 34 is 0.000036 seconds, so the shown text must be
        // 34:00:00.00 and not 33:59:60.00.
        QTest::newRow("carry into the degree") << 33.99999999 << 10.0;
        // The latitude is 0.004 seconds short of 60 degrees, just inside the half digit of 0.005
        // that still rounds up.
        QTest::newRow("carry to 60 and 180 degrees") << 59.99999888 << -179.99999999;
        QTest::newRow("-180 degrees") << 1.0 << -180.0;
        QTest::newRow("180 degrees") << -1.0 << 180.0;
        QTest::newRow("north pole") << 90.0 << 0.0;
        QTest::newRow("south pole") << -90.0 << 45.0;
        // Less than a second on both axes (0.36 and 0.72 seconds): degrees and minutes are zero,
        // so the west side shows in the hemisphere letter alone.
        QTest::newRow("small parts") << 0.0001 << -0.0002;
        // An axis that rounds to zero keeps the hemisphere of its sign.
        QTest::newRow("latitude rounding to zero, south") << -0.000001 << 8.0;
        QTest::newRow("longitude rounding to zero, west") << 52.0 << -0.0000001;
        QTest::newRow("latitude -0") << -0.0 << 8.0;
        // clang-format on
    }
    void dmsFieldsEqualGeoConvert()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        // -p 1: two decimals of seconds.
        const QStringList angles =
            geoConvert({QStringLiteral("-:"), QStringLiteral("-p"), QStringLiteral("1")}, degreesLine(lat, lon))
                .split(QLatin1Char(' '));
        // Guards the indexing below, also when GeoConvert could not be run.
        QCOMPARE(angles.size(), 2);
        const QStringList expected = colonParts(angles[0]) + colonParts(angles[1]);
        Widget w(DisplayType::DMS, nullptr);
        w.setCoordinate(degrees(lon, lat));
        const QStringList shown {fieldText(w, "leLatDeg"), fieldText(w, "leLatMin"), fieldText(w, "leLatSec"),
                                 choiceText(w, "cbxLatHemi"), fieldText(w, "leLonDeg"), fieldText(w, "leLonMin"),
                                 fieldText(w, "leLonSec"), choiceText(w, "cbxLonHemi")};
        QCOMPARE(shown, expected);
        // The fields read back to the point within their last digit (0.005").
        const QPointF back = w.coordinate();
        // Two decimals of seconds are off by at most 0.005; the extra 0.0001 allows for
        // floating-point error. coordinate() is in radians, hence the factor rad2deg().
        QVERIFY(std::fabs(back.y() * rad2deg() - lat) <= 0.0051 / 3600);
        // At a pole the longitude carries no information and is not compared. Elsewhere
        // remainder() takes out full turns, so -180 and the 180 read back differ by zero.
        if (std::fabs(lat) < 90)
            QVERIFY(std::fabs(std::remainder(back.x() * rad2deg() - lon, 360.0)) <= 0.0051 / 3600);
    }

    void ddmFieldsEqualGeoConvert_data()
    {
        // The point is kept as text and converted twice: to decimal degrees for the widget and to
        // colon notation for the expected parts.
        QTest::addColumn<QString>("point");
        // GeoConvert writes minutes with one decimal at most (-p -2); the
        // points lie within 0.00005' of a tenth, where four decimals round
        // to the same minutes.
        // clang-format off
        QTest::newRow("Frankfurt") << QStringLiteral("50:06.7N 8:40.9E");
        QTest::newRow("south and west") << QStringLiteral("33:57.8S 18:24.2W");
        // 59.99999 and 59.99996 both round to 60.0000 at four decimals, so the minutes must read
        // 00.0000 and the degrees 51 and 9.
        QTest::newRow("minutes carry into the degree") << QStringLiteral("50:59.99999N 8:59.99996E");
        // The latitude drops back to 1:00 while the longitude goes up to 180:00, still west.
        QTest::newRow("carry to 180 degrees") << QStringLiteral("1:00.00001S 179:59.99998W");
        QTest::newRow("north pole") << QStringLiteral("90N 10E");
        QTest::newRow("south pole") << QStringLiteral("90S 170W");
        QTest::newRow("180 degrees") << QStringLiteral("5:30N 180E");
        QTest::newRow("latitude rounding to zero, south") << QStringLiteral("0:00.000001S 8E");
        QTest::newRow("longitude rounding to zero, west") << QStringLiteral("52N 0:00.000001W");
        // clang-format on
    }
    void ddmFieldsEqualGeoConvert()
    {
        QFETCH(QString, point);
        // The decimals have to be fine enough that 0.000001 minutes, about 0.000000017 degrees,
        // does not become zero; the hemisphere of the last two rows depends on that sign.
        const QStringList decimal = geoConvert({QStringLiteral("-g"), QStringLiteral("-p"), QStringLiteral("9")}, point)
                                        .split(QLatin1Char(' '));
        const QStringList angles =
            geoConvert({QStringLiteral("-:"), QStringLiteral("-p"), QStringLiteral("-2")}, point).split(QLatin1Char(' '));
        QCOMPARE(decimal.size(), 2);
        QCOMPARE(angles.size(), 2);
        Widget w(DisplayType::DDM, nullptr);
        // GeoConvert's first number is the latitude, so the indexes are swapped for degrees().
        w.setCoordinate(degrees(decimal[1].toDouble(), decimal[0].toDouble()));
        // Both axes go through the same checks; the table holds the object names of an axis
        // together with its expected degrees, minutes and hemisphere.
        const struct
        {
            const char* deg;
            const char* min;
            const char* hemi;
            QStringList expected;
        } axes[] = {{"leLatDeg", "leLatMin", "cbxLatHemi", colonParts(angles[0])},
                    {"leLonDeg", "leLonMin", "cbxLonHemi", colonParts(angles[1])}};
        for (const auto& axis : axes) {
            QCOMPARE(axis.expected.size(), 3);
            QCOMPARE(fieldText(w, axis.deg), axis.expected[0]);
            // Four decimals, two integer digits.
            const QString minutes = fieldText(w, axis.min);
            // "06.7000" has seven characters. This pins the leading zero and the trailing zeros,
            // which the numeric comparison below cannot see.
            QCOMPARE(minutes.size(), 7);
            // Compared as numbers because GeoConvert writes "06.7" where the field holds
            // "06.7000".
            QCOMPARE(minutes.toDouble(), axis.expected[1].toDouble());
            QCOMPARE(choiceText(w, axis.hemi), axis.expected[2]);
        }
        // This notation has no seconds, and the form must not have a field for them either.
        QVERIFY(w.findChild<QLineEdit*>(QStringLiteral("leLatSec")) == nullptr);
    }

    void utmFieldsEqualGeoConvert_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        // clang-format off
        QTest::newRow("Frankfurt") << 50.1109 << 8.6821;
        // Zone 32 begins at exactly 6 degrees east, so this point belongs to it and the next row,
        // a hair to the west, to zone 31.
        QTest::newRow("zone border, east side") << 50.0 << 6.0;
        QTest::newRow("zone border, west side") << 50.0 << 5.9999999;
        // By its longitude the point would be in zone 31; band V widens zone 32 westward to 3
        // degrees east.
        QTest::newRow("Norway 32V") << 60.0 << 5.0;
        // Just below band V the exception does not apply, so 3.5 degrees east stays in zone 31.
        QTest::newRow("Norway, south of 56N") << 55.9999 << 3.5;
        // In band X zones 32, 34 and 36 are not used. 10 degrees east, in zone 32 by the plain
        // rule, falls to zone 33, which there spans 9 to 21 degrees.
        QTest::newRow("Svalbard 33X") << 75.0 << 10.0;
        // Zone 31 reaches to 9 degrees east here, so 8.9 is still inside it.
        QTest::newRow("Svalbard 31X") << 79.0 << 8.9;
        // 21 degrees east is the first longitude of zone 35 in this band; the plain rule would
        // give 34.
        QTest::newRow("Svalbard 35X") << 80.0 << 21.0;
        QTest::newRow("southern hemisphere") << -33.9628 << 18.4039;
        // UTM covers latitudes from -80 inclusive up to, but not including, 84. The rows from here
        // to "UPS south" stand on both sides of these two limits.
        QTest::newRow("last UTM latitude north") << 83.99999 << 10.0;
        QTest::newRow("UPS north") << 84.0 << 10.0;
        QTest::newRow("UPS north far") << 88.0 << -120.0;
        QTest::newRow("last UTM latitude south") << -80.0 << 10.0;
        QTest::newRow("UPS south") << -80.00001 << 10.0;
        QTest::newRow("north pole") << 90.0 << 0.0;
        QTest::newRow("south pole") << -90.0 << 45.0;
        QTest::newRow("-180 degrees") << 1.0 << -180.0;
        QTest::newRow("180 degrees") << -1.0 << 180.0;
        QTest::newRow("equator") << 0.0 << 10.0;
        // The northing of a point just south of the equator rounds to 10 000 000.
        QTest::newRow("just south of the equator") << -0.000001 << 8.0;
        QTest::newRow("latitude -0") << -0.0 << 8.0;
        // clang-format on
    }
    void utmFieldsEqualGeoConvert()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        QStringList parts = geoConvert({QStringLiteral("-u")}, degreesLine(lat, lon)).split(QLatin1Char(' '));
        // Zone with hemisphere, easting and northing.
        QCOMPARE(parts.size(), 3);
        // "32n" or "n" (UPS).
        const QString zoneHemi = parts[0];
        // A UPS reference has the hemisphere letter alone, for which the zone field shows "UPS";
        // "32n" without its last letter gives "32".
        const QString expectedZone = zoneHemi.size() == 1 ? QStringLiteral("UPS") : zoneHemi.chopped(1);
        Widget w(DisplayType::UTM, nullptr);
        w.setCoordinate(degrees(lon, lat));
        QCOMPARE(fieldText(w, "leZone"), expectedZone);
        QCOMPARE(choiceText(w, "cbxHemi"), zoneHemi.right(1).toUpper());
        QCOMPARE(fieldText(w, "leEast"), parts[1]);
        QCOMPARE(fieldText(w, "leNorth"), parts[2]);
        // Within a metre of the point (GeoConvert reads the same parts back).
        const QStringList back = geoConvert({QStringLiteral("-p"), QStringLiteral("9")},
                                            geoConvert({QStringLiteral("-u")}, degreesLine(lat, lon)))
                                     .split(QLatin1Char(' '));
        QCOMPARE(back.size(), 2);
        const QPointF pos = w.coordinate();
        // Both sides convert the same whole metres back, so the metre lost in rounding does not
        // count and the tolerance can be 0.000000001 degrees, about 0.1 mm on the ground.
        QVERIFY2(std::fabs(pos.y() * rad2deg() - back[0].toDouble()) < 1e-9, qPrintable(back.join(' ')));
        if (std::fabs(lat) < 90)
            QVERIFY(std::fabs(std::remainder(pos.x() * rad2deg() - back[1].toDouble(), 360.0)) < 1e-9);
    }

    void mgrsFieldsEqualGeoConvert_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        // One table serves both digit counts: twelve points times two types give 24 rows.
        const struct
        {
            const char* name;
            double lat;
            double lon;
        } points[] = {{"Frankfurt", 50.1109, 8.6821},         {"UPS north", 84.0, 10.0},
                      {"UPS south", -80.00001, 10.0},        {"north pole", 90.0, 0.0},
                      {"south pole", -90.0, 45.0},           {"-180 degrees", 1.0, -180.0},
                      {"just south of the equator", -0.000001, 8.0}, {"Norway 32V", 60.0, 5.0},
                      {"Svalbard 31X", 79.0, 8.9},           {"Norway, south of 56N", 55.9999, 3.5},
                      {"zone border, west side", 50.0, 5.9999999}, {"band border", 56.0, 10.0}};
        for (const DisplayType type : {DisplayType::MGRS5, DisplayType::MGRS7}) {
            for (const auto& p : points)
                QTest::addRow("%s %s", type == DisplayType::MGRS5 ? "MGRS5" : "MGRS7", p.name) << type << p.lat << p.lon;
        }
    }
    void mgrsFieldsEqualGeoConvert()
    {
        QFETCH(DisplayType, type);
        QFETCH(double, lat);
        QFETCH(double, lon);
        // Digits per axis, which also fixes where the reference text is cut below.
        const int digits = type == DisplayType::MGRS5 ? 5 : 7;
        // -p 0: five digits per axis, -p 2: seven.
        const QString ref = geoConvert({QStringLiteral("-m"), QStringLiteral("-p"), QString::number(digits - 5)},
                                       degreesLine(lat, lon));
        // The shortest square, that of a UPS reference, has three letters. Anything not longer
        // than the digits plus two is no reference, and the cuts below would go wrong on it.
        QVERIFY2(ref.size() > 2 * digits + 2, qPrintable(ref));
        // "32UMA..." -> "32U MA", "ZBA..." -> "Z BA".
        const QString square = ref.left(ref.size() - 2 * digits);
        // For "32UMA" followed by ten digits, the square is what remains after cutting the digits,
        // and the box shows it with a blank before its last two letters.
        Widget w(type, nullptr);
        w.setCoordinate(degrees(lon, lat));
        QCOMPARE(choiceText(w, "cbxZone"), square.chopped(2) + QLatin1Char(' ') + square.right(2));
        // Compared as text, so that leading zeros count: they are part of an MGRS reference and
        // not padding.
        QCOMPARE(fieldText(w, "leEast"), ref.mid(square.size(), digits));
        QCOMPARE(fieldText(w, "leNorth"), ref.right(digits));
    }

    // --- typing ------------------------------------------------------------

    void typedPositionFillsEveryFieldAndReportsOnce_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<QString>("keys");
        // Expected, as GeoConvert reads the same position.
        QTest::addColumn<QString>("oracle");
        // clang-format off
        QTest::newRow("DMS with blanks") << DisplayType::DMS << QStringLiteral("50 06 39.2 N 8 40 55.6 E") << QStringLiteral("50:06:39.2N 8:40:55.6E");
        QTest::newRow("DMS with signs") << DisplayType::DMS << QStringLiteral("50°06'39.2\"N 8°40'55.6\"E") << QStringLiteral("50:06:39.2N 8:40:55.6E");
        // Single-digit minutes are ended by their sign. The prime signs are beyond Latin-1 and
        // take the second way through typeText().
        QTest::newRow("DMS with primes") << DisplayType::DMS << QStringLiteral("50°6′39.2″N, 8°40′55.6″E") << QStringLiteral("50:06:39.2N 8:40:55.6E");
        QTest::newRow("DMS minus sign is S") << DisplayType::DMS << QStringLiteral("-33 57 46.08 18 24 14.04") << QStringLiteral("33:57:46.08S 18:24:14.04E");
        QTest::newRow("DMS letters after the numbers") << DisplayType::DMS << QStringLiteral("33 57 46.08S 18 24 14.04W") << QStringLiteral("33:57:46.08S 18:24:14.04W");
        // After "50 0" the first Backspace removes the 0 of the minutes; the other two must leave
        // a 5 in the degrees, so that the 1 makes 51.
        QTest::newRow("DMS Backspace goes back") << DisplayType::DMS << QStringLiteral("50 0\b\b\b1 06 39.2 N 8 40 55.6 E") << QStringLiteral("51:06:39.2N 8:40:55.6E");
        QTest::newRow("DDM letters first") << DisplayType::DDM << QStringLiteral("N 50 06.654 E 008 40.927") << QStringLiteral("50:06.654N 8:40.927E");
        QTest::newRow("DDM letters after") << DisplayType::DDM << QStringLiteral("50 06.654N 8 40.927E") << QStringLiteral("50:06.654N 8:40.927E");
        // W cannot belong to a latitude, so the latitude stays north and the letter counts for the
        // longitude, whose digits follow.
        QTest::newRow("DDM other axis letter moves on") << DisplayType::DDM << QStringLiteral("50 06.654 W 8 40.927") << QStringLiteral("50:06.654N 8:40.927W");
        QTest::newRow("DDM colons") << DisplayType::DDM << QStringLiteral("S 50:06.654, W 8:40.927") << QStringLiteral("50:06.654S 8:40.927W");
        QTest::newRow("UTM") << DisplayType::UTM << QStringLiteral("32 N 477269 5551009") << QStringLiteral("32n 477269 5551009");
        QTest::newRow("UTM south") << DisplayType::UTM << QStringLiteral("33 S 500000 4000000") << QStringLiteral("33s 500000 4000000");
        // A one-digit zone is ended by the letter; GeoConvert wants it as 05.
        QTest::newRow("UTM hemisphere letter after zone") << DisplayType::UTM << QStringLiteral("5S 500000 4000000") << QStringLiteral("05s 500000 4000000");
        // The field has to hold eight digits here, one more than an ordinary northing needs.
        QTest::newRow("UTM northing 10 000 000") << DisplayType::UTM << QStringLiteral("32 S 388719 10000000") << QStringLiteral("32s 388719 10000000");
        // A hemisphere letter typed behind the easting still sets the hemisphere, although its box
        // comes earlier in the form.
        QTest::newRow("UTM hemisphere letter after easting") << DisplayType::UTM << QStringLiteral("33 500000S 4000000") << QStringLiteral("33s 500000 4000000");
        QTest::newRow("UPS") << DisplayType::UTM << QStringLiteral("UPS N 2033522 1780475") << QStringLiteral("n 2033522 1780475");
        // Over the parts of a shown position: a part the focus moves into is
        // selected, so that typing replaces it and a separator there is ignored.
        QTest::newRow("DMS over shown") << DisplayType::DMS << QStringLiteral("~50 06 39.2 N 8 40 55.6 E") << QStringLiteral("50:06:39.2N 8:40:55.6E");
        QTest::newRow("DDM over shown") << DisplayType::DDM << QStringLiteral("~N 50 06.654 E 008 40.927") << QStringLiteral("50:06.654N 8:40.927E");
        QTest::newRow("DDM over shown, south") << DisplayType::DDM << QStringLiteral("~-33 57.768 W 18 24.234") << QStringLiteral("33:57.768S 18:24.234W");
        QTest::newRow("UTM over shown") << DisplayType::UTM << QStringLiteral("~32 N 477269 5551009") << QStringLiteral("32n 477269 5551009");
        // Digits typed in a hemisphere box start the next part, as a separator would.
        QTest::newRow("DMS minus signs on both axes") << DisplayType::DMS << QStringLiteral("-33 52 04 -151 12 36") << QStringLiteral("33:52:04S 151:12:36W");
        QTest::newRow("DMS longitude letter after") << DisplayType::DMS << QStringLiteral("-33 52 04 151 12 36 W") << QStringLiteral("33:52:04S 151:12:36W");
        // Neither axis gets a letter: the digits 151 arrive after the complete latitude and must
        // open the longitude, with north and east as the result.
        QTest::newRow("DDM digits after a full part") << DisplayType::DDM << QStringLiteral("33 52.0000 151 12.6000") << QStringLiteral("33:52N 151:12.6E");
        // "@": typed after a click at the end of the shown first part, its
        // text not selected: a key it cannot take starts it anew.
        QTest::newRow("DMS after a click in the degrees") << DisplayType::DMS << QStringLiteral("@50 06 39.2 N 8 40 55.6 E") << QStringLiteral("50:06:39.2N 8:40:55.6E");
        QTest::newRow("DDM after a click in the degrees") << DisplayType::DDM << QStringLiteral("@50 06.654 N 8 40.927 E") << QStringLiteral("50:06.654N 8:40.927E");
        QTest::newRow("UTM after a click in the zone") << DisplayType::UTM << QStringLiteral("@32 N 477269 5551009") << QStringLiteral("32n 477269 5551009");
        // clang-format on
    }
    void typedPositionFillsEveryFieldAndReportsOnce()
    {
        QFETCH(DisplayType, type);
        QFETCH(QString, keys);
        QFETCH(QString, oracle);
        // The oracle text is turned into decimal degrees, latitude first, to compare with the
        // reported position.
        const QStringList expected =
            geoConvert({QStringLiteral("-p"), QStringLiteral("9")}, oracle).split(QLatin1Char(' '));
        QCOMPARE(expected.size(), 2);
        // "~": typed over the shown default position, the first part's text
        // selected with Ctrl+A; otherwise into emptied fields.
        const bool bOverShown = keys.startsWith(QLatin1Char('~'));
        // Both marks steer the test and are removed before the rest is typed.
        const bool bAfterClick = keys.startsWith(QLatin1Char('@'));
        if (bOverShown || bAfterClick)
            keys.remove(0, 1);
        Widget w(type, nullptr);
        // 10 south, 70 west is in neither hemisphere of the rows that end in north and east, so a
        // letter lost while typing over it would show in the result.
        w.setCoordinate(degrees(-70.0, -10.0));
        if (!bOverShown && !bAfterClick)
            w.clear();
        QVERIFY(showActive(w));
        // The widget hands its focus to the first part of the form, so the test needs no object
        // name for each notation.
        QWidget* first = w.focusProxy();
        QVERIFY(first);
        first->setFocus();
        if (bOverShown)
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_A, Qt::ControlModifier);
        if (bAfterClick) {
            // A click puts the cursor where it lands: here after the text.
            auto* le = qobject_cast<QLineEdit*>(first);
            QVERIFY(le && !le->text().isEmpty());
            // A point near the right edge puts the cursor behind the text. The two checks after it
            // make sure that this start state was really reached, or the row would test something
            // else.
            QTest::mouseClick(le, Qt::LeftButton, {}, QPoint(le->width() - 3, le->height() / 2));
            QVERIFY(!le->hasSelectedText());
            QCOMPARE(le->cursorPosition(), int(le->text().size()));
        }
        // Created after setCoordinate() and clear(), so that the counts hold the reports of the
        // typing alone.
        QSignalSpy changed(&w, &Widget::coordinateChanged);
        QSignalSpy invalid(&w, &Widget::invalidCoordinate);
        typeText(keys);
        // Filling the last part reports nothing yet; the position is due when Return finishes the
        // edit.
        QCOMPARE(changed.count() + invalid.count(), 0);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
        QCOMPARE(invalid.count(), 0);
        QCOMPARE(changed.count(), 1);
        const QPointF pos = changed.at(0).at(0).toPointF();
        QVERIFY2(std::fabs(pos.y() * rad2deg() - expected[0].toDouble()) < 1e-9, qPrintable(expected.join(' ')));
        QVERIFY2(std::fabs(pos.x() * rad2deg() - expected[1].toDouble()) < 1e-9, qPrintable(expected.join(' ')));
        // The position sent with the signal and the one the widget returns afterwards have to
        // agree.
        QCOMPARE(w.coordinate(), pos);
        // Leaving and hiding report nothing more: the edit was finished once.
        w.clearFocus();
        w.hide();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(invalid.count(), 0);
    }

    void partsRefuseNumbersThatCannotBelong_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("latitude beyond 90") << DisplayType::DMS << QStringLiteral("95") << QStringLiteral("leLatDeg") << QStringLiteral("9");
        // 19 is still a possible start (19 degrees); the 0 would make 190 and is refused, so "19"
        // remains.
        QTest::newRow("longitude beyond 180") << DisplayType::DMS << QStringLiteral("50 06 39.2 N 190") << QStringLiteral("leLonDeg") << QStringLiteral("19");
        // A lone 6 is allowed as six minutes, and only the 0 that would make it 60 is refused.
        QTest::newRow("minutes 60") << DisplayType::DMS << QStringLiteral("50 60") << QStringLiteral("leLatMin") << QStringLiteral("6");
        QTest::newRow("seconds 60") << DisplayType::DMS << QStringLiteral("50 06 60") << QStringLiteral("leLatSec") << QStringLiteral("6");
        // The first point stays, as the start of the decimals; the second one is dropped.
        QTest::newRow("second decimal point") << DisplayType::DMS << QStringLiteral("50 06 39..") << QStringLiteral("leLatSec") << QStringLiteral("39.");
        QTest::newRow("DDM minutes 60") << DisplayType::DDM << QStringLiteral("50 60") << QStringLiteral("leLatMin") << QStringLiteral("6");
        QTest::newRow("other letters") << DisplayType::DDM << QStringLiteral("5x") << QStringLiteral("leLatDeg") << QStringLiteral("5");
        // Zones end at 60, so the 1 is refused while the 6 stays.
        QTest::newRow("zone 61") << DisplayType::UTM << QStringLiteral("61") << QStringLiteral("leZone") << QStringLiteral("6");
        // clang-format on
    }
    void partsRefuseNumbersThatCannotBelong()
    {
        QFETCH(DisplayType, type);
        QFETCH(QString, keys);
        QFETCH(QString, field);
        QFETCH(QString, text);
        Widget w(type, nullptr);
        w.clear();
        QVERIFY(showActive(w));
        w.focusProxy()->setFocus();
        typeText(keys);
        auto* le = w.findChild<QLineEdit*>(field);
        QVERIFY(le);
        // A refused key leaves the text as it was before that key; it neither clears the part nor
        // moves the digit into the next one.
        QCOMPARE(le->text(), text);
        // The refusal must also be told in the accessible description. Its beginning alone is
        // compared, so the wording after it is free to change.
        QVERIFY2(le->accessibleDescription().startsWith(QLatin1String("Input refused")),
                 qPrintable(le->accessibleDescription()));
    }

    // A UTM reference is taken within the limits it is written in, as the
    // text reader takes it: a short easting is no place beyond the zone.
    void utmFieldsTakeWhatTextTakes_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("east");
        QTest::addColumn<QString>("north");
        QTest::addColumn<bool>("position");
        // Eastings count from 500 000 on the zone's central meridian, so 597 would lie some 499 km
        // west of it.
        QTest::newRow("short easting") << "30" << "597" << "432" << false;
        QTest::newRow("easting of another zone") << "30" << "50000" << "5550000" << false;
        QTest::newRow("northing beyond the pole") << "32" << "477269" << "9900000" << false;
        QTest::newRow("a position") << "32" << "477269" << "5551009" << true;
    }
    void utmFieldsTakeWhatTextTakes()
    {
        QFETCH(QString, zone);
        QFETCH(QString, east);
        QFETCH(QString, north);
        QFETCH(bool, position);
        // Builds a text such as "32 north 477269 5551009". The reader's answer is first checked
        // against the row, then serves as the reference for the fields, which ties both ways of
        // input to the same limits.
        const QPointF read = ZalCoordTrans::geographicFromText(zone + QLatin1String(" north ") + east + QLatin1Char(' ') + north);
        QCOMPARE(!read.isNull(), position);
        Widget w(DisplayType::UTM, nullptr);
        // The test enters no hemisphere, so an emptied form has to count as north for the last row
        // to match the text.
        w.clear();
        QVERIFY(showActive(w));
        QSignalSpy changed(&w, &Widget::coordinateChanged);
        QSignalSpy invalid(&w, &Widget::invalidCoordinate);
        ZalTest::enter(w.findChild<QLineEdit*>(QStringLiteral("leZone")), zone, false);
        ZalTest::enter(w.findChild<QLineEdit*>(QStringLiteral("leEast")), east, false);
        ZalTest::enter(w.findChild<QLineEdit*>(QStringLiteral("leNorth")), north);
        QCOMPARE(w.coordinate().isNull(), !position);
        QCOMPARE(changed.isEmpty(), !position);
        // At least one report is required, not an exact number, since three fields are entered one
        // after the other.
        if (!position)
            QVERIFY(!invalid.isEmpty());
        if (position) {
            // These are radians: the tolerance is about 6 mm on the ground.
            QVERIFY(std::fabs(w.coordinate().x() - read.x()) < 1e-9 && std::fabs(w.coordinate().y() - read.y()) < 1e-9);
        }
    }

    // Typed parts must not be rewritten into the standard zone. An easting of 900 000 is 400 km
    // east of zone 31's central meridian at 3 degrees east, which is near 8.6 degrees and past the
    // zone's border at 6.
    void neighbouringZoneStaysAsTyped()
    {
        // 900 km east in zone 31 lies in zone 32; GeographicLib takes it in 31.
        const QStringList expected =
            geoConvert({QStringLiteral("-p"), QStringLiteral("9")}, QStringLiteral("31n 900000 5550000"))
                .split(QLatin1Char(' '));
        QCOMPARE(expected.size(), 2);
        Widget w(DisplayType::UTM, nullptr);
        QVERIFY(showActive(w));
        QSignalSpy changed(&w, &Widget::coordinateChanged);
        auto* zone = w.findChild<QLineEdit*>(QStringLiteral("leZone"));
        auto* east = w.findChild<QLineEdit*>(QStringLiteral("leEast"));
        auto* north = w.findChild<QLineEdit*>(QStringLiteral("leNorth"));
        ZalTest::enter(zone, QStringLiteral("31"), false);
        ZalTest::enter(east, QStringLiteral("900000"), false);
        ZalTest::enter(north, QStringLiteral("5550000"));
        // Entering the fields one by one may report more than once; the last report is the one
        // with all three parts.
        QVERIFY(changed.count() >= 1);
        const QPointF pos = changed.last().at(0).toPointF();
        QVERIFY(std::fabs(pos.y() * rad2deg() - expected[0].toDouble()) < 1e-9);
        QVERIFY(std::fabs(pos.x() * rad2deg() - expected[1].toDouble()) < 1e-9);
        QCOMPARE(zone->text(), QStringLiteral("31"));
        QCOMPARE(east->text(), QStringLiteral("900000"));
        // The host's position is shown in its standard zone.
        w.setCoordinate(pos);
        // The place is the same as before. Its origin makes the difference: typed parts keep their
        // zone, while setCoordinate() picks it anew.
        QCOMPARE(zone->text(), QStringLiteral("32"));
    }

    // --- texts copied in these notations -----------------------------------

    void copiedTextsReadBackExactly_data()
    {
        QTest::addColumn<ZalCoordTrans::TextNotation>("notation");
        // Decimals of the minutes for DDM; the UTM rows use 0 and expect whole metres.
        QTest::addColumn<int>("precision");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("UTM") << ZalCoordTrans::TextNotation::UTM << 0 << 50.1109 << 8.6821 << QStringLiteral("32N 477270 5551010");
        QTest::newRow("UTM south") << ZalCoordTrans::TextNotation::UTM << 0 << -33.9628 << 18.4039 << QStringLiteral("34 south 260120 6238931");
        // 0.1109 degrees times 60 is 6.654 minutes and 0.6821 times 60 is 40.926, both padded to
        // four decimals, with the longitude degrees padded to three digits.
        QTest::newRow("DDM") << ZalCoordTrans::TextNotation::DegreesDecimalMinutes << 4 << 50.1109 << 8.6821 << QStringLiteral("50°06.6540'N 008°40.9260'E");
        // 59.9999994 minutes round to 60.000 at three decimals, so the text must carry to 51
        // degrees.
        QTest::newRow("DDM carry") << ZalCoordTrans::TextNotation::DegreesDecimalMinutes << 3 << -50.99999999 << -8.0 << QStringLiteral("51°00.000'S 008°00.000'W");
        // clang-format on
    }
    void copiedTextsReadBackExactly()
    {
        QFETCH(ZalCoordTrans::TextNotation, notation);
        QFETCH(int, precision);
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(QString, text);
        const QPointF p = degrees(lon, lat);
        QCOMPARE(ZalCoordTrans::textFromGeographic(p.x(), p.y(), notation, precision), text);
        const QPointF back = ZalCoordTrans::geographicFromText(text);
        QVERIFY(!back.isNull());
        // Texts are compared, not positions: the text holds rounded numbers, so the point read
        // back differs slightly from the original, but writing it again must give the same
        // characters.
        QCOMPARE(ZalCoordTrans::textFromGeographic(back.x(), back.y(), notation, precision), text);
    }
};

// Supplies main() with the QApplication that the widgets need. The moc file is included because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestNotationForms)
#include "tst_notationforms.moc"

// SPDX-License-Identifier: MIT
// Tests of the coordinate-transformation library: MGRS text layout, reverse
// conversion, failure values, UTM records, the default square lists, the list
// meta-type, and a cross-check against GeographicLib's GeoConvert tool.

#include "zal_coord_trans.h"
#include "zal_test_support.h"

#include <GeographicLib/MGRS.hpp>

#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <cmath>
#include <limits>
#include <string>

using namespace ZalCoordTrans;
using ZalTest::degrees;

namespace {

// kNaN and kInf stand for input that is not finite, which must end in an empty text or a refusal
// and not in a made-up square.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A record names a real square when its own position lies in that square
// and a reference inside it converts back into the same square.
bool isRealSquare(const UtmCoordinate& rec)
{
    // At precision 0 with blanks a name is the square alone, such as "32U MA".
    const QString name = rec.mgrs(0, true);
    // Three characters for zone and band, a blank and two letters make six. A polar name such as
    // "Z AC" has four and the text of an invalid record is empty, so neither counts as a square
    // here.
    if (name.size() != 6 || name.at(3) != QLatin1Char(' '))
        return false;
    const QPointF geo = rec.geographic();
    if (mgrsFromGeographic(geo.x(), geo.y(), 0, true) != name)
        return false;
    // Builds a full reference from the spaced name and the digits alone: "32UMA7726951009" loses
    // its first five characters, which gives "32U MA7726951009". Cutting at 5 relies on the zone
    // being padded to two digits.
    const QPointF back = geographicFromMgrs(name + rec.mgrs(5, false).mid(5));
    // The null point is the failure value of the reverse conversion. It is tested first because
    // longitude 0, latitude 0 would otherwise be converted as if it were a position.
    return !back.isNull() && mgrsFromGeographic(back.x(), back.y(), 0, true) == name;
}

QStringList names(const QList<UtmCoordinate>& records)
{
    // Keeps the order of the records, so two results can be compared as whole lists. An invalid
    // record shows up as an empty string and is not dropped.
    QStringList out;
    for (const UtmCoordinate& r : records)
        out << r.mgrs(0, true);
    return out;
}

// Runs GeoConvert with the given arguments on one input line per entry.
QStringList runGeoConvert(const QStringList& args, const QStringList& lines)
{
    // Every failure in here returns an empty list. The callers compare the number of lines with
    // their input, so a tool that is absent, hangs or reports an error fails the test there.
    QProcess proc;
    proc.start(QStringLiteral(GEOCONVERT_EXECUTABLE), args);
    if (!proc.waitForStarted())
        return {};
    // The trailing newline ends the last entry like the others.
    proc.write(lines.join(QLatin1Char('\n')).toLatin1() + '\n');
    // The tool reads until end of input. Without closing the channel it would keep waiting, and
    // the wait below would run into its 60 second limit.
    proc.closeWriteChannel();
    if (!proc.waitForFinished(60000) || proc.exitCode() != 0)
        return {};
    // The output ends with a newline too. Skipping empty parts drops the piece after it, so that
    // there is one result per input line.
    return QString::fromLatin1(proc.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The messages of the category zal.coordtrans that reach the handler.
QStringList s_coordTransMessages;

// Qt takes a plain function as message handler, which cannot carry state of its own; hence the
// list at file scope. Messages of other categories are dropped while this handler is installed.
void collectCoordTransMessage(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (qstrcmp(context.category, "zal.coordtrans") == 0)
        s_coordTransMessages << message;
}

} // namespace

// Qt Test runs the private slots as test functions and calls each one once per row that its _data
// partner adds. The home position is state inside the library that outlives a single test, so it
// is the one thing the tests have to hand back unchanged.
class TestZalCoordTrans : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test function and after each data row, also when a check failed and left the
    // function early. Tests that expect the built-in home depend on it.
    void cleanup() { resetHomePosition(); }

    void angleHelpers()
    {
        // QCOMPARE compares doubles with a small relative tolerance, so the last bit of these
        // products does not matter.
        QCOMPARE(pi(), 3.141592653589793);
        QCOMPARE(deg2rad() * 180.0, pi());
        QCOMPARE(rad2deg() * deg2rad(), 1.0);
    }

    void mgrsLayout_data()
    {
        QTest::addColumn<double>("lonDeg");
        QTest::addColumn<double>("latDeg");
        // Digits for each axis, not in total: 7 gives fourteen digits.
        QTest::addColumn<int>("prec");
        QTest::addColumn<QString>("compact");
        QTest::addColumn<QString>("blanks");
        // Expected texts as GeoConvert prints them.
        // clang-format off
        QTest::newRow("frankfurt 7") << 8.6821 << 50.1109 << 7 << "32UMA77269505100957" << "32U MA 7726950 5100957";
        // Longitude -157.85 lies in zone 4, which must be written "04" to keep the width of the
        // prefix constant.
        QTest::newRow("one-digit zone is padded") << -157.85 << 21.3 << 5 << "04QFJ1928355784" << "04Q FJ 19283 55784";
        QTest::newRow("southern hemisphere") << 151.2153 << -33.8568 << 5 << "56HLH3490052288" << "56H LH 34900 52288";
        QTest::newRow("square only") << 8.6821 << 50.1109 << 0 << "32UMA" << "32U MA";
        QTest::newRow("one digit") << 8.6821 << 50.1109 << 1 << "32UMA75" << "32U MA 7 5";
        // Latitude 86 is beyond the UTM area, so the text has a band letter and no zone number.
        QTest::newRow("north polar (UPS)") << 10.0 << 86.0 << 5 << "ZAC7714662481" << "Z AC 77146 62481";
        QTest::newRow("north polar 7") << 10.0 << 86.0 << 7 << "ZAC77146406248100" << "Z AC 7714640 6248100";
        QTest::newRow("south polar (UPS)") << -120.0 << -85.0 << 5 << "ATK1895922271" << "A TK 18959 22271";
        // clang-format on
    }
    void mgrsLayout()
    {
        QFETCH(double, lonDeg);
        QFETCH(double, latDeg);
        QFETCH(int, prec);
        QFETCH(QString, compact);
        QFETCH(QString, blanks);
        // The columns are in degrees, while the library takes radians with the longitude as x and
        // the latitude as y.
        const QPointF p = degrees(lonDeg, latDeg);
        QCOMPARE(mgrsFromGeographic(p.x(), p.y(), prec, false), compact);
        // For example 5 + 2 * 7 = 19 characters for the first row, and 3 + 2 * 5 = 13 for
        // "ZAC7714662481".
        QCOMPARE(mgrsFromGeographic(p.x(), p.y(), prec, true), blanks);
        // Zone and band, or in the polar regions the band alone, then the letters.
        QCOMPARE(compact.size(), (compact.at(0).isLetter() ? 3 : 5) + 2 * prec);
    }

    void mgrsTruncatesDigits()
    {
        // 0.9 m east of a metre line must not round up to the next metre.
        const UtmCoordinate utm(32, 477269.9, 5551009.9, true);
        const QPointF geo = utm.geographic();
        // Inside its 100 km square the point has easting 77269.9 and northing 51009.9. Cutting off
        // gives 77269 and 51009, where rounding would give 77270 and 51010.
        QCOMPARE(mgrsFromGeographic(geo.x(), geo.y(), 5, false), QStringLiteral("32UMA7726951009"));
    }

    void mgrsEmptyWithoutReference_data()
    {
        // These columns are in radians, unlike those of mgrsLayout. The row "beyond pole" uses
        // 1.6, just above pi/2, which is about 1.5708.
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("lat");
        QTest::addColumn<int>("prec");
        // clang-format off
        QTest::newRow("beyond pole") << 0.1 << 1.6 << 5;
        QTest::newRow("nan lat") << 0.1 << kNaN << 5;
        QTest::newRow("nan lon") << kNaN << 0.5 << 5;
        QTest::newRow("inf lon") << kInf << 0.5 << 5;
        QTest::newRow("-inf lat") << 0.1 << -kInf << 5;
        // This value is finite, so a test for NaN and infinity alone would let it through; the
        // range has to be checked as well.
        QTest::newRow("huge lat") << 0.1 << 1e300 << 5;
        QTest::newRow("negative prec") << 0.1 << 0.5 << -1;
        // One more than the 11 digits per axis that GeographicLib's MGRS conversion can write.
        QTest::newRow("prec 12") << 0.1 << 0.5 << 12;
        // clang-format on
    }
    void mgrsEmptyWithoutReference()
    {
        QFETCH(double, lon);
        QFETCH(double, lat);
        QFETCH(int, prec);
        QVERIFY(mgrsFromGeographic(lon, lat, prec, false).isEmpty());
        QVERIFY(mgrsFromGeographic(lon, lat, prec, true).isEmpty());
    }

    void mgrsSouthernLimitIncluded()
    {
        // The two latitudes sit at the ends of the UTM area: exactly 80 degrees south, and just
        // below 84 degrees north. The checks ask only that there is a reference, not which band it
        // names.
        QVERIFY(!mgrsFromGeographic(0.1, -80.0 * deg2rad(), 5, false).isEmpty());
        QVERIFY(!mgrsFromGeographic(0.1, 83.99 * deg2rad(), 5, false).isEmpty());
    }

    void reverseAcceptedForms_data()
    {
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("compact") << "32UMV1234567890";
        QTest::newRow("square name and digits") << "32U MV1234567890";
        QTest::newRow("all blanks") << "32U MV 12345 67890";
        QTest::newRow("lower case") << "32umv1234567890";
        // clang-format on
    }
    void reverseAcceptedForms()
    {
        QFETCH(QString, text);
        // GeoConvert: "32UMV1234567890" -> 49.35742122568181 7.79291901912649 (centre of the 1 m square).
        const QPointF p = geographicFromMgrs(text);
        // 1e-11 degrees of latitude is about a micrometre on the ground. The corner of the 1 m
        // square instead of its centre, half a metre off on each axis, would fail clearly.
        QVERIFY(qAbs(p.y() * rad2deg() - 49.35742122568181) < 1e-11);
        QVERIFY(qAbs(p.x() * rad2deg() - 7.79291901912649) < 1e-11);
    }

    // A polar (UPS) reference names its cell as a UTM one does.
    void reversePolar()
    {
        // GeoConvert -g: "ZAB9645452981" -> 85.00000164877966 10.00003855130391.
        for (const char* text : {"ZAB9645452981", "Z AB 96454 52981", "zab9645452981"}) {
            // The three spellings name the same cell, so compact, spaced and lower case text must
            // all give the same centre.
            const QPointF p = geographicFromMgrs(QLatin1String(text));
            QVERIFY2(qAbs(p.y() * rad2deg() - 85.00000164877966) < 1e-11, text);
            QVERIFY2(qAbs(p.x() * rad2deg() - 10.00003855130391) < 1e-11, text);
        }
    }

    void reverseNullForBadText_data()
    {
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("empty") << "";
        QTest::newRow("blanks only") << "   ";
        // Nine digits cannot be split evenly into easting and northing.
        QTest::newRow("odd digits") << "32UMV123456789";
        QTest::newRow("letter not in zone") << "32UZZ1234567890";
        QTest::newRow("non-digit") << "32UMV12345678x0";
        // The sign and nine digits make ten characters, an even count. The text can therefore only
        // be refused for the sign itself, which a general number parser would accept in "+1234".
        QTest::newRow("sign") << "32UMV+123467890";
        // The count is even again, but 12 digits per axis are more than the library takes.
        QTest::newRow("too many digits") << "32UMV" + QString(24, QLatin1Char('1'));
        QTest::newRow("zone 61") << "61UMV1234567890";
        // These are the Arabic-Indic digits 1 to 4. Qt counts them as digits, and mapped to ASCII
        // they would make the valid reference "32UMV1234".
        QTest::newRow("non-ascii digits") << QString::fromUtf8("32UMV\u0661\u0662\u0663\u0664");
        // The length of 10 is passed because the conversion would otherwise stop at the nul and
        // leave "32UMV12", a valid reference. The literal is split so that the compiler does not
        // read \034 as one octal escape.
        QTest::newRow("embedded nul") << QString::fromLatin1("32UMV12\0" "34", 10);
        QTest::newRow("garbage") << "hello world";
        // clang-format on
    }
    void reverseNullForBadText()
    {
        QFETCH(QString, text);
        QVERIFY(geographicFromMgrs(text).isNull());
    }

    // GeographicLib's reason for a refusal is logged to zal.coordtrans, whose
    // debug messages are off unless enabled; the result stays the null point.
    void refusalLoggedWhenEnabled()
    {
        const QString text = QStringLiteral("32UMV123456789"); // odd number of digits
        std::string reason;
        try {
            int zone = 0, prec = 0;
            bool northp = true;
            double x = 0, y = 0;
            // Asks GeographicLib directly for its reason, so that the test does not depend on the
            // wording of the installed version.
            GeographicLib::MGRS::Reverse(text.toStdString(), zone, northp, x, y, prec, true);
        } catch (const std::exception& e) {
            reason = e.what();
        }
        // Needed for the check further down: every message ends with an empty string, so an empty
        // reason would prove nothing.
        QVERIFY(!reason.empty());

        s_coordTransMessages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectCoordTransMessage);
        // The results are kept in variables and checked only after the handler and the filter
        // rules are restored. A failing QVERIFY returns at once and would leave both in place for
        // the tests that follow.
        const bool bNullWhileOff = geographicFromMgrs(text).isNull();
        QLoggingCategory::setFilterRules(QStringLiteral("zal.coordtrans.debug=true"));
        const bool bNullWhileOn = geographicFromMgrs(text).isNull();
        // A second way to be refused: a record whose northing lies far outside the grid, converted
        // to geographic coordinates.
        const bool bNorthingRefused = UtmCoordinate(32, 500000.0, 1e9, true).geographic().isNull();
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous);

        QVERIFY(bNullWhileOff);
        QVERIFY(bNullWhileOn);
        QVERIFY(bNorthingRefused);
        // Three refusals, two messages: the first call ran with debug output still off.
        QCOMPARE(s_coordTransMessages.size(), 2);
        QVERIFY2(s_coordTransMessages[0].contains(text), qPrintable(s_coordTransMessages[0]));
        QVERIFY2(s_coordTransMessages[0].endsWith(QString::fromStdString(reason)), qPrintable(s_coordTransMessages[0]));
        // Leaves out the first letter so that both "Northing" and "northing" match.
        QVERIFY2(s_coordTransMessages[1].contains(QLatin1String("orthing")), qPrintable(s_coordTransMessages[1]));
    }

    void utmRecord()
    {
        const UtmCoordinate rec = UtmCoordinate::fromGeographic(degrees(8.6821, 50.1109));
        QVERIFY(rec.isValid());
        QCOMPARE(rec.zone, 32);
        QVERIFY(rec.northp);
        QCOMPARE(rec.mgrs(0, true), QStringLiteral("32U MA"));
        QCOMPARE(rec.mgrs(5, false), QStringLiteral("32UMA7726951009"));
        QCOMPARE(rec.toPoint(), QPointF(rec.x, rec.y));

        const QPointF back = rec.geographic();
        QVERIFY(qAbs(back.x() * rad2deg() - 8.6821) < 1e-9);
        QVERIFY(qAbs(back.y() * rad2deg() - 50.1109) < 1e-9);

        // 1 km north moves the northing, not the square.
        const UtmCoordinate north = UtmCoordinate::fromGeographic(rec.geographic(QPointF(0, 1000)));
        // The offset is in metres on the grid, x to the east and y to the north. From about
        // 5551009 the northing goes to 5552009, which is still inside the same 100 km square.
        QVERIFY(qAbs(north.y - rec.y - 1000) < 1e-6);

        // Forced into zone 31 and transferred back.
        const UtmCoordinate in31 = UtmCoordinate::fromGeographic(degrees(8.6821, 50.1109), 31);
        // The second argument overrides the zone that the position would get by itself, here 32.
        // relativeTo then expresses the same place in the zone of the other record, to within a
        // micrometre.
        QCOMPARE(in31.zone, 31);
        const UtmCoordinate again = in31.relativeTo(rec);
        QCOMPARE(again.zone, 32);
        QVERIFY(qAbs(again.x - rec.x) < 1e-6 && qAbs(again.y - rec.y) < 1e-6);

        const UtmCoordinate fromText = UtmCoordinate::fromMgrs(QStringLiteral("32U MA7726951009"));
        QCOMPARE(fromText.mgrs(5, false), QStringLiteral("32UMA7726951009"));

        QVERIFY(!UtmCoordinate().isValid());
        QVERIFY(UtmCoordinate().mgrs(0, true).isEmpty());
        QVERIFY((UtmCoordinate().geographic()).isNull());
        QVERIFY(!UtmCoordinate::fromMgrs(QStringLiteral("nonsense")).isValid());
        // 1.5 radians is about 85.9 degrees north. The text conversion still gives a polar
        // reference there, but a record holds UTM only and stays invalid.
        QVERIFY(!UtmCoordinate::fromGeographic(0.1, 1.5).isValid()); // polar
    }

    void defaultSquares_data()
    {
        // The null point stands for "leave the built-in home", so the test below does not set a
        // position for it.
        QTest::addColumn<QPointF>("home");
        QTest::addColumn<QString>("expectedPreferred"); // empty: not checked by name
        // clang-format off
        QTest::newRow("built-in") << QPointF() << "32U MA";
        // Only 0.02 degrees east of the border between zones 31 and 32, so the squares around the
        // home come from both.
        QTest::newRow("zone border 6E") << degrees(6.02, 50.0) << "";
        // Zone 32 is widened to the west here and begins at 3E, so this longitude is not in zone
        // 31 as it would be further south.
        QTest::newRow("norway exception") << degrees(3.5, 60.0) << "";
        QTest::newRow("svalbard") << degrees(9.0, 78.0) << "";
        // About 33 km north of the equator, so neighbouring squares lie in the other hemisphere,
        // where northings are counted differently.
        QTest::newRow("equator") << degrees(-60.0, 0.3) << "";
        // About 22 km from the southern end of UTM at 80S; further south there are no UTM squares
        // to offer.
        QTest::newRow("south limit") << degrees(20.0, -79.8) << "";
        // The neighbours to the east are in zone 1 while the home is in zone 60.
        QTest::newRow("antimeridian") << degrees(179.9, -17.0) << "";
        // Band borders where a zone exception begins or ends: the home cell
        // is cut into a thin part on the home's side.
        QTest::newRow("norway exception ends at 64N") << degrees(3.0, 64.0) << "31W EL";
        QTest::newRow("svalbard 33X begins at 72N 9E") << degrees(9.0, 72.0) << "33X TV";
        QTest::newRow("svalbard 35X begins at 72N 21E") << degrees(21.0, 72.0) << "35X KV";
        // clang-format on
    }
    void defaultSquares()
    {
        QFETCH(QPointF, home);
        QFETCH(QString, expectedPreferred);
        if (!home.isNull())
            QVERIFY(setHomePosition(home));
        const QList<UtmCoordinate> defaultRecords = defaultMgrsSquares();
        const QList<UtmCoordinate> surroundingRecords = defaultMgrsSquareWithOffsets();
        const QStringList defaults = names(defaultRecords);
        const QStringList surrounding = names(surroundingRecords);
        const QString preferred = preferedMgrsSquare().mgrs(0, true);

        QVERIFY(defaults.size() >= 4);
        QVERIFY(surrounding.size() > defaults.size());
        // A set drops repeated names, so equal sizes mean that no square is listed twice, for
        // instance when it is reached from both sides of a zone border.
        QCOMPARE(QSet<QString>(defaults.begin(), defaults.end()).size(), defaults.size());
        QCOMPARE(QSet<QString>(surrounding.begin(), surrounding.end()).size(), surrounding.size());
        for (const UtmCoordinate& rec : defaultRecords + surroundingRecords)
            QVERIFY2(isRealSquare(rec), qPrintable(rec.mgrs(5, true)));
        if (!expectedPreferred.isEmpty())
            QCOMPARE(preferred, expectedPreferred);
        // The preferred square has to be one of the default squares, and the loop after it
        // requires the surrounding list to contain all of the defaults.
        QVERIFY2(defaults.contains(preferred), qPrintable(preferred));
        for (const QString& n : defaults)
            QVERIFY2(surrounding.contains(n), qPrintable(n));
    }

    // The squares are kept between calls; a new home position, and the
    // built-in one again, give the squares of that home.
    void defaultSquaresFollowHomePosition()
    {
        // Taken before any home is set, as the reference for the comparison after the reset.
        const QStringList builtIn = names(defaultMgrsSquares());
        const QStringList builtInSurrounding = names(defaultMgrsSquareWithOffsets());
        QVERIFY(setHomePosition(degrees(151.2153, -33.8568)));
        QVERIFY(names(defaultMgrsSquares()).contains(QStringLiteral("56H LH")));
        QVERIFY(names(defaultMgrsSquareWithOffsets()).contains(QStringLiteral("56H LH")));
        QVERIFY(!setHomePosition(degrees(0.0, 89.0))); // refused: the squares stay
        QVERIFY(names(defaultMgrsSquares()).contains(QStringLiteral("56H LH")));
        resetHomePosition();
        // Compares whole lists, so the order of the squares must come back as well as their names.
        QCOMPARE(names(defaultMgrsSquares()), builtIn);
        QCOMPARE(names(defaultMgrsSquareWithOffsets()), builtInSurrounding);
    }

    void defaultSquaresCrossZoneBorder()
    {
        QVERIFY(setHomePosition(degrees(6.02, 50.0)));
        const QStringList defaults = names(defaultMgrsSquares());
        // Both flags are gathered over the whole list, since the order in which the zones appear
        // is not part of the test.
        bool zone31 = false, zone32 = false;
        for (const QString& n : defaults) {
            zone31 |= n.startsWith(QLatin1String("31"));
            zone32 |= n.startsWith(QLatin1String("32"));
        }
        QVERIFY(zone31 && zone32);
    }

    void builtInHome()
    {
        QCOMPARE(preferedMgrsSquare().mgrs(0, true), QStringLiteral("32U MA"));
        // A full block of 3 x 3 squares: around this home no zone border cuts it.
        QCOMPARE(names(defaultMgrsSquares()).size(), 9);
        // Two squares west of the home square the 5 x 5 block reaches into zone 31.
        const QStringList surrounding = names(defaultMgrsSquareWithOffsets());
        // More than 5 x 5, because squares cut by the zone border count once for each zone.
        QVERIFY(surrounding.size() > 25);
        QVERIFY(!surrounding.filter(QRegularExpression(QStringLiteral("^31U "))).isEmpty());
    }

    void homeRefusesPositionsWithoutSquare()
    {
        const QPointF before = homePosition();
        // Latitude 86 has a polar reference but no UTM square, so it cannot serve as home. A
        // refused call must leave the earlier home as it was.
        QVERIFY(!setHomePosition(degrees(10, 86)));
        QVERIFY(!setHomePosition(QPointF(kNaN, 0.5)));
        QCOMPARE(homePosition(), before);
    }

    void listMetaType()
    {
        // The lookup by name succeeds only if the list type is already registered under exactly
        // this spelling. fromType works without registration and could not show that by itself.
        const QMetaType mt = QMetaType::fromName("QList<ZalCoordTrans::UtmCoordinate>");
        QVERIFY(mt.isValid());
        QCOMPARE(mt, QMetaType::fromType<QList<UtmCoordinate>>());
    }

    // Seeded random points through GeoConvert: same references at 5 and 7
    // digits, same centres when the references are read back.
    void crossCheckWithGeoConvert_data()
    {
        QTest::addColumn<int>("prec");
        // clang-format off
        QTest::newRow("5 digits") << 5;
        QTest::newRow("7 digits") << 7;
        // clang-format on
    }
    void crossCheckWithGeoConvert()
    {
        QFETCH(int, prec);
        // The seed is fixed, so a failure can be repeated, and it differs for the two precisions
        // so that each row tests other points. The failure messages print it.
        const quint32 seed = 20261222u + quint32(prec);
        QRandomGenerator rng(seed);
        QStringList input;
        QList<QPointF> points;
        for (int i = 0; i < 3000; ++i) {
            const double lat = -90.0 + rng.generateDouble() * 180.0; // UTM and both polar regions
            const double lon = -180.0 + rng.generateDouble() * 360.0;
            points << degrees(lon, lat);
            // 17 significant digits reproduce a double exactly, so the tool gets the same value as
            // the library. It reads the latitude first, the reverse of the order in the points.
            input << QString::number(lat, 'g', 17) + QLatin1Char(' ') + QString::number(lon, 'g', 17);
        }
        // The tool counts its precision from 1 m: 5 digits per axis are -p 0, and 7 digits are -p
        // 2.
        const QStringList expected =
            runGeoConvert({QStringLiteral("-m"), QStringLiteral("-p"), QString::number(prec - 5)}, input);
        // Also protects the loop below, which indexes the expected lines by point number.
        QCOMPARE(expected.size(), input.size());

        QStringList ours;
        for (int i = 0; i < points.size(); ++i) {
            const QString ref = mgrsFromGeographic(points[i].x(), points[i].y(), prec, false);
            if (ref != expected[i])
                QFAIL(qPrintable(QStringLiteral("seed %1, point %2 (%3): ours %4, GeoConvert %5")
                                     .arg(seed)
                                     .arg(i)
                                     .arg(input[i], ref, expected[i])));
            ours << ref;
        }

        // Feeds the references back in and asks for degrees. With -p 9 the tool prints 14
        // decimals, so its own rounding stays far below the tolerance of 1e-10.
        const QStringList centres =
            runGeoConvert({QStringLiteral("-g"), QStringLiteral("-p"), QStringLiteral("9")}, ours);
        QCOMPARE(centres.size(), ours.size());
        for (int i = 0; i < ours.size(); ++i) {
            const QStringList parts = centres[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // Each line must be a latitude and a longitude; an error text in its place would
            // otherwise be read as numbers or indexed past its end.
            QCOMPARE(parts.size(), 2);
            const QPointF p = geographicFromMgrs(ours[i]);
            if (qAbs(p.y() * rad2deg() - parts[0].toDouble()) > 1e-10
                || qAbs(p.x() * rad2deg() - parts[1].toDouble()) > 1e-10)
                QFAIL(qPrintable(QStringLiteral("seed %1, %2: ours %3 %4, GeoConvert %5")
                                     .arg(seed)
                                     .arg(ours[i])
                                     .arg(p.y() * rad2deg(), 0, 'f', 12)
                                     .arg(p.x() * rad2deg(), 0, 'f', 12)
                                     .arg(centres[i])));
        }
    }
};

// Runs without an application object. The tests need no event loop, since the external tool is
// driven by the blocking wait functions of QProcess alone.
QTEST_APPLESS_MAIN(TestZalCoordTrans)
#include "tst_zalcoordtrans.moc"

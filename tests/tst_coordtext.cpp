// SPDX-License-Identifier: MIT
// Tests of geographicFromText and textFromGeographic: the notations read, the
// texts refused with their reasons, the texts written (carries included) and
// round trips. Every test runs under five default locales: the reading and
// the writing must not depend on them.

#include "zal_coord_trans.h"

#include <QLocale>
#include <QTest>

#include <cmath>

using namespace ZalCoordTrans;

namespace {

// The arguments go latitude first, as the tables give them, but the point holds longitude in x and
// latitude in y, both in radians. Swapping the two here would silently mirror every case that
// builds its input with it.
QPointF degrees(double latDeg, double lonDeg)
{
    return QPointF(lonDeg * deg2rad(), latDeg * deg2rad());
}

// Adds the parts without looking at a sign, so a southern or western value is written as the
// negated whole: -dms(33, 57, 46.1) is -33.96281, whereas dms(-33, 57, 46.1) would move towards
// the equator and give -32.037.
double dms(double d, double m, double s)
{
    return d + m / 60.0 + s / 3600.0;
}

// Frankfurt in the notations of the tables.
constexpr double kLat = 50.1109;
constexpr double kLon = 8.6821;
// Not the same place as kLat: 39.2 seconds give 50.1108889, while 50.1109 is 39.24 seconds. The
// gap of 1.1e-5 degrees is far above the 1e-12 allowed for these rows, so texts in seconds need
// their own expected values.
const double kDmsLat = dms(50, 6, 39.2);
const double kDmsLon = dms(8, 40, 55.6);
// Centre of 32U MA 77269 50953 (GeoConvert).
constexpr double kMgrsLat = 50.1103956761;
// The centre lies half a metre, about 4.5e-6 degrees, from the cell's corner. With the 1e-8
// allowed in the MGRS rows, a reader that returned the corner would fail.
constexpr double kMgrsLon = 8.6821032212;
// 32N 477269 5551009 (GeoConvert).
constexpr double kUtmLat = 50.1108948097;
// The corner of the metre itself, with no half metre added as for MGRS: UTM numbers name a point,
// an MGRS reference a cell. The northing is also 56 m greater than in the MGRS example, so the two
// pairs of constants can't be exchanged.
constexpr double kUtmLon = 8.6820929241;

} // namespace

// QTest runs the private slots by name: a slot ending in _data fills the table for the slot of the
// same name, and init and cleanup surround each row. A new test needs a pair of names that match
// exactly; a table without its test slot is never run.
class TestCoordText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows added here are global data: every test function runs its whole table once per locale,
    // so one added row is tried five times.
    void initTestCase_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        // German and French write a decimal comma. A conversion that followed the default locale
        // would fail to read 50.1109 or would write 50,1109 under these rows, while passing under
        // C.
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France);
        QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt);
    }

    // QTest calls this before each row of each test, so the default locale is in place before any
    // text is read or written.
    void init()
    {
        QFETCH_GLOBAL(QLocale, locale);
        QLocale::setDefault(locale);
    }

    // Runs after a failed row as well, so a failure can't leave a foreign default locale behind.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void shouldReadWholePositions_data()
    {
        // The streamed values must have exactly the column's type, which QTest checks at run time
        // only. Hence 50.0 and not 50 in the degree columns.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("latDeg");
        QTest::addColumn<double>("lonDeg");
        // Chosen per row by how the expected value arises: 1e-12 where the text holds the degrees
        // themselves, 1e-8 (about a millimetre on the ground) where a projection lies between, and
        // wider or narrower values where the notation's resolution asks for it.
        QTest::addColumn<double>("tolDeg");
        // clang-format off
        QTest::newRow("mgrs blanks") << "32U MA 77269 50953" << kMgrsLat << kMgrsLon << 1e-8;
        QTest::newRow("mgrs compact") << "32UMA7726950953" << kMgrsLat << kMgrsLon << 1e-8;
        QTest::newRow("mgrs lower case") << "32uma 7726950953" << kMgrsLat << kMgrsLon << 1e-8;
        QTest::newRow("mgrs surrounded") << "  32U MA 77269 50953\r\n" << kMgrsLat << kMgrsLon << 1e-8;
        QTest::newRow("mgrs one-digit zone") << "4QFJ1234567890" << 21.4098011578 << -157.9160763175 << 1e-8;
        // A short reference is its zero-completed metre: 32UMA1000050000, as typed digits are.
        QTest::newRow("mgrs one digit pair") << "32UMA15" << 50.09544074482932 << 7.74168964692673 << 1e-8;
        // Eleven digits per axis resolve 10^(5-11) m, a micrometre. The tolerance is tightened to
        // 1e-10 degrees, about 0.01 mm, so that dropping the digits after the metre would show.
        QTest::newRow("mgrs eleven digits") << "32U MA 77269123456 50953123456" << 50.110392275160 << 8.682097977598 << 1e-10;
        // Polar references carry no zone number; the first letter alone tells the polar area, so a
        // parser can't demand leading digits.
        QTest::newRow("mgrs north polar") << "ZAC 77146 62481" << 86.0000042224 << 10.0000233555 << 1e-8;
        QTest::newRow("mgrs south polar") << "atk1895922271" << -84.9999986346 << -119.9999676473 << 1e-8;
        // Both UPS axes have 2000000 at the pole. Here the point is 39253 m off on each axis,
        // about 55.5 km or half a degree from the pole, and the equal offsets put it on longitude
        // 45.
        QTest::newRow("ups as utm writes it") << "UPS N 2039253 1960747" << 89.5000010891 << 45.0 << 1e-8;
        QTest::newRow("ups south, lower case") << "ups s 2000000 2000000" << -90.0 << 0.0 << 1e-8;
        QTest::newRow("utm band") << "32U 477269 5551009" << kUtmLat << kUtmLon << 1e-8;
        QTest::newRow("utm band apart") << "32 U 477269 5551009" << kUtmLat << kUtmLon << 1e-8;
        // N may mean the northern hemisphere or band N, which ends at 8 degrees north. A northing
        // of 5551009 lies near 50 degrees, so only the hemisphere fits.
        QTest::newRow("utm N hemisphere or band") << "32N 477269 5551009" << kUtmLat << kUtmLon << 1e-8;
        QTest::newRow("utm north") << "32 north 477269 5551009" << kUtmLat << kUtmLon << 1e-8;
        QTest::newRow("utm North attached") << "32North 477269 5551009" << kUtmLat << kUtmLon << 1e-8;
        // A band south of the equator implies the false northing of 10000000: 6238931 means
        // 3761069 m south of the equator.
        QTest::newRow("utm southern band H") << "34H 260120 6238931" << -33.9628035333 << 18.4038972606 << 1e-8;
        QTest::newRow("utm south") << "33 south 500000 4000000" << -54.1481041039 << 15.0 << 1e-8;
        // S is both band S (32 to 40 degrees north) and south. Northing 6000000 would be about 54
        // degrees in the north, outside the band, so south remains: 4000000 m below the equator.
        // Where both readings fit, the text is refused, as the refusal table shows with northing
        // 4000000.
        QTest::newRow("utm S only south fits") << "33S 500000 6000000" << -36.1447180988 << 15.0 << 1e-8;
        QTest::newRow("dd comma") << "50.1109, 8.6821" << kLat << kLon << 1e-12;
        QTest::newRow("dd no blank") << "50.1109,8.6821" << kLat << kLon << 1e-12;
        QTest::newRow("dd blank") << "50.1109 8.6821" << kLat << kLon << 1e-12;
        QTest::newRow("dd tab and blanks") << " 50.1109\t 8.6821 \n" << kLat << kLon << 1e-12;
        QTest::newRow("dd semicolon") << "50.1109;8.6821" << kLat << kLon << 1e-12;
        QTest::newRow("dd signs") << "+50.1109 +8.6821" << kLat << kLon << 1e-12;
        QTest::newRow("dd minus") << "-33.9628, -18.4039" << -33.9628 << -18.4039 << 1e-12;
        QTest::newRow("dd minus sign U+2212") << QString::fromUtf8("\u221233.9628 18.4039") << -33.9628 << 18.4039 << 1e-12;
        QTest::newRow("dd letters after") << "50.1109N 8.6821E" << kLat << kLon << 1e-12;
        QTest::newRow("dd letters before") << "N50.1109 E8.6821" << kLat << kLon << 1e-12;
        // Hemisphere letters outrank position: without them the first number is the latitude, with
        // them the order is free.
        QTest::newRow("dd letters decide order") << "8.6821E 50.1109N" << kLat << kLon << 1e-12;
        QTest::newRow("dd letters blank comma") << "8.6821 e, 50.1109 n" << kLat << kLon << 1e-12;
        QTest::newRow("dd south west") << "33.9628S 18.4039W" << -33.9628 << -18.4039 << 1e-12;
        QTest::newRow("dd one letter") << "50.1109N 8.6821" << kLat << kLon << 1e-12;
        // With a semicolon between the numbers the commas can only be decimal commas. The next two
        // rows reach the same by a blank, or by a comma followed by a blank.
        QTest::newRow("dd decimal comma semicolon") << "50,1109; 8,6821" << kLat << kLon << 1e-12;
        QTest::newRow("dd decimal comma blank") << "50,1109 8,6821" << kLat << kLon << 1e-12;
        QTest::newRow("dd decimal comma comma blank") << "50,1109, 8,6821" << kLat << kLon << 1e-12;
        // Both limits belong to the valid range. The tolerance of 0.0 leaves only the 1e-15
        // radians that the test adds for the conversion.
        QTest::newRow("dd poles and antimeridian") << "-90, 180" << -90.0 << 180.0 << 0.0;
        QTest::newRow("dd integers") << "50 8" << 50.0 << 8.0 << 0.0;
        QTest::newRow("dms") << QString::fromUtf8("50°06'39.2\"N 8°40'55.6\"E") << kDmsLat << kDmsLon << 1e-12;
        QTest::newRow("dms d") << "50d06'39.2\"N 8d40'55.6\"E" << kDmsLat << kDmsLon << 1e-12;
        QTest::newRow("dms primes") << QString::fromUtf8("50°06′39.2″N 8°40′55.6″E") << kDmsLat << kDmsLon << 1e-12;
        QTest::newRow("dms two apostrophes") << QString::fromUtf8("50°06'39.2''N 8°40'55.6''E") << kDmsLat << kDmsLon << 1e-12;
        QTest::newRow("dms inner blanks") << QString::fromUtf8("50° 06' 39.2\" N 8° 40' 55.6\" E") << kDmsLat << kDmsLon << 1e-12;
        QTest::newRow("dms comma") << QString::fromUtf8("50°06'39.2\"N, 8°40'55.6\"E") << kDmsLat << kDmsLon << 1e-12;
        QTest::newRow("dms decimal comma") << QString::fromUtf8("50°06'39,2\"N 8°40'55,6\"E") << kDmsLat << kDmsLon << 1e-12;
        QTest::newRow("dms no letters") << QString::fromUtf8("50°06'39.2\" 8°40'55.6\"") << kDmsLat << kDmsLon << 1e-12;
        QTest::newRow("dms order by letters") << QString::fromUtf8("8°40'55.6\"E 50°06'39.2\"N") << kDmsLat << kDmsLon << 1e-12;
        QTest::newRow("dms south west") << QString::fromUtf8("33°57'46.1\"S 18°24'14\"W") << -dms(33, 57, 46.1) << -dms(18, 24, 14) << 1e-12;
        QTest::newRow("dm") << QString::fromUtf8("50°06.5'N 8°40'E") << dms(50, 6.5, 0) << dms(8, 40, 0) << 1e-12;
        // Without degree signs the letters are what closes each group of numbers. The same form
        // without letters, 50 06 8 40, is refused because nothing tells where the latitude ends.
        QTest::newRow("blanks only") << "50 06 39.2 N 8 40 55.6 E" << kDmsLat << kDmsLon << 1e-12;
        QTest::newRow("blanks only degrees minutes") << "50 N 8 30 E" << 50.0 << 8.5 << 1e-12;
        QTest::newRow("blanks only letters first") << "N 50 06 39.2 E 8 40 55.6" << kDmsLat << kDmsLon << 1e-12;
        // Packed digits are split from their count: six for the latitude are DDMMSS, seven for the
        // longitude DDDMMSS. So 0084056 is 8 degrees, 40 minutes, 56 seconds.
        QTest::newRow("aviation seconds") << "500639N 0084056E" << dms(50, 6, 39) << dms(8, 40, 56) << 1e-12;
        // Five longitude digits are taken as DDDMM here: 00840 is 8 degrees 40 minutes. Rows
        // further down cover five digits that do not fit this form or fit two forms.
        QTest::newRow("aviation minutes") << "5006S 00840W" << -dms(50, 6, 0) << -dms(8, 40, 0) << 1e-12;
        QTest::newRow("aviation decimals") << "500639.5N 0084056.5E" << dms(50, 6, 39.5) << dms(8, 40, 56.5) << 1e-12;
        QTest::newRow("geo uri") << "geo:50.1109,8.6821" << kLat << kLon << 1e-12;
        // The third number is an altitude and what follows the semicolon are parameters; both must
        // be passed over without disturbing the position.
        QTest::newRow("geo uri altitude params") << "GEO:-33.9628,18.4039,120;crs=wgs84;u=35" << -33.9628 << 18.4039 << 1e-12;
        QTest::newRow("osm map") << "https://www.openstreetmap.org/#map=15/50.1109/8.6821" << kLat << kLon << 1e-12;
        // The marker wins over the centre of the map view; reading the fragment would give 50.0,
        // 8.0.
        QTest::newRow("osm marker") << "https://www.openstreetmap.org/?mlat=50.1109&mlon=8.6821#map=12/50.0/8.0" << kLat << kLon << 1e-12;
        QTest::newRow("google maps") << "https://www.google.com/maps/@50.1109,8.6821,15z" << kLat << kLon << 1e-12;
        QTest::newRow("google maps place") << "https://www.google.de/maps/place/R%C3%B6merberg/@50.1109,8.6821,17z/data=!3m1" << kLat << kLon << 1e-12;
        QTest::newRow("utm band and hemisphere") << "35V N 414668 6812845" << 61.4400023869 << 25.3999950501 << 1e-8;
        // The same numbers with a bare S are refused. The written hemisphere leaves S to be the
        // band, and 4000000 is then 36.14 degrees north.
        QTest::newRow("utm band S and north") << "33S north 500000 4000000" << 36.1447180988 << 15.0 << 1e-8;
        // E and N here name the axes of the numbers behind them, not a hemisphere, although the N
        // after the zone may do so.
        QTest::newRow("utm labels apart") << "48N E 366494 N 143721" << 1.2999997318 << 103.7999966984 << 1e-8;
        QTest::newRow("utm labels attached") << "48N E366494 N143721" << 1.2999997318 << 103.7999966984 << 1e-8;
        QTest::newRow("utm labels after") << "48N 366494mE 143721mN" << 1.2999997318 << 103.7999966984 << 1e-8;
        // Run-together digits are split into a six-digit easting and a seven-digit northing:
        // 4772695551009 becomes 477269 and 5551009.
        QTest::newRow("utm without blanks") << "32U4772695551009" << kUtmLat << kUtmLon << 1e-8;
        QTest::newRow("utm N without blanks") << "32N4772695551009" << kUtmLat << kUtmLon << 1e-8;
        QTest::newRow("utm digits run together") << "32U 4772695551009" << kUtmLat << kUtmLon << 1e-8;
        // Fourteen digits are taken only because the first is a zero that pads the easting:
        // 0477269 and 5551009. Fourteen digits beginning with 4 are refused.
        QTest::newRow("utm digits run together, easting zero-padded") << "32N 04772695551009" << kUtmLat << kUtmLon << 1e-8;
        QTest::newRow("star as degree sign") << "N 51* 33.217' E 11* 10.113'" << dms(51, 33.217, 0) << dms(11, 10.113, 0) << 1e-12;
        // A single letter between two numbers could belong to either. Three digits before the unit
        // mark a longitude, so E goes with 036 and 51 is the latitude.
        QTest::newRow("lone letter, longitude of three digits before") << QString::fromUtf8("036° E 51°") << 51.0 << 36.0 << 1e-12;
        // 120.5 has three digits before the point and is taken as the longitude, which leaves N to
        // 51. The refusal table holds 1.5 N 95.5, with two digits, and there the letter stays
        // undecided.
        QTest::newRow("lone letter, longitude of three digits after") << "51 N 120.5" << 51.0 << 120.5 << 1e-12;
        QTest::newRow("letter before one, after the other") << "S5.4232 4.30W" << -5.4232 << -4.30 << 1e-12;
        QTest::newRow("dms colons") << "40:26:46N 79:58:56W" << dms(40, 26, 46) << -dms(79, 58, 56) << 1e-12;
        // The minus applies to the whole angle: minutes and seconds increase its size, giving
        // -79.98222 and not -78.01778.
        QTest::newRow("dms colons, sign, no letters") << "40:26:46.5 -79:58:56" << dms(40, 26, 46.5) << -dms(79, 58, 56) << 1e-12;
        // Full stops between all parts are accepted here because the letters mark the text as
        // degrees, minutes and seconds; without letters the same shape is refused.
        QTest::newRow("dms full stops") << "27.15.45S 18.32.53E" << -dms(27, 15, 45) << dms(18, 32, 53) << 1e-12;
        QTest::newRow("packed without zero padding") << "4007.38N7407.38W" << dms(40, 7.38, 0) << -dms(74, 7.38, 0) << 1e-12;
        // A latitude of five digits is read as DMMSS, so 50639 is 5 degrees, 6 minutes, 39
        // seconds.
        QTest::newRow("packed latitude, one digit of degrees") << "50639N 0084056E" << dms(5, 6, 39) << dms(8, 40, 56) << 1e-12;
        // As DDDMM, 74032 would be 740 degrees, which is impossible, so DMMSS remains: 7 degrees,
        // 40 minutes, 32 seconds. 12345 fits both forms (123 degrees 45 minutes, or 1 degree 23
        // minutes 45 seconds) and is refused.
        QTest::newRow("packed five-digit longitude beyond 180 as DMMSS") << "4007N 74032W" << dms(40, 7, 0) << -dms(7, 40, 32) << 1e-12;
        QTest::newRow("words deg min sec") << "50 deg 6 min 39.2 sec N 8 deg 40 min 55.6 sec E" << kDmsLat << kDmsLon << 1e-12;
        QTest::newRow("letters d m s") << "50d 06m 39.2s N 8d 40m 55.6s E" << kDmsLat << kDmsLon << 1e-12;
        QTest::newRow("words North East") << "50.1109 North 8.6821 East" << kLat << kLon << 1e-12;
        QTest::newRow("German words") << QString::fromUtf8("50.1109° Nord, 8.6821° Ost") << kLat << kLon << 1e-12;
        // O is Ost in German but Ouest in French, so a bare O is opposite directions in two
        // languages. The German word beside it settles it as east; without one the text is
        // refused.
        QTest::newRow("German O beside German words") << QString::fromUtf8("50.1109° nördlich 8.6821° O") << kLat << kLon << 1e-12;
        QTest::newRow("German Süd West") << QString::fromUtf8("33.9628 Süd 18.4039 West") << -33.9628 << -18.4039 << 1e-12;
        QTest::newRow("French words") << "33.9628 Sud 18.4039 Ouest" << -33.9628 << -18.4039 << 1e-12;
        QTest::newRow("labels Lat Lon") << "Lat: 50.1109 Lon: 8.6821" << kLat << kLon << 1e-12;
        QTest::newRow("labels longitude first") << "Lng: 8.6821, Lat: 50.1109" << kLat << kLon << 1e-12;
        QTest::newRow("labels with equals sign") << "latitude=50.1109 longitude=8.6821" << kLat << kLon << 1e-12;
        QTest::newRow("labels Breite Laenge") << QString::fromUtf8("Länge 8.6821 Breite 50.1109") << kLat << kLon << 1e-12;
        QTest::newRow("labels with letters") << "Lat: 50.1109 N Lon: 8.6821 E" << kLat << kLon << 1e-12;
        QTest::newRow("acute accent and right quotes") << QString::fromUtf8("50°06´39.2”N 8°40´55.6”E") << kDmsLat << kDmsLon << 1e-12;
        QTest::newRow("doubled right single quotes") << QString::fromUtf8("50°06’39.2’’N 8°40’55.6’’E") << kDmsLat << kDmsLon << 1e-12;
        QTest::newRow("doubled primes") << QString::fromUtf8("50°06′39.2′′N 8°40′55.6′′E") << kDmsLat << kDmsLon << 1e-12;
        // The blank belongs inside the number here: 47. 648883 is one value, although blanks
        // separate numbers elsewhere.
        QTest::newRow("blank after the full stop") << "47. 648883, -122. 320349" << 47.648883 << -122.320349 << 1e-12;
        QTest::newRow("bar") << "50.1109 | 8.6821" << kLat << kLon << 1e-12;
        QTest::newRow("middle dot") << QString::fromUtf8("50.1109 · 8.6821") << kLat << kLon << 1e-12;
        QTest::newRow("slash") << "50.1109/8.6821" << kLat << kLon << 1e-12;
        QTest::newRow("slash decimal commas") << "50,1109 / 8,6821" << kLat << kLon << 1e-12;
        QTest::newRow("parentheses") << "(50.1109, 8.6821)" << kLat << kLon << 1e-12;
        QTest::newRow("google maps q") << "https://maps.google.com/maps?q=50.1109,8.6821" << kLat << kLon << 1e-12;
        QTest::newRow("google maps ll without scheme") << "maps.google.com/maps?ll=50.1109,8.6821&z=15" << kLat << kLon << 1e-12;
        QTest::newRow("google maps place path") << "https://www.google.com/maps/place/50.1109,8.6821/data=!4m2" << kLat << kLon << 1e-12;
        QTest::newRow("google maps percent-encoded") << "https://www.google.com/maps?q=50.1109%2C8.6821" << kLat << kLon << 1e-12;
        // A q that holds a name must not end the search: the coordinates in ll still have to be
        // found.
        QTest::newRow("apple maps ll before q") << QString::fromUtf8("https://maps.apple.com/?q=Römer&ll=50.1109,8.6821") << kLat << kLon << 1e-12;
        QTest::newRow("apple maps q") << "https://maps.apple.com/?q=50.1109,8.6821" << kLat << kLon << 1e-12;
        QTest::newRow("bing cp") << "https://www.bing.com/maps?cp=50.1109~8.6821&lvl=15" << kLat << kLon << 1e-12;
        QTest::newRow("osm lat lon") << "https://www.openstreetmap.org/?lat=50.1109&lon=8.6821&zoom=15" << kLat << kLon << 1e-12;
        QTest::newRow("osm short link") << "https://osm.org/go/0D_QEtY0--" << 50.111110210419 << 10.555543899536 << 1e-9;
        // Each character holds three bits per axis, so eight characters give 24 bits and a
        // longitude step of 360/2^24 = 2.15e-5 degrees. The tolerance is about one such step.
        QTest::newRow("osm short link without scheme") << "osm.org/go/0GAjIv8h" << 50.671530961990356 << 6.09715461730957 << 2.2e-5;
        QTest::newRow("geo uri blank after comma") << "geo:50.1109, 8.6821" << kLat << kLon << 1e-12;
        // The 0,0 in front is a placeholder when a query follows, so the query's position counts
        // and the name in parentheses is ignored.
        QTest::newRow("geo uri query") << QString::fromUtf8("geo:0,0?q=50.1109,8.6821(Römer)") << kLat << kLon << 1e-12;
        // This host writes the longitude first. The swap hangs on the host, not on the values: the
        // refusal table has a link of another host whose first number is 150.1109, and that one is
        // refused, not turned round.
        QTest::newRow("yandex longitude first") << "https://yandex.ru/maps/?ll=8.6821%2C50.1109&z=15" << kLat << kLon << 1e-12;
        // The marked point pt goes before the view's centre ll, even though ll comes first in the
        // link.
        QTest::newRow("yandex point before centre") << "https://yandex.com/maps/?ll=0.5,0.5&pt=8.6821,50.1109" << kLat << kLon << 1e-12;
        QTest::newRow("2gis geo path") << "https://2gis.ru/moscow/geo/37.617635,55.755814" << 55.755814 << 37.617635 << 1e-12;
        QTest::newRow("2gis m") << "https://2gis.ru/moscow?m=37.617635%2C55.755814%2F16" << 55.755814 << 37.617635 << 1e-12;
        QTest::newRow("plus code") << "8FVC9G8F+6X" << 47.3655625 << 8.5249375 << 1e-9;
        // The result is the centre of the cell: the digits name the corner 47, 8, and half of the
        // cell's 0.000125 degrees adds 0.0000625.
        QTest::newRow("plus code lower case") << "8fvc2222+22" << 47.0000625 << 8.0000625 << 1e-9;
        // Padding zeros leave a cell of one degree, whose centre is 47.5, 8.5.
        QTest::newRow("plus code padded") << "8FVC0000+" << 47.5 << 8.5 << 1e-9;
        // The eleventh digit divides the cell into 5 rows and 4 columns. Q is row 3, column 3,
        // counted from zero: 47.3655 + 3.5 * 0.000025 = 47.3655875 and 8.524875 + 3.5 * 0.00003125
        // = 8.524984375.
        QTest::newRow("plus code grid digit") << "8FVC9G8F+6XQ" << 47.3655875 << 8.524984375 << 1e-9;
        // Words around a position are skipped when the numbers look like coordinates. Whole
        // numbers in prose are not enough, as "Room 12, 5 people" among the refusals shows.
        QTest::newRow("in a sentence") << "Meet at 50.1109, 8.6821 tomorrow" << kLat << kLon << 1e-12;
        QTest::newRow("mgrs in a sentence") << "32UMA7726950953 please" << kMgrsLat << kMgrsLon << 1e-8;
        QTest::newRow("in a German sentence") << "Treffpunkt: N 50° 06.654' E 8° 40.926', bis dann!" << kLat << kLon << 1e-12;
        QTest::newRow("link in a sentence") << "Look: geo:50.1109,8.6821 (the station)" << kLat << kLon << 1e-12;
        QTest::newRow("full plus code in a sentence") << "Office at 8FVC9G8F+6X Zurich" << 47.3655625 << 8.5249375 << 1e-9;
        // clang-format on
    }

    // Compares in radians, since that is what geographicFromText returns; only the failure
    // messages turn the result back into degrees.
    void shouldReadWholePositions()
    {
        QFETCH(QString, text);
        QFETCH(double, latDeg);
        QFETCH(double, lonDeg);
        QFETCH(double, tolDeg);
        // Filled beforehand so that a successful call must clear it; an untouched reason would
        // otherwise go unnoticed.
        QString reason = QStringLiteral("stale");
        const QPointF p = geographicFromText(text, &reason);
        // The null point stands for failure, so it is checked before the coordinates; the reason
        // then explains the failed row.
        QVERIFY2(!p.isNull(), qPrintable(reason));
        QVERIFY2(reason.isEmpty(), qPrintable(reason));
        // The added 1e-15 radians absorb the rounding of the conversion from degrees, without
        // which rows with a tolerance of 0.0 could fail on the last bit.
        const double tolRad = tolDeg * deg2rad() + 1e-15;
        QVERIFY2(std::fabs(p.y() - latDeg * deg2rad()) <= tolRad,
                 qPrintable(QString::number(p.y() * rad2deg(), 'f', 12)));
        QVERIFY2(std::fabs(p.x() - lonDeg * deg2rad()) <= tolRad,
                 qPrintable(QString::number(p.x() * rad2deg(), 'f', 12)));
        // The reason is optional; reading without it gives the same place.
        QCOMPARE(geographicFromText(text), p);
    }

    // The second column holds only a telling part of the reason. A message may be reworded as long
    // as that part stays in it, and the part shows that the text was refused for the right cause.
    void shouldRefuseWithReason_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reasonPart");
        // clang-format off
        QTest::newRow("empty") << "" << "empty";
        QTest::newRow("blanks") << " \n\t " << "empty";
        QTest::newRow("prose") << "meet me at the station" << "no position";
        QTest::newRow("place name") << "Frankfurt am Main" << "no position";
        QTest::newRow("single number") << "50.1109" << "single number";
        QTest::newRow("single number line break") << "50.1109\n" << "single number";
        QTest::newRow("single coordinate") << QString::fromUtf8("50°06'39\"N") << "single number";
        QTest::newRow("three numbers") << "50.1109 8.6821 3" << "latitude ends";
        QTest::newRow("blanks only without letters") << "50 06 8 40" << "latitude ends";
        QTest::newRow("two separators") << "50.1109;8.6821;3" << "latitude ends";
        QTest::newRow("two latitudes") << "50N 8N" << "two latitudes";
        QTest::newRow("two longitudes") << "8E 50W" << "two latitudes";
        QTest::newRow("latitude beyond 90") << "95, 8" << "90";
        QTest::newRow("south beyond 90") << "90.5S 8E" << "90";
        QTest::newRow("longitude beyond 180") << "50, 181" << "180";
        QTest::newRow("longitude beyond 180 letter") << "50N 200E" << "180";
        QTest::newRow("geo beyond 90") << "geo:91,8" << "90";
        QTest::newRow("seconds 60") << QString::fromUtf8("50°59'60\"N 8°E") << "60";
        QTest::newRow("seconds 60 primes") << QString::fromUtf8("50°06′60″N 8°40′55″E") << "60";
        QTest::newRow("minutes 60") << QString::fromUtf8("50°60'N 8°E") << "60";
        QTest::newRow("blanks only minutes 75") << "50 75 N 8 40 E" << "60";
        // The digits are below 60, but the nearest double is exactly 60. The check must therefore
        // apply to the converted value or the carry would slip into the next minute.
        QTest::newRow("seconds rounding up to 60") << QString::fromUtf8("50°06'59.99999999999999999\"N 8°E") << "60";
        QTest::newRow("minutes 60 leading zeros") << QString::fromUtf8("50°0060'N 8°E") << "60";
        QTest::newRow("aviation seconds 60") << "500660N 0084056E" << "60";
        // Read as DMMSS, 50063 is 5 degrees, 0 minutes, 63 seconds, so the complaint is about the
        // 60, not the length.
        QTest::newRow("packed five digits, seconds 63") << "50063N 0084056E" << "60";
        QTest::newRow("packed wrong length") << "5006391N 0084056E" << "no position";
        QTest::newRow("sign and letter") << "-50N 8E" << "sign";
        // Either the pair 50 and 8 or the single number 50.8; the next row has the same trouble
        // with four groups. A blank after the separating comma would decide it.
        QTest::newRow("comma either way") << "50,8" << "decimal comma";
        QTest::newRow("commas either way") << "50,1109,8,6821" << "decimal comma";
        QTest::newRow("comma with full stops") << "50,1; 8.2" << "decimal comma";
        // The digits must divide evenly between the axes, both where blanks show the split (3 and
        // 5) and, in the next row, where nine are written together.
        QTest::newRow("mgrs unequal digits blanks") << "32U MA 772 69509" << "different numbers";
        QTest::newRow("mgrs odd digits") << "32UMA772695095" << "different numbers";
        QTest::newRow("mgrs square only") << "32U MA" << "grid square";
        QTest::newRow("mgrs twelve digits") << "32UMA772691234560509531234567" << "no place";
        QTest::newRow("mgrs letters not in zone") << "32UZZ7726950953" << "no place";
        QTest::newRow("mgrs zone 61") << "61UMA7726950953" << "no place";
        // Both meanings of S fit: 3873043 m north of the equator lies in band S at about 35
        // degrees, and as a southern northing it is a valid place near 55 degrees south. The
        // writer has to say which.
        QTest::newRow("utm S band or south") << "33S 500000 3873043" << "southern hemisphere";
        QTest::newRow("utm s band or south") << "33 s 500000 4000000" << "southern hemisphere";
        QTest::newRow("utm wrong band") << "32T 477269 5551009" << "outside";
        QTest::newRow("utm zone 0") << "0U 477269 5551009" << "outside";
        QTest::newRow("utm easting out") << "32 north 977269 5551009" << "outside";
        // With the false northing of 10000000, 500000 would be 9500000 m south of the equator,
        // beyond the 80 degrees where UTM ends.
        QTest::newRow("utm southern northing out") << "33 south 500000 500000" << "outside";
        QTest::newRow("geo one number") << "geo:50.1109" << "link";
        QTest::newRow("geo words") << "geo:north,east" << "link";
        QTest::newRow("other link") << "https://example.com/?q=50.1109,8.6821" << "link";
        QTest::newRow("osm without map") << "https://www.openstreetmap.org/search?query=Frankfurt" << "link";
        QTest::newRow("exponent") << "5e1, 8" << "latitude ends";
        QTest::newRow("infinity") << "inf, 8" << "no position";
        // The position 0, 0 equals the null point that reports failure, so it is refused with a
        // reason of its own.
        QTest::newRow("null point") << "0, 0" << "told apart";
        // Refused under ar_EG too: only the digits 0 to 9 count, whatever the default locale.
        QTest::newRow("arabic digits") << QString::fromUtf8("٥٠٫١ ٨٫٦") << "no position";
        QTest::newRow("lone letter between numbers") << "1.5 E 2.5" << "either";
        // N could close 50, giving latitude 50 and longitude 8.5, or open 8 30, giving latitude
        // 8.5 and longitude 50. An E at the end, as in the accepted row, removes the doubt.
        QTest::newRow("lone letter between blank-only numbers") << "50 N 8 30" << "either";
        QTest::newRow("lone letter, both fit") << "1.5 N 95.5" << "either";
        QTest::newRow("letters before and after, one between") << "N 1.5 E 2.5 E" << "either";
        // Could be 0.00005 or 5 degrees east followed by -5, so it is reported as an exponent and
        // not as a missing number.
        QTest::newRow("exponent") << "5E-5" << "exponent";
        QTest::newRow("exponent apart") << "5 E-5" << "exponent";
        // The hyphen may separate two numbers or be the sign of the second, which would change the
        // hemisphere.
        QTest::newRow("hyphen between numbers") << "34-31" << "hyphen";
        QTest::newRow("O without German words") << "50.1 N 8.6 O" << "Ost";
        QTest::newRow("label and letter disagree") << "Lat: 8.6 E Lon: 50.1" << "label";
        QTest::newRow("full stops without letter") << "27.15.45 18.32.53" << "hemisphere letter";
        QTest::newRow("packed longitude DDDMM or DMMSS") << "5012N 12345W" << "packed";
        QTest::newRow("words minutes 75") << "50 deg 75 min N 8 deg E" << "60";
        QTest::newRow("colons minutes 60") << "40:60:46N 79:58:56W" << "60";
        QTest::newRow("unknown word") << "50.1109 Nordost 8.6821" << "no position";
        QTest::newRow("minutes as a word without degrees") << "50.1109, 8.6821 m" << "no position";
        QTest::newRow("utm band and hemisphere disagree") << "35V S 414668 6812845" << "disagree";
        QTest::newRow("utm southern band, north") << "34H N 260120 6238931" << "disagree";
        QTest::newRow("utm run together, too many digits") << "32U47726955510091" << "written together";
        QTest::newRow("utm run together, zero-padded, too many digits") << "32N 047726955510091" << "written together";
        QTest::newRow("plus code one digit after plus") << "8FVC9G8F+6" << "plus code";
        QTest::newRow("plus code odd position") << "8FVC9G8+6X" << "plus code";
        QTest::newRow("plus code padding then digits") << "8FVC0000+6X" << "plus code";
        // The first digit counts steps of 20 degrees from -90. F has the value 9, so the cell
        // would begin at latitude 90.
        QTest::newRow("plus code beyond 90") << "FFVC9G8F+6X" << "plus code";
        // A short code alone is completed from a reference position, but a place name can't serve
        // as one here, so the full code is asked for.
        QTest::newRow("short plus code with a place name") << "9G8F+6X Zurich" << "full code";
        QTest::newRow("digits around a plus are no plus code") << "34+31" << "hyphen";
        QTest::newRow("osm short link bad character") << "https://osm.org/go/0D!QEtY0" << "link";
        QTest::newRow("longitude first only from its host") << "https://www.google.com/maps?ll=150.1109,8.6821" << "90";
        QTest::newRow("two positions in a sentence") << "From 50.1109, 8.6821 to 48.1371, 11.5754" << "two or more positions";
        QTest::newRow("prose with one number") << "Meet at 10 tomorrow" << "no position";
        QTest::newRow("prose with whole numbers") << "Room 12, 5 people" << "no position";
        // The surrounding prose must not hide the cause: the reason is the longitude beyond 180,
        // not "no position".
        QTest::newRow("prose with a position refused") << "Meet at 50.1109, 181.5 tomorrow" << "180";
        // clang-format on
    }

    // A refusal has two sides, and both are checked: the null point returned and the text of the
    // reason.
    void shouldRefuseWithReason()
    {
        QFETCH(QString, text);
        QFETCH(QString, reasonPart);
        QString reason;
        QCOMPARE(geographicFromText(text, &reason), QPointF());
        QVERIFY2(reason.contains(reasonPart, Qt::CaseInsensitive), qPrintable(reason));
    }

    // The precision means something else per notation: digits per axis for MGRS, decimals for
    // degrees and seconds, digits of the code for plus codes. MGRS digits are cut, not rounded:
    // the Frankfurt point has a northing of about 5551009.6 and is written 51009.
    void shouldWriteText_data()
    {
        QTest::addColumn<double>("latDeg");
        QTest::addColumn<double>("lonDeg");
        QTest::addColumn<TextNotation>("notation");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("expected");
        const auto mgrs = TextNotation::MGRS;
        const auto dd = TextNotation::DecimalDegrees;
        const auto dmsN = TextNotation::DegreesMinutesSeconds;
        const auto plus = TextNotation::PlusCode;
        // clang-format off
        QTest::newRow("mgrs 5") << kLat << kLon << mgrs << 5 << "32U MA 77269 51009";
        QTest::newRow("mgrs 0 is no position") << kLat << kLon << mgrs << 0 << "";
        QTest::newRow("mgrs polar") << 86.0 << 10.0 << mgrs << 5 << "Z AC 77146 62481";
        QTest::newRow("dd 4") << kLat << kLon << dd << 4 << "50.1109, 8.6821";
        QTest::newRow("dd 9") << kLat << kLon << dd << 9 << "50.110900000, 8.682100000";
        QTest::newRow("dd south west") << -33.9628 << -18.4039 << dd << 4 << "-33.9628, -18.4039";
        QTest::newRow("dd rounds") << 33.99996 << 179.99996 << dd << 4 << "34.0000, 180.0000";
        // The value rounds to zero and must lose its minus sign, which would otherwise leave
        // -0.0000.
        QTest::newRow("dd no negative zero") << -0.00001 << -8.0 << dd << 4 << "0.0000, -8.0000";
        // Four decimals would give 0.0000, 0.0000, which the reader refuses as the null point.
        // Decimals are added until a digit other than zero appears. The row above needs none, as
        // its longitude is far from zero.
        QTest::newRow("dd near 0/0 more decimals") << -0.00001 << 0.00004 << dd << 4 << "-0.00001, 0.00004";
        QTest::newRow("dd 0 decimals") << 50.4 << -8.6 << dd << 0 << "50, -9";
        QTest::newRow("dms 1") << kLat << kLon << dmsN << 1 << QString::fromUtf8("50°06'39.2\"N 8°40'55.6\"E");
        QTest::newRow("dms 0") << kLat << kLon << dmsN << 0 << QString::fromUtf8("50°06'39\"N 8°40'56\"E");
        QTest::newRow("dms 3") << kLat << kLon << dmsN << 3 << QString::fromUtf8("50°06'39.240\"N 8°40'55.560\"E");
        QTest::newRow("dms south west") << -33.9628 << -18.4039 << dmsN << 1 << QString::fromUtf8("33°57'46.1\"S 18°24'14.0\"W");
        // 33.99999999 degrees are 33 degrees, 59 minutes, 59.999964 seconds. Rounding to one
        // decimal gives 60.0, which has to carry through minutes into degrees, because the reader
        // refuses 60.
        QTest::newRow("dms carry into degrees") << 33.99999999 << 8.0 << dmsN << 1 << QString::fromUtf8("34°00'00.0\"N 8°00'00.0\"E");
        // 59.96 rounds to 60.0 and carries one minute, while 59.5 is exact at one decimal and must
        // stay.
        QTest::newRow("dms carry into minutes") << dms(10, 20, 59.96) << -dms(120, 59, 59.5) << dmsN << 1 << QString::fromUtf8("10°21'00.0\"N 120°59'59.5\"W");
        QTest::newRow("dms carry 0 decimals") << dms(10, 59, 59.6) << -dms(179, 59, 59.5) << dmsN << 0 << QString::fromUtf8("11°00'00\"N 180°00'00\"W");
        // Unlike the minus sign in decimal degrees, the letter follows the value before rounding,
        // so S stays even with all digits zero.
        QTest::newRow("dms tiny south keeps S") << -1e-9 << 8.0 << dmsN << 1 << QString::fromUtf8("0°00'00.0\"S 8°00'00.0\"E");
        // 1e-9 degrees are 0.0000036 seconds, so six decimals are the first that show a digit:
        // 0.000004.
        QTest::newRow("dms near 0/0 more decimals") << -1e-9 << -1e-9 << dmsN << 1 << QString::fromUtf8("0°00'00.000004\"S 0°00'00.000004\"W");
        QTest::newRow("dms poles") << -90.0 << 180.0 << dmsN << 2 << QString::fromUtf8("90°00'00.00\"S 180°00'00.00\"E");
        // From here on, values out of range or not finite and precisions the notation doesn't have
        // give an empty text. Nothing is clamped or wrapped.
        QTest::newRow("dd beyond 90") << 90.5 << 8.0 << dd << 4 << "";
        QTest::newRow("dms beyond 180") << 50.0 << 180.5 << dmsN << 1 << "";
        QTest::newRow("dd nan") << std::nan("") << 8.0 << dd << 4 << "";
        QTest::newRow("dms infinity") << 50.0 << HUGE_VAL << dmsN << 1 << "";
        QTest::newRow("dd negative precision") << kLat << kLon << dd << -1 << "";
        QTest::newRow("dms precision 13") << kLat << kLon << dmsN << 13 << "";
        QTest::newRow("plus code 10") << 47.36559 << 8.524997 << plus << 10 << "8FVC9G8F+6X";
        QTest::newRow("plus code 11") << 47.36559 << 8.524997 << plus << 11 << "8FVC9G8F+6XQ";
        QTest::newRow("plus code 4 padded") << 47.36559 << 8.524997 << plus << 4 << "8FVC0000+";
        // Up to ten digits come in pairs of latitude and longitude, so an odd count names no cell;
        // beyond ten, each digit covers both axes and 11 is valid.
        QTest::newRow("plus code odd length below 10") << 47.36559 << 8.524997 << plus << 9 << "";
        QTest::newRow("plus code 1") << 47.36559 << 8.524997 << plus << 1 << "";
        QTest::newRow("plus code 16") << 47.36559 << 8.524997 << plus << 16 << "";
        QTest::newRow("plus code nan") << std::nan("") << 8.0 << plus << 10 << "";
        // clang-format on
    }

    void shouldWriteText()
    {
        QFETCH(double, latDeg);
        QFETCH(double, lonDeg);
        QFETCH(TextNotation, notation);
        QFETCH(int, precision);
        QFETCH(QString, expected);
        const QPointF p = degrees(latDeg, lonDeg);
        // The writer takes longitude before latitude, the reverse of the table's columns;
        // degrees() has already put them into x and y.
        QCOMPARE(textFromGeographic(p.x(), p.y(), notation, precision), expected);
        // Ties the general writer to mgrsFromGeographic, so the two can't drift apart. Precision 0
        // is left out because the general writer gives an empty text there.
        if (notation == TextNotation::MGRS && precision > 0)
            QCOMPARE(expected, mgrsFromGeographic(p.x(), p.y(), precision, true));
    }

    // Reading what was written gives the same place within what the text can
    // hold, for every precision the writer takes: half a unit of the last
    // decimal; for MGRS the cell; for plus codes half the code's area.
    void shouldReadBackWhatItWrites_data()
    {
        QTest::addColumn<double>("latDeg");
        QTest::addColumn<double>("lonDeg");
        // clang-format off
        QTest::newRow("Frankfurt") << kLat << kLon;
        QTest::newRow("Cape Town") << -33.9628 << 18.4039;
        // Lies just below 34 degrees and just west of Greenwich, so low precisions carry in one
        // axis and round to zero in the other.
        QTest::newRow("carry") << 33.99999999 << -0.0000001;
        QTest::newRow("antimeridian east") << 12.5 << 179.9999999;
        QTest::newRow("antimeridian west") << -12.5 << -179.9999999;
        QTest::newRow("high north") << 83.99 << -30.0;
        QTest::newRow("polar") << 89.5 << 45.0;
        // At a pole the longitude has no meaning on the ground, which is why the projected
        // notations are compared by distance or skip the longitude.
        QTest::newRow("north pole") << 90.0 << 0.0;
        QTest::newRow("south pole") << -90.0 << 0.5;
        QTest::newRow("equator") << 0.0 << 10.25;
        // At precision 0 both values round to zero. The row passes only because the writer adds
        // decimals near 0/0.
        QTest::newRow("near 0/0") << 0.3 << -0.2;
        QTest::newRow("very near 0/0") << 1e-10 << -3e-11;
        // clang-format on
    }

    void shouldReadBackWhatItWrites()
    {
        QFETCH(double, latDeg);
        QFETCH(double, lonDeg);
        const QPointF p = degrees(latDeg, lonDeg);
        // Prints the text with the reader's reason before handing back the null point, since the
        // checks in the callers show only the text.
        const auto readBack = [](const QString& text) {
            QString reason;
            const QPointF back = geographicFromText(text, &reason);
            if (back.isNull())
                qWarning("%s: %s", qPrintable(text), qPrintable(reason));
            return back;
        };
        for (int precision = 0; precision <= 12; ++precision) {
            for (TextNotation n : {TextNotation::DecimalDegrees, TextNotation::DegreesMinutesSeconds}) {
                const QString text = textFromGeographic(p.x(), p.y(), n, precision);
                QVERIFY(!text.isEmpty());
                const QPointF back = readBack(text);
                QVERIFY2(!back.isNull(), qPrintable(text));
                // In degrees, minutes and seconds the precision counts decimals of a second, so
                // one unit is 3600 times smaller: at precision 1 it is 0.1/3600 = 2.8e-5 degrees,
                // against 0.1 for decimal degrees.
                const double unitDeg = std::pow(10.0, -precision) / (n == TextNotation::DecimalDegrees ? 1.0 : 3600.0);
                // Half a unit is the largest error rounding can cause; 1e-12 degrees cover the
                // arithmetic at high precisions, where half a unit is smaller still.
                const double tol = (0.5 * unitDeg + 1e-12) * deg2rad();
                QVERIFY2(std::fabs(back.y() - p.y()) <= tol, qPrintable(text));
                QVERIFY2(std::fabs(back.x() - p.x()) <= tol, qPrintable(text));
            }
        }
        // Degrees and decimal minutes: within half a unit of the last decimal
        // of the minutes.
        for (int precision = 0; precision <= 10; ++precision) {
            const QString text = textFromGeographic(p.x(), p.y(), TextNotation::DegreesDecimalMinutes, precision);
            const QPointF back = readBack(text);
            QVERIFY2(!back.isNull() || (latDeg == 0 && lonDeg == 0), qPrintable(text));
            // The last decimal is one of a minute, hence the division by 60: precision 2 allows
            // 0.005/60 = 8.3e-5 degrees.
            const double tol = (0.5 * std::pow(10.0, -precision) / 60.0 + 1e-12) * deg2rad();
            QVERIFY2(std::fabs(back.y() - p.y()) <= tol, qPrintable(text));
            // At the poles cos(latitude) goes to zero and the longitude limit would lose its
            // meaning, so it is checked elsewhere only. The remainder folds a difference of a full
            // turn to zero, so that -180 and 180 degrees count as the same meridian.
            if (std::fabs(latDeg) < 90.0)
                QVERIFY2(std::fabs(std::remainder(back.x() - p.x(), 2 * pi())) <= tol / std::cos(p.y()) + 1e-12,
                         qPrintable(text));
        }
        // UTM (UPS beyond its limits): within half a unit of the last decimal
        // of the metres, on the sphere.
        for (int precision = 0; precision <= 6; ++precision) {
            const QString text = textFromGeographic(p.x(), p.y(), TextNotation::UTM, precision);
            const QPointF back = readBack(text);
            QVERIFY2(!back.isNull(), qPrintable(text));
            const double dLat = back.y() - p.y();
            const double dLon = std::remainder(back.x() - p.x(), 2 * pi());
            // The haversine formula: it stays accurate for the tiny distances expected here and
            // works at the poles, where comparing longitudes would not.
            const double h = std::pow(std::sin(dLat / 2), 2)
                + std::cos(p.y()) * std::cos(back.y()) * std::pow(std::sin(dLon / 2), 2);
            // Rounding may lift h just above 1, for which asin gives NaN; the limit prevents that.
            // The factor is the mean radius of the Earth in metres.
            const double metres = 2 * 6371008.8 * std::asin(std::sqrt(std::min(1.0, h)));
            // Each axis may be off by half a unit, together 0.5 * sqrt(2) = 0.71 units along the
            // diagonal, so 0.75 leaves a little room. The extra millimetre covers the projection
            // and the spherical approximation.
            QVERIFY2(metres <= 0.75 * std::pow(10.0, -precision) + 1e-3, qPrintable(text));
        }
        // A square name without digits is no position: not written.
        QCOMPARE(textFromGeographic(p.x(), p.y(), TextNotation::MGRS, 0), QString());
        for (int precision = 1; precision <= 11; ++precision) {
            const QString text = textFromGeographic(p.x(), p.y(), TextNotation::MGRS, precision);
            const QPointF back = readBack(text);
            QVERIFY2(!back.isNull(), qPrintable(text));
            // UTM zones end at 84 degrees north and 80 south; beyond them the comparison in zone
            // coordinates further down does not apply.
            if (latDeg > 84.0 || latDeg < -80.0) {
                // Polar (UPS): within the named cell, measured on the sphere
                // (the projection's scale there is 0.994 to 1.001).
                const double cell = std::pow(10.0, 5 - precision);
                const double dLat = back.y() - p.y();
                const double dLon = std::remainder(back.x() - p.x(), 2 * pi());
                const double h = std::pow(std::sin(dLat / 2), 2)
                    + std::cos(p.y()) * std::cos(back.y()) * std::pow(std::sin(dLon / 2), 2);
                const double metres = 2 * 6371008.8 * std::asin(std::sqrt(std::min(1.0, h)));
                // A short reference is read near the cell's lower corner, so the point may be a
                // full cell away on both axes, sqrt(2) = 1.41 cells. 1.5 also takes up the
                // projection's scale.
                QVERIFY2(metres <= 1.5 * cell + 1e-3, qPrintable(text));
                continue;
            }
            const UtmCoordinate a = UtmCoordinate::fromGeographic(p);
            // The zone of the original point is forced on the one read back. Close to a zone
            // border, as at the antimeridian, the second point could otherwise fall into the
            // neighbouring zone, and its easting could not be compared.
            const UtmCoordinate b = UtmCoordinate::fromGeographic(back, a.zone);
            const double cell = std::pow(10.0, 5 - precision);
            // One cell per axis, not half, since the digits are cut and not rounded: at precision
            // 1 a cell is 10 km, at precision 5 one metre.
            QVERIFY2(std::fabs(b.x - a.x) <= cell && std::fabs(b.y - a.y) <= cell, qPrintable(text));
        }
        // The lengths the writer accepts: even ones up to ten, then each one up to fifteen.
        for (int digits : {2, 4, 6, 8, 10, 11, 12, 13, 14, 15}) {
            const QString text = textFromGeographic(p.x(), p.y(), TextNotation::PlusCode, digits);
            const QPointF back = readBack(text);
            QVERIFY2(!back.isNull(), qPrintable(text));
            // Cell sizes: 20° for each pair, then 5 rows and 4 columns per grid digit.
            double latCell = 20.0 * std::pow(20.0, -(std::min(digits, 10) / 2 - 1));
            // Latitude and longitude cells are equal as long as only pairs are used: four digits
            // give 20/20 = 1 degree, ten give 20/20^4 = 0.000125.
            double lonCell = latCell;
            // Runs only for digits beyond the tenth. Eleven digits leave 0.000025 degrees of
            // latitude and 0.00003125 of longitude.
            for (int k = 10; k < digits; ++k) {
                latCell /= 5.0;
                lonCell /= 4.0;
            }
            const double dLon = std::remainder(back.x() * rad2deg() - lonDeg, 360.0);
            // Half a cell is enough because a code is read as the centre of its cell. At the north
            // pole the point lies on the upper edge of the last cell, just at that limit.
            QVERIFY2(std::fabs(back.y() * rad2deg() - latDeg) <= 0.5 * latCell + 1e-9, qPrintable(text));
            QVERIFY2(std::fabs(dLon) <= 0.5 * lonCell + 1e-9, qPrintable(text));
        }
    }

    // A short plus code is the place nearest to the reference with its
    // digits; without a reference the home position is the reference.
    void shouldRecoverShortPlusCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("refLat");
        QTest::addColumn<double>("refLon");
        QTest::addColumn<double>("latDeg");
        QTest::addColumn<double>("lonDeg");
        // clang-format off
        QTest::newRow("near Zurich") << "9G8F+6X" << 47.4 << 8.6 << 47.3655625 << 8.5249375;
        // Completed within the reference's own degree, the place would be 47.366, 0.58 degrees
        // away; one degree further north it is 48.366 and only 0.42 away.
        QTest::newRow("one cell north of the reference's") << "9G8F+6X" << 47.95 << 8.6 << 48.3655625 << 8.5249375;
        // Here the nearest place lies in the reference's own degree: 9.525 is 0.42 degrees from
        // 9.1, and 8.525 would be 0.58.
        QTest::newRow("the reference's own cell") << "9G8F+6X" << 47.4 << 9.1 << 47.3655625 << 9.5249375;
        // In the reference's own degree the longitude would be 179.00006, 0.9 degrees away. The
        // next one east is 180.00006, only 0.1 away, and must come back wrapped as -179.9999375.
        QTest::newRow("across the antimeridian") << "2222+22" << 10.5 << 179.9 << 10.0000625 << -179.9999375;
        // A reference of 0/0 is the null point and counts as none given, so the latitude comes out
        // at 50.37 instead of near the equator.
        QTest::newRow("home position") << "9G8F+6X" << 0.0 << 0.0 << 50.3655625 << 8.5249375;
        // clang-format on
    }

    void shouldRecoverShortPlusCodes()
    {
        QFETCH(QString, text);
        QFETCH(double, refLat);
        QFETCH(double, refLon);
        QFETCH(double, latDeg);
        QFETCH(double, lonDeg);
        QString reason;
        // The overload with a reference takes it in radians with longitude in x, the same form as
        // its result.
        const QPointF p = geographicFromText(text, degrees(refLat, refLon), &reason);
        QVERIFY2(!p.isNull(), qPrintable(reason));
        QVERIFY2(std::fabs(p.y() * rad2deg() - latDeg) < 1e-9, qPrintable(QString::number(p.y() * rad2deg(), 'f', 10)));
        QVERIFY2(std::fabs(p.x() * rad2deg() - lonDeg) < 1e-9, qPrintable(QString::number(p.x() * rad2deg(), 'f', 10)));
        // The rows with a null reference must agree with the overload that has no reference at
        // all, which ties both to the same home position.
        if (refLat == 0.0 && refLon == 0.0)
            QCOMPARE(geographicFromText(text), p);
    }
};

// No application object is created, so nothing tested here may depend on one. The moc file is
// included below because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_APPLESS_MAIN(TestCoordText)
#include "tst_coordtext.moc"

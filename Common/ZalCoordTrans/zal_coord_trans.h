// SPDX-License-Identifier: MIT
// Coordinate transformations for the coordinate widget: MGRS texts from and
// to geographic positions, UTM records and the grid squares offered by default.
//
// Angles are radians throughout, longitude before latitude. A position is a
// QPointF with x = longitude and y = latitude; the null point (0, 0) stands for
// "no position". No function of this library throws; failures give an empty
// text, the null point or an invalid record.
//
// The conversions use GeographicLib on the WGS84 ellipsoid. MGRS references
// cover the whole globe: the UTM domain (80°S up to, not including, 84°N)
// and, beyond it, the polar UPS regions.

#pragma once

#include "zal_coord_trans_export.h"

#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QString>

/// \file zal_coord_trans.h
/// \brief Coordinate transformations: MGRS texts from and to geographic
/// positions, UTM records, positions read from text and the default grid
/// squares.

/// \brief Coordinate transformations on the WGS84 ellipsoid (GeographicLib).
///
/// Angles are radians throughout, longitude before latitude. A position is a
/// QPointF with x = longitude and y = latitude; the null point (0, 0) stands
/// for "no position". No function of this library throws; failures give an
/// empty text, the null point or an invalid record.
///
/// MGRS references cover the whole globe: the UTM domain (80°S up to, not
/// including, 84°N) and, beyond it, the polar UPS regions.
namespace ZalCoordTrans {

/// \brief π.
inline double pi()
{
    return 3.141592653589793;
}
/// \brief Radians per degree: multiply degrees by it to get radians.
inline double deg2rad()
{
    return pi() / 180.0;
}
/// \brief Degrees per radian: multiply radians by it to get degrees.
inline double rad2deg()
{
    return 1.0 / deg2rad();
}

/// One UTM position: zone 1..60, hemisphere, easting x and northing y in metres.
/// A default-constructed record (zone 0) is invalid. Only the members are
/// exported, so that hosts' template instances of it stay local to them.
struct UtmCoordinate
{
    /// UTM zone, 1..60; 0 in an invalid record.
    int zone = 0;
    /// True for the northern hemisphere, false for the southern.
    bool northp = true;
    /// Easting in metres.
    double x = 0.0;
    /// Northing in metres.
    double y = 0.0;

    /// An invalid record (zone 0).
    UtmCoordinate() = default;
    /// The record of \a zone, easting \a x and northing \a y (metres) in the
    /// northern (\a northp true) or southern hemisphere, taken as given.
    ZALCOORDTRANS_EXPORT UtmCoordinate(int zone, double x, double y, bool northp);

    /// True for a zone in 1..60 with finite easting and northing.
    ZALCOORDTRANS_EXPORT bool isValid() const;

    /// MGRS reference of this record with prec digits per axis (0..11). With
    /// bWithBlanks the parts are separated by one blank: mgrs(0, true) gives the
    /// six-character square name such as "32U MV". Empty for an invalid record
    /// or one outside the MGRS range of its zone.
    ZALCOORDTRANS_EXPORT QString mgrs(int prec, bool bWithBlanks) const;

    /// Easting and northing as a point (metres).
    ZALCOORDTRANS_EXPORT QPointF toPoint() const;

    /// Geographic position (radians) of the point dx metres east and dy metres
    /// north of this record, in this record's zone. The null point on failure.
    ZALCOORDTRANS_EXPORT QPointF geographic(double dx = 0.0, double dy = 0.0) const;
    /// geographic(offset.x(), offset.y()).
    ZALCOORDTRANS_EXPORT QPointF geographic(const QPointF& offset) const;

    /// This position expressed in the zone and hemisphere of other (UTM allows
    /// a zone to be extended beyond its borders). Invalid on failure.
    ZALCOORDTRANS_EXPORT UtmCoordinate relativeTo(const UtmCoordinate& other) const;

    /// UTM record of a geographic position (radians). zone -1 picks the
    /// standard zone, 1..60 forces that zone. Invalid outside the UTM domain.
    ZALCOORDTRANS_EXPORT static UtmCoordinate fromGeographic(double lon, double lat, int zone = -1);
    /// fromGeographic(geoCoord.x(), geoCoord.y(), zone).
    ZALCOORDTRANS_EXPORT static UtmCoordinate fromGeographic(const QPointF& geoCoord, int zone = -1);

    /// Record of the position an MGRS reference stands for (the centre of its
    /// square), in that position's standard zone. Invalid for a text that
    /// geographicFromMgrs cannot convert, and for the few squares of bands C
    /// and X whose centre lies beyond 80 S or 84 N (as "60XUU"), which have no
    /// UTM record of their own.
    ZALCOORDTRANS_EXPORT static UtmCoordinate fromMgrs(const QString& mgrs);
};

/// MGRS reference of a position. lon, lat: radians; prec: digits per axis,
/// 0..11. Compact form: zone (two digits), band, two square letters, prec
/// easting digits, prec northing digits ("32UMV1234567890"); digits are
/// truncated, not rounded. With bWithBlanks the zone and band, the square
/// letters, the easting and the northing are separated by one blank
/// ("32U MV 12345 67890"). In the polar regions the reference is the UPS one,
/// which has no zone: band (A, B, Y or Z), two square letters and the digits
/// ("ZAC7714662481", "Z AC 77146 62481"). Empty for |lat| > 90°, NaN,
/// infinities and prec outside 0..11.
ZALCOORDTRANS_EXPORT QString mgrsFromGeographic(double lon, double lat, int prec, bool bWithBlanks);

/// Position (radians, x = longitude) of an MGRS reference: the centre of the
/// square that it names. Accepts the compact form and the square name with its
/// one blank directly followed by the digits ("32U MV1234567890"), in upper or
/// lower case. The null point for text that is no MGRS reference:
/// empty text, an odd number of digits, letters not valid in that zone and
/// band, other characters. Polar (UPS) references ("ZAC7714662481", "Z AC
/// 77146 62481") name their cell as UTM ones do. Zone and band alone ("32U")
/// give the centre of that grid zone; a square of band C or X that reaches over
/// 80 S or 84 N gives the centre of the named cell even where that lies beyond.
ZALCOORDTRANS_EXPORT QPointF geographicFromMgrs(const QString& mgrs);

/// \brief UTM or UPS parts of a position (lon, lat: radians), as
/// GeographicLib's UTMUPS::Forward gives them: the standard zone 1..60, or
/// zone 0 for the polar UPS beyond the UTM limits; the hemisphere; easting
/// and northing in metres. False (parts untouched) for |lat| > 90°, NaN and
/// infinities.
ZALCOORDTRANS_EXPORT bool utmupsFromGeographic(double lon, double lat, int* zone, bool* northp, double* x,
                                               double* y);
/// \brief Position (radians) of UTM zone \a zone (1..60, 0 for UPS), hemisphere
/// and easting \a x, northing \a y in metres, taken in that zone as given
/// (UTMUPS::Reverse): a point of a neighbouring zone stays in the zone named.
/// The null point where GeographicLib refuses the parts.
ZALCOORDTRANS_EXPORT QPointF geographicFromUtmups(int zone, bool northp, double x, double y);

/// One whole position written as text: an MGRS reference (polar UPS ones
/// included, with or without blanks, 1 to 11 digits per axis: the centre of the
/// named cell), UTM with zone and band or hemisphere (or both, which must
/// agree), decimal degrees, degrees with minutes and seconds (also with words,
/// colons, packed as in aviation), a plus code (Open Location Code: the centre
/// of its area), a geo: URI or a link of a common web map. Surrounding blanks
/// and line breaks are ignored; a text that is no position as a whole may hold
/// exactly one position among other words ("Meet at 50.1109, 8.6821
/// tomorrow"). Reading does not depend on the default locale. The null point
/// and, when errorText is given, a short translated reason for text that names
/// no position, a position off the globe, or text that could name more than
/// one place (the S of "33S 500000 4000000" as band or southern hemisphere, the
/// E of "1.5 E 2.5" as suffix or prefix, two positions in one sentence).
ZALCOORDTRANS_EXPORT QPointF geographicFromText(const QString& text, QString* errorText = nullptr);

/// The same; a short plus code ("9G8F+6X") is recovered as the nearest place
/// to reference (radians, x = longitude) with these digits. The overload
/// without reference, and a null reference, take homePosition().
ZALCOORDTRANS_EXPORT QPointF geographicFromText(const QString& text, const QPointF& reference,
                                                QString* errorText = nullptr);

/// Notations that textFromGeographic writes.
enum class TextNotation {
    MGRS,                  ///< MGRS reference with blanks: "32U MA 77269 51009"
    DecimalDegrees,        ///< latitude, longitude in decimal degrees: "50.1109, 8.6821"
    DegreesMinutesSeconds, ///< degrees, minutes, seconds: 50°06'39.2"N 8°40'55.6"E
    PlusCode,              ///< Open Location Code: "8FVC9G8F+6X"
    UTM,                   ///< UTM zone and hemisphere, easting, northing: "32N 477269 5551009"; UPS: "UPS N 2033522 1780475"
    DegreesDecimalMinutes, ///< degrees and decimal minutes: 50°06.654'N 008°40.927'E
};

/// A position as text, independent of the locale. lon, lat: radians.
/// precision: MGRS digits per axis (1..11), as mgrsFromGeographic(lon, lat,
/// precision, true) writes them (a square name without digits is no position
/// and is not written); decimals of degrees ("50.1109, 8.6821", latitude
/// first, 0..12); decimals of seconds (50°06'39.2"N 8°40'55.6"E, 0..12),
/// rounded with the carry into minutes and degrees; plus code digits (2, 4, 6,
/// 8 or 10..15: "8FVC9G8F+6X" has 10, "8FVC0000+" 4); decimals of metres of
/// UTM (0..6; the standard zone, UPS beyond the UTM limits, as GeographicLib's
/// UTMUPS::Forward gives them); decimals of minutes (50°06.654'N
/// 008°40.927'E, 0..10, with the carry into degrees). Where both coordinates
/// would be written as zero but the position is not 0°/0°, decimal degrees and
/// seconds get as many more decimals (up to 12) as tell it apart. Empty for a
/// position that the notation cannot write and for precision out of range.
ZALCOORDTRANS_EXPORT QString textFromGeographic(double lon, double lat, TextNotation notation, int precision);

/// Home position: the place around which the default squares are laid out.
/// Built in: Frankfurt am Main, 50.1109°N 8.6821°E. setHomePosition takes
/// radians and refuses (returns false, keeps the old home) positions outside
/// the UTM domain and non-finite values. GUI thread only.
ZALCOORDTRANS_EXPORT QPointF homePosition();
/// Makes \a geoCoord (radians) the home position; see homePosition().
ZALCOORDTRANS_EXPORT bool setHomePosition(const QPointF& geoCoord);
/// Makes the built-in home position (Frankfurt am Main) the home again.
ZALCOORDTRANS_EXPORT void resetHomePosition();

/// The 3 x 3 block of 100 km squares around the home square, one record (the
/// square's centre, in its own standard zone) per distinct square name. The
/// home square is always among them, also where a zone exception leaves only a
/// sliver of it on the home's side (its record is then a point of that sliver).
/// Computed once per home position.
ZALCOORDTRANS_EXPORT QList<UtmCoordinate> defaultMgrsSquares();

/// The 5 x 5 block of 100 km squares around the home square, built the same way.
ZALCOORDTRANS_EXPORT QList<UtmCoordinate> defaultMgrsSquareWithOffsets();

/// The home square.
ZALCOORDTRANS_EXPORT UtmCoordinate preferedMgrsSquare();

} // namespace ZalCoordTrans

Q_DECLARE_METATYPE(ZalCoordTrans::UtmCoordinate)

// SPDX-License-Identifier: MIT
// The floors' bare forms: the rows of the coordinate widget's forms built from
// bare Qt widgets and filled by GeographicLib directly, the least work that
// the same rows on screen need. Shared by the benchmark program and the cold
// start floor, which links neither of the widget's libraries.

#include "bench_floor_forms.h"

#include <GeographicLib/DMS.hpp>
#include <GeographicLib/MGRS.hpp>
#include <GeographicLib/UTMUPS.hpp>

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleValidator>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <cmath>
#include <map>

using GeographicLib::MGRS;
using GeographicLib::UTMUPS;

namespace ZalBench {

namespace {

// Degrees per radian. Positions travel as QPointF in radians with longitude first, while
// GeographicLib takes degrees with latitude first, so calls into it both scale and swap the
// coordinates.
constexpr double kRad2Deg = 180.0 / 3.141592653589793;

} // namespace

// External linkage keeps the count visible to other translation units, so touch() has an
// observable effect and is not an empty slot.
int g_sink = 0;

QPointF floorHome()
{
    // The widget library's built-in home position (checked by the benchmark program).
    return QPointF(8.6821 / kRad2Deg, 50.1109 / kRad2Deg);
}

// Works by fixed offsets, so it needs a two-digit zone: "32UMA" and "32UMA1234567890" both give
// "32U MA". MGRS::Forward pads zones 1 to 9 with a zero; polar references carry no zone and would
// not fit.
QString squareName(const std::string& compact)
{
    const QString t = QString::fromLatin1(compact.data(), qsizetype(compact.size()));
    return t.left(3) + QLatin1Char(' ') + t.mid(3, 2);
}

// Compact MGRS reference of a position in degrees: one encode.
std::string encode(double latDeg, double lonDeg, int prec)
{
    int zone = 0;
    bool northp = true;
    double x = 0, y = 0;
    // Picks the standard zone and hemisphere for the position and writes them with the metric
    // easting and northing, which the MGRS step needs together.
    UTMUPS::Forward(latDeg, lonDeg, zone, northp, x, y);
    std::string s;
    // Passing the latitude lets the band letter come from it directly instead of being worked out
    // again from the northing. A prec of 5 gives metre digits, 0 only the square's name.
    MGRS::Forward(zone, northp, x, y, latDeg, prec, s);
    return s;
}

// Position in degrees of a compact reference: one decode.
void decode(const std::string& compact, double& latDeg, double& lonDeg)
{
    int zone = 0, prec = 0;
    bool northp = true;
    double x = 0, y = 0;
    // The final true asks for the centre of the referenced cell, not its south-west corner:
    // easting digits 12345 become 12345.5 m within the square. Encoding at prec 5 and decoding
    // again can therefore shift a position by up to about half a metre per axis.
    MGRS::Reverse(compact, zone, northp, x, y, prec, true);
    UTMUPS::Reverse(zone, northp, x, y, latDeg, lonDeg);
}

// The nine default square names: the 3 x 3 block around the home square, one
// MGRS::Forward each (the home block lies inside one zone), sorted.
QStringList floorDefaultNames(QString* preferred)
{
    const QPointF home = floorHome();
    const double latDeg = home.y() * kRad2Deg;
    int zone = 0;
    bool northp = true;
    double x = 0, y = 0;
    UTMUPS::Forward(latDeg, home.x() * kRad2Deg, zone, northp, x, y);
    // Snaps to the centre of the home square: an easting near 477 km becomes 450000. Steps of 100
    // km then land on the centres of the neighbours, 350000 and 550000, far from any edge where
    // rounding could choose the wrong square.
    const double e0 = std::floor(x / 100000.0) * 100000.0 + 50000.0;
    const double n0 = std::floor(y / 100000.0) * 100000.0 + 50000.0;
    QStringList names;
    std::string s;
    for (int dn = -1; dn <= 1; ++dn) {
        for (int de = -1; de <= 1; ++de) {
            MGRS::Forward(zone, northp, e0 + de * 100000.0, n0 + dn * 100000.0, 0, s);
            names << squareName(s);
            // Taken while the home square is still the last entry. It is returned as a name
            // because the sort below moves the entries, so an index noted here would be wrong
            // afterwards.
            if (de == 0 && dn == 0 && preferred)
                *preferred = names.last();
        }
    }
    names.sort();
    return names;
}

// --- bare forms for the display-type switch ------------------------------------

// What a form shows besides its fields, set the cheapest way: the texts that
// screen readers read, the reset button's tooltip, and minimum widths that fit
// each field's longest number (measured once per process and text).
void describe(QWidget* w, const char* context, const char* name, const char* description)
{
    // A null name leaves the accessible name untouched, for fields whose name holds a number and
    // is set by the caller.
    if (name)
        w->setAccessibleName(QCoreApplication::translate(context, name));
    w->setAccessibleDescription(QCoreApplication::translate(context, description));
}

void fitWidth(QLineEdit* le, const QString& longest)
{
    // Keyed by the text alone, so the first field measured with a text fixes the width for later
    // ones; they are expected to share its font and style. The map is never deleted, which avoids
    // a destructor at program exit, and it has no lock, so calls belong on the GUI thread.
    static auto* const widths = new std::map<QString, int>;
    auto it = widths->find(longest);
    if (it == widths->end()) {
        QStyleOptionFrame opt;
        opt.initFrom(le);
        opt.lineWidth = le->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, le);
        const QFontMetrics fm = le->fontMetrics();
        const QSize text(fm.horizontalAdvance(longest) + 1 + 4, fm.height());
        // sizeFromContents adds the style's frame to the text size, giving the width of the whole
        // field. emplace returns the new entry, so the iterator is valid below on both paths.
        it = widths->emplace(longest, le->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, text, le).width()).first;
    }
    le->setMinimumWidth(it->second);
}

void describeReset(QToolButton* reset, const char* context)
{
    reset->setToolTip(QCoreApplication::translate(context, "Back to the default position"));
    describe(reset, context, "Reset to the default position",
             "Shows the default position again, or empties the fields when there is none");
}

// The host's description: the shown position (radians) in both notations,
// mgrs its compact reference.
QString positionDescription(const std::string& mgrs, const QPointF& pos)
{
    const QString text = QString::fromStdString(mgrs);
    // The four-string arg() fills %1 to %4 in one pass; the two numeric calls then take the lowest
    // markers left, %5 for latitude and %6 for longitude. "32UMA1234567890" gives "MGRS: 32U MA
    // 12345 67890". The numbers use a decimal point whatever the locale.
    return QStringLiteral("MGRS: %1 %2 %3 %4\nlat/lon: %5/%6")
        .arg(text.left(3), text.mid(3, 2), text.mid(5, 5), text.mid(10, 5))
        .arg(pos.y() * kRad2Deg, 0, 'f', 10)
        .arg(pos.x() * kRad2Deg, 0, 'f', 10);
}

void describePosition(QWidget* host, const std::string& mgrs, const QPointF& pos)
{
    host->setAccessibleDescription(positionDescription(mgrs, pos));
}

void touch()
{
    ++g_sink;
}

// The box always selects the home square while the digits come from pos, so pos must lie in that
// square for the row to read as one reference.
BareMgrs buildBareMgrs(QWidget* host, const QPointF& pos)
{
    BareMgrs f;
    host->resize(322, 32);
    // Installs itself as the host's layout. A widget accepts only one, so an earlier row must go
    // through deleteBare before another is built on the same host.
    f.layout = new QHBoxLayout(host);
    f.layout->setContentsMargins(0, 0, 0, 0);
    f.cbx = new QComboBox(host);
    f.layout->addWidget(f.cbx);
    f.east = new QLineEdit(host);
    f.layout->addWidget(f.east);
    f.north = new QLineEdit(host);
    f.layout->addWidget(f.north);
    f.reset = new QToolButton(host);
    f.layout->addWidget(f.reset);
    f.east->setToolTip(QCoreApplication::translate("Mgrs", "Pos X"));
    f.north->setToolTip(QCoreApplication::translate("Mgrs", "Pos Y"));
    f.east->setValidator(new QIntValidator(0, 99999, f.east));
    f.north->setValidator(new QIntValidator(0, 99999, f.north));
    QString preferred;
    f.cbx->addItems(floorDefaultNames(&preferred));
    // Looked up by name because the list is sorted: "32U MA" comes fourth, after LA, LB and LV.
    // Done before the signals are connected, so filling the box does not reach touch().
    f.cbx->setCurrentIndex(f.cbx->findText(preferred, Qt::MatchExactly | Qt::MatchCaseSensitive));
    QObject::connect(f.cbx, &QComboBox::currentIndexChanged, host, &touch);
    QObject::connect(f.east, &QLineEdit::editingFinished, host, &touch);
    QObject::connect(f.north, &QLineEdit::editingFinished, host, &touch);
    QObject::connect(f.reset, &QToolButton::clicked, host, &touch);
    // Hidden explicitly, since a child that was never hidden would appear together with its host.
    // A hidden button also takes no room in the layout.
    f.reset->setVisible(false);
    // The default position: one encode, then the digits.
    const std::string ref = encode(pos.y() * kRad2Deg, pos.x() * kRad2Deg, 5);
    const QString text = QString::fromStdString(ref);
    // Characters 5 to 9 are the easting and 10 to 14 the northing, which holds only for a
    // reference encoded at prec 5. setText does not emit editingFinished, so the connections above
    // stay quiet.
    f.east->setText(text.mid(5, 5));
    f.north->setText(text.mid(10, 5));
    describe(f.cbx, "Mgrs", "Grid square",
             "The 100 km square of the reference: zone, latitude band and two square letters");
    f.east->setAccessibleName(QCoreApplication::translate("Mgrs", "Easting, %1 digits").arg(5));
    f.north->setAccessibleName(QCoreApplication::translate("Mgrs", "Northing, %1 digits").arg(5));
    describe(f.east, "Mgrs", nullptr,
             "Digits of the easting within the grid square; a shorter entry is completed with zeros");
    describe(f.north, "Mgrs", nullptr,
             "Digits of the northing within the grid square; a shorter entry is completed with zeros");
    describeReset(f.reset, "Mgrs");
    fitWidth(f.east, QStringLiteral("00000"));
    fitWidth(f.north, QStringLiteral("00000"));
    describePosition(host, ref, pos);
    return f;
}

void deleteBare(const BareMgrs& f)
{
    // The layout goes first, so it need not react to each widget's removal; deleting it leaves the
    // widgets alive, as they belong to the host. Validators go with their fields. Call this once,
    // while the host still exists: the pointers dangle afterwards.
    delete f.layout;
    delete f.cbx;
    delete f.east;
    delete f.north;
    delete f.reset;
}

BareWgs84 buildBareWgs84(QWidget* host, const QPointF& pos)
{
    BareWgs84 f;
    host->resize(293, 32);
    f.layout = new QHBoxLayout(host);
    f.layout->setContentsMargins(0, 0, 0, 0);
    f.lblLat = new QLabel(host);
    f.layout->addWidget(f.lblLat);
    f.lat = new QLineEdit(host);
    f.layout->addWidget(f.lat);
    f.lblLon = new QLabel(host);
    f.layout->addWidget(f.lblLon);
    f.lon = new QLineEdit(host);
    f.layout->addWidget(f.lon);
    f.reset = new QToolButton(host);
    f.layout->addWidget(f.reset);
    f.lblLat->setText(QCoreApplication::translate("Wgs84", "Lat:"));
    f.lblLon->setText(QCoreApplication::translate("Wgs84", "Lon:"));
    auto* lonValidator = new QDoubleValidator(-180.0, 180.0, 9, f.lon);
    // The default notation would also accept exponents such as 1e2.
    lonValidator->setNotation(QDoubleValidator::StandardNotation);
    f.lon->setValidator(lonValidator);
    auto* latValidator = new QDoubleValidator(-90.0, 90.0, 9, f.lat);
    latValidator->setNotation(QDoubleValidator::StandardNotation);
    f.lat->setValidator(latValidator);
    QObject::connect(f.lon, &QLineEdit::editingFinished, host, &touch);
    QObject::connect(f.lat, &QLineEdit::editingFinished, host, &touch);
    QObject::connect(f.reset, &QToolButton::clicked, host, &touch);
    f.reset->setVisible(false);
    // The default locale, which the validators also use by default, so a decimal comma in the text
    // is one they accept.
    const QLocale locale;
    f.lon->setText(locale.toString(pos.x() * kRad2Deg, 'f', 9));
    f.lat->setText(locale.toString(pos.y() * kRad2Deg, 'f', 9));
    f.lblLat->setBuddy(f.lat);
    f.lblLon->setBuddy(f.lon);
    describe(f.lat, "Wgs84", "Latitude in degrees", "Decimal degrees from -90 to 90, north positive");
    describe(f.lon, "Wgs84", "Longitude in degrees", "Decimal degrees from -180 to 180, east positive");
    describeReset(f.reset, "Wgs84");
    // The longest longitude serves both fields: they get equal minimum widths from a single
    // measurement.
    const QString longest = locale.toString(-180.0, 'f', 9);
    fitWidth(f.lat, longest);
    fitWidth(f.lon, longest);
    f.layout->setStretchFactor(f.lat, 1);
    f.layout->setStretchFactor(f.lon, 1);
    // The row itself shows no MGRS text; this encode is needed only for the host's description.
    describePosition(host, encode(pos.y() * kRad2Deg, pos.x() * kRad2Deg, 5), pos);
    return f;
}

void deleteBare(const BareWgs84& f)
{
    delete f.layout;
    delete f.lon;
    delete f.lat;
    delete f.reset;
    delete f.lblLon;
    delete f.lblLat;
}

// The texts of a position in degrees in the parts and hemisphere boxes of a
// bare DMS row: one DMS::Encode per axis.
void fillBareDms(const BareDms& f, double latDeg, double lonDeg)
{
    // A prec of 6 means seconds with two decimals. 50.1109 becomes "50:06:39.24N" and 8.6821
    // becomes "008:40:55.56E".
    const std::string axes[] = {GeographicLib::DMS::Encode(latDeg, 6, GeographicLib::DMS::LATITUDE, ':'),
                                GeographicLib::DMS::Encode(lonDeg, 6, GeographicLib::DMS::LONGITUDE, ':')};
    for (int axis = 0; axis < 2; ++axis) {
        const QString text = QString::fromStdString(axes[axis]);
        // Cuts off the hemisphere letter, then splits at the colons into degrees, minutes and
        // seconds.
        const QStringList parts = text.left(text.size() - 1).split(QLatin1Char(':'));
        // Per axis: three parts each followed by its sign, then the box.
        for (int k = 0; k < 3; ++k)
            static_cast<QLineEdit*>(f.widgets[axis * 7 + 2 * k])->setText(parts.value(k));
        // Each axis takes seven entries: fields at 0, 2 and 4, signs between them, the box at 6.
        // Longitude starts at 7, so its box is entry 13. The unchecked casts rely on buildBareDms
        // appending in this order. Index 1 is S or W because those are added second.
        static_cast<QComboBox*>(f.widgets[axis * 7 + 6])
            ->setCurrentIndex(text.endsWith(QLatin1Char('S')) || text.endsWith(QLatin1Char('W')) ? 1 : 0);
    }
}

BareDms buildBareDms(QWidget* host, const QPointF& pos)
{
    BareDms f;
    f.layout = new QHBoxLayout(host);
    f.layout->setContentsMargins(0, 0, 0, 0);
    const double latDeg = pos.y() * kRad2Deg;
    const double lonDeg = pos.x() * kRad2Deg;
    static const char* const names[2][4] = {
        {"Latitude degrees", "Latitude minutes", "Latitude seconds", "Latitude hemisphere"},
        {"Longitude degrees", "Longitude minutes", "Longitude seconds", "Longitude hemisphere"}};
    static const char* const descriptions[2][4] = {
        {"Whole degrees of latitude, 0 to 90", "Whole minutes of latitude, 0 to 59",
         "Seconds of latitude below 60, up to 2 decimals", "North or south of the equator"},
        {"Whole degrees of longitude, 0 to 180", "Whole minutes of longitude, 0 to 59",
         "Seconds of longitude below 60, up to 2 decimals", "East or west of Greenwich"}};
    // Degree, minute and second signs, decoded below as UTF-8, so the literals must be compiled to
    // that encoding.
    static const char* const signs[] = {"\u00b0", "\u2032", "\u2033"};
    for (int axis = 0; axis < 2; ++axis) {
        for (int k = 0; k < 3; ++k) {
            auto* le = new QLineEdit(host);
            if (k == 2)
                le->setValidator(new QDoubleValidator(0.0, 59.99, 2, le));
            else
                le->setValidator(new QIntValidator(0, k == 0 ? (axis == 0 ? 90 : 180) : 59, le));
            describe(le, "Dms", names[axis][k], descriptions[axis][k]);
            // Eights stand in for the digits: "88" for latitude degrees and all minutes, "888" for
            // longitude degrees, "88.88" for seconds. The whole row needs just three measurements.
            fitWidth(le, k == 2 ? QStringLiteral("88.88") : QString(axis == 1 && k == 0 ? 3 : 2, QLatin1Char('8')));
            QObject::connect(le, &QLineEdit::editingFinished, host, &touch);
            auto* sign = new QLabel(QString::fromUtf8(signs[k]), host);
            f.layout->addWidget(le);
            f.layout->addWidget(sign);
            f.widgets << le << sign;
        }
        auto* box = new QComboBox(host);
        box->addItems(
            axis == 0 ? QStringList {QCoreApplication::translate("Dms", "N"), QCoreApplication::translate("Dms", "S")}
                      : QStringList {QCoreApplication::translate("Dms", "E"), QCoreApplication::translate("Dms", "W")});
        describe(box, "Dms", names[axis][3], descriptions[axis][3]);
        QObject::connect(box, &QComboBox::currentIndexChanged, host, &touch);
        f.layout->addWidget(box);
        f.widgets << box;
    }
    auto* reset = new QToolButton(host);
    describeReset(reset, "Dms");
    QObject::connect(reset, &QToolButton::clicked, host, &touch);
    reset->setVisible(false);
    f.layout->addWidget(reset);
    // Appended last, as entry 14, so that it leaves the offsets used by fillBareDms alone and is
    // still deleted with the rest.
    f.widgets << reset;
    // Runs after the boxes are connected, so a southern or western position changes an index from
    // 0 to 1 and calls touch() while the row is being built.
    fillBareDms(f, latDeg, lonDeg);
    describePosition(host, encode(latDeg, lonDeg, 5), pos);
    return f;
}

void deleteBare(const BareDms& f)
{
    delete f.layout;
    // Covers fields, signs, boxes and the reset button alike, but the list keeps its stale
    // pointers, so the struct must not be filled or deleted again.
    qDeleteAll(f.widgets);
}

} // namespace ZalBench

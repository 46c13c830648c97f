// SPDX-License-Identifier: MIT
// Positions written as people write them, for typing into the forms key by
// key: a place drawn at random, written in a display type's notation with
// letters before or after the numbers or signs instead of them, with blanks,
// degree and minute signs, primes or colons between the parts, with or
// without leading zeros, full or short. The place the text names is computed
// from the written numbers (GeographicLib for UTM/UPS and MGRS), so that a
// test can hold what the form reports against it.
//
// The choices come from a function pick(n) -> 0..n-1: a seeded generator in
// the tests, the input bytes in the fuzz target.

#pragma once

#include "zal_coord_trans.h"
#include "zal_coord_widget.h"
#include "zal_test_support.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/MGRS.hpp>
#include <GeographicLib/UTMUPS.hpp>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointF>
#include <QString>
#include <QTest>

#include <cmath>
#include <exception>
#include <functional>
#include <string>

namespace ZalTest {

using Pick = std::function<unsigned(unsigned)>;

struct WrittenPosition
{
    QString text;              // the keys, as typed
    QPointF place;             // what the text names, QPointF(lon, lat) in radians
    bool bPlace = true;        // false: the text names no place (beyond a zone's limits)
    // The forms take it as typed (they refuse the MGRS digits run on: the
    // easting takes surplus leading zeros, so its end cannot be told).
    bool bTaken = true;
    // Axes written with neither letter nor sign (1: latitude, 2: longitude):
    // typed over a shown position, their hemisphere box keeps its choice.
    int unsignedAxes = 0;
    // The part typing starts in: the MGRS digits are typed after the square
    // the form shows, the place then computed by placeInSquare.
    int firstField = 0;
    QString mgrsEast, mgrsNorth;
    int mgrsPrecision = 0;
    double toleranceMetres = 0; // half the last written digit of the notation's finest part
    QString style;             // how it was written, for a failure message
};

namespace Written {

inline double latitudeDeg(const Pick& pick, double lo, double hi)
{
    return lo + (hi - lo) * double(pick(1000001)) / 1000000.0;
}

// n as a number of at least minDigits digits, sometimes with the leading
// zeros up to width ("8", "08", "008").
inline QString number(const Pick& pick, long long n, int width)
{
    const int digits = int(QString::number(n).size());
    const int zeros = width > digits && pick(2) ? width - digits : 0;
    return QString(zeros, QLatin1Char('0')) + QString::number(n);
}

// A decimal fraction of up to maxDecimals digits: {value, text after the point}.
inline std::pair<double, QString> fraction(const Pick& pick, int maxDecimals)
{
    const int decimals = int(pick(unsigned(maxDecimals) + 1));
    QString digits;
    for (int k = 0; k < decimals; ++k)
        digits += QChar(u'0' + char16_t(pick(10)));
    return {digits.isEmpty() ? 0.0 : (QStringLiteral("0.") + digits).toDouble(), digits};
}

// How an axis says its hemisphere.
enum class Hemisphere { LetterBefore, LetterAfter, LetterAfterNoBlank, Sign };

// One axis in degrees, minutes and (bSeconds) seconds: text and signed value.
inline std::pair<QString, double> angle(const Pick& pick, bool bLatitude, bool bSeconds, int lastDecimals,
                                        Hemisphere how, int separators, QString* style, bool* bUnsigned)
{
    const int maxDeg = bLatitude ? 90 : 180;
    const int deg = int(pick(unsigned(maxDeg) + 1));
    const bool bTop = deg == maxDeg;
    const int minutes = bTop ? 0 : int(pick(60));
    const int seconds = bTop || !bSeconds ? 0 : int(pick(60));
    const std::pair<double, QString> fracParts = bTop ? std::pair<double, QString> {0.0, QString()} : fraction(pick, lastDecimals);
    const double frac = fracParts.first;
    const QString fracText = fracParts.second;
    const bool bNegative = pick(2);
    const double value =
        bSeconds ? deg + minutes / 60.0 + (seconds + frac) / 3600.0 : deg + (minutes + frac) / 60.0;
    // The parts, and the separators after each: blanks, signs, primes, colons.
    static const QString signs[4][3] = {{QStringLiteral(" "), QStringLiteral(" "), QString()},
                                        {QStringLiteral("\u00b0"), QStringLiteral("'"), QStringLiteral("\"")},
                                        {QStringLiteral("\u00b0"), QStringLiteral("\u2032"), QStringLiteral("\u2033")},
                                        {QStringLiteral(":"), QStringLiteral(":"), QString()}};
    const auto& sep = signs[separators];
    const auto withFraction = [&](int whole) {
        QString t = number(pick, whole, 2);
        return fracText.isEmpty() ? t : t + QLatin1Char('.') + fracText;
    };
    QString text = number(pick, deg, bLatitude ? 2 : 3) + sep[0];
    if (bSeconds)
        text += number(pick, minutes, 2) + sep[1] + withFraction(seconds) + sep[2];
    else
        text += withFraction(minutes) + (separators == 3 ? QString() : sep[1]);
    text = text.trimmed();
    const QString letter = bLatitude ? (bNegative ? QStringLiteral("S") : QStringLiteral("N"))
                                     : (bNegative ? QStringLiteral("W") : QStringLiteral("E"));
    switch (how) {
    case Hemisphere::LetterBefore:
        text = letter + (pick(2) ? QStringLiteral(" ") : QString()) + text;
        break;
    case Hemisphere::LetterAfter:
        text += QLatin1Char(' ') + letter;
        break;
    case Hemisphere::LetterAfterNoBlank:
        text += letter;
        break;
    case Hemisphere::Sign:
        if (bNegative)
            text = QLatin1Char('-') + text;
        *bUnsigned = !bNegative;
        break;
    }
    *style += QStringLiteral("%1 hemisphere %2, separators %3; ").arg(bLatitude ? "lat" : "lon").arg(int(how)).arg(separators);
    return {text, bNegative ? -value : value};
}

inline QString axisSeparator(const Pick& pick)
{
    static const char* const separators[] = {" ", ", ", ",", "  "};
    return QLatin1String(separators[pick(4)]);
}

inline WrittenPosition angles(const Pick& pick, bool bSeconds)
{
    WrittenPosition w;
    const auto how = Hemisphere(pick(4));
    const int separators = int(pick(4));
    const int lastDecimals = bSeconds ? 2 : 4;
    bool bLatUnsigned = false, bLonUnsigned = false;
    const auto [latText, lat] = angle(pick, true, bSeconds, lastDecimals, how, separators, &w.style, &bLatUnsigned);
    const auto [lonText, lon] = angle(pick, false, bSeconds, lastDecimals, how, separators, &w.style, &bLonUnsigned);
    w.unsignedAxes = (bLatUnsigned ? 1 : 0) | (bLonUnsigned ? 2 : 0);
    w.text = latText + axisSeparator(pick) + lonText;
    w.place = QPointF(lon * ZalCoordTrans::deg2rad(), lat * ZalCoordTrans::deg2rad());
    // Half a unit of the last place: 0.005" or 0.00005'.
    w.toleranceMetres = bSeconds ? 0.16 : 0.1;
    return w;
}

inline WrittenPosition decimalDegrees(const Pick& pick)
{
    WrittenPosition w;
    const auto axis = [&](int maxDeg) {
        const int deg = int(pick(unsigned(maxDeg) + 1));
        auto [frac, text] = deg == maxDeg ? std::pair<double, QString> {0.0, QString()} : fraction(pick, 9);
        const bool bNegative = pick(2);
        QString t = QString::number(deg) + (text.isEmpty() ? QString() : QLatin1Char('.') + text);
        if (bNegative)
            t.prepend(QLatin1Char('-'));
        return std::pair<QString, double> {t, bNegative ? -(deg + frac) : deg + frac};
    };
    const auto [latText, lat] = axis(90);
    const auto [lonText, lon] = axis(180);
    // "52,13.4": a comma after whole degrees is a decimal comma.
    QString separator = axisSeparator(pick);
    if (separator == QLatin1String(",") && !latText.contains(QLatin1Char('.')))
        separator = QStringLiteral(", ");
    w.text = latText + separator + lonText;
    w.place = QPointF(lon * ZalCoordTrans::deg2rad(), lat * ZalCoordTrans::deg2rad());
    w.toleranceMetres = 0.001;
    w.style = QStringLiteral("decimal degrees");
    return w;
}

inline WrittenPosition utm(const Pick& pick)
{
    WrittenPosition w;
    const double lat = latitudeDeg(pick, -90, 90);
    const double lon = latitudeDeg(pick, -180, 180);
    int zone = 0;
    bool bNorth = true;
    double x = 0, y = 0;
    GeographicLib::UTMUPS::Forward(lat, lon, zone, bNorth, x, y);
    const long long east = std::llround(std::floor(x)), north = std::llround(std::floor(y));
    const QString letter = bNorth ? QStringLiteral("N") : QStringLiteral("S");
    const unsigned how = pick(4);
    const QString zoneText = zone == GeographicLib::UTMUPS::UPS ? QStringLiteral("UPS") : number(pick, zone, 2);
    const QString eastText = QString::number(east), northText = axisSeparator(pick) + QString::number(north);
    switch (how) {
    case 0: // "32 N 477269 5551009"
        w.text = zoneText + QLatin1Char(' ') + letter + QLatin1Char(' ') + eastText + northText;
        break;
    case 1: // "32N 477269 5551009"
        w.text = zoneText + letter + QLatin1Char(' ') + eastText + northText;
        break;
    case 2: // "32 n 477269 5551009"
        w.text = zoneText + QLatin1Char(' ') + letter.toLower() + QLatin1Char(' ') + eastText + northText;
        break;
    default: // "32 477269N 5551009"
        w.text = zoneText + QLatin1Char(' ') + eastText + letter + northText;
        break;
    }
    w.style = QStringLiteral("UTM/UPS, zone letter style %1").arg(how);
    // The centre of the written metre, read within the limits of a written
    // reference (beyond them the text names no place).
    try {
        double rlat = 0, rlon = 0;
        GeographicLib::UTMUPS::Reverse(zone, bNorth, east + 0.5, north + 0.5, rlat, rlon, true);
        w.place = QPointF(rlon * ZalCoordTrans::deg2rad(), rlat * ZalCoordTrans::deg2rad());
    } catch (const std::exception&) {
        w.bPlace = false;
    }
    w.toleranceMetres = 0.75;
    return w;
}

// The digits of an MGRS reference, up to precision each way, typed after the
// square the form shows: "77269 50953", "77269, 50953", short ("772 509"),
// or run on in full ("7726950953").
inline WrittenPosition mgrsDigits(const Pick& pick, int precision)
{
    WrittenPosition w;
    // Run on only in full: "7055" typed into the easting is an easting.
    const unsigned how = pick(3);
    const int digits = how == 0 ? precision : 1 + int(pick(unsigned(precision)));
    for (int k = 0; k < digits; ++k) {
        w.mgrsEast += QChar(u'0' + char16_t(pick(10)));
        w.mgrsNorth += QChar(u'0' + char16_t(pick(10)));
    }
    // An easting of zeros run on into the northing reads as surplus leading
    // zeros of the easting ("0000012345" is the easting 12345): the form's
    // rule for leading zeros, so this text is no run-on reference.
    if (how == 0 && w.mgrsEast == QString(precision, QLatin1Char('0')))
        w.mgrsEast.back() = QLatin1Char('1');
    w.text = how == 0 ? w.mgrsEast + w.mgrsNorth
        : how == 1    ? w.mgrsEast + QLatin1Char(' ') + w.mgrsNorth
                      : w.mgrsEast + QStringLiteral(", ") + w.mgrsNorth;
    w.style = QStringLiteral("MGRS digits, %1 each, blanks style %2").arg(digits).arg(how);
    w.bTaken = how != 0;
    w.firstField = 1;
    w.mgrsPrecision = precision;
    w.toleranceMetres = precision >= 7 ? 0.01 : 0.75;
    return w;
}

} // namespace Written

// A place written for typing into the form of display type type; false for
// a display type without a writer here (a notation to add).
inline bool writePosition(ZalCoordWidget::ZalCoordWidget::DisplayType type, const Pick& pick, WrittenPosition* out)
{
    using DisplayType = ZalCoordWidget::ZalCoordWidget::DisplayType;
    const bool bWritten = [&]() -> bool {
        switch (type) {
        case DisplayType::MGRS5:
            *out = Written::mgrsDigits(pick, 5);
            return true;
        case DisplayType::MGRS7:
            *out = Written::mgrsDigits(pick, 7);
            return true;
        case DisplayType::WGS84:
            *out = Written::decimalDegrees(pick);
            return true;
        case DisplayType::DMS:
            *out = Written::angles(pick, true);
            return true;
        case DisplayType::DDM:
            *out = Written::angles(pick, false);
            return true;
        case DisplayType::UTM:
            *out = Written::utm(pick);
            return true;
        }
        return false;
    }();
    return bWritten;
}

// The place MGRS digits name in square ("32U MA", "Z AC"): short digits
// name the zero-completed reference, read as the centre of the finest cell
// the form shows. False when the reference names no place.
inline bool placeInSquare(const QString& square, WrittenPosition* w)
{
    const QString ref = QString(square).remove(QLatin1Char(' '))
        + w->mgrsEast.leftJustified(w->mgrsPrecision, QLatin1Char('0'))
        + w->mgrsNorth.leftJustified(w->mgrsPrecision, QLatin1Char('0'));
    try {
        int zone = 0, prec = 0;
        bool bNorth = true;
        double x = 0, y = 0, lat = 0, lon = 0;
        GeographicLib::MGRS::Reverse(ref.toStdString(), zone, bNorth, x, y, prec, true);
        GeographicLib::UTMUPS::Reverse(zone, bNorth, x, y, lat, lon);
        w->place = QPointF(lon * ZalCoordTrans::deg2rad(), lat * ZalCoordTrans::deg2rad());
        w->bPlace = true;
    } catch (const std::exception&) {
        w->bPlace = false;
    }
    return w->bPlace;
}

// The distance in metres between two places (radians).
inline double metresBetween(const QPointF& a, const QPointF& b)
{
    double s12 = 0;
    GeographicLib::Geodesic::WGS84().Inverse(a.y() * ZalCoordTrans::rad2deg(), a.x() * ZalCoordTrans::rad2deg(),
                                             b.y() * ZalCoordTrans::rad2deg(), b.x() * ZalCoordTrans::rad2deg(), s12);
    return s12;
}


// --- typing a written position into the widget -------------------------------

// Where typing starts: the first part empty (the fields cleared), its text
// selected, or showing a position and entered without selecting it.
enum class Start { Empty, Selected, Click, Tab };

inline const char* startName(Start s)
{
    switch (s) {
    case Start::Empty:
        return "empty";
    case Start::Selected:
        return "selected";
    case Start::Click:
        return "click";
    case Start::Tab:
        return "tab";
    }
    return "?";
}

// What a run ended in.
struct Outcome
{
    int reportsWhileTyping = 0; // before Return
    int reports = 0;            // in all
    bool bPosition = false;     // the last report gives a position
    QPointF position;           // the last report's, and what the front end then holds
    bool bMarked = false;       // a field is marked or empty: it shows why there is no position
    QString square;             // the first field's text at the start (the MGRS square the digits go with)
    QString texts;              // the field texts at the end, for a failure message
    QString fault;              // the run could not be made as asked
};

// How far pos lies from the written place; an axis written without letter
// or sign may keep the hemisphere shown before (bShown).
inline double metresOff(const QPointF& pos, const WrittenPosition& written, bool bShown)
{
    double off = metresBetween(pos, written.place);
    const int axes = bShown ? written.unsignedAxes : 0;
    for (int flip = 1; flip <= 3; ++flip) {
        if ((flip & axes) == flip) {
            const QPointF other(flip & 2 ? -written.place.x() : written.place.x(),
                                flip & 1 ? -written.place.y() : written.place.y());
            off = std::min(off, metresBetween(pos, other));
        }
    }
    return off;
}

// What is wrong with a run's outcome (empty: nothing): one report, made by
// Return, of the written place within the notation's last digit, or of no
// position with a field that shows why.
inline QString writtenOutcomeFault(const Outcome& out, const WrittenPosition& written, Start start)
{
    if (!out.fault.isEmpty())
        return out.fault;
    if (out.reportsWhileTyping != 0)
        return QStringLiteral("a report before Return");
    if (out.reports < 1)
        return QStringLiteral("Return reported nothing");
    if (!out.bPosition) {
        // The library takes the null point for no position: "0 0" names none.
        if (written.bPlace && written.place.isNull())
            return {};
        if (written.bTaken && written.bPlace)
            return QStringLiteral("no position for a place written as the form takes it");
        return out.bMarked ? QString() : QStringLiteral("no position and no field marked");
    }
    if (!written.bPlace)
        return QStringLiteral("a position reported for a text that names none");
    const double off = metresOff(out.position, written, start != Start::Empty);
    if (off <= written.toleranceMetres)
        return {};
    return QStringLiteral("landed %1 m from the written place, at (%2, %3)")
        .arg(off)
        .arg(out.position.y() * ZalCoordTrans::rad2deg(), 0, 'f', 9)
        .arg(out.position.x() * ZalCoordTrans::rad2deg(), 0, 'f', 9);
}

// Types written into w's form as a user does, from the start asked for
// (shown: the position the form shows before, unless it starts empty; Tab
// comes from before or the part before), and presses Return.
inline Outcome typeIntoWidget(ZalCoordWidget::ZalCoordWidget* w, QLineEdit* before, Start start, const QPointF& shown,
                              const WrittenPosition& written)
{
    Outcome out;
    if (start == Start::Empty)
        w->clear();
    else
        w->setCoordinate(shown);
    const QList<QWidget*> controls = ZalTest::formControls(*w);
    QList<QWidget*> fields;
    for (QWidget* c : controls) {
        if (qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c))
            fields << c;
    }
    if (written.firstField >= fields.size()) {
        out.fault = QStringLiteral("the form has fewer parts than the text is written for");
        return out;
    }
    if (auto* box = qobject_cast<QComboBox*>(fields.first()))
        out.square = box->currentText();
    QWidget* first = fields[written.firstField];
    auto* firstEdit = qobject_cast<QLineEdit*>(first);
    if (auto* box = qobject_cast<QComboBox*>(first))
        firstEdit = box->lineEdit();
    switch (start) {
    case Start::Empty:
    case Start::Selected:
        first->setFocus(Qt::OtherFocusReason);
        if (firstEdit)
            firstEdit->selectAll();
        break;
    case Start::Click:
        if (firstEdit)
            QTest::mouseClick(firstEdit, Qt::LeftButton, {}, QPoint(firstEdit->width() - 3, firstEdit->height() / 2));
        else
            first->setFocus(Qt::MouseFocusReason);
        break;
    case Start::Tab:
        if (written.firstField > 0)
            fields[written.firstField - 1]->setFocus();
        else
            before->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        break;
    }
    if (!first->hasFocus() && !(firstEdit && firstEdit->hasFocus())) {
        out.fault = QStringLiteral("the first part does not have the focus");
        return out;
    }
    QList<QPointF> reports; // null for invalidCoordinate
    bool bTyping = true;
    const QMetaObject::Connection log = QObject::connect(w, &ZalCoordWidget::ZalCoordWidget::coordinateEdited, w, [&](const QPointF& pos) {
        reports.append(pos);
        if (bTyping)
            ++out.reportsWhileTyping;
    });
    for (const QChar c : written.text) {
        if (QWidget* focus = QApplication::focusWidget())
            clickKey(focus, c);
    }
    bTyping = false;
    if (QWidget* focus = QApplication::focusWidget())
        clickKey(focus, QLatin1Char('\n'));
    QObject::disconnect(log);
    out.reports = int(reports.size());
    out.bPosition = !reports.isEmpty() && !reports.last().isNull();
    out.position = w->coordinate();
    if (out.bPosition && out.position != reports.last())
        out.fault = QStringLiteral("coordinate() is not the reported position");
    out.bMarked = ZalTest::hasMarkedField(*w);
    QStringList texts;
    for (QWidget* c : fields) {
        if (auto* box = qobject_cast<QComboBox*>(c)) {
            texts << box->currentText();
        } else if (auto* le = qobject_cast<QLineEdit*>(c)) {
            texts << le->text();
            out.bMarked = out.bMarked || le->text().isEmpty();
        }
    }
    out.texts = texts.join(QLatin1Char('|'));
    for (QWidget* c : fields) {
        if (c->property("invalid").toBool())
            out.texts += QStringLiteral(" [%1: %2]").arg(c->objectName(), c->accessibleDescription());
    }
    return out;
}


} // namespace ZalTest

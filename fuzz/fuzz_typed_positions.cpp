// SPDX-License-Identifier: MIT
// Typing into the DMS, DDM and UTM forms through the public widget: each input
// character is a key press on the field that has the focus, so that the
// separators, full parts, hemisphere letters and Backspace move the focus
// between the parts as they do for a user.
//
// Input: byte 0 picks the form (DMS, DDM, UTM), byte 1 whether the fields
// start empty (even) or show a position (odd), then the keys as UTF-8; the
// bytes 0x08 (Backspace), 0x0d (Return) and 0x09 (Tab) are those keys.
//
// Checked: no crash and no escaping exception; the focus stays in the form's
// fields; no field holds text its validator refuses; every reported position
// is finite and in range, equals coordinate() when it is made and is what the
// field texts say by the reading rules (degrees + minutes / 60 + seconds /
// 3600 with the hemisphere's sign, every part given and in range; UTM parts
// through UTMUPS::Reverse in the zone typed, within the limits of a written
// reference (MGRS limits), UPS as zone 0), and invalidCoordinate comes for
// fields that show no position or hold a field that refused a typed key
// (marked); Return or Tab reports at most once, other keys never; once the window hides, at most
// one report finishes what was typed, and showing and hiding again reports
// nothing more.

#include "fuzz_application.h"
#include "fuzz_support.h"

#include "zal_coord_trans.h"
#include "zal_coord_widget.h"

#include <GeographicLib/UTMUPS.hpp>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include <array>
#include <cmath>
#include <exception>
#include <cstddef>
#include <cstdint>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;

namespace {

struct Form
{
    Widget* widget = nullptr;
    QList<QPointF> reported; // null point for invalidCoordinate
    bool bHostCall = false;  // setCoordinate announces the position it was given
};

QString text(const Widget& w, const char* name)
{
    const auto* le = w.findChild<QLineEdit*>(QLatin1String(name));
    return le ? le->text() : QString();
}

bool second(const Widget& w, const char* box)
{
    const auto* cbx = w.findChild<QComboBox*>(QLatin1String(box));
    return cbx && cbx->currentIndex() == 1;
}

// A part as a number: ASCII digits with at most one full stop inside; -1 otherwise.
double part(const QString& t)
{
    if (t.isEmpty() || t.endsWith(QLatin1Char('.')) || t.startsWith(QLatin1Char('.')) || t.count(QLatin1Char('.')) > 1)
        return -1;
    for (const QChar c : t) {
        if (c != QLatin1Char('.') && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return -1;
    }
    return t.toDouble();
}

// The position (degrees, x = longitude) the fields say; NaN for none.
QPointF expectedDegrees(const Widget& w)
{
    const double nan = std::nan("");
    if (w.displayType() == DisplayType::UTM) {
        const QString zoneText = text(w, "leZone");
        const int zone = zoneText.compare(QLatin1String("UPS"), Qt::CaseInsensitive) == 0 ? 0
            : part(zoneText) >= 0 && !zoneText.contains(QLatin1Char('.')) ? zoneText.toInt()
                                                                          : -1;
        const double x = part(text(w, "leEast")), y = part(text(w, "leNorth"));
        if (zone < 0 || zone > 60 || x < 0 || y < 0)
            return QPointF(nan, nan);
        try {
            double lat = 0, lon = 0;
            GeographicLib::UTMUPS::Reverse(zone, !second(w, "cbxHemi"), x, y, lat, lon, true);
            return QPointF(lon, lat);
        } catch (const std::exception&) {
            return QPointF(nan, nan);
        }
    }
    const bool bSeconds = w.displayType() == DisplayType::DMS;
    const auto axis = [&](const char* deg, const char* min, const char* sec, const char* box, double limit) {
        const double d = part(text(w, deg)), m = part(text(w, min)), s = bSeconds ? part(text(w, sec)) : 0.0;
        if (d < 0 || m < 0 || s < 0 || m >= 60 || s >= 60)
            return nan;
        const double value = d + m / 60 + s / 3600;
        return value > limit ? nan : (second(w, box) ? -value : value);
    };
    const double lat = axis("leLatDeg", "leLatMin", "leLatSec", "cbxLatHemi", 90);
    const double lon = axis("leLonDeg", "leLonMin", "leLonSec", "cbxLonHemi", 180);
    if (lat == 0 && lon == 0)
        return QPointF(nan, nan); // no position
    return QPointF(lon, lat);
}

// Whether a report (null point: invalidCoordinate) is what the fields say.
bool readsAsFields(const Widget& w, const QPointF& reported)
{
    const QPointF e = expectedDegrees(w);
    if (std::isnan(e.x()) || std::isnan(e.y()))
        return reported.isNull();
    if (reported.isNull())
        return false;
    const double lonDeg = reported.x() * ZalCoordTrans::rad2deg(), latDeg = reported.y() * ZalCoordTrans::rad2deg();
    // Longitudes of the poles and of 180 degrees are any or either sign.
    const double dLon = std::remainder(lonDeg - e.x(), 360.0);
    return std::fabs(latDeg - e.y()) < 1e-9 && (std::fabs(dLon) < 1e-9 || std::fabs(e.y()) > 90 - 1e-9);
}

QString fieldTexts(const Widget& w)
{
    QStringList texts;
    for (const QLineEdit* le : w.findChildren<QLineEdit*>())
        texts << le->objectName() + QLatin1Char('=') + fuzz::quoted(le->text());
    return texts.join(QLatin1Char(' '));
}

void checkFields(const Widget& w, const QString& keys)
{
    for (const QLineEdit* le : w.findChildren<QLineEdit*>()) {
        QString text = le->text();
        int pos = int(text.size());
        FUZZ_CHECK(!le->validator() || le->validator()->validate(text, pos) != QValidator::Invalid,
                   fuzz::quoted(keys) + QStringLiteral(": ") + fieldTexts(w));
    }
    const QPointF p = w.coordinate();
    FUZZ_CHECK(p.isNull() || fuzz::inRange(p), fuzz::quoted(keys) + QStringLiteral(" -> ") + fuzz::describe(p));
}

// One widget per form, kept for the whole run.
Form& formFor(int index)
{
    static std::array<Form*, 3> forms;
    static const DisplayType types[] = {DisplayType::DMS, DisplayType::DDM, DisplayType::UTM};
    Form*& slot = forms[size_t(index)];
    if (!slot) {
        slot = new Form;
        slot->widget = new Widget(types[index], nullptr);
        Form* f = slot;
        QObject::connect(f->widget, &Widget::coordinateChanged, [f](const QPointF& p) {
            if (f->bHostCall)
                return;
            FUZZ_CHECK(fuzz::inRange(p), QStringLiteral("reported ") + fuzz::describe(p));
            FUZZ_CHECK(f->widget->coordinate() == p, QStringLiteral("reported ") + fuzz::describe(p)
                                                         + QStringLiteral(", fields ")
                                                         + fuzz::describe(f->widget->coordinate()));
            FUZZ_CHECK(readsAsFields(*f->widget, p),
                       QStringLiteral("reported ") + fuzz::describe(p) + QStringLiteral(" for ") + fieldTexts(*f->widget));
            f->reported << p;
        });
        QObject::connect(f->widget, &Widget::invalidCoordinate, [f] {
            // A field that refused a typed key (it is marked) makes the edit
            // no position, whatever the fields show.
            const bool bRefused = ZalTest::hasMarkedField(*f->widget);
            FUZZ_CHECK(bRefused || f->widget->coordinate().isNull(), QStringLiteral("invalidCoordinate with a position"));
            FUZZ_CHECK(bRefused || readsAsFields(*f->widget, QPointF()),
                       QStringLiteral("invalidCoordinate for ") + fieldTexts(*f->widget));
            f->reported << QPointF();
        });
    }
    return *slot;
}

void press(QWidget* target, Qt::Key key, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QWidget* now = QApplication::focusWidget();
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(now ? now : target, &up);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::deleteDeferred();
    if (size < 2)
        return 0;
    Form& f = formFor(data[0] % 3);
    Widget& w = *f.widget;
    if (data[1] % 2) {
        f.bHostCall = true;
        w.setCoordinate(ZalTest::degrees(8.6821, 50.1109));
        f.bHostCall = false;
    }
    else
        w.clear();
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w))
        return 0;
    QApplication::setActiveWindow(&w);
    w.focusProxy()->setFocus();
    if (QApplication::focusWidget() != w.focusProxy())
        return 0; // the platform did not activate the window: no typing reaches it
    f.reported.clear();

    const QString keys = fuzz::decode(data + 2, size - 2, false);
    for (const QChar c : keys) {
        QWidget* focus = QApplication::focusWidget();
        FUZZ_CHECK(focus && w.isAncestorOf(focus), fuzz::quoted(keys) + QStringLiteral(": focus left the form at ") + QString(c) + (focus ? focus->objectName() : QStringLiteral("none")));
        if (focus == w.findChild<QWidget*>(QStringLiteral("tbReset")))
            w.focusProxy()->setFocus(); // keys on the reset button are no typing
        focus = QApplication::focusWidget();
        const qsizetype before = f.reported.size();
        bool finishing = false;
        if (c == QChar(0x08)) {
            press(focus, Qt::Key_Backspace, QString());
        } else if (c == QChar(0x0d)) {
            press(focus, Qt::Key_Return, QStringLiteral("\r"));
            finishing = true;
        } else if (c == QChar(0x09)) {
            press(focus, Qt::Key_Tab, QStringLiteral("\t"));
            finishing = true;
        } else {
            press(focus, Qt::Key_unknown, QString(c));
        }
        FUZZ_CHECK(f.reported.size() - before <= (finishing ? 1 : 0),
                   fuzz::quoted(keys) + QStringLiteral(": %1 reports for one key").arg(f.reported.size() - before));
        checkFields(w, keys);
    }

    const qsizetype beforeHide = f.reported.size();
    w.hide();
    FUZZ_CHECK(f.reported.size() - beforeHide <= 1, fuzz::quoted(keys) + QStringLiteral(": hiding reported twice"));
    w.show();
    w.hide();
    FUZZ_CHECK(f.reported.size() - beforeHide <= 1, fuzz::quoted(keys) + QStringLiteral(": reported again"));
    return 0;
}

// SPDX-License-Identifier: MIT
// The WGS84 editor's field path: DoubleValidator::validate on the field texts
// and the WGS84 form's coordinate() reading them, in the default locales of
// fuzz_support.h.
//
// Input: byte 0 picks the default locale in which the editor (and so its
// validators) is built, byte 1 the default locale in force while the fields
// are read (a host may switch it at run time), byte 2 the mode, then text:
//   mode 'p': "lonDeg latDeg" as strtod reads them; the host shows that
//             position with setCoordinate and the fields are read back;
//   mode 'u': longitude and latitude field texts as raw UTF-16 (code unit
//             0x000a ends the longitude text);
//   other:    the two field texts as UTF-8 lines.
//
// Checked: no crash and no escaping exception; a validator leaves the text
// alone but for a full stop or comma at the cursor, which becomes the decimal
// point, and accepts only numbers of its locale within its range that do not
// hold the default locale's group separator; every position read or reported
// is the null point or finite and in range; for every text a user can leave in
// a field (the validator does not refuse it) and every text the editor writes,
// the position is exactly the texts as numbers of the default locale, in
// radians, when both are numbers within +-180 and +-90 degrees, else the null
// point; a position the host shows in range reads back to within the fields'
// nine decimals, in texts that its validators accept.

#include "fuzz_application.h"
#include "fuzz_support.h"

#include "zal_coord_trans.h"
#include "zal_coord_widget_p.h"

#include <QDoubleValidator>
#include <QLineEdit>
#include <QMetaObject>
#include <QWidget>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using ZalCoordTrans::deg2rad;
using ZalCoordTrans::rad2deg;
using ZalCoordWidget::FormEditor;

namespace {

struct Editor
{
    QWidget* host = nullptr;
    FormEditor* edit = nullptr;
    QLineEdit* leLon = nullptr;
    QLineEdit* leLat = nullptr;
    QList<QPointF> reported; // positions of coordinateChanged, null point for invalidCoordinate
};

// One editor per build locale, kept for the whole run.
Editor& editorFor(int localeIndex)
{
    // Never destroyed: they must not outlive the application's own statics at exit.
    static std::array<Editor*, 5> editors;
    Editor*& slot = editors[size_t(localeIndex)];
    if (!slot) {
        QLocale::setDefault(fuzz::locales()[localeIndex]);
        slot = new Editor;
        slot->host = new QWidget;
        slot->edit = new FormEditor(slot->host, *ZalCoordWidget::notationDefinition(3)); // WGS84
        slot->leLon = slot->host->findChild<QLineEdit*>(QStringLiteral("leLon"));
        slot->leLat = slot->host->findChild<QLineEdit*>(QStringLiteral("leLat"));
        Editor* e = slot;
        QObject::connect(e->edit, &FormEditor::coordinateChanged, [e](const QPointF& p) { e->reported << p; });
        QObject::connect(e->edit, &FormEditor::invalidCoordinate, [e] { e->reported << QPointF(); });
    }
    return *slot;
}

// The position the field texts show, in radians (the null point for none).
QPointF expectedPosition(const QString& lonText, const QString& latText)
{
    return ZalTest::wgs84FieldsDegrees(lonText, latText) * deg2rad();
}

bool samePoint(const QPointF& a, const QPointF& b)
{
    return a.x() == b.x() && a.y() == b.y();
}

// Runs a field's validator as the line edit does and checks what it says.
QValidator::State validateField(const QLineEdit* le, const QString& text)
{
    const auto* v = qobject_cast<const QDoubleValidator*>(le->validator());
    FUZZ_CHECK(v, QStringLiteral("field without decimal validator"));
    QString copy = text;
    int pos = int(copy.size());
    const QValidator::State state = v->validate(copy, pos);
    // The one change it may make: a full stop or comma before the cursor (the
    // end here) becomes the default locale's decimal point.
    QString typed = text;
    const QString decimalPoint = QLocale().decimalPoint();
    if (!typed.isEmpty() && decimalPoint.size() == 1
        && (typed.back() == QLatin1Char('.') || typed.back() == QLatin1Char(',')))
        typed.back() = decimalPoint.at(0);
    FUZZ_CHECK(copy == typed, fuzz::quoted(text) + QStringLiteral(" changed to ") + fuzz::quoted(copy));
    FUZZ_CHECK(state == QValidator::Invalid || state == QValidator::Intermediate || state == QValidator::Acceptable,
               fuzz::quoted(text));
    if (state == QValidator::Acceptable) {
        bool ok = false;
        const double value = v->locale().toDouble(copy, &ok);
        FUZZ_CHECK(ok && value >= v->bottom() && value <= v->top(),
                   fuzz::quoted(copy) + QStringLiteral(" accepted as %1 in %2").arg(value).arg(v->locale().name()));
        const QString group = QLocale().groupSeparator();
        if (!group.isEmpty() && !group.at(0).isNull())
            FUZZ_CHECK(!copy.contains(group.at(0)), fuzz::quoted(copy) + QStringLiteral(" accepted with grouping"));
    }
    return state;
}

void checkFields(Editor& e, const QString& context)
{
    const QString lonText = e.leLon->text();
    const QString latText = e.leLat->text();
    const QString what = context + QStringLiteral(" [") + QLocale().name() + QStringLiteral("] lon ")
        + fuzz::quoted(lonText) + QStringLiteral(" lat ") + fuzz::quoted(latText);
    const QPointF p = e.edit->coordinate();
    FUZZ_CHECK(p.isNull() || fuzz::inRange(p), what + QStringLiteral(" -> ") + fuzz::describe(p));
    FUZZ_CHECK(lonText == e.leLon->text() && latText == e.leLat->text(),
               what + QStringLiteral(": reading changed them"));

    const bool reachable = validateField(e.leLon, lonText) != QValidator::Invalid
        && validateField(e.leLat, latText) != QValidator::Invalid;
    if (reachable || context == QLatin1String("shown")) {
        const QPointF expected = expectedPosition(lonText, latText);
        FUZZ_CHECK(samePoint(p, expected),
                   what + QStringLiteral(" -> ") + fuzz::describe(p) + QStringLiteral(", fields say ")
                       + fuzz::describe(expected));
    }

    // A finished edit reports what coordinate() gives.
    e.reported.clear();
    QMetaObject::invokeMethod(e.edit, "onCoordinateDataChanged", Qt::DirectConnection);
    FUZZ_CHECK(e.reported.size() == 1, what);
    FUZZ_CHECK(samePoint(e.reported.first(), p),
               what + QStringLiteral(" reported ") + fuzz::describe(e.reported.first()));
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
    if (size < 3)
        return 0;
    const int buildLocale = fuzz::localeIndex(data[0]);
    const int readLocale = fuzz::localeIndex(data[1]);
    const uint8_t mode = data[2];
    Editor& e = editorFor(buildLocale);
    QLocale::setDefault(fuzz::locales()[readLocale]);

    if (mode == 'p') {
        const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
        char* end = nullptr;
        const double lonDeg = std::strtod(text.c_str(), &end);
        const double latDeg = std::strtod(end, nullptr);
        const QPointF shown(lonDeg * deg2rad(), latDeg * deg2rad());
        e.edit->setCoordinate(shown);
        checkFields(e, QStringLiteral("shown"));
        const QPointF back = e.edit->coordinate();
        if (std::fabs(lonDeg) <= 180.0 && std::fabs(latDeg) <= 90.0) {
            const bool zero = std::fabs(lonDeg) < 5e-10 && std::fabs(latDeg) < 5e-10;
            FUZZ_CHECK(zero || !back.isNull(),
                       QStringLiteral("shown %1 %2 [%3] lon %4 lat %5 reads as no position")
                           .arg(lonDeg, 0, 'g', 17)
                           .arg(latDeg, 0, 'g', 17)
                           .arg(QLocale().name(), fuzz::quoted(e.leLon->text()), fuzz::quoted(e.leLat->text())));
            if (!back.isNull())
                FUZZ_CHECK(std::fabs(back.x() * rad2deg() - lonDeg) <= 5.1e-10
                               && std::fabs(back.y() * rad2deg() - latDeg) <= 5.1e-10,
                           QStringLiteral("shown %1 %2 read back as ").arg(lonDeg).arg(latDeg) + fuzz::describe(back));
            // The user can go on editing what the editor wrote (the null point,
            // no position, leaves the fields empty).
            if (buildLocale == readLocale && !shown.isNull()) {
                FUZZ_CHECK(validateField(e.leLon, e.leLon->text()) == QValidator::Acceptable,
                           QStringLiteral("[%1] shown longitude %2 refused")
                               .arg(QLocale().name(), fuzz::quoted(e.leLon->text())));
                FUZZ_CHECK(validateField(e.leLat, e.leLat->text()) == QValidator::Acceptable,
                           QStringLiteral("[%1] shown latitude %2 refused")
                               .arg(QLocale().name(), fuzz::quoted(e.leLat->text())));
            }
        }
        return 0;
    }

    const QStringList texts = fuzz::lines(fuzz::decode(data + 3, size - 3, mode == 'u'), 2);
    e.leLon->setText(texts[0]);
    e.leLat->setText(texts[1]);
    checkFields(e, QStringLiteral("typed"));
    return 0;
}

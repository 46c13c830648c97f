// SPDX-License-Identifier: MIT
// Tests of the WGS84 notation: the form on the widget, the decimal validator,
// the locale-aware field texts, typed entries and their reports, and the
// switch between notations. Locale-dependent cases run in an English and a
// German locale.

#include "zal_coord_trans.h"
#include "zal_coord_widget.h"
#include "zal_coord_widget_p.h"
#include "zal_test_support.h"

#include <cmath>

#include <QApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;
using ZalCoordTrans::deg2rad;
using ZalCoordTrans::rad2deg;
using ZalTest::enter;
using ZalTest::requestToolTip;
using ZalTest::showActive;

namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kArabic(QLocale::Arabic, QLocale::Egypt);
const QLocale kFrench(QLocale::French, QLocale::France);

struct Form
{
    explicit Form(QWidget& w)
        : lblLat(w.findChild<QLabel*>(QStringLiteral("lblLat")))
        , leLat(w.findChild<QLineEdit*>(QStringLiteral("leLat")))
        , lblLon(w.findChild<QLabel*>(QStringLiteral("lblLon")))
        , leLon(w.findChild<QLineEdit*>(QStringLiteral("leLon")))
        , tbReset(w.findChild<QToolButton*>(QStringLiteral("tbReset")))
    {
    }
    bool complete() const { return lblLat && leLat && lblLon && leLon && tbReset; }
    QLabel* lblLat;
    QLineEdit* leLat;
    QLabel* lblLon;
    QLineEdit* leLon;
    QToolButton* tbReset;
};

QValidator::State validateText(const QValidator* v, QString text)
{
    int pos = int(text.size());
    return v->validate(text, pos);
}

} // namespace

class TestWgs84Edit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(kEnglish); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void formShouldBeSetUpOnWidget()
    {
        Widget w(DisplayType::WGS84, nullptr);
        Form f(w);
        QVERIFY(f.complete());
        QCOMPARE(w.objectName(), QStringLiteral("Wgs84"));
        // The form file is set up on the widget itself: its row is the
        // widget's layout and holds the controls, the widget's children, in
        // the form's order. The row wraps in narrow panels (the longitude
        // under the latitude).
        QCOMPARE(w.size(), QSize(293, 32));
        auto* layout = qobject_cast<QHBoxLayout*>(w.layout());
        QVERIFY(layout);
        QCOMPARE(layout->objectName(), QStringLiteral("horizontalLayout"));
        QVERIFY(layout->hasHeightForWidth());
        QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
        const QList<QWidget*> controls = {f.lblLat, f.leLat, f.lblLon, f.leLon, f.tbReset};
        QCOMPARE(layout->count(), controls.size());
        for (int i = 0; i < controls.size(); ++i) {
            QCOMPARE(layout->itemAt(i)->widget(), controls[i]);
            QCOMPARE(controls[i]->parentWidget(), &w);
        }
        QCOMPARE(f.lblLat->text(), QStringLiteral("Lat:"));
        QCOMPARE(f.lblLon->text(), QStringLiteral("Lon:"));
        QCOMPARE(f.lblLat->buddy(), f.leLat);
        QCOMPARE(f.lblLon->buddy(), f.leLon);
        QVERIFY(f.leLat->toolTip().isEmpty() && f.leLon->toolTip().isEmpty());
        QVERIFY(f.tbReset->isHidden());
        QVERIFY(f.leLat->text().isEmpty() && f.leLon->text().isEmpty());
        QVERIFY(w.coordinate().isNull());
    }

    void validatorsShouldBeConfigured_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("top");
        // clang-format off
        QTest::newRow("longitude") << "leLon" << -180.0 << 180.0;
        QTest::newRow("latitude") << "leLat" << -90.0 << 90.0;
        // clang-format on
    }
    void validatorsShouldBeConfigured()
    {
        QFETCH(QString, field);
        QFETCH(double, bottom);
        QFETCH(double, top);
        Widget w(DisplayType::WGS84, nullptr);
        auto* le = w.findChild<QLineEdit*>(field);
        auto* v = qobject_cast<const QDoubleValidator*>(le->validator());
        QVERIFY(v);
        QCOMPARE(v->metaObject()->className(), "ZalCoordWidget::DoubleValidator");
        QCOMPARE(v->parent(), le);
        QCOMPARE(v->bottom(), bottom);
        QCOMPARE(v->top(), top);
        QCOMPARE(v->decimals(), 9);
        QCOMPARE(v->notation(), QDoubleValidator::StandardNotation);
    }

    void nameGivenEarlierShouldStay()
    {
        Widget w; // MGRS set-up named it
        w.setDisplayType(DisplayType::WGS84);
        QCOMPARE(w.objectName(), QStringLiteral("Mgrs"));
        Widget named(DisplayType::UTM, nullptr);
        named.setObjectName(QStringLiteral("position"));
        named.setDisplayType(DisplayType::WGS84);
        QCOMPARE(named.objectName(), QStringLiteral("position"));
    }

    // The longitude field's validator as a user's keystrokes meet it.
    void validatorTable_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QValidator::State>("expected");
        const auto I = QValidator::Invalid, M = QValidator::Intermediate, A = QValidator::Acceptable;
        // clang-format off
        QTest::newRow("en empty") << kEnglish << "" << M;
        QTest::newRow("en minus") << kEnglish << "-" << M;
        QTest::newRow("en 12.5") << kEnglish << "12.5" << A;
        QTest::newRow("en -179.999999999") << kEnglish << "-179.999999999" << A;
        QTest::newRow("en 180") << kEnglish << "180" << A;
        QTest::newRow("en -180") << kEnglish << "-180" << A;
        QTest::newRow("en ten decimals") << kEnglish << "12.5000000001" << I;
        QTest::newRow("en 200 out of range") << kEnglish << "200" << M;
        QTest::newRow("en 1000 too many digits") << kEnglish << "1000" << I;
        QTest::newRow("en grouped acceptable") << kEnglish << "0,100" << I;
        QTest::newRow("en grouped intermediate") << kEnglish << "12,5" << M;
        QTest::newRow("de 12,5") << kGerman << "12,5" << A;
        QTest::newRow("de grouped acceptable") << kGerman << "0.100" << I;
        QTest::newRow("de full stop intermediate") << kGerman << "12.5" << M;
        QTest::newRow("de minus") << kGerman << "-" << M;
        // clang-format on
    }
    void validatorTable()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, input);
        QFETCH(QValidator::State, expected);
        QLocale::setDefault(locale);
        Widget w(DisplayType::WGS84, nullptr);
        const QValidator* v = Form(w).leLon->validator();
        QCOMPARE(validateText(v, input), expected);

        // Whatever the result, it follows from the base class's result and the separator.
        QDoubleValidator base(-180.0, 180.0, 9);
        base.setNotation(QDoubleValidator::StandardNotation);
        const QValidator::State baseState = validateText(&base, input);
        const bool grouped = input.contains(locale.groupSeparator().at(0));
        QCOMPARE(validateText(v, input),
                 baseState == QValidator::Acceptable && grouped ? QValidator::Invalid : baseState);
    }

    // Only the mark right before the cursor, where a keystroke puts it, is
    // taken for the decimal point; text elsewhere is checked as it stands.
    void validatorTakesTypedMarkAsDecimalPoint_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("pos");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QValidator::State>("expected");
        const auto I = QValidator::Invalid, M = QValidator::Intermediate, A = QValidator::Acceptable;
        // clang-format off
        QTest::newRow("de full stop typed")    << kGerman << "12.5" << 3 << "12,5" << A;
        QTest::newRow("en comma typed")        << kEnglish << "12,5" << 3 << "12.5" << A;
        QTest::newRow("ar full stop typed")    << kArabic << "12.5" << 3 << "12\u066b5" << A;
        QTest::newRow("en comma behind digit") << kEnglish << "12,5" << 4 << "12,5" << M;
        QTest::newRow("de grouped, digit typed") << kGerman << "0.100" << 5 << "0.100" << I;
        QTest::newRow("en second point typed") << kEnglish << "1.2," << 4 << "1.2." << I;
        // clang-format on
    }
    void validatorTakesTypedMarkAsDecimalPoint()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, input);
        QFETCH(int, pos);
        QFETCH(QString, output);
        QFETCH(QValidator::State, expected);
        QLocale::setDefault(locale);
        Widget w(DisplayType::WGS84, nullptr);
        const QValidator* v = Form(w).leLon->validator();
        QCOMPARE(v->validate(input, pos), expected);
        QCOMPARE(input, output);
    }

    void validatorTakesSeparatorAtEachCall()
    {
        // Built in English, the validator reads in the default locale of each
        // call, as the field is read: "0,100" groups with a comma in English...
        Widget w(DisplayType::WGS84, nullptr);
        const QValidator* v = Form(w).leLon->validator();
        QCOMPARE(validateText(v, QStringLiteral("0,100")), QValidator::Invalid);
        // ...and is a decimal comma in German, where "1.5" is no finished number.
        QLocale::setDefault(kGerman);
        QCOMPARE(validateText(v, QStringLiteral("0,100")), QValidator::Acceptable);
        QVERIFY(validateText(v, QStringLiteral("1.5")) != QValidator::Acceptable);
        QVERIFY(ZalTest::wgs84FieldsDegrees(QStringLiteral("1.5"), QStringLiteral("1")).isNull());
    }

    void fieldTexts_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QString>("lon");
        QTest::addColumn<QString>("lat");
        QTest::addColumn<bool>("inRange"); // false: shown, but read as no position
        // clang-format off
        QTest::newRow("en") << kEnglish << QPointF(1.0, 0.5) << "57.295779513" << "28.647889757" << true;
        QTest::newRow("de") << kGerman << QPointF(1.0, 0.5) << "57,295779513" << "28,647889757" << true;
        QTest::newRow("en negative") << kEnglish << QPointF(-1.0, -0.5) << "-57.295779513" << "-28.647889757" << true;
        // The null point is no position; a longitude beyond +-pi is the place
        // of its normalised value; a latitude beyond a pole is refused.
        QTest::newRow("en null point") << kEnglish << QPointF() << "" << "" << false;
        QTest::newRow("en longitude beyond 180") << kEnglish << QPointF(20.0, 0.5) << "65.915590262" << "28.647889757" << true;
        QTest::newRow("de longitude beyond 180") << kGerman << QPointF(20.0, 0.5) << "65,915590262" << "28,647889757" << true;
        QTest::newRow("en latitude beyond pole") << kEnglish << QPointF(0.5, 2.0) << "" << "" << false;
        // Arabic digits and decimal separator; the minus sign without the
        // direction mark that Qt puts before it, which Qt cannot read back.
        QTest::newRow("ar negative") << kArabic << QPointF(-1.0, -0.5) << QString::fromUtf8("-\u0665\u0667\u066b\u0662\u0669\u0665\u0667\u0667\u0669\u0665\u0661\u0663") << QString::fromUtf8("-\u0662\u0668\u066b\u0666\u0664\u0667\u0668\u0668\u0669\u0667\u0665\u0667") << true;
        // clang-format on
    }
    void fieldTexts()
    {
        QFETCH(QLocale, locale);
        QFETCH(QPointF, pos);
        QFETCH(QString, lon);
        QFETCH(QString, lat);
        QFETCH(bool, inRange);
        QLocale::setDefault(locale);
        Widget w(DisplayType::WGS84, nullptr);
        Form f(w);
        w.setCoordinate(pos);
        QCOMPARE(f.leLon->text(), lon);
        QCOMPARE(f.leLat->text(), lat);
        if (!inRange) {
            // Degrees beyond +-180 / +-90 are no position, however they got there.
            QVERIFY(w.coordinate().isNull());
            return;
        }
        // What the fields show can be edited, and reads back to within the
        // 9th decimal of a degree.
        QCOMPARE(validateText(f.leLon->validator(), lon), QValidator::Acceptable);
        QCOMPARE(validateText(f.leLat->validator(), lat), QValidator::Acceptable);
        const QPointF back = w.coordinate();
        QVERIFY(qAbs(std::remainder(back.x() - pos.x(), 2 * ZalCoordTrans::pi())) * rad2deg() < 1e-9);
        QVERIFY(qAbs(back.y() - pos.y()) * rad2deg() < 1e-9);
        QCOMPARE(back.isNull(), pos.isNull());
    }

    void roundTrip_data()
    {
        QTest::addColumn<QLocale>("locale");
        // clang-format off
        QTest::newRow("en") << kEnglish;
        QTest::newRow("de") << kGerman;
        // clang-format on
    }
    void roundTrip()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        Widget w(DisplayType::WGS84, nullptr);
        QRandomGenerator rng(42);
        for (int i = 0; i < 200; ++i) {
            const QPointF p((rng.generateDouble() * 360.0 - 180.0) * deg2rad(),
                            (rng.generateDouble() * 180.0 - 90.0) * deg2rad());
            w.setCoordinate(p, false);
            const QPointF back = w.coordinate();
            QVERIFY2(qAbs(back.x() - p.x()) * rad2deg() <= 5.1e-10 && qAbs(back.y() - p.y()) * rad2deg() <= 5.1e-10,
                     qPrintable(QStringLiteral("seed 42, point %1").arg(i)));
        }
    }

    // What a user's finished edits report, in both locales.
    void typedEntries_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("lon"); // typed last, finished with Return
        QTest::addColumn<QString>("report"); // "" nothing, "invalid", or "lon/lat" in degrees
        // clang-format off
        QTest::newRow("en position") << kEnglish << "47.25" << "7.5" << "7.5/47.25";
        QTest::newRow("de position") << kGerman << "47,25" << "7,5" << "7.5/47.25";
        QTest::newRow("en negative") << kEnglish << "-33.8568" << "151.2153" << "151.2153/-33.8568";
        QTest::newRow("en latitude empty") << kEnglish << "" << "5" << "invalid";
        QTest::newRow("en zero zero") << kEnglish << "0" << "0" << "invalid";
        QTest::newRow("en latitude minus only") << kEnglish << "-" << "5" << "invalid";
        QTest::newRow("en latitude point only") << kEnglish << "." << "5" << "invalid";
        QTest::newRow("en latitude minus point") << kEnglish << "-." << "5" << "invalid";
        QTest::newRow("de latitude comma only") << kGerman << "," << "5" << "invalid";
        // Left on screen as typed (not acceptable, so never finished itself),
        // it must not be read with the separator dropped (125, 125).
        QTest::newRow("en latitude misplaced group") << kEnglish << "12,5" << "5" << "invalid";
        QTest::newRow("en latitude beyond pole") << kEnglish << "95" << "5" << "invalid";
        QTest::newRow("de latitude misplaced group") << kGerman << "12.5" << "5" << "invalid";
        // Text the validator does not accept finishes no position either.
        QTest::newRow("en longitude out of range") << kEnglish << "10" << "200" << "invalid";
        QTest::newRow("en longitude minus only") << kEnglish << "10" << "-" << "invalid";
        QTest::newRow("en longitude emptied") << kEnglish << "10" << "" << "invalid";
        // clang-format on
    }
    void typedEntries()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, lat);
        QFETCH(QString, lon);
        QFETCH(QString, report);
        QLocale::setDefault(locale);
        Widget w(DisplayType::WGS84, nullptr);
        QVERIFY(showActive(w));
        Form f(w);
        f.leLon->setFocus(); // before anything changes: leaving a field ends its edit
        f.leLat->setText(lat); // from code: reports nothing
        f.leLon->setText(QStringLiteral("1"));
        QSignalSpy changed(&w, &Widget::coordinateChanged);
        QSignalSpy invalid(&w, &Widget::invalidCoordinate);
        enter(f.leLon, lon);
        QCOMPARE(f.leLon->text(), lon); // every key was let through
        if (report.isEmpty()) {
            QCOMPARE(changed.size() + invalid.size(), 0);
        } else if (report == QLatin1String("invalid")) {
            QCOMPARE(invalid.size(), 1);
            QCOMPARE(changed.size(), 0);
        } else {
            QCOMPARE(invalid.size(), 0);
            QCOMPARE(changed.size(), 1);
            const QStringList deg = report.split(QLatin1Char('/'));
            QCOMPARE(changed.first().first().toPointF(),
                     QPointF(deg[0].toDouble() * deg2rad(), deg[1].toDouble() * deg2rad()));
        }
    }

    void refusedKeystrokes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("fourth integer digit") << "leLon" << "1000" << "100";
        QTest::newRow("tenth fraction digit lon") << "leLon" << "1.1234567891" << "1.123456789";
        QTest::newRow("tenth fraction digit lat") << "leLat" << "-1.1234567891" << "-1.123456789";
        QTest::newRow("latitude beyond pole") << "leLat" << "100" << "10";
        QTest::newRow("letters") << "leLat" << "4x5" << "45";
        // clang-format on
    }
    void refusedKeystrokes()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Widget w(DisplayType::WGS84, nullptr);
        auto* le = w.findChild<QLineEdit*>(field);
        QTest::keyClicks(le, typed);
        QCOMPARE(le->text(), shown);
    }

    // The fields take no digit grouping, so a typed full stop or comma, from
    // the main keys or the keypad, is the locale's decimal point.
    void typedDecimalMarks_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("lat"); // shown after typing 50<mark>1109
        QTest::addColumn<QString>("lon"); // shown after typing 8<mark>6821
        // clang-format off
        QTest::newRow("C full stop")     << QLocale::c() << "." << false << "50.1109" << "8.6821";
        QTest::newRow("C comma")         << QLocale::c() << "," << false << "50.1109" << "8.6821";
        QTest::newRow("en full stop")    << kEnglish << "." << false << "50.1109" << "8.6821";
        QTest::newRow("en comma")        << kEnglish << "," << false << "50.1109" << "8.6821";
        QTest::newRow("en keypad comma") << kEnglish << "," << true << "50.1109" << "8.6821";
        QTest::newRow("de full stop")    << kGerman << "." << false << "50,1109" << "8,6821";
        QTest::newRow("de comma")        << kGerman << "," << false << "50,1109" << "8,6821";
        QTest::newRow("de keypad point") << kGerman << "." << true << "50,1109" << "8,6821";
        QTest::newRow("fr full stop")    << kFrench << "." << false << "50,1109" << "8,6821";
        QTest::newRow("fr comma")        << kFrench << "," << false << "50,1109" << "8,6821";
        QTest::newRow("ar full stop")    << kArabic << "." << false << "50\u066b1109" << "8\u066b6821";
        QTest::newRow("ar comma")        << kArabic << "," << false << "50\u066b1109" << "8\u066b6821";
        QTest::newRow("ar keypad point") << kArabic << "." << true << "50\u066b1109" << "8\u066b6821";
        // clang-format on
    }
    void typedDecimalMarks()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, mark);
        QFETCH(bool, keypad);
        QFETCH(QString, lat);
        QFETCH(QString, lon);
        QLocale::setDefault(locale);
        Widget w(DisplayType::WGS84, nullptr);
        QVERIFY(showActive(w));
        Form f(w);
        const auto type = [&](QLineEdit* le, const QString& intPart, const QString& fraction) {
            le->setFocus();
            QTest::keyClicks(le, intPart);
            QTest::keyClick(le, mark == QLatin1String(".") ? Qt::Key_Period : Qt::Key_Comma,
                            keypad ? Qt::KeypadModifier : Qt::NoModifier);
            QTest::keyClicks(le, fraction);
        };
        type(f.leLat, QStringLiteral("50"), QStringLiteral("1109"));
        type(f.leLon, QStringLiteral("8"), QStringLiteral("6821"));
        QCOMPARE(f.leLat->text(), lat);
        QCOMPARE(f.leLon->text(), lon);
        QSignalSpy changed(&w, &Widget::coordinateChanged);
        QTest::keyClick(f.leLon, Qt::Key_Return);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toPointF(), QPointF(8.6821 * deg2rad(), 50.1109 * deg2rad()));
        // The fields read back what they show.
        QCOMPARE(w.coordinate(), QPointF(8.6821 * deg2rad(), 50.1109 * deg2rad()));
    }

    // Return on text the validator does not accept ends the edit as no
    // position, and the key goes no further (a dialog's default button would
    // accept the stale position); on acceptable text it goes on as usual.
    void returnOnUnfinishedText_data()
    {
        QTest::addColumn<QString>("lat");
        QTest::addColumn<bool>("consumed");
        // clang-format off
        QTest::newRow("beyond pole") << "95" << true;
        QTest::newRow("minus only") << "-" << true;
        QTest::newRow("emptied") << "" << true;
        QTest::newRow("acceptable") << "45" << false;
        // clang-format on
    }
    void returnOnUnfinishedText()
    {
        QFETCH(QString, lat);
        QFETCH(bool, consumed);
        QWidget window;
        auto* w = new Widget(DisplayType::WGS84, &window);
        QVERIFY(showActive(window));
        Form f(*w);
        w->setCoordinate(QPointF(0.1, 0.2));
        QSignalSpy changed(w, &Widget::coordinateChanged);
        QSignalSpy invalid(w, &Widget::invalidCoordinate);
        f.leLat->setFocus();
        f.leLat->selectAll();
        if (lat.isEmpty())
            QTest::keyClick(f.leLat, Qt::Key_Delete);
        else
            QTest::keyClicks(f.leLat, lat);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(f.leLat, &press);
        QCOMPARE(f.leLat->text(), lat); // stays on screen
        QCOMPARE(press.isAccepted(), consumed);
        QCOMPARE(invalid.size(), consumed ? 1 : 0);
        QCOMPARE(changed.size(), consumed ? 0 : 1);
        // Leaving the field afterwards is no second report.
        f.leLon->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(invalid.size() + changed.size(), 1);
    }

    void editorOperations()
    {
        QWidget host;
        ZalCoordWidget::FormEditor editor(&host, *ZalCoordWidget::notationDefinition(int(DisplayType::WGS84)));
        Form f(host);
        QSignalSpy changed(&editor, &ZalCoordWidget::ZalCoordInputWidgetHandler::coordinateChanged);
        QSignalSpy invalid(&editor, &ZalCoordWidget::ZalCoordInputWidgetHandler::invalidCoordinate);
        QVERIFY(!editor.isValid());
        f.leLon->setText(QStringLiteral("-"));
        QVERIFY(!editor.isValid());
        f.leLat->setText(QStringLiteral("."));
        QVERIFY(!editor.isValid()); // both hold text, yet no position
        QVERIFY(editor.coordinate().isNull());
        f.leLat->setText(QStringLiteral("1"));
        f.leLon->setText(QStringLiteral("2"));
        QVERIFY(editor.isValid());

        editor.setCoordinate(QPointF(0.1, 0.2));
        editor.setSquaresEditable(true);
        editor.setWithSurroundingSquares(true);
        editor.setMgrsSquares({ZalCoordTrans::UtmCoordinate(32, 450000, 5550000, true)});
        QCOMPARE(f.leLon->text(), QStringLiteral("5.729577951"));
        QCOMPARE(f.leLat->text(), QStringLiteral("11.459155903"));
        QCOMPARE(editor.resetButton(), f.tbReset);

        editor.clear();
        QVERIFY(f.leLon->text().isEmpty() && f.leLat->text().isEmpty());
        QVERIFY(editor.coordinate().isNull());
        QCOMPARE(changed.size() + invalid.size(), 0); // set and cleared from code

        editor.cleanup();
        QVERIFY(host.findChildren<QWidget*>().isEmpty());
        QVERIFY(!host.layout());
    }

    // The fields hold 9 decimals; the tooltip shows what they hold, in C format.
    void toolTipIgnoresLocale()
    {
        QLocale::setDefault(kGerman);
        Widget w(DisplayType::WGS84, nullptr);
        w.setCoordinate(QPointF(0.2, 0.8));
        const QString tip = requestToolTip(w);
        QCOMPARE(
            tip,
            QStringLiteral(
                "MGRS: 32T PR 90976 78836\nlat/lon: 45.8366236100/11.4591559030"));
    }

    void switchingNotations()
    {
        Widget w;
        w.setWithResetButton(true);
        const QPointF def(8.6821 * deg2rad(), 50.1109 * deg2rad());
        w.setCoordinate(def);
        const DisplayType steps[] = {DisplayType::WGS84, DisplayType::MGRS7, DisplayType::UTM, DisplayType::WGS84};
        for (DisplayType dt : steps) {
            w.setDisplayType(dt);
            const bool wgs = dt == DisplayType::WGS84;
            const bool utm = dt == DisplayType::UTM;
            // The UTM form: label, zone, hemisphere box, easting, northing.
            QCOMPARE(w.findChildren<QLabel*>().size(), wgs ? 2 : utm ? 1 : 0);
            QCOMPARE(w.findChildren<QComboBox*>().size(), 1 - int(wgs));
            QCOMPARE(w.findChildren<QLineEdit*>().size(), utm ? 3 : 2);
            QCOMPARE(w.findChildren<QToolButton*>().size(), 1);
            QCOMPARE(w.findChildren<QLayout*>(Qt::FindDirectChildrenOnly).size(), 1);
            QCOMPARE(w.objectName(), QStringLiteral("Mgrs"));
            if (utm) {
                QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("leZone"))->text(), QStringLiteral("32"));
                QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("leEast"))->text(), QStringLiteral("477270"));
                QVERIFY(!w.coordinate().isNull());
                continue;
            }
            auto* reset = w.findChild<QToolButton*>(QStringLiteral("tbReset"));
            QVERIFY(!reset->isHidden());
            if (wgs) {
                QCOMPARE(Form(w).leLat->text(), QStringLiteral("50.110900000"));
                QCOMPARE(Form(w).leLon->text(), QStringLiteral("8.682100000"));
                // A click restores the default after an edit.
                Form(w).leLat->setText(QStringLiteral("10"));
                reset->click();
                QCOMPARE(Form(w).leLat->text(), QStringLiteral("50.110900000"));
            } else {
                QCOMPARE(w.findChild<QComboBox*>()->currentText(), QStringLiteral("32U MA"));
                QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("leEast"))->text(), QStringLiteral("7726950"));
            }
        }
    }
};

QTEST_MAIN(TestWgs84Edit)
#include "tst_wgs84edit.moc"

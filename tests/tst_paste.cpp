// SPDX-License-Identifier: MIT
// Tests of positions as text in the widget's fields, through the public
// widget: a whole position pasted or dropped into any field is one finished
// edit, a part of a field goes in as before, a refused position changes
// nothing and says why; the shown position is copied out as text.

#include "zal_coord_trans.h"
#include "zal_coord_widget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <cmath>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;
using ZalCoordTrans::TextNotation;

namespace {

enum class Way { CtrlV, ShiftInsert, ContextMenu, Drop };

QPointF degrees(double latDeg, double lonDeg)
{
    return QPointF(lonDeg * ZalCoordTrans::deg2rad(), latDeg * ZalCoordTrans::deg2rad());
}

// The line edit that takes text typed into the named field.
QLineEdit* textField(Widget& w, const QString& name)
{
    QWidget* field = w.findChild<QWidget*>(name);
    if (auto* cbx = qobject_cast<QComboBox*>(field))
        return cbx->lineEdit();
    return qobject_cast<QLineEdit*>(field);
}

// The widget that receives events for the named field.
QWidget* eventTarget(Widget& w, const QString& name)
{
    if (QLineEdit* le = textField(w, name))
        return le;
    return w.findChild<QWidget*>(name);
}

// Everything the fields show.
QStringList fieldTexts(const Widget& w)
{
    QStringList texts;
    for (const QLineEdit* le : w.findChildren<QLineEdit*>())
        texts << le->objectName() + QLatin1Char('=') + le->text();
    for (const QComboBox* cbx : w.findChildren<QComboBox*>())
        texts << cbx->objectName() + QLatin1Char('=') + cbx->currentText() + QLatin1Char('/')
                + QString::number(cbx->count());
    return texts;
}

// The first line of the widget's description of a position: its 5-digit
// MGRS reference.
QString mgrsLine(const QPointF& pos)
{
    return QStringLiteral("MGRS: ") + ZalCoordTrans::mgrsFromGeographic(pos.x(), pos.y(), 5, true) + QLatin1Char('\n');
}

QMenu* openContextMenu(QWidget* target)
{
    QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &ev);
    return target->findChild<QMenu*>();
}

QAction* menuAction(QMenu* menu, const QString& textStart)
{
    for (QAction* a : menu->actions())
        if (a->text().startsWith(textStart) || a->objectName() == textStart)
            return a;
    return nullptr;
}

void pasteInto(QWidget* target, const QString& text, Way way)
{
    QGuiApplication::clipboard()->setText(text);
    switch (way) {
    case Way::CtrlV:
        QTest::keySequence(target, QKeySequence::Paste);
        break;
    case Way::ShiftInsert:
        QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::ContextMenu: {
        QMenu* menu = openContextMenu(target);
        QVERIFY(menu);
        QAction* paste = menuAction(menu, qobject_cast<QLineEdit*>(target) ? QLineEdit::tr("&Paste") : "&Paste");
        QVERIFY(paste);
        QVERIFY(paste->isEnabled());
        const QPointer<QMenu> guard(menu);
        paste->trigger();
        if (guard)
            guard->close();
        break;
    }
    case Way::Drop: {
        QMimeData mime;
        mime.setText(text);
        QDragEnterEvent enter(QPoint(3, 3), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(3, 3), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        break;
    }
    }
}

} // namespace

class TestPaste : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        QGuiApplication::clipboard()->clear();
    }

    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // A short reference lands on one place however it comes: its digits
    // typed into the fields (completed with zeros), the reference pasted
    // into the fields, or read by geographicFromText.
    void shortReferenceTypedOrPasted_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<QString>("east");
        QTest::addColumn<QString>("north");
        QTest::newRow("MGRS5, 100 m") << DisplayType::MGRS5 << "123" << "456";
        QTest::newRow("MGRS5, 1 km") << DisplayType::MGRS5 << "12" << "45";
        QTest::newRow("MGRS5, 10 km") << DisplayType::MGRS5 << "1" << "4";
        QTest::newRow("MGRS7, 100 m") << DisplayType::MGRS7 << "123" << "456";
    }
    void shortReferenceTypedOrPasted()
    {
        QFETCH(DisplayType, type);
        QFETCH(QString, east);
        QFETCH(QString, north);
        const QString reference = QStringLiteral("32U MA ") + east + QLatin1Char(' ') + north;
        Widget w(type, nullptr);
        w.setCoordinate(degrees(50.1109, 8.6821)); // square 32U MA
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QSignalSpy changed(&w, &Widget::coordinateChanged);
        QLineEdit* le = textField(w, QStringLiteral("leEast"));
        le->setFocus();
        le->selectAll();
        QTest::keyClicks(le, east);
        QLineEdit* ln = textField(w, QStringLiteral("leNorth"));
        ln->setFocus();
        ln->selectAll();
        QTest::keyClicks(ln, north);
        QTest::keyClick(ln, Qt::Key_Return);
        QVERIFY(!changed.isEmpty());
        const QPointF typed = changed.last().at(0).toPointF();

        w.setCoordinate(degrees(-33.9628, 18.4039)); // elsewhere
        QGuiApplication::clipboard()->setText(reference);
        le->setFocus();
        QTest::keyClick(le, Qt::Key_V, Qt::ControlModifier);
        const QPointF pasted = changed.last().at(0).toPointF();
        const QPointF read = ZalCoordTrans::geographicFromText(reference);
        // To the metre: a metre of latitude is about 1.6e-7 rad.
        const double kMetre = 1.0 / 6371000.0;
        for (const QPointF& p : {pasted, read}) {
            QVERIFY2(std::fabs(p.x() - typed.x()) < kMetre && std::fabs(p.y() - typed.y()) < kMetre,
                     qPrintable(ZalCoordTrans::mgrsFromGeographic(p.x(), p.y(), 7, true) + QStringLiteral(" / ")
                                + ZalCoordTrans::mgrsFromGeographic(typed.x(), typed.y(), 7, true)));
        }
    }

    // Any field, any way in: the position is shown in the widget's own
    // notation and reported once, with what coordinate() then returns.
    void wholePositionShouldBeOneFinishedEdit_data()
    {
        QTest::addColumn<DisplayType>("dt");
        QTest::addColumn<bool>("editableSquare");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown"); // MGRS at the form's precision, or decimal degrees (4)
        const int v = int(Way::CtrlV), si = int(Way::ShiftInsert), cm = int(Way::ContextMenu), dr = int(Way::Drop);
        // clang-format off
        QTest::newRow("mgrs into easting") << DisplayType::MGRS5 << false << "leEast" << v << "32U MA 77269 50953" << "32U MA 77269 50953";
        QTest::newRow("compact into northing") << DisplayType::MGRS5 << false << "leNorth" << si << "32UMA7726950953" << "32U MA 77269 50953";
        QTest::newRow("dms into square box") << DisplayType::MGRS5 << false << "cbxZone" << v << QString::fromUtf8("50°06'39.2\"N 8°40'55.6\"E") << "32U MA 77270 51008";
        QTest::newRow("geo into typed square") << DisplayType::MGRS7 << true << "cbxZone" << v << "geo:50.1109,8.6821" << "32U MA 7726950 5100957";
        QTest::newRow("square not listed") << DisplayType::MGRS5 << false << "leEast" << v << "52.5163, 13.3777" << "33U UU 89917 19701";
        QTest::newRow("utm menu into easting") << DisplayType::MGRS5 << false << "leEast" << cm << "32U 477269 5551009" << "32U MA 77269 51009";
        QTest::newRow("menu into square box") << DisplayType::MGRS5 << false << "cbxZone" << cm << "32UMA7726950953" << "32U MA 77269 50953";
        QTest::newRow("drop into northing") << DisplayType::MGRS5 << false << "leNorth" << dr << "50.1109 8.6821" << "32U MA 77269 51009";
        QTest::newRow("drop into square box") << DisplayType::MGRS5 << false << "cbxZone" << dr << "50.1109 8.6821" << "32U MA 77269 51009";
        QTest::newRow("dd into latitude") << DisplayType::WGS84 << false << "leLat" << v << "50.1109, 8.6821" << "50.1109, 8.6821";
        QTest::newRow("mgrs into longitude") << DisplayType::WGS84 << false << "leLon" << si << "32U MA 77269 50953" << "50.1104, 8.6821";
        QTest::newRow("south utm menu into latitude") << DisplayType::WGS84 << false << "leLat" << cm << "33S 500000 6000000" << "-36.1447, 15.0000";
        QTest::newRow("line break into longitude") << DisplayType::WGS84 << false << "leLon" << v << "  50.1109 8.6821\n" << "50.1109, 8.6821";
        QTest::newRow("polar into easting") << DisplayType::MGRS5 << false << "leEast" << v << "ZAC 77146 62481" << "Z AC 77146 62481";
        QTest::newRow("polar into latitude") << DisplayType::WGS84 << false << "leLat" << v << "ZAC 77146 62481" << "86.0000, 10.0000";
        QTest::newRow("drop into longitude") << DisplayType::WGS84 << false << "leLon" << dr << "https://www.openstreetmap.org/#map=15/50.1109/8.6821" << "50.1109, 8.6821";
        QTest::newRow("mgrs into seconds") << DisplayType::DMS << false << "leLatSec" << v << "32U MA 77269 50953" << QString::fromUtf8("50°06'37.42\"N 8°40'55.57\"E");
        QTest::newRow("dd menu into hemisphere box") << DisplayType::DMS << false << "cbxLonHemi" << cm << "-33.9628, 18.4039" << QString::fromUtf8("33°57'46.08\"S 18°24'14.04\"E");
        QTest::newRow("dms into minutes") << DisplayType::DDM << false << "leLonMin" << si << QString::fromUtf8("50°06'39.2\"N 8°40'55.6\"W") << QString::fromUtf8("50°06.6533'N 008°40.9267'W");
        QTest::newRow("drop into degrees") << DisplayType::DDM << false << "leLatDeg" << dr << "geo:50.1109,8.6821" << QString::fromUtf8("50°06.6540'N 008°40.9260'E");
        QTest::newRow("dd into zone") << DisplayType::UTM << false << "leZone" << v << "50.1109, 8.6821" << "32N 477270 5551010";
        // Four digits name the metre at their cell's corner, 2077140.5 1562480.5.
        QTest::newRow("polar mgrs into easting") << DisplayType::UTM << false << "leEast" << cm << "ZAC 7714 6248" << "UPS N 2077141 1562481";
        QTest::newRow("south utm into hemisphere box") << DisplayType::UTM << false << "cbxHemi" << dr << "33 south 500000 4000000" << "33 south 500000 4000000";
        // clang-format on
    }

    void wholePositionShouldBeOneFinishedEdit()
    {
        QFETCH(DisplayType, dt);
        QFETCH(bool, editableSquare);
        QFETCH(QString, field);
        QFETCH(int, way);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        Widget w(dt, nullptr);
        w.setMgrsSquareEditable(editableSquare);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QWidget* target = eventTarget(w, field);
        QVERIFY(target);
        target->setFocus();
        QVERIFY(target->hasFocus());
        // Something typed before: the paste replaces it, it is not reported on its own.
        if (QLineEdit* le = textField(w, field))
            QTest::keyClicks(le, QStringLiteral("1"));

        QSignalSpy changed(&w, &Widget::coordinateChanged);
        QSignalSpy invalid(&w, &Widget::invalidCoordinate);
        pasteInto(target, text, Way(way));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(invalid.count(), 0);
        const QPointF reported = changed.first().first().toPointF();
        QCOMPARE(reported, w.coordinate());
        // What the fields show, written in the form's notation and precision.
        TextNotation notation = TextNotation::MGRS;
        int precision = dt == DisplayType::MGRS7 ? 7 : 5;
        if (dt == DisplayType::WGS84) {
            notation = TextNotation::DecimalDegrees;
            precision = 4;
        } else if (dt == DisplayType::DMS) {
            notation = TextNotation::DegreesMinutesSeconds;
            precision = 2;
        } else if (dt == DisplayType::DDM) {
            notation = TextNotation::DegreesDecimalMinutes;
            precision = 4;
        } else if (dt == DisplayType::UTM) {
            notation = TextNotation::UTM;
            precision = 0;
        }
        QCOMPARE(ZalCoordTrans::textFromGeographic(reported.x(), reported.y(), notation, precision), shown);
        QCOMPARE(w.displayType(), dt);
        // Screen readers hear the reported position.
        QVERIFY2(w.accessibleDescription().contains(mgrsLine(reported)), qPrintable(w.accessibleDescription()));

        // Leaving the field afterwards ends no other edit: whatever it reports
        // (leaving a field reports its content) is the same position.
        target->clearFocus();
        for (const QList<QVariant>& args : changed)
            QCOMPARE(args.first().toPointF(), reported);
        QCOMPARE(invalid.count(), 0);
    }

    // Digits into a digit field, one number into a degree field, a square
    // name into the typed square: inserted at the cursor, reported when the
    // edit finishes, as typed text is.
    void partOfFieldShouldGoInAsBefore_data()
    {
        QTest::addColumn<DisplayType>("dt");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fieldText");
        // clang-format off
        QTest::newRow("digits") << DisplayType::MGRS5 << "leEast" << "C" << "123" << "123";
        QTest::newRow("digits line break") << DisplayType::MGRS5 << "leNorth" << "C" << "50953\n" << "50953";
        QTest::newRow("digits too many") << DisplayType::MGRS5 << "leEast" << "C" << "1234567" << "";
        QTest::newRow("digits of both fields") << DisplayType::MGRS5 << "leEast" << "C" << "77269 50953" << "";
        QTest::newRow("square name") << DisplayType::MGRS5 << "cbxZone" << "C" << "32U MB" << "32U MB";
        QTest::newRow("degrees") << DisplayType::WGS84 << "leLat" << "C" << "50.1109" << "50.1109";
        QTest::newRow("degrees line break") << DisplayType::WGS84 << "leLat" << "C" << "50.1109\n" << "50.1109";
        QTest::newRow("degrees negative") << DisplayType::WGS84 << "leLon" << "C" << " -8.5 " << "-8.5";
        QTest::newRow("degrees decimal comma") << DisplayType::WGS84 << "leLon" << "de_DE" << "8,6821" << "8,6821";
        QTest::newRow("comma in C field as typed") << DisplayType::WGS84 << "leLon" << "C" << "8,6821" << "8,6821";
        QTest::newRow("seconds") << DisplayType::DMS << "leLatSec" << "C" << " 39.2\n" << "39.2";
        QTest::newRow("minutes beyond 59") << DisplayType::DDM << "leLatMin" << "C" << "61.5" << "";
        QTest::newRow("easting") << DisplayType::UTM << "leEast" << "de_DE" << "477269" << "477269";
        // clang-format on
    }

    void partOfFieldShouldGoInAsBefore()
    {
        QFETCH(DisplayType, dt);
        QFETCH(QString, field);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QString, fieldText);
        QLocale::setDefault(QLocale(locale));
        Widget w(dt, nullptr);
        w.setMgrsSquareEditable(true);
        w.clear();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QLineEdit* le = textField(w, field);
        QVERIFY(le);
        le->setFocus();
        le->selectAll();
        QSignalSpy changed(&w, &Widget::coordinateChanged);
        QSignalSpy invalid(&w, &Widget::invalidCoordinate);
        const QString described = le->accessibleDescription();
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(le, QKeySequence::Paste);
        QCOMPARE(le->text(), fieldText);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(invalid.count(), 0);
        // No position refused; keys the field itself drops are told as such.
        const QString now = le->accessibleDescription();
        QVERIFY2(now == described || now.startsWith(QLatin1String("Input refused")), qPrintable(now));
    }

    // The very first thing the user does to a field of a new form, with the
    // focus elsewhere: a digit typed, pasted by key or menu, or dropped is a
    // change of the user's; Return then finishes it and reports the fields.
    void firstEditOfFreshFieldShouldBeReported_data()
    {
        QTest::addColumn<int>("way"); // -1: typed
        // clang-format off
        QTest::newRow("typed") << -1;
        QTest::newRow("Ctrl+V") << int(Way::CtrlV);
        QTest::newRow("Shift+Insert") << int(Way::ShiftInsert);
        QTest::newRow("context menu") << int(Way::ContextMenu);
        QTest::newRow("drop") << int(Way::Drop);
        // clang-format on
    }

    void firstEditOfFreshFieldShouldBeReported()
    {
        QFETCH(int, way);
        Widget w(DisplayType::MGRS5, nullptr);
        w.setCoordinate(degrees(50.1109, 8.6821), true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* le = textField(w, QStringLiteral("leEast"));
        QVERIFY(le);
        QVERIFY(!le->hasFocus());
        le->clear(); // the program's: a drop inserts at the point of the drop
        QSignalSpy changed(&w, &Widget::coordinateChanged);
        if (way < 0)
            QTest::keyClick(le, Qt::Key_1);
        else
            pasteInto(le, QStringLiteral("1"), Way(way));
        QCOMPARE(le->text(), QStringLiteral("1"));
        QCOMPARE(changed.count(), 0);
        QTest::keyClick(le, Qt::Key_Return);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toPointF(), w.coordinate());
        QVERIFY(w.accessibleDescription().contains(mgrsLine(w.coordinate())));
    }

    // A text that looks like a position but is refused: no field changes,
    // nothing is reported, the reason is shown at the field and read out.
    void refusedPositionShouldChangeNothing_data()
    {
        QTest::addColumn<DisplayType>("dt");
        QTest::addColumn<bool>("editableSquare");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reasonPart");
        const int v = int(Way::CtrlV), cm = int(Way::ContextMenu), dr = int(Way::Drop);
        // clang-format off
        QTest::newRow("S band or south") << DisplayType::MGRS5 << false << "leEast" << v << "33S 500000 3873043" << "southern hemisphere";
        QTest::newRow("unequal digits") << DisplayType::MGRS5 << false << "leNorth" << cm << "32U MA 772 69509" << "digits";
        QTest::newRow("prose into square box") << DisplayType::MGRS5 << false << "cbxZone" << v << "meet me at the station" << "no position";
        QTest::newRow("square into fixed box") << DisplayType::MGRS5 << false << "cbxZone" << dr << "32U MA" << "grid square";
        QTest::newRow("prose into typed square") << DisplayType::MGRS7 << true << "cbxZone" << v << "meet me at the station" << "no position";
        QTest::newRow("seconds 60") << DisplayType::WGS84 << false << "leLat" << v << QString::fromUtf8("50°59'60\"N 8°E") << "60";
        QTest::newRow("two latitudes") << DisplayType::WGS84 << false << "leLon" << dr << "50N 8N" << "two latitudes";
        QTest::newRow("longitude beyond") << DisplayType::WGS84 << false << "leLon" << cm << "50, 181" << "180";
        // clang-format on
    }

    void refusedPositionShouldChangeNothing()
    {
        QFETCH(DisplayType, dt);
        QFETCH(bool, editableSquare);
        QFETCH(QString, field);
        QFETCH(int, way);
        QFETCH(QString, text);
        QFETCH(QString, reasonPart);
        Widget w(dt, nullptr);
        w.setMgrsSquareEditable(editableSquare);
        w.setCoordinate(degrees(48.8584, 2.2945), true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget* target = eventTarget(w, field);
        QVERIFY(target);
        target->setFocus();
        const QStringList before = fieldTexts(w);
        const QPointF shown = w.coordinate();
        const QString described = target->accessibleDescription();

        QSignalSpy changed(&w, &Widget::coordinateChanged);
        QSignalSpy invalid(&w, &Widget::invalidCoordinate);
        pasteInto(target, text, Way(way));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(invalid.count(), 0);
        QCOMPARE(fieldTexts(w), before);
        QCOMPARE(w.coordinate(), shown);
        // An editable box's line edit is part of the box, which describes it.
        QWidget* describer = qobject_cast<QComboBox*>(target->parentWidget()) ? target->parentWidget() : target;
        QVERIFY2(describer->accessibleDescription().contains(reasonPart, Qt::CaseInsensitive),
                 qPrintable(describer->accessibleDescription()));
        QCOMPARE(QToolTip::text(), describer->accessibleDescription());

        // The next paste that works takes the reason away.
        pasteInto(target, QStringLiteral("50.1109, 8.6821"), Way::CtrlV);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(target->accessibleDescription(), described);
    }

    // Ctrl+Shift+C in any field: the shown position in the form's notation,
    // whatever the locale.
    void copyKeyShouldCopyFormNotation_data()
    {
        QTest::addColumn<DisplayType>("dt");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("copied");
        // clang-format off
        QTest::newRow("mgrs5 easting") << DisplayType::MGRS5 << "leEast" << "de_DE" << "32U MA 77269 51009";
        QTest::newRow("mgrs7 square box") << DisplayType::MGRS7 << "cbxZone" << "ar_EG" << "32U MA 7726950 5100957";
        QTest::newRow("wgs84 latitude de") << DisplayType::WGS84 << "leLat" << "de_DE" << "50.110900000, 8.682100000";
        QTest::newRow("wgs84 longitude ar") << DisplayType::WGS84 << "leLon" << "ar_EG" << "50.110900000, 8.682100000";
        QTest::newRow("wgs84 longitude fr") << DisplayType::WGS84 << "leLon" << "fr_FR" << "50.110900000, 8.682100000";
        QTest::newRow("dms seconds de") << DisplayType::DMS << "leLonSec" << "de_DE" << QString::fromUtf8("50°06'39.24\"N 8°40'55.56\"E");
        QTest::newRow("ddm hemisphere box ar") << DisplayType::DDM << "cbxLatHemi" << "ar_EG" << QString::fromUtf8("50°06.6540'N 008°40.9260'E");
        QTest::newRow("utm northing fr") << DisplayType::UTM << "leNorth" << "fr_FR" << "32N 477270 5551010";
        // clang-format on
    }

    void copyKeyShouldCopyFormNotation()
    {
        QFETCH(DisplayType, dt);
        QFETCH(QString, field);
        QFETCH(QString, locale);
        QFETCH(QString, copied);
        QLocale::setDefault(QLocale(locale));
        Widget w(dt, nullptr);
        w.setCoordinate(degrees(50.1109, 8.6821), true);
        QWidget* target = w.findChild<QWidget*>(field);
        QVERIFY(target);
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);

        // Without a position nothing is copied.
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        w.clear();
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    // The three copy entries in every field's menu, disabled without a position.
    void contextMenuShouldCopyInEachNotation_data()
    {
        QTest::addColumn<DisplayType>("dt");
        QTest::addColumn<bool>("editableSquare");
        QTest::addColumn<QString>("field");
        // clang-format off
        QTest::newRow("mgrs easting") << DisplayType::MGRS5 << false << "leEast";
        QTest::newRow("mgrs fixed square box") << DisplayType::MGRS5 << false << "cbxZone";
        QTest::newRow("mgrs typed square") << DisplayType::MGRS5 << true << "cbxZone";
        QTest::newRow("wgs84 latitude") << DisplayType::WGS84 << false << "leLat";
        QTest::newRow("dms hemisphere box") << DisplayType::DMS << false << "cbxLatHemi";
        QTest::newRow("ddm minutes") << DisplayType::DDM << false << "leLonMin";
        QTest::newRow("utm zone") << DisplayType::UTM << false << "leZone";
        // clang-format on
    }

    void contextMenuShouldCopyInEachNotation()
    {
        QFETCH(DisplayType, dt);
        QFETCH(bool, editableSquare);
        QFETCH(QString, field);
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        Widget w(dt, nullptr);
        w.setMgrsSquareEditable(editableSquare);
        // A position that every form shows exactly (in its digits): the MGRS
        // cell's centre; the WGS84 form's degrees.
        const QPointF given = dt == DisplayType::WGS84
            ? degrees(50.1109, 8.6821)
            : ZalCoordTrans::geographicFromMgrs(QStringLiteral("32UMA7726951009"));
        w.setCoordinate(given, true);
        // The DMS, DDM and UTM forms round it to their last digit and copy that.
        const QPointF pos = w.coordinate();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget* target = eventTarget(w, field);
        QVERIFY(target);

        const struct
        {
            const char* name;
            QString copied;
        } entries[] = {
            {"copyAsMgrs", ZalCoordTrans::mgrsFromGeographic(pos.x(), pos.y(), 5, true)},
            {"copyAsDecimalDegrees",
             ZalCoordTrans::textFromGeographic(pos.x(), pos.y(), TextNotation::DecimalDegrees, 9)},
            {"copyAsDegreesMinutesSeconds",
             ZalCoordTrans::textFromGeographic(pos.x(), pos.y(), TextNotation::DegreesMinutesSeconds, 3)},
            {"copyAsDegreesDecimalMinutes",
             ZalCoordTrans::textFromGeographic(pos.x(), pos.y(), TextNotation::DegreesDecimalMinutes, 5)},
            {"copyAsUtm", ZalCoordTrans::textFromGeographic(pos.x(), pos.y(), TextNotation::UTM, 0)},
        };
        // The reference the MGRS and WGS84 forms show; the others lie within their last digit of it.
        if (dt == DisplayType::MGRS5 || dt == DisplayType::WGS84)
            QCOMPARE(entries[0].copied, QStringLiteral("32U MA 77269 51009"));
        QVERIFY(std::fabs(pos.y() - given.y()) * ZalCoordTrans::rad2deg() < 1e-5);
        for (const auto& entry : entries) {
            QMenu* menu = openContextMenu(target);
            QVERIFY(menu);
            QAction* action = menuAction(menu, QLatin1String(entry.name));
            QVERIFY2(action, entry.name);
            QVERIFY(action->isEnabled());
            QVERIFY(action->text().startsWith(QLatin1String("Copy position as")));
            action->trigger();
            menu->close();
            QTRY_VERIFY(!target->findChild<QMenu*>());
            QCOMPARE(QGuiApplication::clipboard()->text(), entry.copied);
        }
        // A line edit keeps its own entries next to the new ones.
        QMenu* menu = openContextMenu(target);
        QVERIFY(menu);
        QCOMPARE(bool(menuAction(menu, QLineEdit::tr("&Copy"))), bool(qobject_cast<QLineEdit*>(target)));
        menu->close();
        QTRY_VERIFY(!target->findChild<QMenu*>());

        w.clear();
        menu = openContextMenu(target);
        QVERIFY(menu);
        for (const auto& entry : entries)
            QVERIFY(!menuAction(menu, QLatin1String(entry.name))->isEnabled());
        menu->close();
    }

    // A host that switches the notation when it hears of the pasted position
    // deletes the fields the paste came through.
    void hostRebuildingOnReportShouldBeSafe_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("field");
        // clang-format off
        QTest::newRow("ctrl+v") << int(Way::CtrlV) << "leEast";
        QTest::newRow("context menu") << int(Way::ContextMenu) << "leNorth";
        QTest::newRow("context menu square box") << int(Way::ContextMenu) << "cbxZone";
        QTest::newRow("drop") << int(Way::Drop) << "leEast";
        // clang-format on
    }

    void hostRebuildingOnReportShouldBeSafe()
    {
        QFETCH(int, way);
        QFETCH(QString, field);
        Widget w(DisplayType::MGRS5, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QPointF heard;
        connect(&w, &Widget::coordinateChanged, &w, [&w, &heard](const QPointF& p) {
            heard = p;
            w.setDisplayType(DisplayType::WGS84);
        });
        QWidget* target = eventTarget(w, field);
        QVERIFY(target);
        pasteInto(target, QStringLiteral("50.1109, 8.6821"), Way(way));
        QCOMPARE(w.displayType(), DisplayType::WGS84);
        QCOMPARE(ZalCoordTrans::textFromGeographic(heard.x(), heard.y(), TextNotation::MGRS, 5),
                 QStringLiteral("32U MA 77269 51009"));
    }

    // The description names what the fields show after a paste, after the
    // user's edit of the pasted digits and after the host sets the pasted
    // position again.
    void descriptionShouldFollowEditAfterPaste()
    {
        Widget w(DisplayType::MGRS5, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy changed(&w, &Widget::coordinateChanged);
        auto* east = w.findChild<QLineEdit*>(QStringLiteral("leEast"));
        QVERIFY(east);
        pasteInto(east, QStringLiteral("32U MA 12345 67890"), Way::CtrlV);
        QCOMPARE(changed.count(), 1);
        const QPointF pasted = changed.last().first().toPointF();
        QVERIFY(w.accessibleDescription().contains(QStringLiteral("MGRS: 32U MA 12345 67890\n")));
        east->setFocus();
        east->selectAll();
        QTest::keyClicks(east, QStringLiteral("54321"));
        QTest::keyClick(east, Qt::Key_Return);
        QCOMPARE(changed.count(), 2);
        QVERIFY(w.accessibleDescription().contains(QStringLiteral("MGRS: 32U MA 54321 67890\n")));
        QVERIFY(w.accessibleDescription().contains(mgrsLine(changed.last().first().toPointF())));
        w.setCoordinate(pasted);
        QVERIFY(w.accessibleDescription().contains(QStringLiteral("MGRS: 32U MA 12345 67890\n")));
    }

    // The typed square box gets its line edit after the editor is built, and
    // loses it again: a paste reaches it whenever it is there.
    void typedSquareMadeLaterShouldTakePositions()
    {
        Widget w(DisplayType::MGRS5, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* cbx = w.findChild<QComboBox*>(QStringLiteral("cbxZone"));
        QVERIFY(cbx);
        QSignalSpy changed(&w, &Widget::coordinateChanged);
        for (int round = 0; round < 2; ++round) {
            w.setMgrsSquareEditable(true);
            QVERIFY(cbx->lineEdit());
            pasteInto(cbx->lineEdit(), QStringLiteral("32UMA7726950953"), Way::CtrlV);
            QCOMPARE(changed.count(), 2 * round + 1);
            w.setMgrsSquareEditable(false);
            QVERIFY(!cbx->lineEdit());
            pasteInto(cbx, QStringLiteral("32UMB7726950953"), Way::CtrlV);
            QCOMPARE(changed.count(), 2 * round + 2);
            QCOMPARE(cbx->currentText(), QStringLiteral("32U MB"));
        }
    }
};

QTEST_MAIN(TestPaste)
#include "tst_paste.moc"

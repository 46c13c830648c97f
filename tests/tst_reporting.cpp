// SPDX-License-Identifier: MIT
// The reporting contract, through the public widget with its real forms:
// reports come from user actions only (plus the announcement of a host
// position), each user action reports once, and when a signal arrives the
// fields already show what it says.

#include "zal_coord_trans.h"
#include "zal_coord_widget.h"
#include "zal_test_support.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>
#include <limits>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;

namespace {


// Positions are in radians, with the longitude in x and the latitude in y; hostValues() relies on
// the same units when it takes pi / 2 as the pole. Frankfurt and Sydney lie about 2.5 rad apart in
// longitude and in different hemispheres, so a check with a tolerance of 1e-4 cannot mistake one
// for the other.
const QPointF kFrankfurt = ZalTest::degrees(8.6821, 50.1109);
const QPointF kSydney = ZalTest::degrees(151.2093, -33.8688);

// Every report in order: "changed", "invalid" or "edited" (the user's
// action, with its position in edited).
struct Log
{
    // The three signals share this one list, so comparing it checks the order and the number of
    // reports together. Reports without a position appear here but not in positions, so an index
    // into one list does not fit the other.
    QStringList entries;
    QList<QPointF> positions;
    // Holds a null point where the user's action left no position, unlike positions, which grows
    // only with coordinateChanged.
    QList<QPointF> edited;
    // The lambdas keep the address of this Log, so it has to stay where it was built: a copy would
    // receive nothing. Signals sent before the construction are not recorded, and the tests use
    // that by building the Log after their preparations.
    explicit Log(Widget& w)
    {
        QObject::connect(&w, &Widget::coordinateEdited, &w, [this](const QPointF& p) {
            entries << QStringLiteral("edited");
            edited << p;
        });
        QObject::connect(&w, &Widget::coordinateChanged, &w, [this](const QPointF& p) {
            entries << QStringLiteral("changed");
            positions << p;
        });
        QObject::connect(&w, &Widget::invalidCoordinate, &w, [this] { entries << QStringLiteral("invalid"); });
    }
};


} // namespace

// Qt Test calls each _data slot first and then runs the slot of the same name once per row, so
// QFETCH must name the columns with the types given in addColumn. The tests share a pattern: put
// the widget into a known state, attach a Log, perform one action, then compare the recorded
// signals with the position read back from the fields. Apart from the two city constants nothing
// is shared between rows; each builds its own widget.
class TestReporting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Host calls other than setCoordinate report nothing, in every notation.
    void hostCallsReportNothing_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<QString>("call");
        // clang-format off
        for (const DisplayType dt : {DisplayType::MGRS5, DisplayType::MGRS7, DisplayType::WGS84}) {
            // The enum's key serves as the row name, so a failing row reads for instance "MGRS7
            // clear". Three notations times six calls give 18 rows.
            const QByteArray name = QMetaEnum::fromType<DisplayType>().valueToKey(int(dt));
            // These strings are matched one by one in hostCallsReportNothing(), whose last branch
            // takes whatever is left. A new name without a branch of its own would silently test
            // setDisplayType again.
            for (const char* call : {"clear", "setMgrsSquares", "setMgrsSquares outside", "surrounding", "editable", "setDisplayType"})
                QTest::addRow("%s %s", name.constData(), call) << dt << QString::fromLatin1(call);
        }
        // clang-format on
    }
    void hostCallsReportNothing()
    {
        QFETCH(DisplayType, type);
        QFETCH(QString, call);
        Widget w(type, nullptr);
        // Set before the Log exists, because this call does announce its position and would
        // otherwise be the first entry.
        w.setCoordinate(kFrankfurt);
        Log log(w);
        // The two setMgrsSquares calls differ in whether the list still contains the square of the
        // position shown: the first keeps Frankfurt's, the second offers Sydney's alone. The final
        // branch picks a notation other than the current one in each row, so the call is a real
        // change.
        if (call == QLatin1String("clear"))
            w.clear();
        else if (call == QLatin1String("setMgrsSquares"))
            w.setMgrsSquares({ZalCoordTrans::UtmCoordinate::fromGeographic(kFrankfurt),
                              ZalCoordTrans::UtmCoordinate::fromGeographic(kSydney)});
        else if (call == QLatin1String("setMgrsSquares outside"))
            w.setMgrsSquares({ZalCoordTrans::UtmCoordinate::fromGeographic(kSydney)});
        else if (call == QLatin1String("surrounding"))
            w.setWithSurroundingMgrsSquares(true);
        else if (call == QLatin1String("editable"))
            w.setMgrsSquareEditable(true);
        else
            w.setDisplayType(type == DisplayType::WGS84 ? DisplayType::MGRS5 : DisplayType::WGS84);
        // A report that was queued instead of sent directly would arrive here, so the empty list
        // also rules out late reports.
        QCoreApplication::processEvents();
        QCOMPARE(log.entries, QStringList());
    }

    // Values no notation can show are refused; longitudes are normalised.
    void hostValues_data()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        const double pi = ZalCoordTrans::pi();
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<bool>("accepted");
        // Unused in the refused rows, which leave hostValues() before it is read.
        QTest::addColumn<QPointF>("announced");
        // clang-format off
        QTest::newRow("NaN longitude") << QPointF(nan, 0.5) << false << QPointF();
        QTest::newRow("NaN latitude") << QPointF(0.5, nan) << false << QPointF();
        QTest::newRow("infinite longitude") << QPointF(-inf, 0.5) << false << QPointF();
        // The excess is only 1e-9 rad, a few millimetres on the ground, so the limit is checked
        // right at the pole and not somewhere beyond it.
        QTest::newRow("latitude beyond the pole") << QPointF(0.5, pi / 2 + 1e-9) << false << QPointF();
        // One turn is taken off: 4.0 - 6.2832 is about -2.2832. The next row goes the other way,
        // -7.0 + 6.2832 being about -0.7168.
        QTest::newRow("4 rad") << QPointF(4.0, 0.5) << true << QPointF(4.0 - 2 * pi, 0.5);
        QTest::newRow("-7 rad") << QPointF(-7.0, 0.5) << true << QPointF(-7.0 + 2 * pi, 0.5);
        // Together with the next row this fixes the range as open at -pi and closed at pi, so the
        // antimeridian has a single representation.
        QTest::newRow("-pi is pi") << QPointF(-pi, 0.5) << true << QPointF(pi, 0.5);
        QTest::newRow("pi stays") << QPointF(pi, 0.5) << true << QPointF(pi, 0.5);
        // clang-format on
    }
    void hostValues()
    {
        QFETCH(QPointF, pos);
        QFETCH(bool, accepted);
        QFETCH(QPointF, announced);
        Widget w(DisplayType::WGS84, nullptr);
        w.setWithResetButton(true);
        // Without a second argument the call also sets the default that the reset button returns
        // to; the refused rows need one in order to show that it survives.
        w.setCoordinate(kFrankfurt);
        // Read back from the widget and not taken from kFrankfurt, so that rounding in the fields
        // cannot disturb the later comparison for an unchanged position.
        const QPointF before = w.coordinate();
        Log log(w);
        w.setCoordinate(pos);
        if (!accepted) {
            QCOMPARE(log.entries, QStringList());
            QCOMPARE(w.coordinate(), before);
            // The default stays too.
            w.findChild<QToolButton*>(QStringLiteral("tbReset"))->click();
            QCOMPARE(w.coordinate(), before);
            return;
        }
        // A host's position is announced with coordinateChanged alone; coordinateEdited belongs to
        // user actions and would show up here as a second entry.
        QCOMPARE(log.entries, QStringList({"changed"}));
        QCOMPARE(log.positions.first().x(), announced.x());
        QCOMPARE(log.positions.first().y(), announced.y());
        // The announced value is compared above; this one has gone through the text of the fields,
        // hence an absolute tolerance. 1e-10 rad is less than a millimetre on the ground.
        QVERIFY(std::abs(w.coordinate().x() - announced.x()) < 1e-10);
    }

    // Each user action reports once; leaving an untouched field reports nothing.
    void eachUserActionReportsOnce_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<QString>("field");
        // Two values are special: an empty string leaves the field untouched, and "<empty>"
        // deletes its content. Other text replaces what the field shows.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("finish"); // keys or "leave"
        QTest::addColumn<QStringList>("expected");
        // The order is part of the contract: the new state is reported first, and coordinateEdited
        // follows it.
        const QStringList changed {"changed", "edited"};
        const QStringList invalid {"invalid", "edited"};
        // clang-format off
        QTest::newRow("MGRS Return then leave") << DisplayType::MGRS5 << "leEast" << "123" << QStringList({"Return", "leave"}) << changed;
        // The second Return finds nothing changed since the first one reported, so it must stay
        // silent. The row with 95 degrees checks the same for an invalid entry.
        QTest::newRow("MGRS Return twice") << DisplayType::MGRS5 << "leEast" << "123" << QStringList({"Return", "Return"}) << changed;
        QTest::newRow("MGRS Tab") << DisplayType::MGRS5 << "leEast" << "123" << QStringList({"Tab"}) << changed;
        QTest::newRow("MGRS untouched, Tab and leave") << DisplayType::MGRS5 << "leEast" << "" << QStringList({"Tab", "leave"}) << QStringList();
        QTest::newRow("MGRS emptied, leave") << DisplayType::MGRS5 << "leNorth" << "<empty>" << QStringList({"leave"}) << invalid;
        QTest::newRow("WGS84 Return then Tab") << DisplayType::WGS84 << "leLat" << "12.5" << QStringList({"Return", "Tab"}) << changed;
        QTest::newRow("WGS84 beyond pole, Return") << DisplayType::WGS84 << "leLat" << "95" << QStringList({"Return", "Return"}) << invalid;
        // A sign without digits is no number, so leaving the field has to report an invalid
        // position and not a zero.
        QTest::newRow("WGS84 plus only, leave") << DisplayType::WGS84 << "leLon" << "+" << QStringList({"leave"}) << invalid;
        QTest::newRow("WGS84 minus only, Tab") << DisplayType::WGS84 << "leLon" << "-" << QStringList({"Tab"}) << invalid;
        // clang-format on
    }
    void eachUserActionReportsOnce()
    {
        QFETCH(DisplayType, type);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, finish);
        QFETCH(QStringList, expected);
        QWidget window;
        // Gives the focus somewhere to go outside the coordinate widget, which is what the step
        // "leave" needs.
        auto* other = new QLineEdit(&window);
        auto* w = new Widget(type, &window);
        w->move(0, 40);
        w->setCoordinate(kFrankfurt);
        // Without an active window the fields would get no real keyboard focus, and the steps that
        // depend on gaining or losing it would prove nothing.
        QVERIFY(ZalTest::showActive(window));
        auto* le = w->findChild<QLineEdit*>(field);
        le->setFocus();
        Log log(*w);
        if (typed == QLatin1String("<empty>")) {
            le->selectAll();
            QTest::keyClick(le, Qt::Key_Delete);
        } else if (!typed.isEmpty()) {
            // Selecting first makes the typed text replace the shown value; otherwise "12.5" would
            // be inserted into the old digits.
            le->selectAll();
            QTest::keyClicks(le, typed);
        }
        for (const QString& step : finish) {
            // Fetched anew for each step because the previous key may have moved the focus. In
            // "Return then Tab" the Tab goes to whatever control has the focus after the Return.
            QWidget* focus = QApplication::focusWidget();
            if (step == QLatin1String("leave"))
                other->setFocus();
            else
                QTest::keyClick(focus, step == QLatin1String("Tab") ? Qt::Key_Tab : Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        QCOMPARE(log.entries, expected);
        if (expected.startsWith(QStringLiteral("changed"))) {
            // The signal's position must equal what the fields give back now, not merely what was
            // typed.
            QCOMPARE(log.positions.first(), w->coordinate());
            QCOMPARE(log.edited, QList<QPointF>({w->coordinate()}));
        } else if (!expected.isEmpty()) {
            // A null point means that there is no position. QPointF::isNull() is also true of 0,
            // 0, so rows added here should stay away from that point.
            QVERIFY(w->coordinate().isNull());
            QCOMPARE(log.edited, QList<QPointF>({QPointF()}));
        }
    }

    // The reset reports the default it shows, or no position without one.
    void resetReports_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<bool>("withDefault");
        // clang-format off
        QTest::newRow("MGRS5") << DisplayType::MGRS5 << true;
        QTest::newRow("MGRS7") << DisplayType::MGRS7 << true;
        QTest::newRow("WGS84") << DisplayType::WGS84 << true;
        QTest::newRow("MGRS5 without default") << DisplayType::MGRS5 << false;
        QTest::newRow("WGS84 without default") << DisplayType::WGS84 << false;
        // clang-format on
    }
    void resetReports()
    {
        QFETCH(DisplayType, type);
        QFETCH(bool, withDefault);
        Widget w(type, nullptr);
        w.setWithResetButton(true);
        if (withDefault)
            w.setCoordinate(kFrankfurt);
        // Passing false shows Sydney but leaves the default alone. The reset therefore has a
        // visible way to go: back to Frankfurt, or to empty fields when no default was ever set.
        w.setCoordinate(kSydney, false);
        Log log(w);
        w.findChild<QToolButton*>(QStringLiteral("tbReset"))->click();
        if (!withDefault) {
            QCOMPARE(log.entries, QStringList({"invalid", "edited"}));
            QCOMPARE(log.edited, QList<QPointF>({QPointF()}));
            QVERIFY(w.coordinate().isNull());
            return;
        }
        QCOMPARE(log.entries, QStringList({"changed", "edited"}));
        QCOMPARE(log.positions.first(), w.coordinate());
        QCOMPARE(log.edited, QList<QPointF>({w.coordinate()}));
        // 1e-4 rad is roughly 640 m, which leaves room for notations that round the position and
        // is still tiny compared with the distance to Sydney.
        QVERIFY(std::abs(w.coordinate().x() - kFrankfurt.x()) < 1e-4);
        QVERIFY(std::abs(w.coordinate().y() - kFrankfurt.y()) < 1e-4);
    }

    // Picks and pastes are user actions: coordinateEdited follows their report.
    void pickAndPasteReportEdited_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<QString>("action");
        // clang-format off
        QTest::newRow("MGRS pick by key") << DisplayType::MGRS5 << "pick";
        QTest::newRow("MGRS paste") << DisplayType::MGRS5 << "paste";
        QTest::newRow("WGS84 paste") << DisplayType::WGS84 << "paste";
        // clang-format on
    }
    void pickAndPasteReportEdited()
    {
        QFETCH(DisplayType, type);
        QFETCH(QString, action);
        Widget w(type, nullptr);
        w.setCoordinate(kFrankfurt);
        QVERIFY(ZalTest::showActive(w));
        Log log(w);
        if (action == QLatin1String("pick")) {
            auto* box = w.findChild<QComboBox*>(QStringLiteral("cbxZone"));
            box->setFocus();
            // The Down key changes the current square without opening the list, so this pick is
            // complete with a single key.
            QTest::keyClick(box, Qt::Key_Down);
        } else {
            // A latitude and longitude in decimal degrees, latitude first, used for both
            // notations: the MGRS row pastes it into the easting field, so the widget has to take
            // it as a whole position and not as digits for that field.
            QGuiApplication::clipboard()->setText(QStringLiteral("-33.8688, 151.2093"));
            auto* le = w.findChild<QLineEdit*>(type == DisplayType::WGS84 ? QStringLiteral("leLat")
                                                                          : QStringLiteral("leEast"));
            le->setFocus();
            QTest::keySequence(le, QKeySequence::Paste);
        }
        QCoreApplication::processEvents();
        QCOMPARE(log.entries, QStringList({"changed", "edited"}));
        // Compares complete lists, so it also shows that each coordinateEdited carried the same
        // position as the coordinateChanged before it.
        QCOMPARE(log.edited, log.positions);
        QCOMPARE(log.edited.first(), w.coordinate());
    }

    // A handler of the report that deletes the widget gets no further signal
    // from it, and nothing touches the deleted widget.
    void editedNotEmittedAfterDeletion()
    {
        auto* w = new Widget(DisplayType::WGS84, nullptr);
        w->setWithResetButton(true);
        w->setCoordinate(kFrankfurt);
        int edited = 0;
        connect(w, &Widget::coordinateEdited, this, [&] { ++edited; });
        // The widget, and with it the reset button whose click is still being handled, disappears
        // in the middle of the emission. Code that emits coordinateChanged must therefore check
        // that the widget still exists before it goes on to coordinateEdited.
        connect(w, &Widget::coordinateChanged, w, [w] { delete w; });
        // A QPointer becomes null when its object is destroyed, so it can be asked afterwards,
        // unlike w, which then dangles.
        const QPointer<Widget> alive(w);
        w->findChild<QToolButton*>(QStringLiteral("tbReset"))->click();
        QVERIFY(alive.isNull());
        QCOMPARE(edited, 0);
    }

    // hasAcceptableInput: the fields describe a complete position, read
    // without rewriting them.
    void acceptableInput_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptable");
        // clang-format off
        QTest::newRow("MGRS shown") << DisplayType::MGRS5 << "" << "" << true;
        QTest::newRow("MGRS short digits") << DisplayType::MGRS5 << "leEast" << "123" << true;
        QTest::newRow("MGRS emptied") << DisplayType::MGRS5 << "leNorth" << "<empty>" << false;
        QTest::newRow("WGS84 shown") << DisplayType::WGS84 << "" << "" << true;
        QTest::newRow("WGS84 beyond pole") << DisplayType::WGS84 << "leLat" << "95" << false;
        QTest::newRow("WGS84 minus only") << DisplayType::WGS84 << "leLon" << "-" << false;
        QTest::newRow("WGS84 emptied") << DisplayType::WGS84 << "leLon" << "<empty>" << false;
        QTest::newRow("UTM") << DisplayType::UTM << "" << "" << true;
        // clang-format on
    }
    void acceptableInput()
    {
        QFETCH(DisplayType, type);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, acceptable);
        Widget w(type, nullptr);
        // A new widget shows no position yet, so its input is not acceptable even though nobody
        // has entered anything wrong.
        QCOMPARE(w.hasAcceptableInput(), false);
        w.setCoordinate(kFrankfurt);
        if (!field.isEmpty()) {
            auto* le = w.findChild<QLineEdit*>(field);
            // setText() does not go through the field's validator as typing does, so texts such as
            // "95" or a lone minus reach the field as written.
            le->setText(text == QLatin1String("<empty>") ? QString() : text);
            QCOMPARE(w.hasAcceptableInput(), acceptable);
            QCOMPARE(le->text(), text == QLatin1String("<empty>") ? QString() : text); // not completed
        }
        // Asked a second time in the rows that changed a field: the first question must not have
        // altered the answer.
        QCOMPARE(w.hasAcceptableInput(), acceptable);
        // Ties the two queries together: input is acceptable exactly when coordinate() yields a
        // position.
        QCOMPARE(w.hasAcceptableInput(), !w.coordinate().isNull());
        w.clear();
        QCOMPARE(w.hasAcceptableInput(), false);
    }

    // Read-only fields show and copy the position but take no user action;
    // the host still sets positions.
    void readOnlyTakesNoEdit_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<QString>("action");
        // clang-format off
        for (const DisplayType dt : {DisplayType::MGRS5, DisplayType::WGS84}) {
            const QByteArray name = QMetaEnum::fromType<DisplayType>().valueToKey(int(dt));
            for (const char* action : {"type", "paste", "reset"})
                QTest::addRow("%s %s", name.constData(), action) << dt << QString::fromLatin1(action);
        }
        // The square box is used only in these MGRS5 rows; the test fetches the pointer in the
        // WGS84 rows too but does not use it there.
        for (const char* action : {"box Down", "box letter", "box wheel", "box click", "box paste", "editable box type"})
            QTest::addRow("MGRS5 %s", action) << DisplayType::MGRS5 << QString::fromLatin1(action);
        // clang-format on
    }
    void readOnlyTakesNoEdit()
    {
        QFETCH(DisplayType, type);
        QFETCH(QString, action);
        Widget w(type, nullptr);
        w.setWithResetButton(true);
        w.setCoordinate(kFrankfurt);
        // The shown position differs from the default, so a reset that still worked would move the
        // position and be noticed.
        w.setCoordinate(kSydney, false);
        // Decided before the fields are used, because a QComboBox has a line edit only while it is
        // editable; the row "editable box type" reads lineEdit() directly.
        w.setMgrsSquareEditable(action == QLatin1String("editable box type"));
        w.setReadOnly(true);
        QVERIFY(w.isReadOnly());
        QVERIFY(ZalTest::showActive(w));
        const QPointF before = w.coordinate();
        auto* field =
            w.findChild<QLineEdit*>(type == DisplayType::WGS84 ? QStringLiteral("leLat") : QStringLiteral("leEast"));
        auto* box = w.findChild<QComboBox*>(QStringLiteral("cbxZone"));
        auto* reset = w.findChild<QToolButton*>(QStringLiteral("tbReset"));
        QVERIFY(field->isReadOnly());
        QVERIFY(!reset->isEnabled());
        Log log(w);
        // A valid position far from the Sydney one on display, so a paste that got through would
        // change the coordinate and be reported.
        QGuiApplication::clipboard()->setText(QStringLiteral("32U MA 77269 51009"));
        QWidget* target = field;
        if (action == QLatin1String("type")) {
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("12"));
            QTest::keyClick(field, Qt::Key_Return);
        } else if (action == QLatin1String("paste") || action == QLatin1String("box paste")) {
            // The cast gives both branches of the conditional a common type; QLineEdit and
            // QComboBox pointers do not convert to each other.
            target = action == QLatin1String("paste") ? static_cast<QWidget*>(field) : box;
            target->setFocus();
            QTest::keySequence(target, QKeySequence::Paste);
        } else if (action == QLatin1String("reset")) {
            reset->click();
        } else if (action == QLatin1String("box Down")) {
            box->setFocus();
            // Both directions are tried, since at the first or last entry one of them could not
            // move even in a box that accepts input.
            QTest::keyClick(box, Qt::Key_Down);
            QTest::keyClick(box, Qt::Key_Up);
        } else if (action == QLatin1String("box letter")) {
            box->setFocus();
            // A QComboBox that is not editable jumps to an entry beginning with the typed
            // character, which is another way to change the square by keyboard.
            QTest::keyClick(box, Qt::Key_3);
        } else if (action == QLatin1String("box wheel")) {
            const QPoint c = box->rect().center();
            // 120 is one notch of an ordinary mouse wheel. As with the arrow keys, both directions
            // are sent in case the current entry is at an end of the list.
            for (const int delta : {-120, 120}) {
                QWheelEvent wheel(c, box->mapToGlobal(c), {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(box, &wheel);
            }
        } else if (action == QLatin1String("box click")) {
            QTest::mouseClick(box, Qt::LeftButton);
            QVERIFY(!box->view()->isVisible());
            QVERIFY(box->hasFocus()); // still a control to copy from
        } else if (action == QLatin1String("editable box type")) {
            QVERIFY(box->lineEdit()->isReadOnly());
            box->setFocus();
            box->lineEdit()->selectAll();
            QTest::keyClicks(box, QStringLiteral("33U UP"));
            QTest::keyClick(box, Qt::Key_Up);
            QTest::keyClick(box, Qt::Key_Return);
        }
        QCoreApplication::processEvents();
        QCOMPARE(log.entries, QStringList());
        QCOMPARE(w.coordinate(), before);
        if (action.endsWith(QLatin1String("paste"))) {
            // Refused with a reason, as other pastes the fields cannot take.
            QVERIFY2(target->accessibleDescription().contains(QLatin1String("read-only")),
                     qPrintable(target->accessibleDescription()));
        }
        // Selected and copied as ever.
        field->setFocus();
        field->selectAll();
        QVERIFY(field->hasSelectedText());
        // Emptied first, because the clipboard still holds the text of the paste rows; only then
        // does a non-empty clipboard prove that the copy worked.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!QGuiApplication::clipboard()->text().isEmpty());

        // Kept across a change of display type; the host sets positions.
        w.setDisplayType(type == DisplayType::WGS84 ? DisplayType::MGRS7 : DisplayType::WGS84);
        QVERIFY(w.isReadOnly());
        // Searches the widget's children again instead of reusing field, which was looked up for
        // the previous notation.
        for (QLineEdit* le : w.findChildren<QLineEdit*>())
            QVERIFY(le->isReadOnly());
        QVERIFY(!w.findChild<QToolButton*>(QStringLiteral("tbReset"))->isEnabled());
        w.setCoordinate(kSydney);
        // The Log has been attached since before the user's attempts, so the single entry also
        // shows that changing the display type reported nothing.
        QCOMPARE(log.entries, QStringList({"changed"}));

        // Editable again.
        w.setReadOnly(false);
        for (QLineEdit* le : w.findChildren<QLineEdit*>())
            QVERIFY(!le->isReadOnly());
        QVERIFY(w.findChild<QToolButton*>(QStringLiteral("tbReset"))->isEnabled());
    }

    // A host call made from a handler takes effect and is reported at once,
    // inside the handler's call, as Qt's own signals are: receivers connected
    // after the handler then see the handler's report first and the outer one
    // last.
    void handlerCallTakesEffect_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::newRow("MGRS5") << DisplayType::MGRS5;
        QTest::newRow("WGS84") << DisplayType::WGS84;
    }
    void handlerCallTakesEffect()
    {
        QFETCH(DisplayType, type);
        Widget w(type, nullptr);
        bool once = true;
        connect(&w, &Widget::coordinateChanged, this, [&] {
            // The exchange lets the handler act only on its first call. Its own setCoordinate()
            // emits coordinateChanged again, and without the guard it would call itself without
            // end.
            if (std::exchange(once, false))
                w.setCoordinate(kSydney, false);
        });
        // Built after the handler is connected, since Qt calls receivers in the order of their
        // connection. Setting Frankfurt runs the handler first, which sets Sydney; that inner
        // signal reaches the Log at once, and Frankfurt follows when the outer emission continues.
        Log later(w);
        w.setCoordinate(kFrankfurt);
        QCOMPARE(later.positions, QList<QPointF>({kSydney, kFrankfurt}));
        // The fields keep the handler's Sydney although the last report received was Frankfurt:
        // the outer call must not write its own position again after its handlers have run.
        QVERIFY(std::abs(w.coordinate().x() - kSydney.x()) < 1e-4);
        QVERIFY(std::abs(w.coordinate().y() - kSydney.y()) < 1e-4);
    }

    // A handler that clears the editable box never leaves one position's
    // square with another's digits.
    void handlerClearLeavesNoMix()
    {
        Widget w;
        w.setMgrsSquareEditable(true);
        QVERIFY(ZalTest::showActive(w));
        w.setCoordinate(kFrankfurt);
        // Connected only after Frankfurt is set; otherwise the announcement of that position would
        // already clear the fields. The signal's argument is dropped, as clear() is called without
        // one.
        connect(&w, &Widget::coordinateChanged, &w, &Widget::clear);
        auto* box = w.findChild<QComboBox*>(QStringLiteral("cbxZone"));
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, QStringLiteral("33U UP"));
        // Finishing the square reports a position, and the handler empties the widget during that
        // report. Whatever the widget still does afterwards must not put a square or digits back.
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(w.findChild<QLineEdit*>(QStringLiteral("leEast"))->text().isEmpty());
        QVERIFY(w.findChild<QLineEdit*>(QStringLiteral("leNorth"))->text().isEmpty());
        QVERIFY(w.coordinate().isNull());
    }

    // Destroying the window while a changed field has the focus reports
    // nothing, at once or from the event loop.
    void nothingReportedWhileDestroyed_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("delete") << "delete";
        QTest::newRow("deleteLater") << "deleteLater";
    }
    void nothingReportedWhileDestroyed()
    {
        QFETCH(QString, how);
        auto* window = new QWidget;
        auto* w = new Widget(DisplayType::WGS84, window);
        w->setCoordinate(kFrankfurt);
        QVERIFY(ZalTest::showActive(*window));
        auto* le = w->findChild<QLineEdit*>(QStringLiteral("leLat"));
        le->setFocus();
        le->selectAll();
        // The text is typed but not finished with Return or Tab, so a report is still due. Losing
        // the focus during destruction is the moment at which it could slip out.
        QTest::keyClicks(le, QStringLiteral("12"));
        int reports = 0;
        connect(w, &Widget::coordinateChanged, this, [&] { ++reports; });
        connect(w, &Widget::invalidCoordinate, this, [&] { ++reports; });
        const QPointer<QWidget> alive(window);
        if (how == QLatin1String("delete")) {
            delete window;
        } else {
            window->deleteLater();
        }
        // Outside a running event loop processEvents() does not carry out deferred deletions, so
        // they are sent explicitly. Several rounds also catch events posted by an earlier round.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Without this check the row "deleteLater" could pass merely because the window was never
        // destroyed.
        QVERIFY(alive.isNull());
        QCOMPARE(reports, 0);
    }

    // The MGRS notation shows the polar regions with their UPS squares.
    void polarPositionShownInMgrs()
    {
        Widget w;
        Log log(w);
        // 86 degrees north lies beyond the 84 degree limit of the UTM zones. The polar squares
        // have no zone number, and the letter Z stands for the eastern half of the north polar
        // area, where longitude 10 belongs.
        w.setCoordinate(ZalTest::degrees(10.0, 86.0));
        QCOMPARE(log.entries, QStringList({"changed"}));
        QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("cbxZone"))->currentText(), QStringLiteral("Z AC"));
        w.setDisplayType(DisplayType::WGS84); // the default stays, and WGS84 shows it
        // One metre is about 1.6e-7 rad, so a position recovered from whole metres could miss this
        // tolerance by far; the latitude has to come from the stored position.
        QVERIFY(std::abs(w.coordinate().y() - ZalTest::degrees(10.0, 86.0).y()) < 1e-10);
    }
};

QTEST_MAIN(TestReporting)
#include "tst_reporting.moc"

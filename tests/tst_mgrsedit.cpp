// SPDX-License-Identifier: MIT
// Tests of the MGRS notation: the form on the widget, the digit fields and
// their completion, the grid-square list and the signals that each operation
// reports, through the public widget and the form's children.

#include "zal_coord_trans.h"
#include "zal_coord_widget.h"
#include "zal_coord_widget_p.h"
#include "zal_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <climits>
#include <limits>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;
using ZalTest::requestToolTip;
using ZalTest::showActive;

namespace {

// Asking mgrs() for zero digits leaves the bare square name with its blank, such as "32U MA". This
// is the list the box is expected to show while only the defaults are in it, so many tests compare
// against it or extend it.
QStringList defaultNames()
{
    QStringList names;
    for (const auto& rec : ZalCoordTrans::defaultMgrsSquares())
        names << rec.mgrs(0, true);
    // The sort goes by character code: "31W EL" comes before "32U MA", and a polar name such as "B
    // BV", which has no zone number, comes after the numbered ones. A caller that appends a name
    // has to sort again before comparing.
    names.sort();
    return names;
}

// Unlike defaultNames(), the result is unsorted and may share names with the defaults. The caller
// filters duplicates and sorts after merging.
QStringList surroundingNames()
{
    QStringList names;
    for (const auto& rec : ZalCoordTrans::defaultMgrsSquareWithOffsets())
        names << rec.mgrs(0, true);
    return names;
}

// Copies the texts in row order, so comparing the result with an expected list checks the order
// and repeated names as well as the content.
QStringList items(const QComboBox* cbx)
{
    QStringList out;
    for (int i = 0; i < cbx->count(); ++i)
        out << cbx->itemText(i);
    return out;
}

// Gives longitude in x and latitude in y. A null point counts as a failed conversion and ends the
// run, because a widget without a position also returns a null point and a mistyped reference
// could otherwise pass as a match.
QPointF mgrs(const QString& ref)
{
    const QPointF p = ZalCoordTrans::geographicFromMgrs(ref);
    if (p.isNull())
        qFatal("test reference %s does not convert", qPrintable(ref));
    return p;
}

// Builds a host record from a full reference. Only the square matters to the list:
// "33UVP5000050000" and "33UVP9000090000" both end up as "33U VP". There is no check for a failed
// conversion here, unlike in mgrs().
ZalCoordTrans::UtmCoordinate square(const QString& ref)
{
    return ZalCoordTrans::UtmCoordinate::fromMgrs(ref);
}

// Records every signal of a widget in order: "changed" or "invalid".
struct SignalLog
{
    // Recording starts at construction, so tests create the log after their setup calls when those
    // signals must not count. A test that builds it before the first setCoordinate sees that
    // call's signal too.
    explicit SignalLog(Widget& w)
    {
        QObject::connect(&w, &Widget::coordinateChanged, &w, [this](const QPointF& p) {
            entries << QStringLiteral("changed");
            positions << p;
        });
        QObject::connect(&w, &Widget::invalidCoordinate, &w, [this] { entries << QStringLiteral("invalid"); });
    }
    QStringList entries;
    // Grows only with "changed" entries, so its indexes do not match those of entries once an
    // "invalid" was logged. first() and last() need at least one reported position.
    QList<QPointF> positions;
};

// Looks the controls up by object name and keeps plain pointers that the widget's children own. A
// change of display type replaces these children, so a test has to build a new Form after
// setDisplayType().
struct Form
{
    explicit Form(Widget& w)
        : cbxZone(w.findChild<QComboBox*>(QStringLiteral("cbxZone")))
        , leEast(w.findChild<QLineEdit*>(QStringLiteral("leEast")))
        , leNorth(w.findChild<QLineEdit*>(QStringLiteral("leNorth")))
        , tbReset(w.findChild<QToolButton*>(QStringLiteral("tbReset")))
    {
    }
    // findChild() gives null for a missing name. Checking this first turns a renamed control into
    // a failed test instead of a crash at the first access.
    bool complete() const { return cbxZone && leEast && leNorth && tbReset; }
    QComboBox* cbxZone;
    QLineEdit* leEast;
    QLineEdit* leNorth;
    QToolButton* tbReset;
};

// Types text into a field as a user does, including characters beyond Latin-1.
void typeInto(QLineEdit* le, const QString& text)
{
    le->setFocus();
    // A line edit inserts the text carried by the key event, so the unknown key code does no harm.
    // Sending one character at a time also means that the validator has to accept each partial
    // text on the way.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, le, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// Qt Test runs the private slots as tests, feeds a slot from the function of the same name with
// _data, and calls init() and cleanup() around each data row.
class TestMgrsEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Validation of grouped digits depends on the default locale. It is fixed before a test builds
    // its widget, so "12,345" means the same on machines with other regional settings.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup()
    {
        // The default locale and the home position belong to the whole process. They are restored
        // here because cleanup() also runs when a failed comparison has left the test function
        // early.
        QLocale::setDefault(QLocale::system());
        ZalCoordTrans::resetHomePosition();
    }

    // The upper limit is the largest number with as many digits as the notation has: 99999 for
    // five and 9999999 for seven.
    void formShouldBeSetUpOnWidget_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<int>("top");
        // clang-format off
        QTest::newRow("MGRS5") << DisplayType::MGRS5 << 99999;
        QTest::newRow("MGRS7") << DisplayType::MGRS7 << 9999999;
        // clang-format on
    }
    void formShouldBeSetUpOnWidget()
    {
        QFETCH(DisplayType, type);
        QFETCH(int, top);
        Widget w(type, nullptr);
        Form f(w);
        // The pointers are dereferenced from here on, so the form has to be complete before
        // anything else is compared.
        QVERIFY(f.complete());
        QCOMPARE(w.objectName(), QStringLiteral("Mgrs"));
        // The form file is set up on the widget itself: its row is the
        // widget's layout, its controls the widget's children.
        QCOMPARE(w.size(), QSize(322, 32));
        auto* layout = qobject_cast<QHBoxLayout*>(w.layout());
        QVERIFY(layout);
        for (QWidget* c : {static_cast<QWidget*>(f.cbxZone), static_cast<QWidget*>(f.leEast),
                           static_cast<QWidget*>(f.leNorth), static_cast<QWidget*>(f.tbReset)})
            QCOMPARE(c->parentWidget(), &w);
        QCOMPARE(layout->objectName(), QStringLiteral("horizontalLayout"));
        QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(layout->count(), 4);
        QCOMPARE(layout->itemAt(0)->widget(), f.cbxZone);
        QCOMPARE(layout->itemAt(3)->widget(), f.tbReset);
        QCOMPARE(f.leEast->toolTip(), QStringLiteral("Pos X"));
        QCOMPARE(f.leNorth->toolTip(), QStringLiteral("Pos Y"));
        QVERIFY(f.cbxZone->toolTip().isEmpty());
        QVERIFY(!f.cbxZone->isEditable());
        // isHidden() tells whether the button itself was hidden. isVisible() would be false for
        // all the controls here, because the widget is not shown in this test.
        QVERIFY(f.tbReset->isHidden());
        QVERIFY(f.leEast->text().isEmpty() && f.leNorth->text().isEmpty());
        // Follows the Tab order directly through the focus chain, which works without showing the
        // widget or giving it the focus.
        QCOMPARE(f.cbxZone->nextInFocusChain(), f.leEast);
        QCOMPARE(f.leEast->nextInFocusChain(), f.leNorth);
        for (QLineEdit* le : {f.leEast, f.leNorth}) {
            auto* v = qobject_cast<const QIntValidator*>(le->validator());
            QVERIFY(v);
            // With the field as parent, the validator is destroyed together with the field, so
            // replacing the form leaves no validator behind.
            QCOMPARE(v->parent(), le);
            QCOMPARE(v->bottom(), 0);
            QCOMPARE(v->top(), top);
        }
        // Defaults sorted, the preferred square current.
        QCOMPARE(items(f.cbxZone), defaultNames());
        QCOMPARE(f.cbxZone->currentText(), QStringLiteral("32U MA"));
        // A current square alone is no position. Without digits in the fields coordinate() stays
        // null, although "32U MA" is selected.
        QVERIFY(w.coordinate().isNull());
    }

    // A widget without a name of its own takes "Mgrs" from the form and keeps it when the
    // precision changes. A name set by the host, here "position", has to survive the setup of the
    // MGRS form after the UTM one.
    void hostNameShouldStay()
    {
        QWidget parent;
        auto* w = new Widget(&parent);
        QCOMPARE(w->objectName(), QStringLiteral("Mgrs"));
        w->setDisplayType(DisplayType::MGRS7);
        QCOMPARE(w->objectName(), QStringLiteral("Mgrs"));

        Widget named(DisplayType::UTM, nullptr);
        named.setObjectName(QStringLiteral("position"));
        named.setDisplayType(DisplayType::MGRS5);
        QCOMPARE(named.objectName(), QStringLiteral("position"));
    }

    // The limit is ten to the power of the precision, minus one. Precision -3 is raised to 0 and
    // gives 0; precision 9 gives 999999999, which fits an int. Ten digits would need 9999999999,
    // above INT_MAX, so from there on the limit stays at INT_MAX.
    void precisionShouldBeClamped_data()
    {
        QTest::addColumn<int>("precision");
        QTest::addColumn<int>("top");
        // clang-format off
        QTest::newRow("-3") << -3 << 0;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("9") << 9 << 999999999;
        QTest::newRow("10") << 10 << INT_MAX;
        QTest::newRow("15") << 15 << INT_MAX;
        // clang-format on
    }
    // Uses the editor directly on a plain host widget, because the display types tested here reach
    // only five and seven digits. The validator's upper limit shows which precision the editor
    // really took.
    void precisionShouldBeClamped()
    {
        QFETCH(int, precision);
        QFETCH(int, top);
        QWidget host;
        ZalCoordWidget::MgrsEdit editor(precision, &host);
        auto* le = host.findChild<QLineEdit*>(QStringLiteral("leEast"));
        QCOMPARE(qobject_cast<const QIntValidator*>(le->validator())->top(), top);
        // cleanup() is called while the host and its child controls still exist. The editor is
        // declared after the host and therefore also goes out of scope before it.
        editor.cleanup();
    }

    // Follows the difference between isValid(), which wants both fields complete, and
    // coordinate(), which accepts short text and completes it. "123" is filled up with zeros on
    // the right to 12300, so the position read is 32UMA 12300 67890.
    void validityTest()
    {
        QWidget host;
        ZalCoordWidget::MgrsEdit editor(5, &host);
        auto* east = host.findChild<QLineEdit*>(QStringLiteral("leEast"));
        auto* north = host.findChild<QLineEdit*>(QStringLiteral("leNorth"));
        QVERIFY(!editor.isValid());
        QVERIFY(editor.coordinate().isNull());
        editor.setCoordinate(mgrs(QStringLiteral("32UMA1234567890")));
        QVERIFY(editor.isValid());
        east->setText(QStringLiteral("123")); // short: not valid, yet readable
        QVERIFY(!editor.isValid());
        QCOMPARE(editor.coordinate(), mgrs(QStringLiteral("32UMA1230067890")));
        QVERIFY(editor.isValid()); // reading completed the field
        // One empty field is enough to make the editor invalid; the easting and the square are
        // still in place.
        north->clear();
        QVERIFY(!editor.isValid());
        editor.cleanup();
    }

    // The five-digit and seven-digit rows name nearly the same place, so a form that mixes up the
    // precisions shows digits of the wrong length.
    void setCoordinateInListedSquare_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<QString>("east");
        QTest::addColumn<QString>("north");
        // clang-format off
        QTest::newRow("MGRS5") << DisplayType::MGRS5 << "12345" << "67890";
        QTest::newRow("MGRS7") << DisplayType::MGRS7 << "1234567" << "6789012";
        // clang-format on
    }
    void setCoordinateInListedSquare()
    {
        QFETCH(DisplayType, type);
        QFETCH(QString, east);
        QFETCH(QString, north);
        Widget w(type, nullptr);
        Form f(w);
        // "32U MA" is one of the defaults, so the list has to be the same before and after. A
        // change would mean that a listed square was added again or that the list was rebuilt
        // differently.
        const QStringList before = items(f.cbxZone);
        SignalLog log(w);
        const QPointF p = mgrs("32UMA" + east + north);
        w.setCoordinate(p);
        QCOMPARE(log.entries, QStringList({"changed"})); // the widget's own announcement only
        QCOMPARE(items(f.cbxZone), before);
        QCOMPARE(f.cbxZone->currentText(), QStringLiteral("32U MA"));
        QCOMPARE(f.leEast->text(), east);
        QCOMPARE(f.leNorth->text(), north);
        QCOMPARE(w.coordinate(), p);
    }

    // Moves from one shown position to a square that is not listed yet. The list, the selection
    // and both fields change in this one call, and each change could raise a signal of its own;
    // only one may reach the host.
    void setCoordinateInNewSquareIsAnnouncedOnce()
    {
        Widget w;
        Form f(w);
        // The first position fills both digit fields. Without it they would be empty anyway and
        // the check on the square change below could not fail.
        w.setCoordinate(mgrs(QStringLiteral("32UMA1234567890")));
        SignalLog log(w);
        const QPointF sydney = mgrs(QStringLiteral("56HLH3490052288"));
        // Whenever the square changes, both digit fields must already be empty:
        // the fields never show one position's square with another's digits.
        connect(f.cbxZone, &QComboBox::currentIndexChanged, this, [&] {
            // QVERIFY returns only from the lambda here. The test function continues, but the
            // failure is still recorded for the test.
            QVERIFY(f.leEast->text().isEmpty());
            QVERIFY(f.leNorth->text().isEmpty());
        });
        // When the announcement comes, the fields already show the position.
        QString shownAtReport;
        // The texts are captured inside the slot, because looking at the fields after
        // setCoordinate() returns would not show whether the signal came before or after they were
        // filled.
        connect(&w, &Widget::coordinateChanged, this,
                [&] { shownAtReport = f.cbxZone->currentText() + f.leEast->text() + f.leNorth->text(); });
        w.setCoordinate(sydney);
        QCOMPARE(log.entries, QStringList({"changed"}));
        QCOMPARE(log.positions.first(), sydney);
        QCOMPARE(shownAtReport, QStringLiteral("56H LH3490052288"));
        // The new square joins the defaults instead of replacing them, and it takes its sorted
        // place in the list.
        QStringList expected = defaultNames() << QStringLiteral("56H LH");
        expected.sort();
        QCOMPARE(items(f.cbxZone), expected);
        QCOMPARE(f.cbxZone->currentText(), QStringLiteral("56H LH"));
        QCOMPARE(f.leEast->text(), QStringLiteral("34900"));
        QCOMPARE(f.leNorth->text(), QStringLiteral("52288"));
        QCOMPARE(w.coordinate(), sydney);
    }

    // Polar positions have UPS references: band, square letters and digits,
    // as GeoConvert -m writes them; their square joins the defaults.
    void setCoordinatePolar_data()
    {
        // Positions are in radians: 1.5 is about 85.9 degrees north and -1.45 about 83.1 degrees
        // south. Both lie beyond the UTM limits of 84 north and 80 south, so their names have no
        // zone number.
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QString>("square");
        QTest::addColumn<QString>("east");
        QTest::addColumn<QString>("north");
        // clang-format off
        QTest::newRow("north polar") << QPointF(0.2, 1.5) << "Z AC" << "89506" << "58450";
        QTest::newRow("south polar") << QPointF(0.2, -1.45) << "B BV" << "52837" << "53972";
        // clang-format on
    }
    void setCoordinatePolar()
    {
        QFETCH(QPointF, pos);
        QFETCH(QString, square);
        QFETCH(QString, east);
        QFETCH(QString, north);
        Widget w;
        Form f(w);
        w.setCoordinate(mgrs(QStringLiteral("32UMA1234567890")));
        SignalLog log(w);
        w.setCoordinate(pos);
        QCOMPARE(log.entries, QStringList({"changed"}));
        QCOMPARE(f.cbxZone->currentText(), square);
        QCOMPARE(f.leEast->text(), east);
        QCOMPARE(f.leNorth->text(), north);
        QVERIFY(items(f.cbxZone).contains(QStringLiteral("32U MA")));
        // The position read back is the centre of the shown metre cell.
        const QPointF back = w.coordinate();
        // The tolerance in longitude is wider because meridians converge towards the pole. A
        // latitude difference of 1e-6 is about 6 m on the ground; at 85.9 degrees north a
        // longitude difference of 1e-4 is about 45 m. Both leave room for the offset to the centre
        // of the metre cell.
        QVERIFY(std::abs(back.x() - pos.x()) < 1e-4 && std::abs(back.y() - pos.y()) < 1e-6);
    }

    // A null point given by the host empties the digits without either signal. It counts as taking
    // the position away, not as an invalid entry.
    void nullPointShowsNoPosition()
    {
        Widget w;
        Form f(w);
        w.setCoordinate(mgrs(QStringLiteral("32UMA1234567890")));
        SignalLog log(w);
        w.setCoordinate(QPointF());
        QVERIFY(f.leEast->text().isEmpty() && f.leNorth->text().isEmpty());
        QVERIFY(w.coordinate().isNull());
        QVERIFY(log.entries.isEmpty());
    }

    // A user types digits and finishes the edit with Return or by leaving the field.
    void typedDigitsShouldBeCompletedAndReported_data()
    {
        // Short text is filled with zeros on the right: "123" becomes 12300 and "007" becomes
        // 00700. Text that is too long loses leading zeros until it fits: "0012345" becomes 12345,
        // and "000000001" keeps four of its zeros as 00001.
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<QString>("typedEast");
        QTest::addColumn<QString>("typedNorth");
        QTest::addColumn<QString>("shownEast");
        QTest::addColumn<QString>("shownNorth");
        // clang-format off
        QTest::newRow("5: short east") << DisplayType::MGRS5 << "123" << "45678" << "12300" << "45678";
        QTest::newRow("5: full") << DisplayType::MGRS5 << "98765" << "4" << "98765" << "40000";
        QTest::newRow("7: short") << DisplayType::MGRS7 << "12" << "345" << "1200000" << "3450000";
        QTest::newRow("5: leading zeros kept") << DisplayType::MGRS5 << "007" << "00012" << "00700" << "00012";
        QTest::newRow("5: surplus leading zeros") << DisplayType::MGRS5 << "0012345" << "000000001" << "12345" << "00001";
        QTest::newRow("7: surplus leading zeros") << DisplayType::MGRS7 << "0001234567" << "1" << "1234567" << "1000000";
        // clang-format on
    }
    // Finishes the two fields in two different ways. Leaving the easting completes it but reports
    // "invalid", because the northing is still empty; Return in the northing then gives the first
    // position.
    void typedDigitsShouldBeCompletedAndReported()
    {
        QFETCH(DisplayType, type);
        QFETCH(QString, typedEast);
        QFETCH(QString, typedNorth);
        QFETCH(QString, shownEast);
        QFETCH(QString, shownNorth);
        Widget w(type, nullptr);
        // Focus changes only work in a shown, active window, and the edit in the easting is
        // finished here by a focus change.
        QVERIFY(showActive(w));
        Form f(w);
        SignalLog log(w);

        // East first, finished by moving the focus: the northing is still empty.
        f.leEast->setFocus();
        QTest::keyClicks(f.leEast, typedEast);
        QCOMPARE(f.leEast->text(), typedEast); // the validator let every key through
        f.leNorth->setFocus();
        // Focus taken by someone else: reported from the event loop.
        QTRY_COMPARE(log.entries, QStringList({"invalid"}));
        QCOMPARE(f.leEast->text(), shownEast);

        QTest::keyClicks(f.leNorth, typedNorth);
        QTest::keyClick(f.leNorth, Qt::Key_Return);
        // Return reports at once, so no waiting is needed. The list also shows that finishing the
        // second field does not repeat the earlier report.
        QCOMPARE(log.entries, QStringList({"invalid", "changed"}));
        QCOMPARE(f.leNorth->text(), shownNorth);
        // The position reported is the one of the digits the fields show.
        QCOMPARE(log.positions.last(), mgrs(f.cbxZone->currentText() + shownEast + shownNorth));
    }

    // Whatever the integer validator lets through is read as the digits the
    // user sees, or reported as invalid; never as another position. Texts
    // with group separators are pasted: a typed blank or comma goes on to
    // the northing.
    void validatorAcceptedFormsAreReadAsSeen_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // field text after completion; empty: refused by the validator
        // The meaning of a separator depends on the locale. "12.345" is 12345 in German, where the
        // full stop groups digits, but is refused in US English, where it is the decimal point.
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale fr(QLocale::French, QLocale::France);
        const QLocale ar(QLocale::Arabic, QLocale::Egypt);
        // clang-format off
        QTest::newRow("en plus sign") << en << "+123" << "12300";
        QTest::newRow("en group separator") << en << "12,345" << "12345";
        QTest::newRow("en full stop refused") << en << "12.345" << "";
        QTest::newRow("de group separator") << de << "12.345" << "12345";
        QTest::newRow("fr blank group") << fr << "1 234" << "12340";
        // U+0661 to U+0665 are the Arabic-Indic digits 1 to 5, and U+066C is the Arabic thousands
        // separator. After completion the field shows ASCII digits: the three typed digits 123
        // become "12300".
        QTest::newRow("ar native digits") << ar << QString::fromUtf8("\u0661\u0662\u0663") << "12300";
        QTest::newRow("ar native group") << ar << QString::fromUtf8("\u0661\u0662\u066c\u0663\u0664\u0665") << "12345";
        // clang-format on
    }
    void validatorAcceptedFormsAreReadAsSeen()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // Replaces the locale set by init(). It has to happen before the widget is created, so
        // that the validators are built under the locale of the row.
        QLocale::setDefault(locale);
        Widget w;
        QVERIFY(showActive(w));
        Form f(w);
        // Provides the square and the northing 67890. Only the easting is cleared afterwards, so
        // the reported position depends on how the typed text is read and on nothing else.
        w.setCoordinate(mgrs(QStringLiteral("32UMA1234567890")));
        SignalLog log(w);
        f.leEast->clear();
        // Picks the way of input from the text: with a comma, a blank or the Arabic separator it
        // is pasted, otherwise it is typed character by character.
        if (typed.contains(QRegularExpression(QStringLiteral("[, \u066c]")))) {
            QGuiApplication::clipboard()->setText(typed);
            f.leEast->setFocus();
            QTest::keyClick(f.leEast, Qt::Key_V, Qt::ControlModifier);
        } else {
            typeInto(f.leEast, typed);
        }
        // In the refused row the full stop does not get into the field, so the content differs
        // from what was typed. There is no completed value to compare, and the test ends here.
        if (shown.isEmpty()) {
            QVERIFY(f.leEast->text() != typed);
            return;
        }
        // Compared before Return, this shows that the validator accepted the whole text. The
        // completed form may only appear once the edit is finished.
        QCOMPARE(f.leEast->text(), typed);
        QTest::keyClick(f.leEast, Qt::Key_Return);
        QCOMPARE(f.leEast->text(), shown);
        QCOMPARE(log.entries, QStringList({"changed"}));
        QCOMPARE(log.positions.last(), mgrs("32UMA" + shown + "67890"));
    }

    // The widget lives on the heap so that it can be deleted in the middle of the test. The test
    // object is the context of the connections, and the counter outlives the widget, so a report
    // made during the deletion would be counted.
    void destroyingWhileFieldHasFocusReportsNothing()
    {
        auto* w = new Widget;
        QVERIFY(showActive(*w));
        Form f(*w);
        int reports = 0;
        connect(w, &Widget::coordinateChanged, this, [&] { ++reports; });
        connect(w, &Widget::invalidCoordinate, this, [&] { ++reports; });
        f.leEast->setFocus();
        QTest::keyClicks(f.leEast, QStringLiteral("12"));
        delete w; // takes the focus from the changed field
        QCOMPARE(reports, 0);
    }

    // Index -1 leaves the box without a square. Reading the position still completes the digits,
    // so completion does not depend on a usable square, while the result stays null.
    void bothDigitsWithoutSquareGiveNoPosition()
    {
        Widget w;
        Form f(w);
        f.cbxZone->setCurrentIndex(-1);
        f.leEast->setText(QStringLiteral("1"));
        f.leNorth->setText(QStringLiteral("2"));
        QVERIFY(w.coordinate().isNull());
        QCOMPARE(f.leEast->text(), QStringLiteral("10000")); // completed all the same
        QCOMPARE(f.leNorth->text(), QStringLiteral("20000"));
    }

    // Only the square changes and the digits stay, so the position moves to the same place within
    // the new square. Changing the index from code is reported just as a pick by the user would
    // be.
    void pickingSquareReportsPosition()
    {
        Widget w;
        Form f(w);
        w.setCoordinate(mgrs(QStringLiteral("32UMA1234567890")));
        SignalLog log(w);
        const int other = f.cbxZone->findText(QStringLiteral("32U NA"));
        // findText() gives -1 for a missing name. Without this check the test could deselect the
        // square instead of picking another one.
        QVERIFY(other >= 0);
        f.cbxZone->setCurrentIndex(other);
        QCOMPARE(log.entries, QStringList({"changed"}));
        QCOMPARE(log.positions.last(), mgrs(QStringLiteral("32UNA1234567890")));
    }

    void hostSquaresReplaceList()
    {
        Widget w;
        Form f(w);
        w.setCoordinate(mgrs(QStringLiteral("32UMA1234567890")));
        // Unsorted, with two records in the same square: listed once.
        w.setMgrsSquares({square(QStringLiteral("33UVP5000050000")), square(QStringLiteral("32UNB1000010000")),
                          square(QStringLiteral("33UVP9000090000"))});
        QCOMPARE(items(f.cbxZone), QStringList({"32U NB", "33U VP"}));
        QCOMPARE(f.cbxZone->currentIndex(), 0);

        // Makes the second row current. The first row is also the fallback after a new list, so
        // only another row can show that setting the same list again keeps the selection.
        w.setCoordinate(mgrs(QStringLiteral("33UVP1111122222")), false);
        QCOMPARE(f.cbxZone->currentIndex(), 1);
        w.setMgrsSquares({square(QStringLiteral("33UVP5000050000")), square(QStringLiteral("32UNB1000010000")),
                          square(QStringLiteral("33UVP9000090000"))});
        QCOMPARE(f.cbxZone->currentIndex(), 1);

        // An empty list changes nothing.
        SignalLog log(w);
        w.setMgrsSquares({});
        QCOMPARE(items(f.cbxZone), QStringList({"32U NB", "33U VP"}));
        QCOMPARE(f.cbxZone->currentIndex(), 1);
        QVERIFY(log.entries.isEmpty());

        // A position outside them drops them all.
        w.setCoordinate(mgrs(QStringLiteral("56HLH3490052288")), false);
        QStringList expected = defaultNames() << QStringLiteral("56H LH");
        expected.sort();
        QCOMPARE(items(f.cbxZone), expected);

        // A default square while host squares are shown is listed once.
        w.setMgrsSquares({square(QStringLiteral("33UVP5000050000"))});
        // Here the square itself is a default, so the box returns to exactly the default list,
        // without "33U VP" and without a second "32U MA".
        w.setCoordinate(mgrs(QStringLiteral("32UMA1234567890")), false);
        QCOMPARE(items(f.cbxZone), defaultNames());
    }

    void hostSquaresWithoutDigitsShowNoPosition()
    {
        Widget w;
        Form f(w);
        SignalLog log(w);
        w.setMgrsSquares({square(QStringLiteral("33UVP5000050000"))});
        QVERIFY(log.entries.isEmpty()); // a change the host makes reports nothing
        QVERIFY(w.coordinate().isNull());
    }

    // Records that name no square are skipped; a list of only such records
    // is no list and changes nothing. Each name is listed once.
    void hostRecordsWithoutSquare_data()
    {
        using ZalCoordTrans::UtmCoordinate;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        const UtmCoordinate vp = square(QStringLiteral("33UVP5000050000"));
        const UtmCoordinate nb = square(QStringLiteral("32UNB1000010000"));
        QTest::addColumn<QList<UtmCoordinate>>("records");
        QTest::addColumn<QStringList>("expected"); // empty: the defaults stay
        // clang-format off
        QTest::newRow("zone 0") << QList<UtmCoordinate>{UtmCoordinate(0, 500000, 5500000, true), vp} << QStringList{"33U VP"};
        // UTM zones run from 1 to 60, so 0, 61 and -32 are no zones. The bad record stands first
        // in some rows and last in others, which shows that skipping it affects neither the
        // records before it nor those after it.
        QTest::newRow("zone 61") << QList<UtmCoordinate>{vp, UtmCoordinate(61, 500000, 5500000, true)} << QStringList{"33U VP"};
        QTest::newRow("negative zone") << QList<UtmCoordinate>{UtmCoordinate(-32, 500000, 5500000, true), nb} << QStringList{"32U NB"};
        QTest::newRow("NaN easting") << QList<UtmCoordinate>{UtmCoordinate(32, nan, 5500000, true), nb} << QStringList{"32U NB"};
        QTest::newRow("infinite northing") << QList<UtmCoordinate>{nb, UtmCoordinate(32, 500000, -inf, true)} << QStringList{"32U NB"};
        // These values are finite, unlike the rows before, but lie far outside the grid: an
        // easting of 5000 km or a northing of 30000 km belongs to no square.
        QTest::newRow("easting far outside the zone") << QList<UtmCoordinate>{UtmCoordinate(32, 5000000, 5500000, true), vp} << QStringList{"33U VP"};
        QTest::newRow("northing far outside the zone") << QList<UtmCoordinate>{vp, UtmCoordinate(32, 500000, 30000000, true)} << QStringList{"33U VP"};
        QTest::newRow("repeated names") << QList<UtmCoordinate>{vp, nb, vp, nb, vp} << QStringList{"32U NB", "33U VP"};
        // Nothing usable remains in this row and the next, so the call has to act as if it had
        // been given an empty list.
        QTest::newRow("only records without square") << QList<UtmCoordinate>{UtmCoordinate(0, 500000, 5500000, true), UtmCoordinate(32, nan, nan, true)} << QStringList{};
        QTest::newRow("one invalid record") << QList<UtmCoordinate>{UtmCoordinate()} << QStringList{};
        // clang-format on
    }
    void hostRecordsWithoutSquare()
    {
        using ZalCoordTrans::UtmCoordinate;
        QFETCH(QList<UtmCoordinate>, records);
        QFETCH(QStringList, expected);
        Widget w;
        Form f(w);
        const QPointF shown = mgrs(QStringLiteral("32UMA1234567890"));
        // Shows a position first, so that the rows without a usable record can also check that the
        // square and the position are left alone.
        w.setCoordinate(shown);
        w.setMgrsSquares(records);
        const QStringList list = items(f.cbxZone);
        // A record without a square must not leave an empty row in the box. This is checked
        // separately because it applies to both branches below.
        QVERIFY(!list.contains(QString()));
        if (expected.isEmpty()) {
            QCOMPARE(list, defaultNames());
            QCOMPARE(f.cbxZone->currentText(), QStringLiteral("32U MA"));
            QCOMPARE(w.coordinate(), shown);
        } else {
            QCOMPARE(list, expected);
        }
    }

    // After a new host list the fields show the position they showed when
    // its square is listed (that square stays current), otherwise none:
    // never a square of the new list with the old digits.
    void hostSquaresKeepShownPosition_data()
    {
        QTest::addColumn<QStringList>("refs");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("kept");
        // clang-format off
        QTest::newRow("shown square listed, not first") << QStringList{"32UNB1000010000", "32UMA5000050000", "32ULA5000050000"} << "32U MA" << true;
        // The expected row follows the sorted list and not the order given. "32U MA" comes before
        // "33U VP" here and after "31U GR" in the next row, so the kept square is once the first
        // entry and once the last.
        QTest::newRow("shown square listed first") << QStringList{"33UVP5000050000", "32UMA5000050000"} << "32U MA" << true;
        QTest::newRow("shown square listed last") << QStringList{"32UMA5000050000", "31UGR5000050000"} << "32U MA" << true;
        // Without the shown square, the first name in sorted order becomes current: "32U NB",
        // although "33U VP" was given first.
        QTest::newRow("shown square not listed") << QStringList{"33UVP5000050000", "32UNB1000010000"} << "32U NB" << false;
        // clang-format on
    }
    void hostSquaresKeepShownPosition()
    {
        QFETCH(QStringList, refs);
        QFETCH(QString, current);
        QFETCH(bool, kept);
        QList<ZalCoordTrans::UtmCoordinate> records;
        for (const QString& ref : refs)
            records << square(ref);
        // An editable box keeps its text in a line edit, apart from the selected row. Both modes
        // are tested, as text and row could drift apart in one of them only.
        for (const bool bEditable : {false, true}) {
            Widget w;
            w.setMgrsSquareEditable(bEditable);
            Form f(w);
            const QPointF shown = mgrs(QStringLiteral("32UMA1234567890"));
            w.setCoordinate(shown);
            w.setMgrsSquares(records);
            QCOMPARE(f.cbxZone->currentText(), current);
            // Compares the selected row as well as the visible text, so an editable box cannot
            // pass with the right text above a wrong selection.
            QCOMPARE(f.cbxZone->itemText(f.cbxZone->currentIndex()), current);
            if (kept) {
                // The host records for this square have the digits 50000 50000. Seeing 12345 and
                // 67890 proves that the fields kept the shown position and did not take over the
                // record.
                QCOMPARE(f.leEast->text(), QStringLiteral("12345"));
                QCOMPARE(f.leNorth->text(), QStringLiteral("67890"));
                QCOMPARE(w.coordinate(), shown);
            } else {
                QVERIFY(f.leEast->text().isEmpty());
                QVERIFY(f.leNorth->text().isEmpty());
                QVERIFY(w.coordinate().isNull());
            }
        }
    }

    // Where a zone exception cuts the home cell, the home square is still
    // listed and selected in a new form.
    void preferredSquareIsSelected_data()
    {
        QTest::addColumn<double>("lonDeg");
        QTest::addColumn<double>("latDeg");
        QTest::addColumn<QString>("preferred");
        // clang-format off
        QTest::newRow("built-in home") << 8.6821 << 50.1109 << "32U MA";
        // Up to 64 north, in band V, zone 32 is widened westwards to 3 degrees east. Band W starts
        // at 64 north with the regular zones, so this corner belongs to zone 31.
        QTest::newRow("norway exception ends at 64N") << 3.0 << 64.0 << "31W EL";
        // By the regular six-degree zones, 9 east would lie in zone 32 and 21 east in zone 34. In
        // band X around Svalbard, zone 33 covers 9 to 21 east and zone 35 covers 21 to 33 east.
        QTest::newRow("svalbard 33X begins at 72N 9E") << 9.0 << 72.0 << "33X TV";
        QTest::newRow("svalbard 35X begins at 72N 21E") << 21.0 << 72.0 << "35X KV";
        // clang-format on
    }
    void preferredSquareIsSelected()
    {
        QFETCH(double, lonDeg);
        QFETCH(double, latDeg);
        QFETCH(QString, preferred);
        // The home position, in radians with longitude first, has to be set before the widget is
        // built, since the form lists the default squares when it is created. cleanup() puts the
        // built-in position back.
        QVERIFY(ZalCoordTrans::setHomePosition(
            QPointF(lonDeg * ZalCoordTrans::deg2rad(), latDeg * ZalCoordTrans::deg2rad())));
        for (const DisplayType dt : {DisplayType::MGRS5, DisplayType::MGRS7}) {
            Widget w(dt, nullptr);
            Form f(w);
            QCOMPARE(items(f.cbxZone), defaultNames());
            QCOMPARE(f.cbxZone->currentText(), preferred);
            // clear() selects the square anew, so it has to find the preferred one in the same way
            // as a new form does.
            w.clear();
            QCOMPARE(f.cbxZone->currentText(), preferred);
        }
    }

    // Switching the option on does not touch the list by itself. The surrounding squares come in
    // together with the next square that has to be added, here "56H LH".
    void surroundingSquaresJoinOnNextAddition()
    {
        Widget w;
        Form f(w);
        const QStringList defaults = items(f.cbxZone);
        w.setWithSurroundingMgrsSquares(true);
        QCOMPARE(items(f.cbxZone), defaults);
        w.setCoordinate(mgrs(QStringLiteral("56HLH3490052288")));
        QStringList expected = defaults;
        expected << QStringLiteral("56H LH");
        // Some surrounding squares may already be among the defaults. The names are merged without
        // duplicates because the box lists a square only once.
        for (const QString& n : surroundingNames())
            if (!expected.contains(n))
                expected << n;
        expected.sort();
        QCOMPARE(items(f.cbxZone), expected);
        QCOMPARE(f.cbxZone->currentText(), QStringLiteral("56H LH"));

        // Switched off again, or lost with a new editor.
        w.setDisplayType(DisplayType::MGRS7);
        // The earlier pointers belong to the form that was just replaced, so the controls are
        // looked up again. In the new form "33U VP" joins the defaults alone, without surrounding
        // squares.
        Form f7(w);
        w.setCoordinate(mgrs(QStringLiteral("33UVP5000050000")));
        expected = defaultNames() << QStringLiteral("33U VP");
        expected.sort();
        QCOMPARE(items(f7.cbxZone), expected);
    }

    // Starts from a list extended by a distant square and the surrounding ones. clear() has to
    // bring back the default list, the preferred square and empty digits together, not only empty
    // the fields.
    void clearRestoresDefaults()
    {
        Widget w;
        Form f(w);
        w.setWithSurroundingMgrsSquares(true);
        w.setCoordinate(mgrs(QStringLiteral("56HLH3490052288")));
        SignalLog log(w);
        w.clear();
        QCOMPARE(items(f.cbxZone), defaultNames());
        QCOMPARE(f.cbxZone->currentText(), QStringLiteral("32U MA"));
        QVERIFY(f.leEast->text().isEmpty() && f.leNorth->text().isEmpty());
        QVERIFY(log.entries.isEmpty()); // a change the host makes reports nothing
        QVERIFY(w.coordinate().isNull());
    }

    void resetButtonRestoresDefault()
    {
        Widget w;
        w.setWithResetButton(true);
        Form f(w);
        QVERIFY(!f.tbReset->isHidden());
        const QPointF def = mgrs(QStringLiteral("32UMA1234567890"));
        w.setCoordinate(def);
        // The second argument false shows this position without making it the reset default. The
        // reset below therefore returns to the position set before, not to this one.
        w.setCoordinate(mgrs(QStringLiteral("56HLH3490052288")), false);
        f.tbReset->click();
        QCOMPARE(f.cbxZone->currentText(), QStringLiteral("32U MA"));
        QCOMPARE(w.coordinate(), def);

        // Without the second argument the null point also replaces the stored default. A reset
        // then leaves empty fields and the plain default list, without "56H LH".
        w.setCoordinate(QPointF()); // no default any more
        f.tbReset->click();
        QVERIFY(f.leEast->text().isEmpty());
        QCOMPARE(items(f.cbxZone), defaultNames());
    }

    void editableSquareTextIsUsedAsTyped()
    {
        Widget w;
        w.setMgrsSquareEditable(true);
        Form f(w);
        QVERIFY(f.cbxZone->isEditable());
        w.setCoordinate(mgrs(QStringLiteral("32UMA1234567890")));
        // Sets only the text of the line edit; no row is picked and Return is not pressed. The
        // position must follow this text, combined with the digits 12345 67890 that are still in
        // the fields.
        f.cbxZone->lineEdit()->setText(QStringLiteral("33U VP"));
        QCOMPARE(w.coordinate(), mgrs(QStringLiteral("33UVP1234567890")));
        f.cbxZone->lineEdit()->setText(QStringLiteral("nonsense"));
        // Text that is no square name gives no position, although both digit fields are complete.
        QVERIFY(w.coordinate().isNull());
        w.setMgrsSquareEditable(false);
        QVERIFY(!f.cbxZone->isEditable());
    }

    // The editable box completes typed text from the list and lists a new
    // confirmed name at the bottom, where findText finds it.
    void editableBoxCompletesAndInsertsTypedNames()
    {
        Widget w;
        w.setMgrsSquareEditable(true);
        QVERIFY(showActive(w));
        Form f(w);
        const QStringList defaults = defaultNames();
        QLineEdit* le = f.cbxZone->lineEdit();
        le->setFocus();
        le->selectAll();
        QTest::keyClicks(le, QStringLiteral("32U N"));
        // Inline completion adds the rest of the name after the typed "32U N". The expected text
        // is the first default with that beginning, which is why the sorted list is filtered and
        // its first match taken.
        QCOMPARE(le->text(), defaults.filter(QRegularExpression(QStringLiteral("^32U N"))).value(0));
        QTest::keyClick(le, Qt::Key_Return);
        // Confirming a completed name selects the existing row; the list must not grow.
        QCOMPARE(items(f.cbxZone), defaults);
        QCOMPARE(f.cbxZone->currentText(), le->text());

        le->selectAll();
        QTest::keyClicks(le, QStringLiteral("56H LH"));
        QTest::keyClick(le, Qt::Key_Return);
        QCOMPARE(items(f.cbxZone), QStringList(defaults) << QStringLiteral("56H LH"));
        // Rows count from zero, so an index equal to the number of defaults is the row right
        // behind them.
        QCOMPARE(f.cbxZone->currentIndex(), defaults.size());
        QCOMPARE(f.cbxZone->findText(QStringLiteral("56H LH"), Qt::MatchExactly | Qt::MatchCaseSensitive),
                 defaults.size());
        // The lookup is case-sensitive, so a name in lower case is not found. Typed names
        // therefore have to be brought into the listed form before they are looked up.
        QCOMPARE(f.cbxZone->findText(QStringLiteral("56h lh"), Qt::MatchExactly | Qt::MatchCaseSensitive), -1);
    }

    // A square typed into the editable box and confirmed with Return is used
    // only when it is a square name: digits typed after it would join the
    // field digits and shift them ("32U MA1" + "12345" + "67890").
    void typedSquareMustBeSquareName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("reference"); // empty: no position
        // clang-format off
        QTest::newRow("name") << "33U VP" << "33U VP" << "33UVP1234567890";
        // This row and the next ones show how a typed name is brought into the listed form:
        // capital letters, a blank before the square letters and a zone of two digits, so "5qkb"
        // becomes "05Q KB".
        QTest::newRow("without blank") << "33UVP" << "33U VP" << "33UVP1234567890";
        QTest::newRow("lower case") << "33u vp" << "33U VP" << "33UVP1234567890";
        QTest::newRow("one-digit zone") << "5qkb" << "05Q KB" << "05QKB1234567890";
        QTest::newRow("polar square") << "zac" << "Z AC" << "ZAC1234567890";
        QTest::newRow("polar square with blank") << "B BV" << "B BV" << "BBV1234567890";
        QTest::newRow("listed name, other case") << "32u nb" << "32U NB" << "32UNB1234567890";
        QTest::newRow("letters no square has") << "32U ZZ" << "32U ZZ" << "";
        // "32U MA12" has eight characters and fits into the box uncut, so the length limit does
        // not stop it. It has to be refused because of the digits after the name.
        QTest::newRow("two digits after the name") << "32U MA12" << "32U MA12" << "";
        // The box takes no more characters than a square name can have.
        QTest::newRow("digit group after the name") << "32U MA 1234" << "32U MA 1" << "";
        // The input stops after eight characters: "32U MA 77269 50953" leaves "32U MA 7". What
        // remains is still no square name and is refused.
        QTest::newRow("whole reference") << "32U MA 77269 50953" << "32U MA 7" << "";
        // clang-format on
    }
    void typedSquareMustBeSquareName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, reference);
        Widget w;
        w.setMgrsSquareEditable(true);
        QVERIFY(showActive(w));
        Form f(w);
        w.setCoordinate(mgrs(QStringLiteral("32UMA1234567890")));
        // Tells later whether the typed square was listed before; only a valid name that was
        // missing may add a row.
        const QStringList before = items(f.cbxZone);
        SignalLog log(w);
        QLineEdit* le = f.cbxZone->lineEdit();
        le->setFocus();
        le->selectAll();
        QTest::keyClicks(le, typed);
        QTest::keyClick(le, Qt::Key_Return);
        QCOMPARE(f.cbxZone->currentText(), shown);
        // Only square names enter the list, each once.
        QCOMPARE(items(f.cbxZone).count(shown), reference.isEmpty() ? 0 : 1);
        // The list grows by one for a new square, and stays the same for a listed one such as "32u
        // nb" and for text that names no square.
        QCOMPARE(items(f.cbxZone).size(), before.size() + (reference.isEmpty() || before.contains(shown) ? 0 : 1));
        if (reference.isEmpty()) {
            // The digit fields are complete, so the report "invalid" can only come from the text
            // in the box.
            QCOMPARE(log.entries, QStringList({"invalid"}));
            QVERIFY(w.coordinate().isNull());
        } else {
            QCOMPARE(log.entries, QStringList({"changed"}));
            QCOMPARE(log.positions.last(), mgrs(reference));
        }
    }

    // A long host list lives in a model of its own: the box behaves the same
    // (sorted names, lookup of a shown square, a typed square inserted once).
    void longHostListBehavesAsShortOne()
    {
        // Takes 60 longitudes from -177 to 177 and five latitudes from -60 to 60 degrees, which
        // makes 300 records and passes the size check below.
        QList<ZalCoordTrans::UtmCoordinate> records;
        for (int lon = -177; lon < 180; lon += 6)
            for (int lat = -60; lat <= 60; lat += 30)
                records << ZalCoordTrans::UtmCoordinate::fromGeographic(ZalTest::degrees(lon, lat));
        QVERIFY(records.size() > 256);
        Widget w;
        w.setMgrsSquareEditable(true);
        QVERIFY(showActive(w));
        Form f(w);
        w.setMgrsSquares(records);
        QStringList names = items(f.cbxZone);
        // Equal sizes show that no record was skipped and that no two records share a name, so the
        // later counts can rely on one row per record.
        QCOMPARE(names.size(), records.size());
        QStringList sorted = names;
        sorted.sort();
        QCOMPARE(names, sorted);
        // A position in a listed square finds it; one outside adds its square.
        const QString listed = names.at(100);
        w.setCoordinate(mgrs(listed + QStringLiteral("1234567890")), false);
        QCOMPARE(f.cbxZone->currentText(), listed);
        // If the listed square had not been found, the defaults would have replaced the host list
        // and the size would differ.
        QCOMPARE(items(f.cbxZone).size(), names.size());
        // A typed square enters the list once, in its place, and is reported.
        SignalLog log(w);
        f.cbxZone->setFocus();
        f.cbxZone->lineEdit()->selectAll();
        // None of the records lies in band U, which spans 48 to 56 north, so "32U MA" is a new
        // name here. Its digits come from the position set above, hence the expected reference
        // with 12345 67890.
        QTest::keyClicks(f.cbxZone, QStringLiteral("32u ma"));
        QTest::keyClick(f.cbxZone, Qt::Key_Return);
        QCOMPARE(f.cbxZone->currentText(), QStringLiteral("32U MA"));
        names = items(f.cbxZone);
        QCOMPARE(names.count(QStringLiteral("32U MA")), 1);
        sorted = names;
        sorted.sort();
        QCOMPARE(names, sorted);
        QCOMPARE(log.entries, QStringList({"changed"}));
        QCOMPARE(log.positions.last(), mgrs(QStringLiteral("32UMA1234567890")));
    }

    // Leaving an edited box is a finished edit too, reported once.
    void typedSquareLeftWithTab()
    {
        Widget w;
        w.setMgrsSquareEditable(true);
        QVERIFY(showActive(w));
        Form f(w);
        w.setCoordinate(mgrs(QStringLiteral("32UMA1234567890")));
        SignalLog log(w);
        f.cbxZone->setFocus();
        f.cbxZone->lineEdit()->selectAll();
        QTest::keyClicks(f.cbxZone, QStringLiteral("33U UP"));
        QTest::keyClick(f.cbxZone, Qt::Key_Tab);
        // Leaving the box is reported from the event loop, so the test waits for the signal here.
        // After Return the report is there at once.
        QTRY_COMPARE(log.entries, QStringList({"changed"}));
        QCOMPARE(log.positions.last(), mgrs(QStringLiteral("33UUP1234567890")));
        // Reading the position afterwards must give what was reported; the typed square stays in
        // effect after the focus has moved on.
        QCOMPARE(w.coordinate(), log.positions.last());
        QVERIFY(f.leEast->hasFocus());
        // Leaving the fields untouched afterwards reports nothing more.
        QTest::keyClick(f.leEast, Qt::Key_Tab);
        QTest::keyClick(f.leNorth, Qt::Key_Tab);
        // A repeated report after a focus change would also arrive through the event loop. Without
        // processing the events first, the count below could miss it.
        QCoreApplication::processEvents();
        QCOMPARE(log.entries.size(), 1);
    }

    void switchingPrecisionKeepsOneForm()
    {
        Widget w;
        // Seven digits per axis are needed so that the change of precision can be seen in the
        // fields.
        const QPointF def = mgrs(QStringLiteral("32UMA12345678901234"));
        w.setCoordinate(def);
        w.setDisplayType(DisplayType::MGRS7);
        // Counted right after the change, without returning to the event loop. Controls of the old
        // form that were only marked for later deletion would still be found and make two boxes.
        QCOMPARE(w.findChildren<QComboBox*>().size(), 1);
        QCOMPARE(w.findChildren<QLineEdit*>().size(), 2);
        Form f(w);
        QCOMPARE(f.leEast->text(), QStringLiteral("1234567"));
        w.setDisplayType(DisplayType::MGRS5);
        Form f5(w);
        // The digits are cut and not rounded: 1234567 stands for 12345.67 m and is shown as 12345,
        // not as 12346.
        QCOMPARE(f5.leEast->text(), QStringLiteral("12345"));
        QCOMPARE(w.findChildren<QLineEdit*>().size(), 2);
    }

    // The tooltip shows the completed reference and leaves what the user is
    // typing as it is; reading the position completes the fields.
    void toolTipLeavesTypedDigits()
    {
        Widget w(DisplayType::MGRS7, nullptr);
        Form f(w);
        f.leEast->setText(QStringLiteral("123"));
        f.leNorth->setText(QStringLiteral("4"));
        // The fields are compared after the request, as building the tip needs a completed
        // reference and could write the added zeros back into them.
        const QString tip = requestToolTip(w);
        QCOMPARE(f.leEast->text(), QStringLiteral("123"));
        QCOMPARE(f.leNorth->text(), QStringLiteral("4"));
        // The tip has five digits per axis, 12300 and 40000, although the field of this form is
        // completed to 1230000.
        QVERIFY(tip.startsWith(QString::fromUtf8("MGRS: 32U MA 12300 40000\nlat/lon: ")));
        w.coordinate();
        QCOMPARE(f.leEast->text(), QStringLiteral("1230000"));
    }

    // A complete field is read as it is: a tooltip request while the user's
    // cursor sits inside it must not move the cursor or wipe the undo step.
    void toolTipLeavesCompleteFieldAsEdited()
    {
        Widget w(DisplayType::MGRS5, nullptr);
        Form f(w);
        f.leEast->setText(QStringLiteral("12345"));
        f.leNorth->setText(QStringLiteral("67890"));
        // Replaces the middle digit by editing instead of setText(): deleting at position 2 turns
        // 12345 into 1245, and inserting 9 gives 12945 with the cursor at 3. It also leaves a step
        // that can be undone.
        f.leEast->setCursorPosition(2);
        f.leEast->del();
        f.leEast->insert(QStringLiteral("9"));
        QCOMPARE(f.leEast->text(), QStringLiteral("12945"));
        const QString tip = requestToolTip(w);
        QVERIFY(tip.startsWith(QString::fromUtf8("MGRS: 32U MA 12945 67890\nlat/lon: ")));
        // Writing even the same text back with setText() would move the cursor to the end,
        // position 5, and clear the undo history. These two checks catch such a write, which
        // comparing the text alone would miss.
        QCOMPARE(f.leEast->cursorPosition(), 3);
        QVERIFY(f.leEast->isUndoAvailable());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestMgrsEdit)
#include "tst_mgrsedit.moc"

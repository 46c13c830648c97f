// SPDX-License-Identifier: MIT
// Tests of the coordinate widget itself: meta-object, settings, setCoordinate,
// editor replacement and wiring, reset and tooltip. The widget is driven
// through FakeEditor, an editor of the test's own that records every call.

#include "zal_coord_widget.h"
#include "zal_coord_widget_p.h"
#include "zal_test_support.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using ZalCoordWidget::ZalCoordInputWidgetHandler;
using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;
using ZalTest::requestToolTip;

namespace {

// Shared by every fake editor, so one list shows calls across a rebuild in order: the old editor's
// "cleanup" comes before the new one's "construct". init() empties it before each test function
// and each data row, and tests empty it again just before a step whose calls they compare exactly.
// Since the comparisons are on strings, the wording of an entry is part of the expectations:
// change one in FakeEditor and the expected lists must follow.
QStringList g_calls; // every call made on any fake editor, in order

// Stands in for a real form. It keeps a position and three GUI objects, and apart from pos it
// stores nothing it is told: the square settings are logged and dropped. Reads such as
// coordinate() and isValid() are not logged, so tests can query freely without disturbing g_calls.
class FakeEditor : public ZalCoordInputWidgetHandler
{
public:
    explicit FakeEditor(QWidget* host)
        : ZalCoordInputWidgetHandler(host)
    {
        // Passing the host to the constructor installs this as the host's layout, which is why
        // tests can use w.layout() to tell whether an editor exists. A QWidget holds one layout at
        // a time, so the previous one has to be deleted before this line runs for a new editor.
        layout = new QHBoxLayout(host);
        field = new QLineEdit(host);
        reset = new QToolButton(host);
        reset->setObjectName(QStringLiteral("tbReset"));
        layout->addWidget(field);
        layout->addWidget(reset);
        g_calls << QStringLiteral("construct");
    }

    // An exact test for zero: a position of (1e-13, 0) is still valid, only (0, 0) is not.
    bool isValid() override { return !pos.isNull(); }
    void setCoordinate(const QPointF& p) override
    {
        // The double overload of arg() writes the short 'g' form with six significant digits, so
        // 0.3 is logged as "0.3" and 1e-13 as "1e-13". Expected strings have to use that form.
        g_calls << QStringLiteral("setCoordinate(%1,%2)").arg(p.x()).arg(p.y());
        pos = p;
    }
    QPointF coordinate() const override { return pos; }
    QToolButton* resetButton() override { return reset; }
    // The layout, field and button are children of the host, not of this object, so deleting the
    // editor alone would leave them on the widget. The pointers are not reset, so this may run
    // once per editor and nothing may use the three members afterwards. An editor that is never
    // cleaned up loses them with the host, through QObject parentage.
    void cleanup() override
    {
        g_calls << QStringLiteral("cleanup");
        delete layout;
        delete field;
        delete reset;
    }
    void clear() override
    {
        g_calls << QStringLiteral("clear");
        pos = QPointF();
    }
    // A bool passed to arg() comes out as 0 or 1, hence "setSquaresEditable(0)" in the expected
    // lists.
    void setSquaresEditable(bool b) override { g_calls << QStringLiteral("setSquaresEditable(%1)").arg(b); }
    void setWithSurroundingSquares(bool b) override
    {
        g_calls << QStringLiteral("setWithSurroundingSquares(%1)").arg(b);
    }
    void setMgrsSquares(const QList<ZalCoordTrans::UtmCoordinate>& l) override
    {
        // Only the length of the list is logged, so tests can tell how many squares arrived but
        // not which.
        g_calls << QStringLiteral("setMgrsSquares(%1)").arg(l.size());
    }

    // What a finished edit in a real form triggers.
    void finishEdit(const QPointF& p)
    {
        // Stored before the notification, so that anyone who reads coordinate() while it is being
        // handled gets the new position. Writing pos directly also keeps the simulated user input
        // out of g_calls.
        pos = p;
        onCoordinateDataChanged();
    }

    // Starts as the null point. Tests also write it directly when they want a position in the
    // editor without a logged call or a signal.
    QPointF pos;
    QHBoxLayout* layout;
    QLineEdit* field;
    QToolButton* reset;
};

// Returning nullptr is how the tests get a widget without an editor. UTM (2) is refused on
// purpose, as is anything outside 0 to 3, so 42 gives no editor, and neither do DMS (4) and DDM
// (5). MGRS5, its alias MGRS, MGRS7 and WGS84 all get the same kind of fake.
ZalCoordInputWidgetHandler* fakeFactory(DisplayType dt, QWidget* host)
{
    if (dt == DisplayType::UTM || int(dt) > int(DisplayType::WGS84) || int(dt) < 0)
        return nullptr;
    return new FakeEditor(host);
}

// Gives nullptr for no editor and also for more than one, so a leftover editor is not mistaken for
// the current one. FakeEditor has no Q_OBJECT, so the search matches by the meta-object it
// inherits; the cast holds because fakeFactory creates no other kind of editor.
FakeEditor* editorOf(Widget& w)
{
    const auto editors = w.findChildren<FakeEditor*>(Qt::FindDirectChildrenOnly);
    return editors.size() == 1 ? editors.first() : nullptr;
}

} // namespace

// Qt Test runs each private slot as a test, apart from initTestCase() and init(), and feeds a test
// from the slot of the same name ending in _data.
class TestZalCoordWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Has to come before the first widget, because the widget's constructor already asks for an
    // editor.
    void initTestCase() { ZalCoordWidget::setEditorFactory(&fakeFactory); }
    void init() { g_calls.clear(); }

    void shouldStartWithDefaults()
    {
        Widget w;
        QCOMPARE(w.displayType(), DisplayType::MGRS5);
        // MGRS is a second name for value 0, so both comparisons must hold at once.
        QCOMPARE(w.displayType(), DisplayType::MGRS);
        QVERIFY(!w.withResetButton());
        QVERIFY(w.showToolTip());
        QVERIFY(!w.mgrsSquareEditable());
        QVERIFY(w.coordinate().isNull());
        QCOMPARE(w.focusPolicy(), Qt::StrongFocus);
        QVERIFY(w.toolTip().isEmpty());
        // First editor: not editable, hidden reset button, no default loaded.
        QCOMPARE(g_calls, QStringList({"construct", "setSquaresEditable(0)"}));
        // The widget is never shown in these tests, so isVisible() would be false whatever the
        // setting; isHidden() reads the button's own state.
        QVERIFY(editorOf(w)->reset->isHidden());

        // create() runs the default constructor through the meta-type system and passes ownership
        // to the caller, hence the unique_ptr. This widget builds an editor too and adds to
        // g_calls, so it has to come after the comparison of the log.
        std::unique_ptr<QObject> created(static_cast<QObject*>(QMetaType::fromType<Widget>().create()));
        QCOMPARE(qobject_cast<Widget*>(created.get())->displayType(), DisplayType::MGRS5);
    }

    void metaObjectShouldMatchInterface()
    {
        const QMetaObject& mo = Widget::staticMetaObject;
        QCOMPARE(mo.className(), "ZalCoordWidget::ZalCoordWidget");
        // A QWidget through the base that declares coordinateEdited (below).
        QCOMPARE(mo.superClass(), &ZalCoordWidget::ZalCoordEditSignals::staticMetaObject);
        QCOMPARE(mo.classInfoCount(), 0);
        QCOMPARE(mo.constructorCount(), 0);

        // The four settings, the position as the USER property that form
        // mappers and item delegates read and write, then readOnly.
        const QStringList props = {"displayType",        "withResetButton", "showToolTip",
                                   "mgrsSquareEditable", "coordinate",      "readOnly"};
        // Subtracting the offset leaves only the properties declared by this class, without those
        // inherited from QWidget. Checking the count first keeps the loop's indices in range.
        QCOMPARE(mo.propertyCount() - mo.propertyOffset(), props.size());
        for (int i = 0; i < props.size(); ++i) {
            const QMetaProperty p = mo.property(mo.propertyOffset() + i);
            QCOMPARE(QString::fromLatin1(p.name()), props[i]);
            QVERIFY(p.isReadable() && p.isWritable() && p.isDesignable() && p.isScriptable() && p.isStored());
            QVERIFY(!p.isResettable());
            QCOMPARE(p.isEnumType(), i == 0);
            // Index 4 is "coordinate", the only property with the USER flag and a notify signal;
            // index 0, "displayType", is the only enum.
            QCOMPARE(p.isUser(), i == 4);
            QCOMPARE(p.hasNotifySignal(), i == 4);
        }
        const QMetaProperty user = mo.userProperty();
        QCOMPARE(user.name(), "coordinate");
        QCOMPARE(user.metaType(), QMetaType::fromType<QPointF>());
        // notifySignalIndex() counts from the root of the class hierarchy, so it is compared with
        // the offset itself: the first method this class declares.
        QCOMPARE(user.notifySignalIndex(), mo.methodOffset()); // coordinateChanged(QPointF)

        // The widget's own methods keep their indices; the signal added later
        // (coordinateEdited) is its base class's, since moc lists every
        // signal of a class before its slots.
        const QStringList methods = {"coordinateChanged(QPointF)",
                                     "invalidCoordinate()",
                                     "setCoordinate(QPointF,bool)",
                                     "setCoordinate(QPointF)",
                                     "setCoordinate(double,double,bool)",
                                     "setCoordinate(double,double)",
                                     "setDisplayType(ZalCoordWidget::DisplayType)",
                                     "setWithResetButton(bool)",
                                     "setShowToolTip(bool)",
                                     "setMgrsSquareEditable(bool)",
                                     "setWithSurroundingMgrsSquares(bool)",
                                     "setMgrsSquares(QList<ZalCoordTrans::UtmCoordinate>)",
                                     "clear()",
                                     "onResetToDefaultCoordinate()"};
        // moc writes an extra entry for a slot whose last argument has a default, which is why
        // each setCoordinate overload appears with and without its bool.
        QCOMPARE(mo.methodCount() - mo.methodOffset(), methods.size());
        for (int i = 0; i < methods.size(); ++i) {
            const QMetaMethod m = mo.method(mo.methodOffset() + i);
            QCOMPARE(QString::fromLatin1(m.methodSignature()), methods[i]);
            // Entries 0 and 1 are the signals, the rest are slots, and only the last (13, the
            // reset handler) is private.
            QCOMPARE(m.methodType(), i < 2 ? QMetaMethod::Signal : QMetaMethod::Slot);
            QCOMPARE(m.access(), i == 13 ? QMetaMethod::Private : QMetaMethod::Public);
        }
        const QMetaObject* base = mo.superClass();
        QCOMPARE(base->superClass(), &QWidget::staticMetaObject);
        QCOMPARE(base->methodCount() - base->methodOffset(), 1);
        QCOMPARE(base->method(base->methodOffset()).methodSignature(), QByteArray("coordinateEdited(QPointF)"));
        // indexOfSignal() also searches base classes, so connecting by name on the widget finds
        // the inherited signal.
        QVERIFY(mo.indexOfSignal("coordinateEdited(QPointF)") >= 0);
        const QMetaMethod changed = mo.method(mo.methodOffset());
        QCOMPARE(changed.parameterNames(), QList<QByteArray>({"newGeoCoord"}));

        QCOMPARE(mo.enumeratorCount() - mo.enumeratorOffset(), 1);
        const QMetaEnum e = mo.enumerator(mo.enumeratorOffset());
        QCOMPARE(e.name(), "DisplayType");
        QVERIFY(e.isScoped());
        QVERIFY(!e.isFlag());
        const QList<QPair<QByteArray, int>> keys = {{"MGRS5", 0}, {"MGRS7", 1}, {"UTM", 2}, {"WGS84", 3}, {"MGRS", 0},
                                                       {"DMS", 4},   {"DDM", 5}};
        QCOMPARE(e.keyCount(), keys.size());
        for (int i = 0; i < keys.size(); ++i) {
            // Keys are read by position, in declaration order, so the alias MGRS is seen as its
            // own entry at index 4 although it shares value 0 with MGRS5.
            QCOMPARE(QByteArray(e.key(i)), keys[i].first);
            QCOMPARE(e.value(i), keys[i].second);
        }
        QVERIFY(QMetaType::fromName("ZalCoordWidget::ZalCoordWidget::DisplayType").isValid());
        // With the enum known to the meta-object system, a QVariant converts it to its key name
        // rather than to "3".
        QCOMPARE(QVariant::fromValue(DisplayType::WGS84).toString(), QStringLiteral("WGS84"));
    }

    void setCoordinateShouldAnnounceAfterShowing()
    {
        Widget w;
        FakeEditor* ed = editorOf(w);
        const QPointF p(0.15, 0.87);
        // A start value that differs from p, so the check below also fails if the slot never ran.
        QPointF seenInEditor(-1, -1);
        // The connection is direct, so the lambda reads the position during the emission and not
        // after setCoordinate() has returned.
        connect(&w, &Widget::coordinateChanged, this, [&] { seenInEditor = w.coordinate(); });
        QSignalSpy changed(&w, &Widget::coordinateChanged);
        w.setCoordinate(p);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toPointF(), p);
        QCOMPARE(seenInEditor, p); // the fields already show what the signal says
        QCOMPARE(ed->pos, p);

        // The same position again is announced again.
        w.setCoordinate(p.x(), p.y());
        QCOMPARE(changed.size(), 2);
    }

    // Each row starts from a widget whose default is (0.1, 0.2), then sets a second position with
    // or without making it the default.
    void setCoordinateDefault_data()
    {
        QTest::addColumn<QPointF>("second");
        QTest::addColumn<bool>("useAsDefault");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<QString>("afterReset"); // what the editor receives on reset
        // clang-format off
        QTest::newRow("new default") << QPointF(0.3, 0.4) << true << true << "setCoordinate(0.3,0.4)";
        QTest::newRow("shown only") << QPointF(0.3, 0.4) << false << true << "setCoordinate(0.1,0.2)";
        QTest::newRow("null removes default") << QPointF() << true << false << "clear";
        QTest::newRow("null shown only") << QPointF() << false << false << "setCoordinate(0.1,0.2)";
        // Within 1e-12 of zero counts as the null point for the announcement,
        // but a default that is not exactly zero is still a default.
        QTest::newRow("tiny") << QPointF(1e-13, 0) << true << false << "setCoordinate(1e-13,0)";
        // clang-format on
    }
    void setCoordinateDefault()
    {
        QFETCH(QPointF, second);
        QFETCH(bool, useAsDefault);
        QFETCH(bool, announced);
        QFETCH(QString, afterReset);
        Widget w;
        w.setWithResetButton(true);
        // Done before the spies exist, so their counts start at zero with this default in place.
        w.setCoordinate(QPointF(0.1, 0.2));
        QSignalSpy changed(&w, &Widget::coordinateChanged);
        QSignalSpy invalid(&w, &Widget::invalidCoordinate);
        w.setCoordinate(second, useAsDefault);
        QCOMPARE(changed.size(), announced ? 1 : 0);
        QCOMPARE(editorOf(w)->pos, second); // handed over in every case
        QCOMPARE(invalid.size(), 0);
        g_calls.clear();
        editorOf(w)->reset->click();
        QCOMPARE(g_calls, QStringList({afterReset}));
        // A reset is a user action: it reports the default it shows, or no position.
        const bool cleared = afterReset == QLatin1String("clear");
        // For "new default" that is 1 for the call plus 1 for the reset, so 2. For "null removes
        // default" it is 0 + 0, with one invalidCoordinate instead. For "tiny" it is 0 + 1: the
        // call is silent, but the reset reports the default.
        QCOMPARE(changed.size(), (announced ? 1 : 0) + (cleared ? 0 : 1));
        QCOMPARE(invalid.size(), cleared ? 1 : 0);
        if (!cleared)
            QCOMPARE(changed.last().first().toPointF(), editorOf(w)->pos);
    }

    void resetWithoutDefaultShouldClear()
    {
        Widget w;
        // The button is hidden here, but click() acts on any enabled button, shown or not.
        editorOf(w)->reset->click();
        QCOMPARE(g_calls.last(), QStringLiteral("clear"));
        QVERIFY(!g_calls.join(QLatin1Char(' ')).contains(QLatin1String("setCoordinate")));
    }

    void storedSettersShouldTestForChange_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("changed");
        QTest::addColumn<QStringList>("expectedCalls");
        // clang-format off
        QTest::newRow("displayType") << QByteArray("displayType") << QVariant::fromValue(DisplayType::WGS84) << QStringList({"cleanup", "construct", "setSquaresEditable(0)"});
        QTest::newRow("withResetButton") << QByteArray("withResetButton") << QVariant(true) << QStringList();
        QTest::newRow("showToolTip") << QByteArray("showToolTip") << QVariant(false) << QStringList();
        QTest::newRow("mgrsSquareEditable") << QByteArray("mgrsSquareEditable") << QVariant(true) << QStringList({"setSquaresEditable(1)"});
        // clang-format on
    }
    void storedSettersShouldTestForChange()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, changed);
        QFETCH(QStringList, expectedCalls);
        Widget w;
        // A QPointer turns null when its object is destroyed, so it can tell a replaced editor
        // from a kept one even if a new object got the same address.
        QPointer<FakeEditor> first = editorOf(w);
        g_calls.clear();
        // Writing the current value does nothing at all.
        QVERIFY(w.setProperty(property, w.property(property)));
        QVERIFY(g_calls.isEmpty());
        QCOMPARE(editorOf(w), first.data());
        // A new value goes through the setter.
        QVERIFY(w.setProperty(property, changed));
        QCOMPARE(w.property(property), changed);
        QCOMPARE(g_calls, expectedCalls);
        // No event loop runs in between, so the old editor must be gone by the time the setter
        // returns; deleteLater() would fail here. The other three settings keep the editor.
        QCOMPARE(first.isNull(), property == "displayType");
    }

    void resetButtonVisibilityFollowsSetting()
    {
        Widget w;
        w.setWithResetButton(true);
        QVERIFY(!editorOf(w)->reset->isHidden());
        w.setDisplayType(DisplayType::WGS84);
        // The rebuild brought a new button, so the setting must have been applied to it again.
        QVERIFY(!editorOf(w)->reset->isHidden());
        w.setWithResetButton(false);
        QVERIFY(editorOf(w)->reset->isHidden());
    }

    void forwardersShouldReachEditorOnly()
    {
        Widget w;
        w.setWithSurroundingMgrsSquares(true);
        w.setWithSurroundingMgrsSquares(true); // no change test: forwarded twice
        w.setMgrsSquares({ZalCoordTrans::UtmCoordinate(32, 450000, 5550000, true)});
        w.clear();
        // Skips the two entries made by the constructor, "construct" and "setSquaresEditable(0)".
        QCOMPARE(g_calls.mid(2),
                 QStringList(
                     {"setWithSurroundingSquares(1)", "setWithSurroundingSquares(1)", "setMgrsSquares(1)", "clear"}));
        // Not remembered over a rebuild.
        g_calls.clear();
        w.setDisplayType(DisplayType::MGRS7);
        QCOMPARE(g_calls, QStringList({"cleanup", "construct", "setSquaresEditable(0)"}));
    }

    void rebuildShouldLeaveOneWiredEditor()
    {
        Widget w;
        w.setWithResetButton(true);
        w.setMgrsSquareEditable(true);
        const QPointF def(0.5, 0.6);
        w.setCoordinate(def);
        QPointer<FakeEditor> old = editorOf(w);
        // Neighbouring entries have to differ, and the first must not be MGRS5, because setting
        // the current type does nothing. UTM sits in the middle to cover both losing an editor and
        // getting one back.
        const DisplayType types[] = {DisplayType::WGS84, DisplayType::MGRS7, DisplayType::UTM, DisplayType::WGS84,
                                     DisplayType::MGRS5};
        bool hadEditor = true;
        for (DisplayType dt : types) {
            g_calls.clear();
            w.setDisplayType(dt);
            // Uses hadEditor as the previous round left it, so it must be worked out before the
            // next line updates it. After UTM there is nothing to clean up, so the following WGS84
            // expects no "cleanup".
            const QStringList cleanup = hadEditor ? QStringList({"cleanup"}) : QStringList();
            hadEditor = dt != DisplayType::UTM;
            QVERIFY(old.isNull());
            if (dt == DisplayType::UTM) {
                QCOMPARE(g_calls, cleanup);
                // No child of any kind may stay behind, neither field, button nor layout.
                QVERIFY(w.findChildren<QObject*>().isEmpty());
                QVERIFY(!w.layout());
                QVERIFY(w.coordinate().isNull());
                continue;
            }
            // These searches are recursive and by type, so a field or button left over from an
            // earlier editor would raise a count to 2.
            QCOMPARE(w.findChildren<FakeEditor*>().size(), 1);
            QCOMPARE(w.findChildren<QLineEdit*>().size(), 1);
            QCOMPARE(w.findChildren<QToolButton*>().size(), 1);
            QCOMPARE(w.findChildren<QLayout*>().size(), 1);
            QCOMPARE(w.layout(), editorOf(w)->layout);
            // Settings are applied before the default is loaded, and the default is still there
            // after the round without an editor.
            QCOMPARE(g_calls, cleanup + QStringList({"construct", "setSquaresEditable(1)", "setCoordinate(0.5,0.6)"}));
            QCOMPARE(w.coordinate(), def);
            old = editorOf(w);
        }

        // Each editor signal and each click reaches the widget exactly once.
        FakeEditor* ed = editorOf(w);
        // Created after the loop so that only the edits below are counted. A connection made twice
        // would show up as 2.
        QSignalSpy changed(&w, &Widget::coordinateChanged);
        QSignalSpy invalid(&w, &Widget::invalidCoordinate);
        ed->finishEdit(QPointF(0.7, 0.8));
        ed->finishEdit(QPointF());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toPointF(), QPointF(0.7, 0.8));
        QCOMPARE(invalid.size(), 1);
        g_calls.clear();
        ed->reset->click();
        QCOMPARE(g_calls, QStringList({"setCoordinate(0.5,0.6)"}));
    }

    void withoutEditorEverythingIsInert()
    {
        Widget w(DisplayType::UTM, nullptr);
        QVERIFY(g_calls.isEmpty());
        QVERIFY(!w.layout());
        QSignalSpy changed(&w, &Widget::coordinateChanged);
        w.setCoordinate(QPointF(0.2, 0.3));
        // The signal comes from the widget, not from the editor, so the missing editor does not
        // silence it.
        QCOMPARE(changed.size(), 1); // announced all the same
        w.clear();
        w.setMgrsSquares({ZalCoordTrans::UtmCoordinate(32, 450000, 5550000, true)});
        w.setWithSurroundingMgrsSquares(true);
        w.setMgrsSquareEditable(true);
        w.setWithResetButton(true);
        QVERIFY(w.coordinate().isNull());
        QVERIFY(requestToolTip(w).isEmpty());
        // The default set meanwhile is loaded once an editor exists.
        w.setDisplayType(DisplayType::WGS84);
        QCOMPARE(w.coordinate(), QPointF(0.2, 0.3));

        // A value no enumerator has: the factory refuses it, and the widget must still accept a
        // valid type later.
        Widget outOfRange(static_cast<DisplayType>(42), nullptr);
        QVERIFY(!outOfRange.layout());
        outOfRange.setDisplayType(DisplayType::MGRS7);
        QVERIFY(outOfRange.layout());
    }

    // Edits are reported without comparing them to the last one, so the repeated (0.1, 0.1) counts
    // twice. The test for "no position" is also stricter than in setCoordinate(): (1e-13, 0) is
    // announced here but not there, and only exact zero gives invalidCoordinate.
    void editorSlotShouldReportEveryFinishedEdit()
    {
        Widget w;
        FakeEditor* ed = editorOf(w);
        QSignalSpy changed(&w, &Widget::coordinateChanged);
        QSignalSpy invalid(&w, &Widget::invalidCoordinate);
        ed->finishEdit(QPointF(0.1, 0.1));
        ed->finishEdit(QPointF(0.1, 0.1));
        ed->finishEdit(QPointF(1e-13, 0.0)); // tiny but not zero: a position
        QCOMPARE(changed.size(), 3);
        QCOMPARE(invalid.size(), 0);
        ed->finishEdit(QPointF(0.0, 0.0));
        QCOMPARE(invalid.size(), 1);
        QCOMPARE(changed.size(), 3);
    }

    void queuedSquaresByName()
    {
        Widget w;
        const QList<ZalCoordTrans::UtmCoordinate> squares = {ZalCoordTrans::UtmCoordinate(32, 450000, 5550000, true),
                                                             ZalCoordTrans::UtmCoordinate(32, 550000, 5550000, true)};
        // Calling by name through the queue needs the argument type to match the slot's signature
        // and to be known to the meta-type system, since the list is copied into the event.
        QVERIFY(QMetaObject::invokeMethod(&w, "setMgrsSquares", Qt::QueuedConnection,
                                          Q_ARG(QList<ZalCoordTrans::UtmCoordinate>, squares)));
        QVERIFY(!g_calls.contains(QStringLiteral("setMgrsSquares(2)")));
        // Runs the event loop until the call has been delivered or the timeout ends; the check
        // before it shows that nothing arrived synchronously.
        QTRY_VERIFY(g_calls.contains(QStringLiteral("setMgrsSquares(2)")));
    }

    void toolTipText_data()
    {
        // Positions are in radians with longitude as x and latitude as y, while the text gives
        // degrees with latitude first: (0.2, 0.8) becomes 45.8366236105/11.4591559026. The polar
        // row has latitude 1.5, about 85.94 degrees, beyond the 84 degrees where UTM ends.
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("north east") << QPointF(0.2, 0.8) << "MGRS: 32T PR 90976 78836\nlat/lon: 45.8366236105/11.4591559026";
        QTest::newRow("south west") << QPointF(-1.0, -0.5) << "MGRS: 21J VJ 71093 30988\nlat/lon: -28.6478897565/-57.2957795131";
        QTest::newRow("polar: UPS reference") << QPointF(0.1, 1.5) << "MGRS: Z AC 44977 51720\nlat/lon: 85.9436692696/5.7295779513";
        QTest::newRow("null point") << QPointF() << "";
        // clang-format on
    }
    void toolTipText()
    {
        QFETCH(QPointF, pos);
        QFETCH(QString, expected);
        Widget w(DisplayType::MGRS7, nullptr); // always 5 digits in the tooltip
        // Must be replaced in every row, including the null point, where the tooltip becomes empty
        // rather than falling back to this text.
        w.setToolTip(QStringLiteral("host text"));
        // Written behind the widget's back, so the expected text can only come from reading the
        // editor when the tooltip is requested.
        editorOf(w)->pos = pos;
        QCOMPARE(requestToolTip(w), expected);
    }

    void toolTipOnlyOnRequestAndSwitchable()
    {
        Widget w;
        editorOf(w)->pos = QPointF(0.2, 0.8);
        QVERIFY(w.toolTip().isEmpty()); // nothing computed until asked
        QVERIFY(requestToolTip(w).startsWith(QString::fromUtf8("MGRS: 32T PR")));
        w.setShowToolTip(false);
        QVERIFY(w.toolTip().isEmpty());
        w.setToolTip(QStringLiteral("host text"));
        // While switched off, a request shows nothing, not even a text set from outside.
        QVERIFY(requestToolTip(w).isEmpty());
        w.setShowToolTip(true);
        // Read without a request: switching on fills in the text at once.
        QVERIFY(w.toolTip().startsWith(QString::fromUtf8("MGRS: 32T PR")));
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestZalCoordWidget)
#include "tst_zalcoordwidget.moc"

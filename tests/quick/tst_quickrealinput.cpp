// SPDX-License-Identifier: MIT
// CoordinateField with real input on a real X server: xdotool clicks, tabs
// and types through the X server into a host's window, so that the focus
// follows the window system and keys arrive as the server sends them. The
// Tab chain of a host's row, focus handed on by KeyNavigation, a position
// typed after Tab, the window closed or hidden by the program with an edit
// pending, and the item in a narrow drawer. Run under xvfb-run.

#include "zal_display_types.h"
#include "zal_real_input.h"
#include "zal_written_positions.h"

#include <QGeoCoordinate>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>
#include <random>

using DisplayType = ZalCoordWidget::ZalCoordWidget::DisplayType;
using ZalTest::key;
using ZalTest::settle;

namespace {

// A host's window: a field before the item, the item, a field after it;
// what the host saw when its window began to close. The field before hands
// Tab on to the item by KeyNavigation when asked.
const char kHostWindow[] = R"(
import QtQuick
import QtQuick.Controls
import ZalCoord
ApplicationWindow {
    width: 900
    height: 240
    property bool navigate: false
    property alias before: before
    property alias field: coord
    property alias after: after
    property int reports: 0
    property int reportsAtClosing: -1
    onClosing: reportsAtClosing = reports
    Column {
        spacing: 8
        TextField { id: before; width: 200; KeyNavigation.tab: navigate ? coord : null }
        CoordinateField { id: coord; width: 760; onEditingFinished: ++reports }
        TextField { id: after; width: 200 }
    }
}
)";

// A host's narrow drawer: the item fills the width a 260 px drawer gives.
const char kDrawerWindow[] = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZalCoord
ApplicationWindow {
    width: 900
    height: 300
    property alias drawer: drawer
    property alias field: coord
    Drawer {
        id: drawer
        width: 260
        height: parent.height
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 6
            CoordinateField { id: coord; Layout.fillWidth: true; withResetButton: true }
            Item { Layout.fillHeight: true }
        }
    }
}
)";

QPoint globalCentre(const QQuickItem* item)
{
    return item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// The width the item asks its layout for at least (Layout.minimumWidth).
qreal minimumWidth(QQuickItem* field)
{
    QQmlExpression expression(qmlContext(field), field, QStringLiteral("Layout.minimumWidth"));
    return expression.evaluate().toReal();
}

QList<QQuickItem*> parts(const QObject* field)
{
    QList<QQuickItem*> result;
    const QQmlListReference list(const_cast<QObject*>(field), "parts");
    for (qsizetype i = 0; i < list.count(); ++i)
        result << qobject_cast<QQuickItem*>(list.at(i));
    return result;
}

// A written position of the display type that xdotool types as it is (ASCII)
// and the form takes as typed; fixed picks, so a failure repeats.
bool typeablePosition(DisplayType type, ZalTest::WrittenPosition* out)
{
    std::mt19937 random(20270105u + unsigned(type));
    const ZalTest::Pick pick = [&](unsigned n) { return unsigned(random() % n); };
    for (int attempt = 0; attempt < 2000; ++attempt) {
        if (!ZalTest::writePosition(type, pick, out))
            return false;
        const bool bAscii = std::all_of(out->text.cbegin(), out->text.cend(),
                                        [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
        // MGRS digits name their place once the square is known.
        const bool bPlace = out->mgrsPrecision > 0 || (out->bPlace && !out->place.isNull());
        if (bAscii && out->bTaken && bPlace)
            return true;
    }
    return false;
}

} // namespace

class TestQuickRealInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tabChain_data();
    void tabChain();
    void windowEndsEdit_data();
    void windowEndsEdit();
    void drawerWidths_data();
    void drawerWidths();

private:
    QQuickWindow* load(const char* qml);

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

void TestQuickRealInput::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QFAIL("needs a real X server: run under xvfb-run");
    QVERIFY2(ZalTest::xdotool({QStringLiteral("version")}), "xdotool is missing (tools/install-deps.sh installs it)");
    m_engine.addImportPath(QStringLiteral(ZAL_QML_IMPORT_DIR));
}

QQuickWindow* TestQuickRealInput::load(const char* qml)
{
    m_window.reset();
    QQmlComponent component(&m_engine);
    component.setData(qml, QUrl());
    m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
    if (!m_window) {
        qWarning() << component.errorString();
        return nullptr;
    }
    m_window->show();
    m_window->requestActivate();
    return QTest::qWaitForWindowActive(m_window.get()) ? m_window.get() : nullptr;
}

void TestQuickRealInput::tabChain_data()
{
    QTest::addColumn<DisplayType>("type");
    QTest::addColumn<bool>("navigate");
    for (const auto& t : ZalTest::displayTypes()) {
        QTest::addRow("%s Tab chain", t.key.constData()) << t.type << false;
        QTest::addRow("%s KeyNavigation", t.key.constData()) << t.type << true;
    }
}

void TestQuickRealInput::tabChain()
{
    // Tab from the host's field before puts the focus in the item's first
    // part; a position typed from its first text part lands on the written
    // place; Tab goes through every part and on to the field after, and
    // leaving the item reports the edit once.
    QFETCH(DisplayType, type);
    QFETCH(bool, navigate);
    ZalTest::WrittenPosition written;
    QVERIFY2(typeablePosition(type, &written), "no written position for this display type");
    QQuickWindow* window = load(kHostWindow);
    QVERIFY(window);
    window->setProperty("navigate", navigate);
    auto* field = window->property("field").value<QQuickItem*>();
    auto* before = window->property("before").value<QQuickItem*>();
    auto* after = window->property("after").value<QQuickItem*>();
    field->setProperty("displayType", int(type));
    const QList<QQuickItem*> row = parts(field);
    QVERIFY(!row.isEmpty());

    QVERIFY(ZalTest::clickAt(globalCentre(before)));
    QTRY_VERIFY(before->hasActiveFocus());
    QVERIFY(key(QStringLiteral("Tab")));
    QTRY_COMPARE(window->activeFocusItem(), row.first());
    // Typing starts in the part the written position begins with.
    for (int i = 0; i < written.firstField; ++i) {
        QVERIFY(key(QStringLiteral("Tab")));
        QTRY_COMPARE(window->activeFocusItem(), row.at(i + 1));
    }
    const QString square = row.first()->property("currentText").toString();
    QVERIFY(key(QStringLiteral("ctrl+a")));
    QVERIFY(ZalTest::typeText(written.text));
    settle();
    QCOMPARE(window->property("reports").toInt(), 0);

    // On through the rest of the row: the focus stays among the parts until
    // it reaches the field after.
    int tabs = 0;
    while (!after->hasActiveFocus() && tabs <= row.size()) {
        QVERIFY(row.contains(window->activeFocusItem()));
        QVERIFY(key(QStringLiteral("Tab")));
        settle(80);
        ++tabs;
    }
    QVERIFY2(after->hasActiveFocus(), "Tab never left the item");
    QCOMPARE(window->property("reports").toInt(), 1);
    const auto shown = field->property("coordinate").value<QGeoCoordinate>();
    QVERIFY(shown.isValid());
    if (written.mgrsPrecision > 0)
        QVERIFY(ZalTest::placeInSquare(square, &written));
    const QPointF pos(shown.longitude() * ZalCoordTrans::deg2rad(), shown.latitude() * ZalCoordTrans::deg2rad());
    QVERIFY2(ZalTest::metresOff(pos, written, false) <= written.toleranceMetres,
             qPrintable(QStringLiteral("typed %1, landed %2 m off").arg(written.text).arg(ZalTest::metresOff(pos, written, false))));
}

void TestQuickRealInput::windowEndsEdit_data()
{
    QTest::addColumn<DisplayType>("type");
    QTest::addColumn<bool>("close");
    for (const auto& t : ZalTest::displayTypes()) {
        QTest::addRow("%s close()", t.key.constData()) << t.type << true;
        QTest::addRow("%s hide()", t.key.constData()) << t.type << false;
    }
}

void TestQuickRealInput::windowEndsEdit()
{
    // The program closes or hides the window while the user's edit is
    // pending (a host's OK button, a shortcut's handler): the edit is
    // reported before the call returns, before the window's closing handlers.
    QFETCH(DisplayType, type);
    QFETCH(bool, close);
    ZalTest::WrittenPosition written;
    QVERIFY(typeablePosition(type, &written));
    QQuickWindow* window = load(kHostWindow);
    QVERIFY(window);
    auto* field = window->property("field").value<QQuickItem*>();
    field->setProperty("displayType", int(type));
    settle(); // the new form laid out
    const QList<QQuickItem*> row = parts(field);
    QQuickItem* first = row.at(written.firstField);
    QVERIFY(ZalTest::clickAt(globalCentre(first)));
    QTRY_COMPARE(window->activeFocusItem(), first);
    QVERIFY(key(QStringLiteral("ctrl+a")));
    QVERIFY(ZalTest::typeText(written.text));
    settle();
    QCOMPARE(window->property("reports").toInt(), 0);

    if (close)
        window->close();
    else
        window->hide();
    QCOMPARE(window->property("reports").toInt(), 1);
    if (close)
        QCOMPARE(window->property("reportsAtClosing").toInt(), 1);
    QVERIFY(field->property("coordinate").value<QGeoCoordinate>().isValid());
}

void TestQuickRealInput::drawerWidths_data()
{
    QTest::addColumn<DisplayType>("type");
    for (const auto& t : ZalTest::displayTypes())
        QTest::newRow(t.key.constData()) << t.type;
}

void TestQuickRealInput::drawerWidths()
{
    // In a 260 px drawer every part shows its longest text whole and the
    // reset button lies within the drawer; the fields still take a click.
    QFETCH(DisplayType, type);
    QQuickWindow* window = load(kDrawerWindow);
    QVERIFY(window);
    auto* field = window->property("field").value<QQuickItem*>();
    field->setProperty("displayType", int(type));
    field->setProperty("coordinate", QVariant::fromValue(QGeoCoordinate(52.520008, 13.404954)));
    QObject* drawer = window->property("drawer").value<QObject*>();
    QMetaObject::invokeMethod(drawer, "open");
    QTRY_VERIFY(drawer->property("opened").toBool());
    settle();
    // Every part shows its longest text whole. The whole item lies in the
    // drawer when the width it needs fits there; a reference row that does
    // not fit (it never wraps) tells the layout the width it needs.
    const qreal available = drawer->property("width").toReal() - 12;
    const QRectF drawerRect(0, 0, drawer->property("width").toReal(), window->height());
    const auto sceneRect = [](const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    const bool bFits = minimumWidth(field) <= available;
    for (QQuickItem* part : parts(field)) {
        QVERIFY2(part->width() >= part->implicitWidth() - 0.5,
                 qPrintable(QStringLiteral("a part %1 px wide, its text needs %2").arg(part->width()).arg(part->implicitWidth())));
        if (bFits)
            QVERIFY2(drawerRect.contains(sceneRect(part)), "a part beyond the drawer's edge");
    }
    auto* reset = field->property("resetButton").value<QQuickItem*>();
    QVERIFY(reset);
    if (bFits)
        QVERIFY2(drawerRect.contains(sceneRect(reset)), "the reset button beyond the drawer's edge");
    else
        QVERIFY2(qAbs(field->width() - minimumWidth(field)) < 1, "the item narrower than it needs");

    QQuickItem* last = nullptr;
    for (QQuickItem* part : parts(field)) {
        if (part->inherits("QQuickTextInput"))
            last = part;
    }
    QVERIFY(last);
    QVERIFY(ZalTest::clickAt(globalCentre(last)));
    QTRY_COMPARE(window->activeFocusItem(), last);
}

QTEST_MAIN(TestQuickRealInput)
#include "tst_quickrealinput.moc"

// SPDX-License-Identifier: MIT
// What CoordinateField (import ZalCoord) costs per user-facing action, next
// to a floor of bare Qt Quick Controls doing the same visible work: a
// ComboBox with the same squares and two TextFields with validators, filled
// from one MGRS conversion, and one MGRS decode on Return.
//
// Item and floor run in turns (item batch, floor batch, item batch...), so
// that a slow phase of a shared machine hits both sides of a pair; the
// summary gives the median of the per-pair ratios and their quartiles. Both
// render with Qt Quick's software renderer, offscreen.
//
//   zal_quick_bench                 every action, the summary, the heap per instance
//   zal_quick_bench --smoke         one short pass (CI: proves it runs and that
//                                   both sides produce the same position)
//   zal_quick_bench --pairs=N       N item/floor pairs per action (default 15)
//   zal_quick_bench --instructions  under valgrind --tool=callgrind
//                                   --collect-atstart=no: each side of each
//                                   action counted on the action alone, one
//                                   dump per side ("zalq <action> <side> <n>")

#include "zal_coord_geo.h"
#include "zal_coord_squares_p.h"
#include "zal_coord_trans.h"

#include <QElapsedTimer>
#include <QImage>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ZAL_HAVE_CALLGRIND 1
#else
#define ZAL_HAVE_CALLGRIND 0
#endif
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The position both sides show: Berlin, in the home position's squares.
constexpr double kLat = 52.520008;
constexpr double kLon = 13.404954;
// Five easting digits typed, then Return.
const char kDigits[] = "12345";

// What the floor calls from QML: the one MGRS conversion of each side.
class FloorHelper : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The square, easting and northing of a position (the floor's fields).
    Q_INVOKABLE QStringList mgrsParts(double lat, double lon) const
    {
        const QString ref = ZalCoordTrans::mgrsFromGeographic(lon * ZalCoordTrans::deg2rad(),
                                                              lat * ZalCoordTrans::deg2rad(), 5, true);
        // "33U UU 91776 20073": square "33U UU", then the two digit groups.
        const QStringList parts = ref.split(QLatin1Char(' '));
        if (parts.size() != 4)
            return {};
        return {parts[0] + QLatin1Char(' ') + parts[1], parts[2], parts[3]};
    }
    // The position of square + digits, as the floor reports it on Return.
    Q_INVOKABLE void decode(const QString& square, const QString& east, const QString& north)
    {
        m_decoded = ZalCoordTrans::geographicFromMgrs(QString(square).remove(QLatin1Char(' ')) + east + north);
    }
    QPointF decoded() const { return m_decoded; }

private:
    QPointF m_decoded;
};

const char kItemQml[] = R"(
import QtQuick
import QtPositioning
import ZalCoord
CoordinateField {
    width: 600
    displayType: CoordinateField.MGRS5
    coordinate: QtPositioning.coordinate(52.520008, 13.404954)
    function easting() { return field(1) }
    function show(lat, lon) { coordinate = QtPositioning.coordinate(lat, lon) }
    function switchForm() { displayType = displayType === CoordinateField.MGRS5 ? CoordinateField.WGS84 : CoordinateField.MGRS5 }
}
)";

// The same visible parts: the squares' box, two digit fields with their
// validators, the fields' texts from one MGRS conversion.
const char kFloorQml[] = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
RowLayout {
    id: row
    width: 600
    required property var squares
    readonly property var parts: helper.mgrsParts(52.520008, 13.404954)
    function easting() { return east }
    function show(lat, lon) {
        const p = helper.mgrsParts(lat, lon)
        box.currentIndex = row.squares.indexOf(p[0])
        east.text = p[1]
        north.text = p[2]
    }
    ComboBox {
        id: box
        model: row.squares
        currentIndex: row.squares.indexOf(row.parts[0])
        implicitContentWidthPolicy: ComboBox.WidestText
    }
    TextField {
        id: east
        text: row.parts[1]
        validator: IntValidator { bottom: 0; top: 99999 }
        onAccepted: helper.decode(box.currentText, east.text, north.text)
    }
    TextField {
        id: north
        text: row.parts[2]
        validator: IntValidator { bottom: 0; top: 99999 }
    }
}
)";

// The floor of the WGS84 form: the labelled latitude and longitude fields
// with their validators and texts.
const char kFloorWgs84Qml[] = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
RowLayout {
    width: 600
    Label { text: "Lat:" }
    TextField { text: (52.520008).toFixed(9); validator: DoubleValidator { bottom: -90; top: 90; decimals: 9 } }
    Label { text: "°" }
    Label { text: "Lon:" }
    TextField { text: (13.404954).toFixed(9); validator: DoubleValidator { bottom: -180; top: 180; decimals: 9 } }
    Label { text: "°" }
}
)";

struct Side
{
    const char* name;
    std::unique_ptr<QQmlComponent> component;
    std::unique_ptr<QQmlComponent> other; // the floor's WGS84 form
    QVariantMap properties;
};

class Bench
{
public:
    Bench()
    {
        m_engine.addImportPath(QStringLiteral(ZAL_QML_IMPORT_DIR));
        m_engine.rootContext()->setContextProperty(QStringLiteral("helper"), &m_helper);
        m_window.resize(700, 1200);
        m_window.show();
        (void)QTest::qWaitForWindowExposed(&m_window);
        m_window.requestActivate();
        (void)QTest::qWaitForWindowActive(&m_window);
        m_item.name = "CoordinateField";
        m_item.component = makeComponent(kItemQml);
        m_floor.name = "floor";
        m_floor.component = makeComponent(kFloorQml);
        m_floor.other = makeComponent(kFloorWgs84Qml);
        // The squares the item lists for the position: the defaults, and the
        // position's square when it is none of them.
        QStringList squares = ZalCoordEdit::defaultSquareNames();
        const QString square = m_helper.mgrsParts(kLat, kLon).value(0);
        if (!squares.contains(square))
            squares = ZalCoordEdit::squareListWith(square, false);
        m_floor.properties.insert(QStringLiteral("squares"), squares);
    }

    Side& item() { return m_item; }
    Side& floor() { return m_floor; }
    bool isItem(const Side& side) const { return &side == &m_item; }

    // Creates the side's row in the window (of component, by default the
    // side's own) at y and, with bFrame, renders the first frame that shows it.
    QQuickItem* constructAndShow(Side& side, QQmlComponent* component = nullptr, qreal y = 0, bool bFrame = true)
    {
        QQmlComponent* c = component ? component : side.component.get();
        auto* object = qobject_cast<QQuickItem*>(
            c->createWithInitialProperties(c == side.component.get() ? side.properties : QVariantMap()));
        if (!object) {
            std::fprintf(stderr, "%s: %s\n", side.name, qPrintable(c->errorString()));
            std::exit(1);
        }
        object->setY(y);
        object->setParentItem(m_window.contentItem());
        if (bFrame)
            waitForFrame();
        return object;
    }

    // Types the digits and Return into the easting of object.
    void typeEasting(QQuickItem* object)
    {
        QVariant field;
        QMetaObject::invokeMethod(object, "easting", Q_RETURN_ARG(QVariant, field));
        QObject* east = field.value<QObject*>();
        QMetaObject::invokeMethod(east, "forceActiveFocus");
        QMetaObject::invokeMethod(east, "selectAll");
        for (const char* c = kDigits; *c; ++c)
            QTest::keyClick(&m_window, *c);
        QTest::keyClick(&m_window, Qt::Key_Return);
    }

    // Shows a position from C++ and renders the frame.
    void show(QQuickItem* object, double lat, double lon)
    {
        QMetaObject::invokeMethod(object, "show", Q_ARG(QVariant, lat), Q_ARG(QVariant, lon));
        waitForFrame();
    }

    QPointF floorDecoded() const { return m_helper.decoded(); }

    // Renders the window's next frame at once (polish, sync, render), with
    // no wait for the render loop's pace.
    void waitForFrame()
    {
        QCoreApplication::processEvents();
        const QImage frame = m_window.grabWindow();
        if (frame.isNull()) {
            std::fprintf(stderr, "no frame rendered\n");
            std::exit(1);
        }
    }

private:
    std::unique_ptr<QQmlComponent> makeComponent(const char* qml)
    {
        auto component = std::make_unique<QQmlComponent>(&m_engine);
        component->setData(QByteArray(qml), QUrl());
        if (component->isError()) {
            std::fprintf(stderr, "%s\n", qPrintable(component->errorString()));
            std::exit(1);
        }
        return component;
    }

    QQmlEngine m_engine;
    FloorHelper m_helper;
    QQuickWindow m_window;
    Side m_item;
    Side m_floor;
};

double quartile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double pos = q * double(v.size() - 1);
    const size_t lo = size_t(std::floor(pos));
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (pos - double(lo));
}

// One measured action: what a side sets up untimed, the measured step, and
// what it clears up untimed after each step.
struct Action
{
    const char* name;  // a word, for the instruction dumps
    const char* label; // the summary's row
    int batch;         // steps per timed batch
    std::function<void(Side&)> setUp, step, tearDown;
};

// Times batches of one action on both sides in turns; prints one row.
void measure(const Action& a, int pairs, bool bSmoke, Bench& bench)
{
    std::vector<double> itemTimes, floorTimes, ratios;
    const int batch = bSmoke ? 1 : a.batch;
    for (int p = 0; p < pairs; ++p) {
        double t[2] = {0, 0};
        Side* sides[2] = {&bench.item(), &bench.floor()};
        for (int s = 0; s < 2; ++s) {
            a.setUp(*sides[s]);
            qint64 elapsed = 0;
            for (int i = 0; i < batch; ++i) {
                QElapsedTimer timer;
                timer.start();
                a.step(*sides[s]);
                elapsed += timer.nsecsElapsed();
                a.tearDown(*sides[s]);
            }
            t[s] = double(elapsed) / batch / 1000.0; // microseconds per action
        }
        itemTimes.push_back(t[0]);
        floorTimes.push_back(t[1]);
        ratios.push_back(t[0] / t[1]);
    }
    std::printf("%-32s %10.1f %10.1f %8.2f %8.2f %8.2f\n", a.label, quartile(itemTimes, 0.5),
                quartile(floorTimes, 0.5), quartile(ratios, 0.25), quartile(ratios, 0.5), quartile(ratios, 0.75));
}

// Each side of each action: one warm-up step, then counted steps with
// collection switched on around the step alone, dumped as
// "zalq <action> <side> <count>" for tools/run-benchmarks.sh.
bool countInstructions(const std::vector<Action>& actions, Bench& bench)
{
#if ZAL_HAVE_CALLGRIND
    if (!RUNNING_ON_VALGRIND) {
        std::fprintf(stderr, "--instructions: run this under valgrind --tool=callgrind --collect-atstart=no\n");
        return false;
    }
    constexpr int kCounted = 5;
    for (const Action& a : actions) {
        for (Side* side : {&bench.item(), &bench.floor()}) {
            a.setUp(*side);
            a.step(*side);
            a.tearDown(*side);
            for (int i = 0; i < kCounted; ++i) {
                CALLGRIND_TOGGLE_COLLECT;
                a.step(*side);
                CALLGRIND_TOGGLE_COLLECT;
                a.tearDown(*side);
            }
            const std::string dump = std::string("zalq ") + a.name + ' ' + (bench.isItem(*side) ? "item" : "floor")
                + ' ' + std::to_string(kCounted);
            CALLGRIND_DUMP_STATS_AT(dump.c_str());
        }
    }
    return true;
#else
    (void)actions;
    (void)bench;
    std::fprintf(stderr, "--instructions: built without valgrind/callgrind.h (install valgrind)\n");
    return false;
#endif
}

size_t heapInUse()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return mallinfo2().uordblks;
}

// The heap each shown instance holds: n instances made and rendered.
double heapPerInstance(Side& side, Bench& bench, int n)
{
    std::vector<std::unique_ptr<QQuickItem>> rows;
    const size_t before = heapInUse();
    for (int i = 0; i < n; ++i)
        rows.emplace_back(bench.constructAndShow(side, side.component.get(), 40.0 * (i % 25), false));
    bench.waitForFrame();
    const size_t after = heapInUse();
    return double(after - before) / n;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    int pairs = 15;
    bool bSmoke = false, bInstructions = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            bSmoke = true;
        else if (std::strcmp(argv[i], "--instructions") == 0)
            bInstructions = true;
        else if (std::strncmp(argv[i], "--pairs=", 8) == 0)
            pairs = std::max(1, std::atoi(argv[i] + 8));
    }
    if (bSmoke)
        pairs = 1;
    Bench bench;

    // Both sides must end in the same position: the digits typed into the
    // easting of the same square and northing.
    {
        std::unique_ptr<QQuickItem> itemRow(bench.constructAndShow(bench.item()));
        std::unique_ptr<QQuickItem> floorRow(bench.constructAndShow(bench.floor()));
        bench.typeEasting(itemRow.get());
        bench.typeEasting(floorRow.get());
        const QPointF itemPos =
            ZalCoordTrans::geographicFromGeoCoordinate(itemRow->property("coordinate").value<QGeoCoordinate>());
        const QPointF floorPos = bench.floorDecoded();
        if (itemPos.isNull() || std::abs(itemPos.x() - floorPos.x()) > 1e-12
            || std::abs(itemPos.y() - floorPos.y()) > 1e-12) {
            std::fprintf(stderr, "the item and the floor disagree: (%.9f, %.9f) and (%.9f, %.9f)\n", itemPos.y(),
                         itemPos.x(), floorPos.y(), floorPos.x());
            return 1;
        }
    }

    // The rows each action works on, per side.
    std::unique_ptr<QQuickItem> rows[2];
    std::vector<std::unique_ptr<QQuickItem>> many[2];
    bool bOtherForm[2] = {false, false};
    int shown[2] = {0, 0};
    const auto slot = [&](const Side& side) { return bench.isItem(side) ? 0 : 1; };
    const auto none = [](Side&) {};
    const auto keepRow = [&](Side& side) {
        const int k = slot(side);
        if (!rows[k])
            rows[k].reset(bench.constructAndShow(side));
    };
    const std::vector<Action> actions = {
        {"create", "create + first frame", 10, none,
         [&](Side& side) { rows[slot(side)].reset(bench.constructAndShow(side)); },
         [&](Side& side) { rows[slot(side)].reset(); }},
        {"type", "5 digits + Return (easting)", 40, keepRow,
         [&](Side& side) { bench.typeEasting(rows[slot(side)].get()); }, none},
        {"show", "coordinate from C++ + frame", 40, keepRow,
         [&](Side& side) {
             // Two places in the same square, in turns.
             const int k = slot(side);
             shown[k] = 1 - shown[k];
             bench.show(rows[k].get(), kLat + 0.001 * shown[k], kLon + 0.001 * shown[k]);
         },
         none},
        {"switch", "MGRS5 <-> WGS84 + frame", 20, keepRow,
         [&](Side& side) {
             const int k = slot(side);
             if (bench.isItem(side)) {
                 QMetaObject::invokeMethod(rows[k].get(), "switchForm");
                 bench.waitForFrame();
             } else {
                 // The floor's row of the other form, made anew.
                 bOtherForm[k] = !bOtherForm[k];
                 rows[k].reset();
                 rows[k].reset(bench.constructAndShow(side, bOtherForm[k] ? side.other.get() : side.component.get()));
             }
         },
         none},
        {"fifty", "50 items + first frame", 2,
         [&](Side& side) { rows[slot(side)].reset(); },
         [&](Side& side) {
             auto& list = many[slot(side)];
             for (int i = 0; i < 50; ++i)
                 list.emplace_back(bench.constructAndShow(side, side.component.get(), 40.0 * (i % 25), false));
             bench.waitForFrame();
         },
         [&](Side& side) { many[slot(side)].clear(); }},
    };

    if (bInstructions)
        return countInstructions(actions, bench) ? 0 : 1;

    std::printf("%-32s %10s %10s %8s %8s %8s\n", "action (us per action)", "item", "floor", "q1", "ratio", "q3");
    for (const Action& a : actions)
        measure(a, pairs, bSmoke, bench);
    rows[0].reset();
    rows[1].reset();
    const int n = bSmoke ? 5 : 100;
    const double itemHeap = heapPerInstance(bench.item(), bench, n);
    const double floorHeap = heapPerInstance(bench.floor(), bench, n);
    std::printf("%-32s %10.0f %10.0f %8s %8.2f %8s | bytes per instance, %d shown\n", "heap per instance", itemHeap,
                floorHeap, "", itemHeap / floorHeap, "", n);
    return 0;
}

#include "bench_quick.moc"

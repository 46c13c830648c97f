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
//   zal_quick_bench              both actions, the summary
//   zal_quick_bench --smoke      one short pass (CI: proves it runs and that
//                                both sides produce the same position)
//   zal_quick_bench --pairs=N    N item/floor pairs per action (default 15)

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

struct Side
{
    const char* name;
    std::unique_ptr<QQmlComponent> component;
    QVariantMap properties;
};

class Bench
{
public:
    Bench()
    {
        m_engine.addImportPath(QStringLiteral(ZAL_QML_IMPORT_DIR));
        m_engine.rootContext()->setContextProperty(QStringLiteral("helper"), &m_helper);
        m_window.resize(700, 80);
        m_window.show();
        (void)QTest::qWaitForWindowExposed(&m_window);
        m_window.requestActivate();
        (void)QTest::qWaitForWindowActive(&m_window);
        m_item.name = "CoordinateField";
        m_item.component = makeComponent(kItemQml);
        m_floor.name = "floor";
        m_floor.component = makeComponent(kFloorQml);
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

    // Creates the side's row in the window and renders the first frame that
    // shows it.
    QQuickItem* constructAndShow(Side& side)
    {
        auto* object = qobject_cast<QQuickItem*>(side.component->createWithInitialProperties(side.properties));
        if (!object) {
            std::fprintf(stderr, "%s: %s\n", side.name, qPrintable(side.component->errorString()));
            std::exit(1);
        }
        object->setParentItem(m_window.contentItem());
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

    QPointF floorDecoded() const { return m_helper.decoded(); }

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

// Times batches of one action on both sides in turns; prints one row.
void measure(const char* action, int pairs, int batch, const std::function<void(Side&)>& run, Bench& bench)
{
    std::vector<double> itemTimes, floorTimes, ratios;
    for (int p = 0; p < pairs; ++p) {
        double t[2] = {0, 0};
        Side* sides[2] = {&bench.item(), &bench.floor()};
        for (int s = 0; s < 2; ++s) {
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < batch; ++i)
                run(*sides[s]);
            t[s] = double(timer.nsecsElapsed()) / batch / 1000.0; // microseconds per action
        }
        itemTimes.push_back(t[0]);
        floorTimes.push_back(t[1]);
        ratios.push_back(t[0] / t[1]);
    }
    std::printf("%-28s %10.1f %10.1f %8.2f %8.2f %8.2f\n", action, quartile(itemTimes, 0.5),
                quartile(floorTimes, 0.5), quartile(ratios, 0.25), quartile(ratios, 0.5), quartile(ratios, 0.75));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    int pairs = 15;
    bool bSmoke = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            bSmoke = true;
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

    std::printf("%-28s %10s %10s %8s %8s %8s\n", "action (us per action)", "item", "floor", "q1", "ratio", "q3");
    measure("construct + first frame", pairs, bSmoke ? 1 : 10,
            [&](Side& side) { delete bench.constructAndShow(side); }, bench);
    std::unique_ptr<QQuickItem> itemRow(bench.constructAndShow(bench.item()));
    std::unique_ptr<QQuickItem> floorRow(bench.constructAndShow(bench.floor()));
    measure("5 digits + Return (easting)", pairs, bSmoke ? 1 : 40,
            [&](Side& side) { bench.typeEasting(&side == &bench.item() ? itemRow.get() : floorRow.get()); }, bench);
    return 0;
}

#include "bench_quick.moc"

// SPDX-License-Identifier: MIT
// What the coordinate widget costs per user-facing action, measured next to a
// "floor": the least work that any implementation of the same behaviour has to
// do, written here with bare Qt widgets and GeographicLib called directly. Both
// run in the same process, one after the other, and the summary at the end
// prints widget, floor and their ratio per action.
//
//   zal_bench                 all benchmarks, the summary, then the heap check
//   zal_bench --smoke         one short pass of everything (CI: proves it runs)
//   zal_bench --memory-only   the heap check alone
//   zal_bench --no-memory     the benchmarks without the heap check (profiling)
// Google Benchmark's own flags (--benchmark_filter=..., --benchmark_min_time=...)
// are passed through.

#include "zal_coord_trans.h"
#include "zal_coord_widget.h"
#include "zal_test_support.h"

#include <GeographicLib/MGRS.hpp>
#include <GeographicLib/UTMUPS.hpp>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QIcon>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

using GeographicLib::MGRS;
using GeographicLib::UTMUPS;
using ZalCoordTrans::UtmCoordinate;
using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;
using ZalTest::requestToolTip;

namespace {

// A position in a default square, and one whose square the big list leaves out.
const char* const kShownRef = "32UMA1234567890";
const char* const kOutsideRef = "56HLH3490052288";
const QString kOutsideSquare = QStringLiteral("56H LH");

QPointF position(const char* ref)
{
    const QPointF p = ZalCoordTrans::geographicFromMgrs(QString::fromLatin1(ref));
    if (p.isNull())
        qFatal("reference %s does not convert", ref);
    return p;
}

QStringList itemsOf(const QComboBox* cbx)
{
    QStringList out;
    out.reserve(cbx->count());
    for (int i = 0; i < cbx->count(); ++i)
        out << cbx->itemText(i);
    return out;
}

template <typename T>
T* child(const QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("widget has no child %s", name);
    return c;
}

// --- the least work, with GeographicLib directly ---------------------------

QString squareName(const std::string& compact)
{
    const QString t = QString::fromLatin1(compact.data(), qsizetype(compact.size()));
    return t.left(3) + QLatin1Char(' ') + t.mid(3, 2);
}

// Compact MGRS reference of a position in degrees: one encode.
std::string encode(double latDeg, double lonDeg, int prec)
{
    int zone = 0;
    bool northp = true;
    double x = 0, y = 0;
    UTMUPS::Forward(latDeg, lonDeg, zone, northp, x, y);
    std::string s;
    MGRS::Forward(zone, northp, x, y, latDeg, prec, s);
    return s;
}

// Position in degrees of a compact reference: one decode.
void decode(const std::string& compact, double& latDeg, double& lonDeg)
{
    int zone = 0, prec = 0;
    bool northp = true;
    double x = 0, y = 0;
    MGRS::Reverse(compact, zone, northp, x, y, prec, true);
    UTMUPS::Reverse(zone, northp, x, y, latDeg, lonDeg);
}

// The tooltip text of a position in degrees: one encode and the formatting.
QString floorToolTip(double latDeg, double lonDeg)
{
    const QString t = QString::fromStdString(encode(latDeg, lonDeg, 5));
    const QString mgrs =
        t.left(3) + QLatin1Char(' ') + t.mid(3, 2) + QLatin1Char(' ') + t.mid(5, 5) + QLatin1Char(' ') + t.mid(10, 5);
    return QCoreApplication::translate("ZalCoordWidget::ZalCoordWidget", "MGRS: %1\nlat/lon: %2/%3")
        .arg(mgrs)
        .arg(latDeg, 0, 'f', 10)
        .arg(lonDeg, 0, 'f', 10);
}

// The nine default square names: the 3 x 3 block around the home square, one
// MGRS::Forward each (the home block lies inside one zone), sorted.
QStringList floorDefaultNames(QString* preferred)
{
    const QPointF home = ZalCoordTrans::homePosition();
    const double latDeg = home.y() * ZalCoordTrans::rad2deg();
    int zone = 0;
    bool northp = true;
    double x = 0, y = 0;
    UTMUPS::Forward(latDeg, home.x() * ZalCoordTrans::rad2deg(), zone, northp, x, y);
    const double e0 = std::floor(x / 100000.0) * 100000.0 + 50000.0;
    const double n0 = std::floor(y / 100000.0) * 100000.0 + 50000.0;
    QStringList names;
    std::string s;
    for (int dn = -1; dn <= 1; ++dn) {
        for (int de = -1; de <= 1; ++de) {
            MGRS::Forward(zone, northp, e0 + de * 100000.0, n0 + dn * 100000.0, 0, s);
            names << squareName(s);
            if (de == 0 && dn == 0 && preferred)
                *preferred = names.last();
        }
    }
    names.sort();
    return names;
}

QStringList floorNames(const QList<UtmCoordinate>& recs)
{
    QStringList names;
    names.reserve(recs.size());
    std::string s;
    for (const UtmCoordinate& r : recs) {
        MGRS::Forward(r.zone, r.northp, r.x, r.y, 0, s);
        names << squareName(s);
    }
    return names;
}

// --- the world list ----------------------------------------------------------

// Every 100 km square of the UTM domain but the one of kOutsideRef, one record
// each (a point of that square in its own zone), in a shuffled order as a host
// might hand them over. Each cell of every zone is sampled at nine points, so
// that squares cut by band or zone borders are found with each of their names.
const QList<UtmCoordinate>& worldSquares()
{
    static const QList<UtmCoordinate> world = [] {
        QList<UtmCoordinate> out;
        QSet<QString> seen;
        static constexpr double kFractions[] = {0.01, 0.5, 0.99};
        for (int zone = 1; zone <= 60; ++zone) {
            for (const bool northp : {true, false}) {
                const double yFirst = northp ? 0.0 : 1000000.0;
                const double yEnd = northp ? 9400000.0 : 10000000.0;
                for (double x0 = 100000.0; x0 < 900000.0; x0 += 100000.0) {
                    for (double y0 = yFirst; y0 < yEnd; y0 += 100000.0) {
                        for (const double fx : kFractions) {
                            for (const double fy : kFractions) {
                                const double x = x0 + fx * 100000.0, y = y0 + fy * 100000.0;
                                double lat = 0, lon = 0;
                                try {
                                    UTMUPS::Reverse(zone, northp, x, y, lat, lon);
                                } catch (const std::exception&) {
                                    continue;
                                }
                                if (lat < -80.0 || lat >= 84.0 || (lat >= 0.0) != northp
                                    || UTMUPS::StandardZone(lat, lon) != zone)
                                    continue;
                                const UtmCoordinate rec(zone, x, y, northp);
                                const QString name = rec.mgrs(0, true);
                                if (name.isEmpty() || name == kOutsideSquare || seen.contains(name))
                                    continue;
                                seen.insert(name);
                                out.append(rec);
                            }
                        }
                    }
                }
            }
        }
        std::mt19937 rng(20240611);
        std::shuffle(out.begin(), out.end(), rng);
        return out;
    }();
    return world;
}

QList<UtmCoordinate> worldPrefix(qsizetype n)
{
    return worldSquares().mid(0, std::min(n, worldSquares().size()));
}

// --- bare forms for the display-type switch ------------------------------------

// The MGRS row built from bare Qt widgets: what a switch must create, fill,
// connect and later delete.
struct BareMgrs
{
    QHBoxLayout* layout;
    QComboBox* cbx;
    QLineEdit* east;
    QLineEdit* north;
    QToolButton* reset;
};

struct BareWgs84
{
    QHBoxLayout* layout;
    QLabel* lblLat;
    QLineEdit* lat;
    QLabel* lblLon;
    QLineEdit* lon;
    QToolButton* reset;
};

int g_sink = 0; // receiver of the bare forms' signals
void touch()
{
    ++g_sink;
}

BareMgrs buildBareMgrs(QWidget* host, const QPointF& pos)
{
    BareMgrs f;
    host->resize(322, 32);
    f.layout = new QHBoxLayout(host);
    f.layout->setContentsMargins(0, 0, 0, 0);
    f.cbx = new QComboBox(host);
    f.layout->addWidget(f.cbx);
    f.east = new QLineEdit(host);
    f.layout->addWidget(f.east);
    f.north = new QLineEdit(host);
    f.layout->addWidget(f.north);
    f.reset = new QToolButton(host);
    QIcon icon;
    icon.addFile(QStringLiteral(":/style/arrow_back.svg"), QSize(), QIcon::Normal, QIcon::Off);
    f.reset->setIcon(icon);
    f.layout->addWidget(f.reset);
    f.east->setToolTip(QCoreApplication::translate("Mgrs", "Pos X"));
    f.north->setToolTip(QCoreApplication::translate("Mgrs", "Pos Y"));
    f.east->setValidator(new QIntValidator(0, 99999, f.east));
    f.north->setValidator(new QIntValidator(0, 99999, f.north));
    QString preferred;
    f.cbx->addItems(floorDefaultNames(&preferred));
    f.cbx->setCurrentIndex(f.cbx->findText(preferred, Qt::MatchExactly | Qt::MatchCaseSensitive));
    QObject::connect(f.cbx, &QComboBox::currentIndexChanged, host, &touch);
    QObject::connect(f.east, &QLineEdit::editingFinished, host, &touch);
    QObject::connect(f.north, &QLineEdit::editingFinished, host, &touch);
    QObject::connect(f.reset, &QToolButton::clicked, host, &touch);
    f.reset->setVisible(false);
    // The default position: one encode, then the digits.
    const std::string ref = encode(pos.y() * ZalCoordTrans::rad2deg(), pos.x() * ZalCoordTrans::rad2deg(), 5);
    const QString text = QString::fromStdString(ref);
    f.east->setText(text.mid(5, 5));
    f.north->setText(text.mid(10, 5));
    return f;
}

void deleteBare(const BareMgrs& f)
{
    delete f.layout;
    delete f.cbx;
    delete f.east;
    delete f.north;
    delete f.reset;
}

BareWgs84 buildBareWgs84(QWidget* host, const QPointF& pos)
{
    BareWgs84 f;
    host->resize(293, 32);
    f.layout = new QHBoxLayout(host);
    f.layout->setContentsMargins(0, 0, 0, 0);
    f.lblLat = new QLabel(host);
    f.layout->addWidget(f.lblLat);
    f.lat = new QLineEdit(host);
    f.layout->addWidget(f.lat);
    f.lblLon = new QLabel(host);
    f.layout->addWidget(f.lblLon);
    f.lon = new QLineEdit(host);
    f.layout->addWidget(f.lon);
    f.reset = new QToolButton(host);
    QIcon icon;
    icon.addFile(QStringLiteral("icon:arrow_back.svg"), QSize(), QIcon::Normal, QIcon::Off);
    f.reset->setIcon(icon);
    f.layout->addWidget(f.reset);
    f.lblLat->setText(QCoreApplication::translate("Wgs84", "Lat:"));
    f.lblLon->setText(QCoreApplication::translate("Wgs84", "Lon:"));
    auto* lonValidator = new QDoubleValidator(-180.0, 180.0, 9, f.lon);
    lonValidator->setNotation(QDoubleValidator::StandardNotation);
    f.lon->setValidator(lonValidator);
    auto* latValidator = new QDoubleValidator(-90.0, 90.0, 9, f.lat);
    latValidator->setNotation(QDoubleValidator::StandardNotation);
    f.lat->setValidator(latValidator);
    QObject::connect(f.lon, &QLineEdit::editingFinished, host, &touch);
    QObject::connect(f.lat, &QLineEdit::editingFinished, host, &touch);
    QObject::connect(f.reset, &QToolButton::clicked, host, &touch);
    f.reset->setVisible(false);
    const QLocale locale;
    f.lon->setText(locale.toString(pos.x() * ZalCoordTrans::rad2deg(), 'f', 9));
    f.lat->setText(locale.toString(pos.y() * ZalCoordTrans::rad2deg(), 'f', 9));
    return f;
}

void deleteBare(const BareWgs84& f)
{
    delete f.layout;
    delete f.lon;
    delete f.lat;
    delete f.reset;
    delete f.lblLon;
    delete f.lblLat;
}

// --- 1, 2: tooltip -------------------------------------------------------------

// Times tooltip requests on a widget that answers them.
void timeToolTips(benchmark::State& state, QWidget& w)
{
    for (auto _ : state) {
        QString tip = requestToolTip(w);
        benchmark::DoNotOptimize(tip);
    }
}

// Times the computation of a tip's text alone.
void timeTipTexts(benchmark::State& state, QString (*text)())
{
    for (auto _ : state) {
        QString tip = text();
        benchmark::DoNotOptimize(tip);
    }
}

void toolTipMgrsWidget(benchmark::State& state)
{
    Widget w(DisplayType::MGRS5, nullptr);
    const QPointF p = position(kShownRef);
    w.setCoordinate(p);
    const QString expected = floorToolTip(p.y() * ZalCoordTrans::rad2deg(), p.x() * ZalCoordTrans::rad2deg());
    if (requestToolTip(w) != expected) {
        state.SkipWithError("widget tooltip differs from the floor's text");
        return;
    }
    timeToolTips(state, w);
}

// A bare widget that answers a tooltip request as any widget with a computed
// tip must: on the help event it computes the text, sets it and lets QWidget
// show it. The widget's floor for a tooltip request is this, so that both
// sides pay the same event delivery and the same display of the tip.
class FloorTipWidget : public QWidget
{
public:
    explicit FloorTipWidget(std::function<QString()> text)
        : m_text(std::move(text))
    {
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ToolTip)
            setToolTip(m_text());
        return QWidget::event(e);
    }

private:
    std::function<QString()> m_text;
};

// The tooltip text of the fields "32U MA", "12345", "67890": one decode, one
// encode and the formatting.
QString floorMgrsTip()
{
    static const QString square = QStringLiteral("32U MA"), east = QStringLiteral("12345"),
                         north = QStringLiteral("67890");
    const QString ref = QString(square).remove(QLatin1Char(' ')) + east + north;
    double lat = 0, lon = 0;
    decode(ref.toStdString(), lat, lon);
    return floorToolTip(lat, lon);
}

void toolTipMgrsFloor(benchmark::State& state)
{
    FloorTipWidget w(floorMgrsTip);
    timeToolTips(state, w);
}

// The text alone, without the event and the display: what is left of the
// floor when the tip is not shown (printed for comparison).
void toolTipMgrsText(benchmark::State& state)
{
    timeTipTexts(state, floorMgrsTip);
}

void toolTipWgs84Widget(benchmark::State& state)
{
    Widget w(DisplayType::WGS84, nullptr);
    const QPointF p = position(kShownRef);
    w.setCoordinate(p);
    const QLocale locale;
    const double lon = locale.toDouble(child<QLineEdit>(w, "leLon")->text());
    const double lat = locale.toDouble(child<QLineEdit>(w, "leLat")->text());
    if (requestToolTip(w) != floorToolTip(lat, lon)) {
        state.SkipWithError("widget tooltip differs from the floor's text");
        return;
    }
    timeToolTips(state, w);
}

// The tooltip text of the fields showing kShownRef: two locale parses, one
// encode and the formatting.
QString floorWgs84Tip()
{
    static const QPointF p = position(kShownRef);
    static const QString lonText = QLocale().toString(p.x() * ZalCoordTrans::rad2deg(), 'f', 9);
    static const QString latText = QLocale().toString(p.y() * ZalCoordTrans::rad2deg(), 'f', 9);
    const QLocale locale;
    const double lon = locale.toDouble(lonText);
    const double lat = locale.toDouble(latText);
    return floorToolTip(lat, lon);
}

void toolTipWgs84Floor(benchmark::State& state)
{
    FloorTipWidget w(floorWgs84Tip);
    timeToolTips(state, w);
}

void toolTipWgs84Text(benchmark::State& state)
{
    timeTipTexts(state, floorWgs84Tip);
}

// --- 3: display-type switch, there and back ---------------------------------------

void switchWidget(benchmark::State& state)
{
    Widget w(DisplayType::MGRS5, nullptr);
    w.setCoordinate(position(kShownRef));
    for (auto _ : state) {
        w.setDisplayType(DisplayType::WGS84);
        w.setDisplayType(DisplayType::MGRS5);
    }
    QString preferred;
    if (itemsOf(child<QComboBox>(w, "cbxZone")) != floorDefaultNames(&preferred))
        state.SkipWithError("widget square list differs from the floor's");
}

void switchFloor(benchmark::State& state)
{
    QWidget host;
    const QPointF p = position(kShownRef);
    BareMgrs mgrs = buildBareMgrs(&host, p);
    for (auto _ : state) {
        deleteBare(mgrs);
        const BareWgs84 wgs = buildBareWgs84(&host, p);
        deleteBare(wgs);
        mgrs = buildBareMgrs(&host, p);
    }
    deleteBare(mgrs);
}

// --- 4: a host's square list ---------------------------------------------------

void squaresWidget(benchmark::State& state)
{
    const QList<UtmCoordinate> recs = worldPrefix(state.range(0));
    Widget w(DisplayType::MGRS5, nullptr);
    w.setCoordinate(position(kShownRef));
    w.setMgrsSquares(recs); // the box holds a list of that size, as in every round
    for (auto _ : state)
        w.setMgrsSquares(recs);
    QStringList expected = floorNames(recs);
    expected.sort();
    if (itemsOf(child<QComboBox>(w, "cbxZone")) != expected)
        state.SkipWithError("widget square list differs from the floor's");
    state.SetComplexityN(state.range(0));
    state.counters["records"] = double(recs.size());
}

void squaresFloor(benchmark::State& state)
{
    const QList<UtmCoordinate> recs = worldPrefix(state.range(0));
    QComboBox box;
    box.addItems(floorNames(recs));
    for (auto _ : state) {
        QStringList names = floorNames(recs);
        names.sort();
        box.clear();
        box.addItems(names);
    }
    state.SetComplexityN(state.range(0));
    state.counters["records"] = double(recs.size());
}

// --- 5: a position outside the big list ------------------------------------------

void outsideWidget(benchmark::State& state)
{
    const QList<UtmCoordinate>& world = worldSquares();
    const QPointF outside = position(kOutsideRef);
    Widget w(DisplayType::MGRS5, nullptr);
    w.setCoordinate(position(kShownRef));
    for (auto _ : state) {
        state.PauseTiming();
        w.setMgrsSquares(world);
        state.ResumeTiming();
        w.setCoordinate(outside, false);
    }
    QStringList expected = floorDefaultNames(nullptr) << kOutsideSquare;
    expected.sort();
    auto* cbx = child<QComboBox>(w, "cbxZone");
    if (itemsOf(cbx) != expected || cbx->currentText() != kOutsideSquare)
        state.SkipWithError("widget square list differs from the floor's");
}

void outsideFloor(benchmark::State& state)
{
    const QStringList defaults = floorDefaultNames(nullptr); // computed once: they depend on the home only
    const QPointF outside = position(kOutsideRef);
    QWidget host;
    QComboBox* box = new QComboBox(&host);
    QLineEdit* east = new QLineEdit(&host);
    QLineEdit* north = new QLineEdit(&host);
    for (auto _ : state) {
        state.PauseTiming();
        // Filled the way the widget fills its list, so that both boxes start
        // from the same heap layout: the untimed fill decides how costly the
        // timed clear() of 68 000 items is.
        QStringList worldNames;
        for (const UtmCoordinate& rec : worldSquares())
            worldNames << rec.mgrs(0, true);
        worldNames.sort();
        box->clear();
        box->addItems(worldNames);
        worldNames.clear();
        state.ResumeTiming();
        const QString ref = QString::fromStdString(
            encode(outside.y() * ZalCoordTrans::rad2deg(), outside.x() * ZalCoordTrans::rad2deg(), 5));
        const QString name = ref.left(3) + QLatin1Char(' ') + ref.mid(3, 2);
        east->setText(QString());
        north->setText(QString());
        int index = box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) {
            QStringList names = defaults;
            names << name;
            names.sort();
            box->clear();
            box->addItems(names);
            index = box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        }
        box->setCurrentIndex(index);
        east->setText(ref.mid(5, 5));
        north->setText(ref.mid(10, 5));
    }
}

// --- 6: five digits and Return in the easting -------------------------------------

void typingWidget(benchmark::State& state)
{
    Widget w(DisplayType::MGRS5, nullptr);
    const QPointF p = position(kShownRef);
    w.setCoordinate(p);
    QPointF reported;
    QObject::connect(&w, &Widget::coordinateChanged, &w, [&](const QPointF& pos) { reported = pos; });
    auto* east = child<QLineEdit>(w, "leEast");
    for (auto _ : state) {
        state.PauseTiming();
        east->clear();
        state.ResumeTiming();
        QTest::keyClicks(east, QStringLiteral("12345"));
        QTest::keyClick(east, Qt::Key_Return);
    }
    if (reported != p)
        state.SkipWithError("widget did not report the typed position");
}

void typingFloor(benchmark::State& state)
{
    QWidget host;
    auto* east = new QLineEdit(&host);
    east->setValidator(new QIntValidator(0, 99999, east));
    const QString square = QStringLiteral("32UMA"), north = QStringLiteral("67890");
    double lat = 0, lon = 0;
    QObject::connect(east, &QLineEdit::editingFinished, east,
                     [&] { decode((square + east->text() + north).toStdString(), lat, lon); });
    for (auto _ : state) {
        state.PauseTiming();
        east->clear();
        state.ResumeTiming();
        QTest::keyClicks(east, QStringLiteral("12345"));
        QTest::keyClick(east, Qt::Key_Return);
    }
    benchmark::DoNotOptimize(lat);
}

// --- summary -----------------------------------------------------------------------

struct Action
{
    const char* family; // benchmark name up to "/widget" or "/floor"
    const char* what;
    double target;
};

const Action kActions[] = {
    {"ToolTipMgrs5", "1 tooltip, MGRS5", 1.3},
    {"ToolTipWgs84", "2 tooltip, WGS84", 1.3},
    {"SwitchMgrs5Wgs84", "3 switch MGRS5->WGS84->MGRS5", 1.3},
    {"SetMgrsSquares", "4 setMgrsSquares", 1.5},
    {"OutsideBigList", "5 position outside big list", 1.5},
    {"TypeEasting", "6 five digits + Return", 1.3},
};

double toMicroseconds(const benchmark::BenchmarkReporter::Run& run)
{
    const double t = run.GetAdjustedRealTime();
    switch (run.time_unit) {
    case benchmark::kNanosecond:
        return t / 1e3;
    case benchmark::kMicrosecond:
        return t;
    case benchmark::kMillisecond:
        return t * 1e3;
    case benchmark::kSecond:
        return t * 1e6;
    }
    return t;
}

// The console output as usual, and the collected times for the summary: the
// median of repetitions when there are any, else the single run.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                m_failed.push_back(run.benchmark_name() + ": " + run.error_message);
                continue;
            }
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Iteration && m_median.count(name))
                continue;
            if (run.run_type == Run::RT_Aggregate)
                m_median.insert(name);
            m_us[name] = toMicroseconds(run);
        }
    }

    // Prints the table; returns false if a benchmark failed.
    bool printSummary() const
    {
        std::printf("\n%-34s %14s %14s %7s %7s\n", "action", "widget [us]", "floor [us]", "ratio", "target");
        for (const Action& a : kActions) {
            for (const auto& [name, widgetUs] : m_us) {
                const std::string prefix = std::string(a.family) + "/widget";
                if (name.compare(0, prefix.size(), prefix) != 0)
                    continue;
                const std::string suffix = name.substr(prefix.size());
                const auto floor = m_us.find(std::string(a.family) + "/floor" + suffix);
                if (floor == m_us.end())
                    continue;
                const double ratio = widgetUs / floor->second;
                std::printf("%-34s %14.2f %14.2f %7.2f %7.1f %s\n", (a.what + suffix).c_str(), widgetUs, floor->second,
                            ratio, a.target, ratio <= a.target ? "ok" : "ABOVE TARGET");
                const auto text = m_us.find(std::string(a.family) + "/text");
                if (text != m_us.end())
                    std::printf("%-34s %14s %14.2f %7.2f   (the tip's text alone, not shown)\n", "", "", text->second,
                                widgetUs / text->second);
            }
        }
        // Growth of action 4: per-record cost and the ratio of successive times.
        for (const char* side : {"widget", "floor"}) {
            std::printf("\nsetMgrsSquares series (%s): n, time, per record, time ratio to previous\n", side);
            double previousUs = 0;
            long previousN = 0;
            for (const long n : seriesSizes()) {
                const auto it = m_us.find(std::string("SetMgrsSquares/") + side + "/" + std::to_string(n));
                if (it == m_us.end())
                    continue;
                std::printf("  n=%6ld  %12.1f us  %8.3f us/record", n, it->second, it->second / double(n));
                if (previousN > 0)
                    std::printf("  x%.2f for x%.1f records (n log n: x%.2f)", it->second / previousUs,
                                double(n) / double(previousN),
                                double(n) * std::log(double(n)) / (double(previousN) * std::log(double(previousN))));
                std::printf("\n");
                previousUs = it->second;
                previousN = n;
            }
        }
        for (const std::string& f : m_failed)
            std::printf("FAILED %s\n", f.c_str());
        return m_failed.empty();
    }

    static std::vector<long> seriesSizes() { return {1000, 10000, long(worldSquares().size())}; }

private:
    std::map<std::string, double> m_us;
    std::set<std::string> m_median;
    std::vector<std::string> m_failed;
};

// --- heap check -------------------------------------------------------------------

size_t heapInUse()
{
    QCoreApplication::sendPostedEvents();
    return mallinfo2().uordblks;
}

// Heap in use after a few warm-up rounds and after `rounds` display-type
// switches and `rounds` replacements of the world list.
void memoryCheck(int rounds)
{
    Widget w(DisplayType::MGRS5, nullptr);
    w.setCoordinate(position(kShownRef));
    const QList<UtmCoordinate>& world = worldSquares();
    const auto cycle = [&](int n) {
        for (int i = 0; i < n; ++i)
            w.setDisplayType(w.displayType() == DisplayType::MGRS5 ? DisplayType::WGS84 : DisplayType::MGRS5);
        if (w.displayType() != DisplayType::MGRS5)
            w.setDisplayType(DisplayType::MGRS5);
        for (int i = 0; i < n; ++i)
            w.setMgrsSquares(world);
    };
    cycle(10);
    const size_t before = heapInUse();
    cycle(rounds);
    const size_t after = heapInUse();
    std::printf("\nheap (mallinfo2 uordblks) with a %lld-record list: after 10 switches + 10 replacements %zu bytes; "
                "after %d more of each %zu bytes; difference %+lld bytes\n",
                static_cast<long long>(world.size()), before, rounds, after,
                static_cast<long long>(after) - static_cast<long long>(before));
}

void registerBenchmarks()
{
    const auto us = benchmark::kMicrosecond;
    benchmark::RegisterBenchmark("ToolTipMgrs5/widget", toolTipMgrsWidget)->Unit(us);
    benchmark::RegisterBenchmark("ToolTipMgrs5/floor", toolTipMgrsFloor)->Unit(us);
    benchmark::RegisterBenchmark("ToolTipWgs84/widget", toolTipWgs84Widget)->Unit(us);
    benchmark::RegisterBenchmark("ToolTipWgs84/floor", toolTipWgs84Floor)->Unit(us);
    benchmark::RegisterBenchmark("ToolTipMgrs5/text", toolTipMgrsText)->Unit(us);
    benchmark::RegisterBenchmark("ToolTipWgs84/text", toolTipWgs84Text)->Unit(us);
    benchmark::RegisterBenchmark("SwitchMgrs5Wgs84/widget", switchWidget)->Unit(us);
    benchmark::RegisterBenchmark("SwitchMgrs5Wgs84/floor", switchFloor)->Unit(us);
    for (const long n : SummaryReporter::seriesSizes()) {
        benchmark::RegisterBenchmark("SetMgrsSquares/widget", squaresWidget)->Arg(n)->Unit(us);
        benchmark::RegisterBenchmark("SetMgrsSquares/floor", squaresFloor)->Arg(n)->Unit(us);
    }
    benchmark::RegisterBenchmark("OutsideBigList/widget", outsideWidget)->Unit(us);
    benchmark::RegisterBenchmark("OutsideBigList/floor", outsideFloor)->Unit(us);
    benchmark::RegisterBenchmark("TypeEasting/widget", typingWidget)->Unit(us);
    benchmark::RegisterBenchmark("TypeEasting/floor", typingFloor)->Unit(us);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bool smoke = false, memoryOnly = false, noMemory = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            smoke = true;
        else if (std::strcmp(argv[i], "--memory-only") == 0)
            memoryOnly = true;
        else if (std::strcmp(argv[i], "--no-memory") == 0)
            noMemory = true;
        else
            args.push_back(argv[i]);
    }
    static char smokeTime[] = "--benchmark_min_time=0.01";
    if (smoke)
        args.insert(args.begin() + 1, smokeTime);
    int n = int(args.size());
    args.push_back(nullptr);

    // The offscreen platform warns each time a tooltip window is raised.
    ZalTest::filterMessages(ZalTest::Messages::AllButPlatformNotes);
    QApplication app(n, args.data());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QDir::addSearchPath(QStringLiteral("icon"), QStringLiteral(":/style"));
    std::printf("world list: %lld squares (every 100 km square of the UTM domain but %s)\n",
                static_cast<long long>(worldSquares().size()), qPrintable(kOutsideSquare));

    bool ok = true;
    if (!memoryOnly) {
        registerBenchmarks();
        benchmark::Initialize(&n, args.data());
        if (benchmark::ReportUnrecognizedArguments(n, args.data()))
            return 2;
        SummaryReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        ok = reporter.printSummary();
        benchmark::Shutdown();
    }
    if (!noMemory)
        memoryCheck(smoke ? 20 : 1000);
    return ok ? 0 : 1;
}

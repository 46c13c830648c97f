// SPDX-License-Identifier: MIT
// What the coordinate widget costs per user-facing action, measured next to a
// "floor": the least work that any implementation of the same behaviour has to
// do, written here with bare Qt widgets and GeographicLib called directly.
//
// Timing: widget and floor run in turns (widget batch, floor batch, widget
// batch...), so that a slow phase of a shared machine hits both sides of a
// pair; the summary gives the median of the per-pair ratios and their spread.
// Instructions: under callgrind (--instructions, with --collect-atstart=no)
// each side runs a fixed number of actions with collection switched on only
// around the action, and the counts are dumped per side for
// tools/run-benchmarks.sh to read.
//
//   zal_bench                    every action, the summary, then the heap check
//   zal_bench --smoke            one short pass of everything (CI: proves it runs)
//   zal_bench --pairs=N          N widget/floor pairs per action (default 15)
//   zal_bench --filter=TEXT      only the actions whose name contains TEXT
//   zal_bench --tsv=FILE         also write the summary as tab-separated values
//   zal_bench --instructions     the callgrind pass (run under valgrind)
//   zal_bench --memory-only      the heap check alone
//   zal_bench --no-memory        no heap check

#include "bench_actions.h"
#include "bench_floor_forms.h"
#include "zal_coord_squares_p.h"
#include "zal_coord_trans.h"
#include "zal_coord_widget.h"
#include "zal_test_support.h"
#include "zal_world_squares.h"

#include <GeographicLib/DMS.hpp>
#include <GeographicLib/MGRS.hpp>
#include <GeographicLib/UTMUPS.hpp>

#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ZAL_HAVE_CALLGRIND 1
#else
#define ZAL_HAVE_CALLGRIND 0
#endif

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QClipboard>
#include <QDoubleValidator>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStringListModel>
#include <QTest>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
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
using namespace ZalBench;

namespace ZalBench {

QPointF position(const char* ref)
{
    const QPointF p = ZalCoordTrans::geographicFromMgrs(QString::fromLatin1(ref));
    if (p.isNull())
        qFatal("reference %s does not convert", ref);
    return p;
}

} // namespace ZalBench

namespace {

// A position whose square the big list leaves out (kShownRef is in a default square).
const char* const kOutsideRef = "56HLH3490052288";
const QString kOutsideSquare = QStringLiteral("56H LH");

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

// The tooltip text of a position in degrees: one encode and the formatting.
QString floorToolTip(const QString& mgrs, double latDeg, double lonDeg)
{
    return QCoreApplication::translate("ZalCoordWidget::ZalCoordWidget", "MGRS: %1\nlat/lon: %2/%3")
        .arg(mgrs, QString::number(latDeg, 'f', 10), QString::number(lonDeg, 'f', 10));
}

QString floorToolTip(double latDeg, double lonDeg)
{
    // The encoded reference with its blanks, written once.
    const std::string t = encode(latDeg, lonDeg, 5);
    char spaced[24];
    const int n = std::snprintf(spaced, sizeof spaced, "%.3s %.2s %.5s %.5s", t.c_str(), t.c_str() + 3, t.c_str() + 5,
                                t.c_str() + 10);
    return floorToolTip(QString::fromLatin1(spaced, n), latDeg, lonDeg);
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

// The sorted distinct square names of a list, the least work for them. Each
// record is named once by GeographicLib into a reused std::string (the band
// letter needs the latitude, which only GeographicLib's estimate or, near a
// band border, its inverse projection gives), and each distinct name becomes
// one QString. In between, a short list packs the five characters into an
// integer that sorts as the name does and sorts and deduplicates the integers;
// a long one marks the name's place in the table of all squares of the grid
// (zone, band, column, row, each letter by its rank, so that places follow the
// names' order) in a bit set and reads the set out in order, with no sort and
// no pass for repeats. Whichever costs less: the sort up to a few thousand
// records, the table beyond. Naming every record as a QString and sorting the
// texts gives the same list at several times the work, so it is no floor. The
// host lists here are all valid records: the floor checks none.
QStringList floorSortedByKeys(const QList<UtmCoordinate>& recs)
{
    std::vector<quint64> keys;
    keys.reserve(size_t(recs.size()));
    std::string s;
    for (const UtmCoordinate& r : recs) {
        MGRS::Forward(r.zone, r.northp, r.x, r.y, 0, s);
        quint64 key = 0;
        for (int i = 0; i < 5; ++i)
            key = (key << 8) | quint64(static_cast<unsigned char>(s[size_t(i)]));
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    QStringList names;
    names.reserve(qsizetype(keys.size()));
    for (const quint64 key : keys) {
        const auto at = [key](int i) { return char16_t((key >> (8 * (4 - i))) & 0xff); };
        const char16_t text[6] = {at(0), at(1), at(2), u' ', at(3), at(4)};
        names.append(QString(reinterpret_cast<const QChar*>(text), 6));
    }
    return names;
}

QStringList floorSortedNames(const QList<UtmCoordinate>& recs)
{
    if (recs.size() < 4096)
        return floorSortedByKeys(recs);
    static const char bands[] = "CDEFGHJKLMNPQRSTUVWX", columns[] = "ABCDEFGHJKLMNPQRSTUVWXYZ",
                      rows[] = "ABCDEFGHJKLMNPQRSTUV";
    static const std::array<int, 26> bandRank = [] {
        std::array<int, 26> r {};
        for (int i = 0; bands[i]; ++i)
            r[size_t(bands[i] - 'A')] = i;
        return r;
    }();
    static const std::array<int, 26> columnRank = [] {
        std::array<int, 26> r {};
        for (int i = 0; columns[i]; ++i)
            r[size_t(columns[i] - 'A')] = i;
        return r;
    }();
    static const std::array<int, 26> rowRank = [] {
        std::array<int, 26> r {};
        for (int i = 0; rows[i]; ++i)
            r[size_t(rows[i] - 'A')] = i;
        return r;
    }();
    std::vector<quint64> marked(60 * 20 * 24 * 20 / 64 + 1);
    qsizetype count = 0;
    std::string s;
    for (const UtmCoordinate& r : recs) {
        MGRS::Forward(r.zone, r.northp, r.x, r.y, 0, s);
        const int at = ((((s[0] - '0') * 10 + (s[1] - '0') - 1) * 20 + bandRank[size_t(s[2] - 'A')]) * 24
                        + columnRank[size_t(s[3] - 'A')])
                * 20
            + rowRank[size_t(s[4] - 'A')];
        const quint64 bit = quint64(1) << (at % 64);
        count += (marked[size_t(at / 64)] & bit) ? 0 : 1;
        marked[size_t(at / 64)] |= bit;
    }
    QStringList names;
    names.reserve(count);
    for (size_t w = 0; w < marked.size(); ++w) {
        for (quint64 bits = marked[w]; bits; bits &= bits - 1) {
            int at = int(w) * 64 + int(qCountTrailingZeroBits(bits));
            const int row = at % 20, column = (at /= 20) % 24, band = (at /= 24) % 20, zone = at / 20 + 1;
            const char16_t text[6] = {char16_t(u'0' + zone / 10), char16_t(u'0' + zone % 10),
                                      char16_t(bands[band]),      u' ',
                                      char16_t(columns[column]),  char16_t(rows[row])};
            names.append(QString(reinterpret_cast<const QChar*>(text), 6));
        }
    }
    return names;
}

// --- the world list ----------------------------------------------------------

// Every 100 km square of the UTM domain but the one of kOutsideRef, one record
// each, shuffled (ZalTest::makeWorldSquares).
const QList<UtmCoordinate>& worldSquares()
{
    static const QList<UtmCoordinate> world = ZalTest::makeWorldSquares(kOutsideSquare);
    return world;
}

QList<UtmCoordinate> worldPrefix(qsizetype n)
{
    return worldSquares().mid(0, std::min(n, worldSquares().size()));
}

// --- the actions -------------------------------------------------------------------

// A tip is computed and shown afresh at each request, as after a real mouse
// rest: the previous tip is gone. (QToolTip::hideText only starts a timer,
// and a tip still up would just take the next text.)
void hideTip()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w->objectName() == QLatin1String("qtooltip_label"))
            delete w;
    }
}

// Whether a tip is showing: the tooltip request must show one.
bool tipShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget* w) {
        return w->objectName() == QLatin1String("qtooltip_label") && w->isVisible();
    });
}

// --- 1, 2: tooltip

class ToolTipWidget : public Side
{
public:
    explicit ToolTipWidget(DisplayType dt)
        : m_w(dt, nullptr)
    {
        m_w.setCoordinate(position(kShownRef));
    }
    std::string check() override
    {
        double lat = 0, lon = 0;
        if (m_w.displayType() == DisplayType::WGS84) {
            const QLocale locale;
            lon = locale.toDouble(child<QLineEdit>(m_w, "leLon")->text());
            lat = locale.toDouble(child<QLineEdit>(m_w, "leLat")->text());
        } else {
            const QPointF p = position(kShownRef);
            lat = p.y() * ZalCoordTrans::rad2deg();
            lon = p.x() * ZalCoordTrans::rad2deg();
        }
        hideTip();
        const bool same = requestToolTip(m_w) == floorToolTip(lat, lon);
        const bool shown = tipShown();
        hideTip();
        if (!shown)
            return "the request showed no tip";
        return same ? std::string() : "widget tooltip differs from the floor's text";
    }
    void untimed() override { hideTip(); }
    void step() override
    {
        QString tip = requestToolTip(m_w);
        benchmark::DoNotOptimize(tip);
    }

    QWidget* view() override { return &m_w; }

private:
    Widget m_w;
};

// A bare widget that answers a tooltip request as any widget with a computed
// tip must: on the help event it computes the text, sets it and lets QWidget
// show it. Both sides pay the same event delivery and the same display.
class FloorTipWidget : public QWidget
{
public:
    explicit FloorTipWidget(QString (*text)())
        : m_text(text)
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
    QString (*m_text)();
};

// The tooltip text of the fields "32U MA", "12345", "67890": one decode, one
// encode and the formatting.
QString floorMgrsTip()
{
    static const QString square = QStringLiteral("32U MA"), east = QStringLiteral("12345"),
                         north = QStringLiteral("67890");
    // The fields' texts, Latin-1 digits and letters, into one reference for
    // the decode and, with blanks, into the tooltip: no encode.
    std::string ref;
    ref.reserve(15);
    for (const QString* part : {&square, &east, &north})
        for (const QChar c : *part)
            if (c != QLatin1Char(' '))
                ref += char(c.unicode());
    double lat = 0, lon = 0;
    decode(ref, lat, lon);
    QString shown;
    shown.reserve(square.size() + east.size() + north.size() + 2);
    shown += square;
    shown += QLatin1Char(' ');
    shown += east;
    shown += QLatin1Char(' ');
    shown += north;
    return floorToolTip(shown, lat, lon);
}

// The tooltip text of the WGS84 fields showing kShownRef: two locale parses,
// one encode and the formatting.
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

class ToolTipFloor : public Side
{
public:
    // The tip's widget holds the bare row of the notation (shown rows paint it).
    ToolTipFloor(QString (*text)(), bool bWgs84)
        : m_w(text)
    {
        if (bWgs84)
            buildBareWgs84(&m_w, position(kShownRef));
        else
            buildBareMgrs(&m_w, position(kShownRef));
    }
    void untimed() override { hideTip(); }
    void step() override
    {
        QString tip = requestToolTip(m_w);
        benchmark::DoNotOptimize(tip);
    }

    QWidget* view() override { return &m_w; }

private:
    FloorTipWidget m_w;
};

// --- 3: display-type switch, there and back

class SwitchWidget : public Side
{
public:
    SwitchWidget()
        : m_w(DisplayType::MGRS5, nullptr)
    {
        m_w.setCoordinate(position(kShownRef));
    }
    std::string check() override
    {
        step();
        QString preferred;
        return itemsOf(child<QComboBox>(m_w, "cbxZone")) == floorDefaultNames(&preferred)
            ? std::string()
            : "widget square list differs from the floor's";
    }
    void step() override
    {
        m_w.setDisplayType(DisplayType::WGS84);
        m_w.setDisplayType(DisplayType::MGRS5);
    }

    QWidget* view() override { return &m_w; }

private:
    Widget m_w;
};

class SwitchFloor : public Side
{
public:
    SwitchFloor()
        : m_p(position(kShownRef))
        , m_mgrs(buildBareMgrs(&m_host, m_p))
    {
    }
    ~SwitchFloor() override { deleteBare(m_mgrs); }
    void step() override
    {
        deleteBare(m_mgrs);
        const BareWgs84 wgs = buildBareWgs84(&m_host, m_p);
        deleteBare(wgs);
        m_mgrs = buildBareMgrs(&m_host, m_p);
    }

    QWidget* view() override { return &m_host; }

private:
    QWidget m_host;
    QPointF m_p;
    BareMgrs m_mgrs;
};

class SwitchDmsWidget : public Side
{
public:
    SwitchDmsWidget()
        : m_w(DisplayType::MGRS5, nullptr)
    {
        m_w.setCoordinate(position(kShownRef));
    }
    std::string check() override
    {
        m_w.setDisplayType(DisplayType::DMS);
        const std::string lat = GeographicLib::DMS::Encode(position(kShownRef).y() * ZalCoordTrans::rad2deg(), 6,
                                                           GeographicLib::DMS::LATITUDE, ':');
        const QString shown = child<QLineEdit>(m_w, "leLatDeg")->text() + QLatin1Char(':')
            + child<QLineEdit>(m_w, "leLatMin")->text() + QLatin1Char(':') + child<QLineEdit>(m_w, "leLatSec")->text()
            + child<QComboBox>(m_w, "cbxLatHemi")->currentText();
        m_w.setDisplayType(DisplayType::MGRS5);
        return shown == QString::fromStdString(lat) ? std::string() : "widget DMS texts differ from the floor's";
    }
    void step() override
    {
        m_w.setDisplayType(DisplayType::DMS);
        m_w.setDisplayType(DisplayType::MGRS5);
    }

    QWidget* view() override { return &m_w; }

private:
    Widget m_w;
};

class SwitchDmsFloor : public Side
{
public:
    SwitchDmsFloor()
        : m_p(position(kShownRef))
        , m_mgrs(buildBareMgrs(&m_host, m_p))
    {
    }
    ~SwitchDmsFloor() override { deleteBare(m_mgrs); }
    void step() override
    {
        deleteBare(m_mgrs);
        const BareDms dms = buildBareDms(&m_host, m_p);
        deleteBare(dms);
        m_mgrs = buildBareMgrs(&m_host, m_p);
    }

    QWidget* view() override { return &m_host; }

private:
    QWidget m_host;
    QPointF m_p;
    BareMgrs m_mgrs;
};

// --- 4: a host's square list

class SquaresWidget : public Side
{
public:
    explicit SquaresWidget(qsizetype n)
        : m_recs(worldPrefix(n))
        , m_w(DisplayType::MGRS5, nullptr)
    {
        m_w.setCoordinate(position(kShownRef));
        m_w.setMgrsSquares(m_recs); // the box holds a list of that size, as in every round
    }
    std::string check() override
    {
        QStringList expected = floorNames(m_recs);
        expected.sort();
        return itemsOf(child<QComboBox>(m_w, "cbxZone")) == expected ? std::string()
                                                                     : "widget square list differs from the floor's";
    }
    void step() override { m_w.setMgrsSquares(m_recs); }

private:
    QList<UtmCoordinate> m_recs;
    Widget m_w;
};

// The sorted names of the list as floorSortedNames makes them, handed to the
// box's model in one piece.
class SquaresFloor : public Side
{
public:
    explicit SquaresFloor(qsizetype n)
        : m_recs(worldPrefix(n))
        , m_model(new QStringListModel(&m_box))
    {
        m_box.setModel(m_model);
        step();
    }
    void step() override { m_model->setStringList(floorSortedNames(m_recs)); }

private:
    QList<UtmCoordinate> m_recs;
    QComboBox m_box;
    QStringListModel* m_model;
};

// --- 4a: the sorted square names of the world list, without the box

// The library's naming of a host list, as the editor would hand it to the
// box; checked against one GeographicLib naming per record as a text, sorted.
class SortedNamesLibrary : public Side
{
public:
    std::string check() override
    {
        QStringList expected = floorNames(worldSquares());
        expected.sort();
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        return ZalCoordEdit::sortedSquareNames(worldSquares()) == expected
            ? std::string()
            : "sortedSquareNames differs from the names of the records one by one";
    }
    void step() override
    {
        QStringList names = ZalCoordEdit::sortedSquareNames(worldSquares());
        benchmark::DoNotOptimize(names);
    }
};

class SortedNamesFloor : public Side
{
public:
    void step() override
    {
        QStringList names = floorSortedNames(worldSquares());
        benchmark::DoNotOptimize(names);
    }
};

// --- 5: a position outside the big list

class OutsideWidget : public Side
{
public:
    OutsideWidget()
        : m_outside(position(kOutsideRef))
        , m_w(DisplayType::MGRS5, nullptr)
    {
        m_w.setCoordinate(position(kShownRef));
    }
    std::string check() override
    {
        untimed();
        step();
        QStringList expected = floorDefaultNames(nullptr) << kOutsideSquare;
        expected.sort();
        auto* cbx = child<QComboBox>(m_w, "cbxZone");
        return itemsOf(cbx) == expected && cbx->currentText() == kOutsideSquare
            ? std::string()
            : "widget square list differs from the floor's";
    }
    void untimed() override { m_w.setMgrsSquares(worldSquares()); }
    void step() override { m_w.setCoordinate(m_outside, false); }

private:
    QPointF m_outside;
    Widget m_w;
};

// One encode, the digit fields emptied, one binary search of the sorted names
// the box holds, and the box handed the defaults with the new square.
class OutsideFloor : public Side
{
public:
    OutsideFloor()
        : m_defaults(floorDefaultNames(nullptr)) // computed once: they depend on the home only
        , m_outside(position(kOutsideRef))
        , m_box(new QComboBox(&m_host))
        , m_model(new QStringListModel(m_box))
        , m_east(new QLineEdit(&m_host))
        , m_north(new QLineEdit(&m_host))
    {
        m_box->setModel(m_model);
    }
    // The box is given a freshly named world list, as a host's list reaches
    // it (named as the least work names it, floorSortedNames), so that the
    // timed step frees 68 971 names as any implementation dropping that list
    // must.
    void untimed() override
    {
        m_shown = floorSortedNames(worldSquares());
        m_model->setStringList(m_shown);
    }
    void step() override
    {
        const QString ref = QString::fromStdString(
            encode(m_outside.y() * ZalCoordTrans::rad2deg(), m_outside.x() * ZalCoordTrans::rad2deg(), 5));
        const QString name = ref.left(3) + QLatin1Char(' ') + ref.mid(3, 2);
        m_east->setText(QString());
        m_north->setText(QString());
        // The shown names are sorted: a binary search finds the square or
        // tells that the list lacks it.
        auto it = std::lower_bound(m_shown.cbegin(), m_shown.cend(), name);
        if (it == m_shown.cend() || *it != name) {
            QStringList names = m_defaults;
            names << name;
            names.sort();
            m_shown = names;
            m_model->setStringList(names);
            it = std::lower_bound(m_shown.cbegin(), m_shown.cend(), name);
        }
        m_box->setCurrentIndex(int(it - m_shown.cbegin()));
        m_east->setText(ref.mid(5, 5));
        m_north->setText(ref.mid(10, 5));
    }

private:
    QStringList m_defaults;
    QStringList m_shown;
    QPointF m_outside;
    QWidget m_host;
    QComboBox* m_box;
    QStringListModel* m_model;
    QLineEdit* m_east;
    QLineEdit* m_north;
};

// --- 6: five digits and Return in the easting

class TypingWidget : public Side
{
public:
    TypingWidget()
        : m_p(position(kShownRef))
        , m_w(DisplayType::MGRS5, nullptr)
    {
        m_w.setCoordinate(m_p);
        QObject::connect(&m_w, &Widget::coordinateChanged, &m_w, [this](const QPointF& pos) { m_reported = pos; });
        m_east = child<QLineEdit>(m_w, "leEast");
    }
    std::string check() override
    {
        m_reported = QPointF();
        untimed();
        step();
        return m_reported == m_p ? std::string() : "widget did not report the typed position";
    }
    void untimed() override { m_east->clear(); }
    void step() override
    {
        QTest::keyClicks(m_east, QStringLiteral("12345"));
        QTest::keyClick(m_east, Qt::Key_Return);
    }

    QWidget* view() override { return &m_w; }

private:
    QPointF m_p;
    Widget m_w;
    QLineEdit* m_east;
    QPointF m_reported;
};

class TypingFloor : public Side
{
public:
    // The easting of the bare row (shown rows paint the whole row).
    TypingFloor()
        : m_east(buildBareMgrs(&m_host, position(kShownRef)).east)
    {
        QObject::connect(m_east, &QLineEdit::editingFinished, m_east, [this] {
            decode((m_square + m_east->text() + m_north).toStdString(), m_lat, m_lon);
            benchmark::DoNotOptimize(m_lat);
            // The host's description of the position the fields now show.
            describePosition(&m_host, encode(m_lat, m_lon, 5),
                             QPointF(m_lon * ZalCoordTrans::deg2rad(), m_lat * ZalCoordTrans::deg2rad()));
        });
    }
    void untimed() override { m_east->clear(); }
    void step() override
    {
        QTest::keyClicks(m_east, QStringLiteral("12345"));
        QTest::keyClick(m_east, Qt::Key_Return);
    }

    QWidget* view() override { return &m_host; }

private:
    QWidget m_host;
    QLineEdit* m_east;
    const QString m_square = QStringLiteral("32UMA"), m_north = QStringLiteral("67890");
    double m_lat = 0, m_lon = 0;
};

// --- 9: a DMS position typed as it is written, then Return

// The keys of one typed position; each goes to the part that has the focus.
const QString kTypedDms = QStringLiteral("50 06 39.2 N 8 40 55.6 E");

void typeIntoFocus(QWidget& window, const QString& keys)
{
    for (const QChar c : keys)
        QTest::keyClick(window.focusWidget(), char(c.unicode()));
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
}

class TypingDmsWidget : public Side
{
public:
    TypingDmsWidget()
        : m_w(DisplayType::DMS, nullptr)
    {
        QObject::connect(&m_w, &Widget::coordinateChanged, &m_w, [this](const QPointF& pos) { m_reported = pos; });
    }
    std::string check() override
    {
        m_reported = QPointF();
        untimed();
        step();
        double lat = 0, lon = 0;
        GeographicLib::DMS::DecodeLatLon("50d06'39.2\"N", "8d40'55.6\"E", lat, lon);
        const bool same = std::abs(m_reported.y() * ZalCoordTrans::rad2deg() - lat) < 1e-12
            && std::abs(m_reported.x() * ZalCoordTrans::rad2deg() - lon) < 1e-12;
        return same ? std::string() : "widget did not report the typed position";
    }
    void untimed() override
    {
        m_w.clear();
        m_w.focusProxy()->setFocus();
    }
    void step() override { typeIntoFocus(m_w, kTypedDms); }

    QWidget* view() override { return &m_w; }

private:
    Widget m_w;
    QPointF m_reported;
};

// Bare parts with validators and one filter for the separators, the full
// parts and the hemisphere letters; Return decodes the joined texts once.
class TypingDmsFloor : public Side, public QObject
{
public:
    TypingDmsFloor()
    {
        static const char* const signs[] = {"\u00b0", "\u2032", "\u2033"};
        auto* row = new QHBoxLayout(&m_host);
        for (int i = 0; i < 8; ++i) {
            if (i == 3 || i == 7) {
                auto* box = new QComboBox(&m_host);
                box->addItems(i == 3 ? QStringList {QStringLiteral("N"), QStringLiteral("S")}
                                     : QStringList {QStringLiteral("E"), QStringLiteral("W")});
                m_parts.append(box);
            } else {
                auto* le = new QLineEdit(&m_host);
                const int k = i % 4;
                if (k == 2)
                    le->setValidator(new QDoubleValidator(0.0, 59.99, 2, le));
                else
                    le->setValidator(new QIntValidator(0, k == 0 ? (i < 4 ? 90 : 180) : 59, le));
                m_parts.append(le);
            }
            m_parts.back()->installEventFilter(this);
            row->addWidget(m_parts.back());
            // The unit signs and the hidden reset button that the form shows
            // around its parts (shown rows paint them).
            if (i % 4 != 3)
                row->addWidget(new QLabel(QString::fromUtf8(signs[i % 4]), &m_host));
        }
        auto* reset = new QToolButton(&m_host);
        reset->setVisible(false);
        row->addWidget(reset);
    }
    void untimed() override
    {
        for (QWidget* part : std::as_const(m_parts)) {
            if (auto* le = qobject_cast<QLineEdit*>(part))
                le->clear();
        }
        m_parts.front()->setFocus();
    }
    void step() override { typeIntoFocus(m_host, kTypedDms); }

    QWidget* view() override { return &m_host; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int i = int(m_parts.indexOf(static_cast<QWidget*>(watched)));
        const auto* ke = static_cast<QKeyEvent*>(event);
        auto* le = qobject_cast<QLineEdit*>(watched);
        if (ke->key() == Qt::Key_Return) {
            const auto text = [this](int k) { return static_cast<QLineEdit*>(m_parts[k])->text().toStdString(); };
            const auto hemi = [this](int k) { return static_cast<QComboBox*>(m_parts[k])->currentText().toStdString(); };
            double lat = 0, lon = 0;
            GeographicLib::DMS::DecodeLatLon(text(0) + "d" + text(1) + "'" + text(2) + "\"" + hemi(3),
                                             text(4) + "d" + text(5) + "'" + text(6) + "\"" + hemi(7), lat, lon);
            benchmark::DoNotOptimize(lat);
            touch();
            return true;
        }
        const QChar c = ke->text().isEmpty() ? QChar() : ke->text().front();
        if (c == QLatin1Char(' ')) {
            if ((!le || !le->text().isEmpty()) && i + 1 < m_parts.size())
                m_parts[i + 1]->setFocus();
            return true;
        }
        if (c == QLatin1Char('N') || c == QLatin1Char('E')) {
            static_cast<QComboBox*>(m_parts[c == QLatin1Char('N') ? 3 : 7])->setCurrentIndex(0);
            return true;
        }
        if (!le)
            return false;
        le->event(event);
        const int full = i % 4 == 2 ? 5 : (i == 4 ? 3 : 2);
        if (le->text().size() >= full && i + 1 < m_parts.size())
            m_parts[i + 1]->setFocus();
        return true;
    }

private:
    QWidget m_host;
    QList<QWidget*> m_parts;
};

// --- 7, 8: reading a position from text

// The library's reader of whole positions in any notation.
class TextWidget : public Side
{
public:
    TextWidget(QString text, QPointF expected)
        : m_text(std::move(text))
        , m_expected(expected)
    {
    }
    std::string check() override
    {
        const QPointF p = ZalCoordTrans::geographicFromText(m_text);
        return std::fabs(p.x() - m_expected.x()) < 1e-12 && std::fabs(p.y() - m_expected.y()) < 1e-12
            ? std::string()
            : "geographicFromText reads another position than GeographicLib";
    }
    void step() override
    {
        QPointF p = ZalCoordTrans::geographicFromText(m_text);
        benchmark::DoNotOptimize(p);
    }

private:
    QString m_text;
    QPointF m_expected;
};

// The least reading of the same text: one pass over its characters into the
// form GeographicLib parses, then GeographicLib's own decode.
class TextFloor : public Side
{
public:
    TextFloor(QString text, QPointF (*read)(const QString&))
        : m_text(std::move(text))
        , m_read(read)
    {
    }
    void step() override
    {
        QPointF p = m_read(m_text);
        benchmark::DoNotOptimize(p);
    }

private:
    QString m_text;
    QPointF (*m_read)(const QString&);
};

const QString kMgrsText = QStringLiteral("32U MA 12345 67890");
const QString kDmsText = QStringLiteral("50\u00b006'39.2\"N 8\u00b040'55.6\"E");

// The reference without its blanks, as MGRS::Reverse takes it.
QPointF floorMgrsText(const QString& text)
{
    char compact[32];
    size_t n = 0;
    for (const QChar c : text)
        if (c != QLatin1Char(' ') && n < sizeof compact)
            compact[n++] = char(c.unicode());
    double lat = 0, lon = 0;
    decode(std::string(compact, n), lat, lon);
    return QPointF(lon * ZalCoordTrans::deg2rad(), lat * ZalCoordTrans::deg2rad());
}

// The two coordinates split at the blank after the first hemisphere letter,
// the degree sign as GeographicLib's d.
QPointF floorDmsText(const QString& text)
{
    std::string axes[2];
    int axis = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == ' ') {
            axis = axes[0].empty() || (axes[0].back() != 'N' && axes[0].back() != 'S') ? axis : 1;
            continue;
        }
        axes[axis] += u == 0x00b0 ? 'd' : char(u);
    }
    double latDeg = 0, lonDeg = 0;
    GeographicLib::DMS::DecodeLatLon(axes[0], axes[1], latDeg, lonDeg, false);
    return QPointF(lonDeg * ZalCoordTrans::deg2rad(), latDeg * ZalCoordTrans::deg2rad());
}

// --- 11, 12, 16: the host sets a position; 13, 14: a position pasted -------------

// What the MGRS form shows for the compact reference of a position, and the
// host's description of it: the shown position, which is the centre of the
// reference's cell (one decode), in both notations (one encode of that
// position, as the floors of the tooltip and of typing write it).
struct MgrsShown
{
    QString square, east, north, description;
};

MgrsShown mgrsShown(const std::string& ref)
{
    const QString text = QString::fromStdString(ref);
    double lat = 0, lon = 0;
    decode(ref, lat, lon);
    return {text.left(3) + QLatin1Char(' ') + text.mid(3, 2), text.mid(5, 5), text.mid(10, 5),
            positionDescription(encode(lat, lon, 5),
                                QPointF(lon * ZalCoordTrans::deg2rad(), lat * ZalCoordTrans::deg2rad()))};
}

std::string encodeRadians(const QPointF& p)
{
    return encode(p.y() * ZalCoordTrans::rad2deg(), p.x() * ZalCoordTrans::rad2deg(), 5);
}

std::string compareMgrsForm(const Widget& w, const MgrsShown& expected)
{
    if (child<QComboBox>(w, "cbxZone")->currentText() != expected.square
        || child<QLineEdit>(w, "leEast")->text() != expected.east
        || child<QLineEdit>(w, "leNorth")->text() != expected.north)
        return "widget fields differ from the floor's";
    return w.accessibleDescription() == expected.description ? std::string()
                                                             : "widget description differs from the floor's";
}

// The host moves the position back and forth between two default squares,
// which every list of these rows holds: kShownRef's and another one.
std::array<QPointF, 2> hostPositions()
{
    QStringList names = floorDefaultNames(nullptr);
    names.removeAll(squareName(kShownRef));
    if (names.size() != 8)
        qFatal("%s is no default square", kShownRef);
    const QByteArray other = names.front().remove(QLatin1Char(' ')).toLatin1() + "5432109876";
    return {position(kShownRef), position(other.constData())};
}

// Earlier positions of the host, before those that are counted: a walk
// through squares in and beyond the defaults and across zones.
QPointF walkPosition(int k)
{
    static const QPointF start = position(kShownRef);
    return start + QPointF((k % 64) * 0.005, ((k / 64) % 16) * 0.002);
}

class SetCoordinateWidget : public Side
{
public:
    SetCoordinateWidget(bool bWorldList, int callsBefore)
        : m_positions(hostPositions())
        , m_w(DisplayType::MGRS5, nullptr)
    {
        if (bWorldList)
            m_w.setMgrsSquares(worldSquares());
        for (int k = 0; k < callsBefore; ++k)
            m_w.setCoordinate(walkPosition(k));
    }
    std::string check() override
    {
        for (int k = 0; k < 2; ++k) {
            const QPointF p = m_positions[m_next];
            step();
            const std::string error = compareMgrsForm(m_w, mgrsShown(encodeRadians(p)));
            if (!error.empty())
                return error;
        }
        return {};
    }
    void step() override
    {
        m_w.setCoordinate(m_positions[m_next]);
        m_next ^= 1;
    }

private:
    std::array<QPointF, 2> m_positions;
    Widget m_w;
    int m_next = 0;
};

// The bare MGRS row; the box holds the default names or, handed to the
// cheapest model that shows a list, the sorted world list. Each position:
// one encode, a binary search of the sorted names (a square beyond them lists
// the defaults with it), the digits, one decode for the description.
class SetCoordinateFloor : public Side
{
public:
    SetCoordinateFloor(bool bWorldList, int callsBefore)
        : m_positions(hostPositions())
        , m_defaults(floorDefaultNames(nullptr))
        , m_form(buildBareMgrs(&m_host, m_positions[0]))
        , m_names(m_defaults)
    {
        if (bWorldList) {
            m_model = new QStringListModel(m_form.cbx);
            m_form.cbx->setModel(m_model);
            m_names = floorSortedNames(worldSquares());
            m_model->setStringList(m_names);
        }
        for (int k = 0; k < callsBefore; ++k)
            show(walkPosition(k));
    }
    ~SetCoordinateFloor() override { deleteBare(m_form); }
    void step() override
    {
        show(m_positions[m_next]);
        m_next ^= 1;
    }

private:
    int indexOf(const QString& name) const
    {
        const auto it = std::lower_bound(m_names.cbegin(), m_names.cend(), name);
        return it != m_names.cend() && *it == name ? int(it - m_names.cbegin()) : -1;
    }
    void show(const QPointF& p)
    {
        const std::string ref = encodeRadians(p);
        const MgrsShown shown = mgrsShown(ref);
        int index = indexOf(shown.square);
        // A new square: the digits go first (the fields never pair a square
        // with another position's digits).
        if (index != m_form.cbx->currentIndex()) {
            m_form.east->setText(QString());
            m_form.north->setText(QString());
        }
        if (index < 0) {
            m_names = m_defaults;
            m_names << shown.square;
            m_names.sort();
            if (m_model) {
                m_model->setStringList(m_names);
            } else {
                m_form.cbx->clear();
                m_form.cbx->addItems(m_names);
            }
            index = indexOf(shown.square);
        }
        m_form.cbx->setCurrentIndex(index);
        m_form.east->setText(shown.east);
        m_form.north->setText(shown.north);
        m_host.setAccessibleDescription(shown.description);
        touch(); // coordinateChanged
    }

    std::array<QPointF, 2> m_positions;
    QStringList m_defaults;
    QWidget m_host;
    BareMgrs m_form;
    QStringList m_names;
    QStringListModel* m_model = nullptr;
    int m_next = 0;
};

void pressPasteKey(QWidget* field)
{
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// The widget shows another position before each paste, so that the pasted
// one changes the fields.
class PasteWidget : public Side
{
public:
    PasteWidget(DisplayType dt, const char* field, QString text, QPointF (*read)(const QString&))
        : m_text(std::move(text))
        , m_expected(read(m_text))
        , m_w(dt, nullptr)
        , m_field(child<QLineEdit>(m_w, field))
    {
        QObject::connect(&m_w, &Widget::coordinateEdited, &m_w, [this](const QPointF& pos) { m_reported = pos; });
    }
    std::string check() override
    {
        untimed();
        m_reported = QPointF();
        step();
        if (std::fabs(m_reported.x() - m_expected.x()) > 1e-12 || std::fabs(m_reported.y() - m_expected.y()) > 1e-12)
            return "widget did not report the pasted position";
        if (m_w.displayType() == DisplayType::MGRS5)
            return compareMgrsForm(m_w, mgrsShown(encodeRadians(m_expected)));
        return m_w.accessibleDescription() == positionDescription(encodeRadians(m_expected), m_expected)
            ? std::string()
            : "widget description differs from the floor's";
    }
    void untimed() override
    {
        QGuiApplication::clipboard()->setText(m_text);
        m_w.setCoordinate(hostPositions()[1]);
    }
    void step() override { pressPasteKey(m_field); }

private:
    QString m_text;
    QPointF m_expected;
    Widget m_w;
    QLineEdit* m_field;
    QPointF m_reported;
};

// A bare form whose first field takes the paste key: the clipboard's text
// read by GeographicLib as the text-reading floors read it, the fields
// written from the position, the host's description, one report
// (coordinateChanged and coordinateEdited).
class PasteFloor : public Side, public QObject
{
public:
    PasteFloor(QString text, QPointF (*read)(const QString&))
        : m_text(std::move(text))
        , m_read(read)
    {
    }
    void untimed() override { QGuiApplication::clipboard()->setText(m_text); }
    void step() override { pressPasteKey(m_field); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
            return false;
        const QPointF p = m_read(QGuiApplication::clipboard()->text());
        show(p.y() * ZalCoordTrans::rad2deg(), p.x() * ZalCoordTrans::rad2deg());
        touch(); // coordinateChanged
        touch(); // coordinateEdited
        return true;
    }

protected:
    void watch(QLineEdit* field)
    {
        m_field = field;
        field->installEventFilter(this);
    }
    virtual void show(double latDeg, double lonDeg) = 0;

    QWidget m_host;

private:
    QString m_text;
    QPointF (*m_read)(const QString&);
    QLineEdit* m_field = nullptr;
};

// MGRS text into the easting: one decode of the reference without its
// blanks (floorMgrsText), one encode for the fields and the description. The fields then show
// the pasted reference's cell, whose centre the decode gave: that is the
// shown position, with no second decode.
class PasteMgrsFloor : public PasteFloor
{
public:
    PasteMgrsFloor()
        : PasteFloor(kMgrsText, floorMgrsText)
        , m_names(floorDefaultNames(nullptr))
        , m_form(buildBareMgrs(&m_host, hostPositions()[1]))
    {
        watch(m_form.east);
    }
    ~PasteMgrsFloor() override { deleteBare(m_form); }
    void untimed() override
    {
        PasteFloor::untimed();
        const QPointF other = hostPositions()[1];
        show(other.y() * ZalCoordTrans::rad2deg(), other.x() * ZalCoordTrans::rad2deg());
    }

protected:
    void show(double latDeg, double lonDeg) override
    {
        const std::string ref = encode(latDeg, lonDeg, 5);
        const QString text = QString::fromStdString(ref);
        const QString square = text.left(3) + QLatin1Char(' ') + text.mid(3, 2);
        const int index = int(std::lower_bound(m_names.cbegin(), m_names.cend(), square) - m_names.cbegin());
        if (index != m_form.cbx->currentIndex()) {
            m_form.east->setText(QString()); // a new square: the digits go first
            m_form.north->setText(QString());
        }
        m_form.cbx->setCurrentIndex(index);
        m_form.east->setText(text.mid(5, 5));
        m_form.north->setText(text.mid(10, 5));
        describePosition(&m_host, ref, QPointF(lonDeg * ZalCoordTrans::deg2rad(), latDeg * ZalCoordTrans::deg2rad()));
    }

private:
    QStringList m_names;
    BareMgrs m_form;
};

// A DMS pair into the first part of the DMS row: one DMS::DecodeLatLon of the
// two halves (floorDmsText), one DMS::Encode per axis, one MGRS encode for the description.
class PasteDmsFloor : public PasteFloor
{
public:
    PasteDmsFloor()
        : PasteFloor(kDmsText, floorDmsText)
        , m_form(buildBareDms(&m_host, hostPositions()[1]))
    {
        watch(static_cast<QLineEdit*>(m_form.widgets.front()));
    }
    ~PasteDmsFloor() override { deleteBare(m_form); }
    void untimed() override
    {
        PasteFloor::untimed();
        const QPointF other = hostPositions()[1];
        fillBareDms(m_form, other.y() * ZalCoordTrans::rad2deg(), other.x() * ZalCoordTrans::rad2deg());
    }

protected:
    void show(double latDeg, double lonDeg) override
    {
        fillBareDms(m_form, latDeg, lonDeg);
        describePosition(&m_host, encode(latDeg, lonDeg, 5),
                         QPointF(lonDeg * ZalCoordTrans::deg2rad(), latDeg * ZalCoordTrans::deg2rad()));
    }

private:
    BareDms m_form;
};

// Calls before the counted ones of the setCoordinate growth series (16).
std::vector<long> setCoordinateSeries()
{
    return {1, 10, 100, 1000};
}

// The sizes of the growth series of action 4; the last is the whole world list.
std::vector<long> seriesSizes()
{
    return {1000, 2000, 5000, 10000, 20000, 40000, long(worldSquares().size())};
}

// The actions whose name contains filter (all for an empty one). The world
// list is only made when an action needs it: under callgrind that takes long.
std::vector<Action> actions(const std::string& filter)
{
    std::vector<Action> out;
    const std::string series = "SetMgrsSquares/";
    const bool bSeries =
        filter.empty() || series.find(filter) != std::string::npos || filter.compare(0, series.size(), series) == 0;
    out.push_back({"ToolTipMgrs5", "1 tooltip, MGRS5", 1.3, 100, 50,
                   [] { return std::make_unique<ToolTipWidget>(DisplayType::MGRS5); },
                   [] { return std::make_unique<ToolTipFloor>(floorMgrsTip, false); }});
    out.push_back({"ToolTipWgs84", "2 tooltip, WGS84", 1.3, 100, 50,
                   [] { return std::make_unique<ToolTipWidget>(DisplayType::WGS84); },
                   [] { return std::make_unique<ToolTipFloor>(floorWgs84Tip, true); }});
    out.push_back({"SwitchMgrs5Wgs84", "3 switch MGRS5->WGS84->MGRS5", 1.3, 50, 20,
                   [] { return std::make_unique<SwitchWidget>(); }, [] { return std::make_unique<SwitchFloor>(); }});
    for (const long n : bSeries ? seriesSizes() : std::vector<long>()) {
        const int batch = int(std::max(2L, 200000L / n)), counted = int(std::max(2L, 20000L / n));
        out.push_back({"SetMgrsSquares/" + std::to_string(n), "4 setMgrsSquares/" + std::to_string(n), 1.3, batch,
                       counted, [n] { return std::make_unique<SquaresWidget>(n); },
                       [n] { return std::make_unique<SquaresFloor>(n); }, n});
    }
    out.push_back({"SortedSquareNames", "4a sortedSquareNames, world list", 1.3, 3, 2,
                   [] { return std::make_unique<SortedNamesLibrary>(); },
                   [] { return std::make_unique<SortedNamesFloor>(); }});
    out.push_back({"OutsideBigList", "5 position outside big list", 1.5, 5, 3,
                   [] { return std::make_unique<OutsideWidget>(); }, [] { return std::make_unique<OutsideFloor>(); }});
    out.push_back({"TypeEasting", "6 five digits + Return", 1.3, 50, 20,
                   [] { return std::make_unique<TypingWidget>(); }, [] { return std::make_unique<TypingFloor>(); }});
    out.push_back({"TextMgrs", "7 text reading, MGRS", 1.3, 1000, 200,
                   [] { return std::make_unique<TextWidget>(kMgrsText, floorMgrsText(kMgrsText)); },
                   [] { return std::make_unique<TextFloor>(kMgrsText, floorMgrsText); }});
    out.push_back({"TextDms", "8 text reading, DMS pair", 1.3, 1000, 200,
                   [] { return std::make_unique<TextWidget>(kDmsText, floorDmsText(kDmsText)); },
                   [] { return std::make_unique<TextFloor>(kDmsText, floorDmsText); }});
    out.push_back({"TypeDms", "9 DMS position typed + Return", 1.3, 20, 10,
                   [] { return std::make_unique<TypingDmsWidget>(); },
                   [] { return std::make_unique<TypingDmsFloor>(); }});
    out.push_back({"SwitchMgrs5Dms", "10 switch MGRS5->DMS->MGRS5", 1.3, 50, 20,
                   [] { return std::make_unique<SwitchDmsWidget>(); },
                   [] { return std::make_unique<SwitchDmsFloor>(); }});
    // The host's positions, pasted positions, short host lists.
    out.push_back({"SetCoordinate", "11 setCoordinate, default list", 1.2, 100, 50,
                   [] { return std::make_unique<SetCoordinateWidget>(false, 0); },
                   [] { return std::make_unique<SetCoordinateFloor>(false, 0); }});
    out.push_back({"SetCoordinateBigList", "12 setCoordinate, world list", 1.2, 100, 50,
                   [] { return std::make_unique<SetCoordinateWidget>(true, 0); },
                   [] { return std::make_unique<SetCoordinateFloor>(true, 0); }});
    out.push_back({"PasteMgrs", "13 paste key, MGRS text", 1.2, 50, 20,
                   [] { return std::make_unique<PasteWidget>(DisplayType::MGRS5, "leEast", kMgrsText, floorMgrsText); },
                   [] { return std::make_unique<PasteMgrsFloor>(); }});
    out.push_back({"PasteDms", "14 paste key, DMS text", 1.2, 50, 20,
                   [] { return std::make_unique<PasteWidget>(DisplayType::DMS, "leLatDeg", kDmsText, floorDmsText); },
                   [] { return std::make_unique<PasteDmsFloor>(); }});
    for (const long n : {10L, 100L}) {
        out.push_back({"SetMgrsSquares/" + std::to_string(n), "15 setMgrsSquares/" + std::to_string(n), 1.2,
                       int(20000 / n), int(2000 / n), [n] { return std::make_unique<SquaresWidget>(n); },
                       [n] { return std::make_unique<SquaresFloor>(n); }, n});
    }
    for (const long n : setCoordinateSeries()) {
        out.push_back({"SetCoordinateAfter/" + std::to_string(n), "16 setCoordinate after " + std::to_string(n),
                       1.2, 100, 50, [n] { return std::make_unique<SetCoordinateWidget>(false, int(n)); },
                       [n] { return std::make_unique<SetCoordinateFloor>(false, int(n)); }, n});
    }
    // 20-23: the widget shown, first paint and repaints included.
    addShownActions(out, std::vector<Action>(out));
    std::vector<Action> matching;
    for (Action& a : out)
        if (filter.empty() || a.name.find(filter) != std::string::npos)
            matching.push_back(std::move(a));
    return matching;
}

// --- timing --------------------------------------------------------------------------

// Mean time of one action over a batch, in microseconds; only step() is timed.
double timeBatch(Side& side, int batch)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration total {};
    for (int i = 0; i < batch; ++i) {
        side.untimed();
        const Clock::time_point t0 = Clock::now();
        side.step();
        total += Clock::now() - t0;
    }
    return std::chrono::duration<double, std::micro>(total).count() / batch;
}

double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double pos = q * double(v.size() - 1);
    const size_t lo = size_t(std::floor(pos)), hi = size_t(std::ceil(pos));
    return v[lo] + (v[hi] - v[lo]) * (pos - double(lo));
}

struct Timing
{
    double widgetUs, floorUs, ratio, ratioLow, ratioHigh;
};

// Widget and floor batches in turns; the medians of each side's batches and
// of the per-pair ratios, with the quartiles of the ratios.
Timing timeInterleaved(Side& widget, Side& floor, int batch, int pairs)
{
    timeBatch(widget, 1); // warm-up: first-use work stays out of the figures
    timeBatch(floor, 1);
    std::vector<double> w, f, r;
    for (int p = 0; p < pairs; ++p) {
        w.push_back(timeBatch(widget, batch));
        f.push_back(timeBatch(floor, batch));
        r.push_back(w.back() / f.back());
    }
    return {quantile(w, 0.5), quantile(f, 0.5), quantile(r, 0.5), quantile(r, 0.25), quantile(r, 0.75)};
}

constexpr double kFrameUs = 16667.0; // one frame at 60 Hz

bool runTimings(const std::vector<Action>& list, int pairs, bool smoke, const char* tsvPath)
{
    bool ok = true;
    std::FILE* tsv = tsvPath ? std::fopen(tsvPath, "w") : nullptr;
    std::printf("%-34s %12s %12s %7s %15s %7s %7s\n", "action", "widget [us]", "floor [us]", "ratio", "ratio quartiles",
                "target", "frames");
    std::map<std::string, Timing> byName;
    for (const Action& a : list) {
        const std::unique_ptr<Side> widget = a.widget();
        const std::unique_ptr<Side> floor = a.floor();
        const std::string error = widget->check();
        if (!error.empty()) {
            std::printf("%-34s FAILED: %s\n", a.what.c_str(), error.c_str());
            ok = false;
            continue;
        }
        const Timing t = timeInterleaved(*widget, *floor, smoke ? 1 : a.batch, pairs);
        byName[a.name] = t;
        std::printf("%-34s %12.1f %12.1f %7.2f %7.2f-%-7.2f %7.1f %7.3f %s\n", a.what.c_str(), t.widgetUs, t.floorUs,
                    t.ratio, t.ratioLow, t.ratioHigh, a.target, t.widgetUs / kFrameUs,
                    t.ratio <= a.target ? "ok" : "ABOVE TARGET");
        std::fflush(stdout);
        if (tsv)
            std::fprintf(tsv, "%s\t%.3f\t%.3f\t%.4f\t%.4f\t%.4f\t%.2f\n", a.name.c_str(), t.widgetUs, t.floorUs,
                         t.ratio, t.ratioLow, t.ratioHigh, a.target);
    }
    if (tsv)
        std::fclose(tsv);
    // Growth of action 4: time per record and the ratio of successive times
    // next to the ratio that n log n would give, the sizes in order.
    std::vector<std::pair<long, Timing>> squares, calls;
    for (const Action& a : list) {
        const auto it = byName.find(a.name);
        if (a.records == 0 || it == byName.end())
            continue;
        (a.name.compare(0, 15, "SetMgrsSquares/") == 0 ? squares : calls).emplace_back(a.records, it->second);
    }
    const auto byN = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::sort(squares.begin(), squares.end(), byN);
    std::sort(calls.begin(), calls.end(), byN);
    for (const bool bWidget : {true, false}) {
        if (squares.empty())
            break;
        std::printf("\nsetMgrsSquares growth (%s): n, time, per record, time ratio to previous size\n",
                    bWidget ? "widget" : "floor");
        double previousUs = 0;
        long previousN = 0;
        for (const auto& [n, t] : squares) {
            const double us = bWidget ? t.widgetUs : t.floorUs;
            std::printf("  n=%6ld %11.1f us %8.3f us/record", n, us, us / double(n));
            if (previousN > 0)
                std::printf("   x%.2f for x%.2f records (n log n: x%.2f)", us / previousUs,
                            double(n) / double(previousN),
                            double(n) * std::log(double(n)) / (double(previousN) * std::log(double(previousN))));
            std::printf("\n");
            previousUs = us;
            previousN = n;
        }
        const double firstUs = bWidget ? squares.front().second.widgetUs : squares.front().second.floorUs;
        const long firstN = squares.front().first;
        if (previousN > firstN)
            std::printf("  n=%ld to %ld: x%.1f for x%.1f records (linear: x%.1f, n log n: x%.1f)\n", firstN, previousN,
                        previousUs / firstUs, double(previousN) / double(firstN), double(previousN) / double(firstN),
                        double(previousN) * std::log(double(previousN)) / (double(firstN) * std::log(double(firstN))));
    }
    // Action 16: the cost of one setCoordinate after n earlier calls on the
    // same widget, which stays flat when nothing piles up.
    for (const bool bWidget : {true, false}) {
        if (calls.empty())
            break;
        std::printf("\nsetCoordinate growth (%s): calls before, time per call, ratio to the first\n",
                    bWidget ? "widget" : "floor");
        const double firstUs = bWidget ? calls.front().second.widgetUs : calls.front().second.floorUs;
        for (const auto& [n, t] : calls) {
            const double us = bWidget ? t.widgetUs : t.floorUs;
            std::printf("  after %5ld %11.1f us   x%.2f\n", n, us, us / firstUs);
        }
    }
    return ok;
}

// --- instruction counts (under callgrind) ----------------------------------------------

// Each side of each action: one warm-up action, then a.counted actions with
// collection switched on around step() only, dumped under the name
// "zal <action> <side> <count>" for tools/run-benchmarks.sh.
bool runInstructionCounts(const std::vector<Action>& list)
{
#if ZAL_HAVE_CALLGRIND
    if (!RUNNING_ON_VALGRIND) {
        std::fprintf(stderr, "--instructions: run this under valgrind --tool=callgrind --collect-atstart=no\n");
        return false;
    }
    bool ok = true;
    for (const Action& a : list) {
        for (const bool bWidget : {true, false}) {
            const std::unique_ptr<Side> side = bWidget ? a.widget() : a.floor();
            const std::string error = side->check();
            if (!error.empty()) {
                std::fprintf(stderr, "%s: %s\n", a.name.c_str(), error.c_str());
                ok = false;
                continue;
            }
            side->untimed();
            side->step();
            for (int i = 0; i < a.counted; ++i) {
                side->untimed();
                CALLGRIND_TOGGLE_COLLECT;
                side->step();
                CALLGRIND_TOGGLE_COLLECT;
            }
            const std::string dumpName =
                "zal " + a.name + " " + (bWidget ? "widget" : "floor") + " " + std::to_string(a.counted);
            CALLGRIND_DUMP_STATS_AT(dumpName.c_str());
        }
    }
    return ok;
#else
    (void)list;
    std::fprintf(stderr, "--instructions: built without valgrind/callgrind.h (install valgrind)\n");
    return false;
#endif
}

// --- heap check -----------------------------------------------------------------------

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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bool smoke = false, memoryOnly = false, noMemory = false, instructions = false;
    int pairs = 15;
    std::string filter;
    const char* tsvPath = nullptr;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            smoke = true;
        else if (std::strcmp(argv[i], "--memory-only") == 0)
            memoryOnly = true;
        else if (std::strcmp(argv[i], "--no-memory") == 0)
            noMemory = true;
        else if (std::strcmp(argv[i], "--instructions") == 0)
            instructions = true;
        else if (std::strncmp(argv[i], "--pairs=", 8) == 0)
            pairs = std::max(1, std::atoi(argv[i] + 8));
        else if (std::strncmp(argv[i], "--filter=", 9) == 0)
            filter = argv[i] + 9;
        else if (std::strncmp(argv[i], "--tsv=", 6) == 0)
            tsvPath = argv[i] + 6;
        else if (i > 0 && std::strncmp(argv[i], "--", 2) == 0) {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        } else
            args.push_back(argv[i]);
    }
    if (smoke)
        pairs = 1;
    int n = int(args.size());
    args.push_back(nullptr);

    // The offscreen platform warns each time a tooltip window is raised.
    ZalTest::filterMessages(ZalTest::Messages::AllButPlatformNotes);
    QApplication app(n, args.data());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QDir::addSearchPath(QStringLiteral("icon"), QStringLiteral(":/style"));

    if (floorHome() != ZalCoordTrans::homePosition())
        qFatal("the floors' home position is not the library's");
    const std::vector<Action> list = actions(filter);

    if (instructions)
        return runInstructionCounts(list) ? 0 : 1;

    std::printf("world list: %lld squares (every 100 km square of the UTM domain but %s)\n",
                static_cast<long long>(worldSquares().size()), qPrintable(kOutsideSquare));
    bool ok = true;
    if (!memoryOnly) {
        std::printf("%d widget/floor pairs per action; times are medians of the batches, ratio the median of the "
                    "per-pair ratios\n\n",
                    pairs);
        ok = runTimings(list, pairs, smoke, tsvPath);
    }
    // 23: heap per held widget, in bytes (no timing, no instructions).
    if (filter.empty() || std::string("HeapPerWidget").find(filter) != std::string::npos) {
        const HeapRow heap = heapPerWidget(smoke ? 20 : 1000);
        std::printf("\n%-34s %12.0f %12.0f %7.2f  bytes per widget (mallinfo2, %d held)\n", "23 heap per widget",
                    heap.widget, heap.floor, heap.widget / heap.floor, smoke ? 20 : 1000);
        if (std::FILE* tsv = tsvPath ? std::fopen(tsvPath, "a") : nullptr) {
            std::fprintf(tsv, "HeapPerWidget\tbytes\t%.0f\t%.0f\n", heap.widget, heap.floor);
            std::fclose(tsv);
        }
    }
    if (!noMemory)
        memoryCheck(smoke ? 20 : 1000);
    return ok ? 0 : 1;
}

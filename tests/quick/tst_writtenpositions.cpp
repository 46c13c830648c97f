// SPDX-License-Identifier: MIT
// A property of both front ends: a position typed key by key as people write
// it lands on the place it names, or on none. Places are drawn at random and
// written in the form's notation in the ways people write them (letters
// before or after, signs, blanks or degree signs or colons, leading zeros,
// short parts); typing starts in the first part, empty, selected, or filled
// and entered by a click at its end or by Tab, and ends with Return. Every
// run must end in one report: the written place (within the notation's last
// digit), or no position with a field marked.
//
// ZAL_WRITTEN_SEED=n draws other places (the failure message names the seed).
#include "zal_coord_geo.h"
#include "zal_coord_trans.h"
#include "zal_coord_widget.h"
#include "zal_display_types.h"
#include "zal_test_support.h"
#include "zal_written_positions.h"

#include <QApplication>
#include <QGeoCoordinate>
#include <QLineEdit>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <random>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;
using ZalTest::Outcome;
using ZalTest::Start;
using ZalTest::clickKey;

namespace {

QPointF randomPlace(std::mt19937& rng)
{
    std::uniform_real_distribution<double> lat(-89.0, 89.0), lon(-179.0, 179.0);
    return ZalTest::degrees(lon(rng), lat(rng));
}

} // namespace

// The item's reports in order: true for edited(), false for invalidCoordinate().
class ReportLog : public QObject
{
    Q_OBJECT
public:
    QList<bool> reports;
public Q_SLOTS:
    void onEdited() { reports.append(true); }
    void onInvalid() { reports.append(false); }
};

class TestWrittenPositions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void typedAsWrittenLands_data();
    void typedAsWrittenLands();

private:
    Outcome typeIntoWidget(DisplayType type, Start start, const QPointF& shown, const ZalTest::WrittenPosition& w);
    Outcome typeIntoItem(DisplayType type, Start start, const QPointF& shown, const ZalTest::WrittenPosition& w);

    QQmlEngine* m_engine = nullptr;
    QQuickWindow* m_window = nullptr;
    QQuickItem* m_before = nullptr; // the item Tab comes from
};

void TestWrittenPositions::initTestCase()
{
    m_engine = new QQmlEngine(this);
    m_engine->addImportPath(QStringLiteral(ZAL_QML_IMPORT_DIR));
    m_window = new QQuickWindow;
    m_window->resize(900, 200);
    m_before = new QQuickItem(m_window->contentItem());
    m_before->setActiveFocusOnTab(true);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestWrittenPositions::cleanupTestCase()
{
    // One more frame releases what the scene graph held for the items that
    // left the window since the last one.
    m_window->grabWindow();
    delete m_window;
}

Outcome TestWrittenPositions::typeIntoWidget(DisplayType type, Start start, const QPointF& shown,
                                             const ZalTest::WrittenPosition& written)
{
    // A new widget for each run: nothing of the run before (a click just
    // before, a field's history) has a say.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    auto* w = new Widget(type, &window);
    layout->addWidget(before);
    layout->addWidget(w);
    window.resize(800, 100);
    if (!ZalTest::showActive(window))
        return {0, 0, false, {}, false, {}, {}, QStringLiteral("the window did not become active")};
    return ZalTest::typeIntoWidget(w, before, start, shown, written);
}

void TestWrittenPositions::typedAsWrittenLands_data()
{
    QTest::addColumn<DisplayType>("type");
    QTest::addColumn<Start>("start");
    QTest::addColumn<bool>("bQuick");
    for (const auto& t : ZalTest::displayTypes()) {
        for (const Start s : {Start::Empty, Start::Selected, Start::Click, Start::Tab}) {
            QTest::addRow("%s %s widget", t.key.constData(), startName(s)) << t.type << s << false;
            QTest::addRow("%s %s quick", t.key.constData(), startName(s)) << t.type << s << true;
        }
    }
}

void TestWrittenPositions::typedAsWrittenLands()
{
    QFETCH(DisplayType, type);
    QFETCH(Start, start);
    QFETCH(bool, bQuick);
    const unsigned seed = qEnvironmentVariableIsSet("ZAL_WRITTEN_SEED")
        ? unsigned(qEnvironmentVariableIntValue("ZAL_WRITTEN_SEED"))
        : unsigned(qHash(QByteArray(QTest::currentDataTag())));
    std::mt19937 rng(seed);
    const ZalTest::Pick pick = [&rng](unsigned n) { return unsigned(std::uniform_int_distribution<unsigned>(0, n - 1)(rng)); };
    constexpr int kRuns = 40;
    int landed = 0;
    for (int run = 0; run < kRuns; ++run) {
        ZalTest::WrittenPosition written;
        QVERIFY2(ZalTest::writePosition(type, pick, &written), "a display type without a writer of its notation");
        const QPointF shown = randomPlace(rng);
        const Outcome out = bQuick ? typeIntoItem(type, start, shown, written) : typeIntoWidget(type, start, shown, written);
        if (written.mgrsPrecision > 0)
            ZalTest::placeInSquare(out.square, &written);
        const QString what = QStringLiteral("seed %1 run %2: typed \"%3\" (%4) over %5 -> fields \"%6\"")
                                 .arg(seed)
                                 .arg(run)
                                 .arg(written.text, written.style)
                                 .arg(start == Start::Empty ? QStringLiteral("nothing")
                                                            : QStringLiteral("%1, %2")
                                                                  .arg(shown.y() * ZalCoordTrans::rad2deg())
                                                                  .arg(shown.x() * ZalCoordTrans::rad2deg()),
                                      out.texts);
        const QString fault = ZalTest::writtenOutcomeFault(out, written, start);
        QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral("; ") + what));
        landed += out.bPosition ? 1 : 0;
    }
    qInfo("%d of %d typed positions landed; the others name no place or were refused visibly", landed, kRuns);
}

Outcome TestWrittenPositions::typeIntoItem(DisplayType type, Start start, const QPointF& shown,
                                           const ZalTest::WrittenPosition& written)
{
    Outcome out;
    QQmlComponent component(m_engine);
    component.setData(QByteArrayLiteral("import ZalCoord\nCoordinateField { width: 800; y: 40 }"), QUrl());
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
    if (!item) {
        out.fault = component.errorString();
        return out;
    }
    item->setParentItem(m_window->contentItem());
    item->setProperty("displayType", int(type));
    item->setProperty("coordinate", QVariant::fromValue(start == Start::Empty
                                                             ? QGeoCoordinate()
                                                             : ZalCoordTrans::geoCoordinateFromGeographic(shown)));
    const auto field = [&](int i) {
        QVariant f;
        QMetaObject::invokeMethod(item.get(), "field", Q_RETURN_ARG(QVariant, f), Q_ARG(QVariant, i));
        return qobject_cast<QQuickItem*>(f.value<QObject*>());
    };
    QQuickItem* first = field(written.firstField);
    if (!first) {
        out.fault = QStringLiteral("the form has fewer parts than the text is written for");
        return out;
    }
    if (written.firstField > 0)
        out.square = field(0)->property("currentText").toString();
    m_window->requestActivate();
    if (!QTest::qWaitForWindowActive(m_window)) {
        out.fault = QStringLiteral("the window did not become active");
        return out;
    }
    const bool bText = first->property("cursorPosition").isValid();
    switch (start) {
    case Start::Empty:
    case Start::Selected:
        first->forceActiveFocus(Qt::OtherFocusReason);
        if (bText)
            QMetaObject::invokeMethod(first, "selectAll");
        break;
    case Start::Click:
        first->forceActiveFocus(Qt::MouseFocusReason);
        if (bText) {
            QMetaObject::invokeMethod(first, "deselect");
            first->setProperty("cursorPosition", first->property("length"));
            if (first->property("cursorPosition") != first->property("length")) {
                out.fault = QStringLiteral("the cursor is not after the text");
                return out;
            }
        }
        break;
    case Start::Tab:
        if (written.firstField > 0)
            field(written.firstField - 1)->forceActiveFocus();
        else
            m_before->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_Tab);
        break;
    }
    if (!first->hasActiveFocus()) {
        out.fault = QStringLiteral("the first part does not have the focus");
        return out;
    }
    ReportLog log;
    QObject::connect(item.get(), SIGNAL(edited()), &log, SLOT(onEdited()));
    QObject::connect(item.get(), SIGNAL(invalidCoordinate()), &log, SLOT(onInvalid()));
    for (const QChar c : written.text)
        clickKey(m_window, c);
    out.reportsWhileTyping = int(log.reports.size());
    clickKey(m_window, QLatin1Char('\n'));
    out.reports = int(log.reports.size());
    out.bPosition = !log.reports.isEmpty() && log.reports.last();
    out.position = ZalCoordTrans::geographicFromGeoCoordinate(item->property("coordinate").value<QGeoCoordinate>());
    QStringList texts;
    for (int i = 0; i < item->property("fieldCount").toInt(); ++i) {
        QQuickItem* f = field(i);
        const QVariant current = f->property("currentText");
        const QString text = current.isValid() ? current.toString() : f->property("text").toString();
        out.bMarked = out.bMarked || f->property("marked").toBool() || (!current.isValid() && text.isEmpty());
        texts << text;
    }
    out.texts = texts.join(QLatin1Char('|'));
    // The item leaves the window before it goes.
    item->setParentItem(nullptr);
    return out;
}

QTEST_MAIN(TestWrittenPositions)
#include "tst_writtenpositions.moc"

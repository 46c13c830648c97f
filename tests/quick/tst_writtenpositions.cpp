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
#include <QComboBox>
#include <QGeoCoordinate>
#include <QLineEdit>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <random>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;

namespace {

// Where typing starts: the first part empty (the fields cleared), its text
// selected, or showing a position and entered without selecting it.
enum class Start { Empty, Selected, Click, Tab };

const char* startName(Start s)
{
    switch (s) {
    case Start::Empty:
        return "empty";
    case Start::Selected:
        return "selected";
    case Start::Click:
        return "click";
    case Start::Tab:
        return "tab";
    }
    return "?";
}

// Sends c as a key click to target (a widget or a window); Return for '\n'.
template<typename Target>
void clickKey(Target* target, QChar c)
{
    if (c == QLatin1Char('\n'))
        return QTest::keyClick(target, Qt::Key_Return);
    // Qt's key codes of Latin-1 characters are their upper-case code points.
    const Qt::Key key = c.unicode() < 0x100 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Press, target, key, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, target, key, QString(c), Qt::NoModifier);
}

// What a run ended in.
struct Outcome
{
    int reportsWhileTyping = 0; // before Return
    int reports = 0;            // in all
    bool bPosition = false;     // the last report gives a position
    QPointF position;           // the last report's, and what the front end then holds
    bool bMarked = false;       // a field is marked or empty: it shows why there is no position
    QString square;             // the first field's text at the start (the MGRS square typed in)
    QString texts;              // the field texts at the end, for a failure message
};

// How far pos lies from the written place; an axis written without letter
// or sign may keep the hemisphere shown before (bShown).
double metresOff(const QPointF& pos, const ZalTest::WrittenPosition& written, bool bShown)
{
    double off = ZalTest::metresBetween(pos, written.place);
    const int axes = bShown ? written.unsignedAxes : 0;
    for (int flip = 1; flip <= 3; ++flip) {
        if ((flip & axes) == flip) {
            const QPointF other(flip & 2 ? -written.place.x() : written.place.x(),
                                flip & 1 ? -written.place.y() : written.place.y());
            off = std::min(off, ZalTest::metresBetween(pos, other));
        }
    }
    return off;
}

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
    delete m_window;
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
        if (QTest::currentTestFailed())
            return;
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
        QVERIFY2(out.reportsWhileTyping == 0, qPrintable(QStringLiteral("a report before Return; ") + what));
        QVERIFY2(out.reports >= 1, qPrintable(QStringLiteral("Return reported nothing; ") + what));
        if (!out.bPosition) {
            QVERIFY2(!written.bTaken || !written.bPlace,
                     qPrintable(QStringLiteral("no position for a place written as the form takes it; ") + what));
            // No position: the fields say why.
            QVERIFY2(out.bMarked, qPrintable(QStringLiteral("no position and no field marked; ") + what));
            continue;
        }
        QVERIFY2(written.bPlace, qPrintable(QStringLiteral("a position reported for a text that names none; ") + what));
        const double off = metresOff(out.position, written, start != Start::Empty);
        QVERIFY2(off <= written.toleranceMetres,
                 qPrintable(QStringLiteral("landed %1 m from the written place (%2, %3); ")
                                .arg(off)
                                .arg(out.position.y() * ZalCoordTrans::rad2deg(), 0, 'f', 9)
                                .arg(out.position.x() * ZalCoordTrans::rad2deg(), 0, 'f', 9)
                            + what));
        ++landed;
    }
    qInfo("%d of %d typed positions landed; the others name no place or were refused visibly", landed, kRuns);
}

Outcome TestWrittenPositions::typeIntoWidget(DisplayType type, Start start, const QPointF& shown,
                                             const ZalTest::WrittenPosition& written)
{
    Outcome out;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    auto* w = new Widget(type, &window);
    layout->addWidget(before);
    layout->addWidget(w);
    window.resize(800, 100);
    if (!ZalTest::showActive(window)) {
        QTest::qFail("the window did not become active", __FILE__, __LINE__);
        return out;
    }
    if (start == Start::Empty)
        w->clear();
    else
        w->setCoordinate(shown);
    const QList<QWidget*> controls = ZalTest::formControls(*w);
    QList<QWidget*> fields;
    for (QWidget* c : controls) {
        if (qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c))
            fields << c;
    }
    if (written.firstField >= fields.size()) {
        QTest::qFail("the form has fewer parts than the text is written for", __FILE__, __LINE__);
        return out;
    }
    if (auto* box = qobject_cast<QComboBox*>(fields.first()))
        out.square = box->currentText();
    QWidget* first = fields[written.firstField];
    auto* firstEdit = qobject_cast<QLineEdit*>(first);
    if (auto* box = qobject_cast<QComboBox*>(first))
        firstEdit = box->lineEdit();
    switch (start) {
    case Start::Empty:
    case Start::Selected:
        first->setFocus(Qt::OtherFocusReason);
        if (firstEdit)
            firstEdit->selectAll();
        break;
    case Start::Click:
        if (firstEdit)
            QTest::mouseClick(firstEdit, Qt::LeftButton, {}, QPoint(firstEdit->width() - 3, firstEdit->height() / 2));
        else
            first->setFocus(Qt::MouseFocusReason);
        break;
    case Start::Tab:
        if (written.firstField > 0)
            fields[written.firstField - 1]->setFocus();
        else
            before->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        break;
    }
    if (!first->hasFocus() && !(firstEdit && firstEdit->hasFocus())) {
        QTest::qFail("the first part does not have the focus", __FILE__, __LINE__);
        return out;
    }
    QList<QPointF> reports; // null for invalidCoordinate
    bool bTyping = true;
    connect(w, &Widget::coordinateEdited, w, [&](const QPointF& pos) {
        reports.append(pos);
        if (bTyping)
            ++out.reportsWhileTyping;
    });
    for (const QChar c : written.text) {
        if (QWidget* focus = QApplication::focusWidget())
            clickKey(focus, c);
    }
    bTyping = false;
    if (QWidget* focus = QApplication::focusWidget())
        clickKey(focus, QLatin1Char('\n'));
    out.reports = int(reports.size());
    out.bPosition = !reports.isEmpty() && !reports.last().isNull();
    out.position = w->coordinate();
    if (out.bPosition && out.position != reports.last())
        QTest::qFail("coordinate() is not the reported position", __FILE__, __LINE__);
    out.bMarked = ZalTest::hasMarkedField(*w);
    QStringList texts;
    for (QWidget* c : fields) {
        if (auto* box = qobject_cast<QComboBox*>(c)) {
            texts << box->currentText();
        } else if (auto* le = qobject_cast<QLineEdit*>(c)) {
            texts << le->text();
            out.bMarked = out.bMarked || le->text().isEmpty();
        }
    }
    out.texts = texts.join(QLatin1Char('|'));
    return out;
}

Outcome TestWrittenPositions::typeIntoItem(DisplayType type, Start start, const QPointF& shown,
                                           const ZalTest::WrittenPosition& written)
{
    Outcome out;
    QQmlComponent component(m_engine);
    component.setData(QByteArrayLiteral("import ZalCoord\nCoordinateField { width: 800; y: 40 }"), QUrl());
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
    if (!item) {
        QTest::qFail(qPrintable(component.errorString()), __FILE__, __LINE__);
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
        QTest::qFail("the form has fewer parts than the text is written for", __FILE__, __LINE__);
        return out;
    }
    if (written.firstField > 0)
        out.square = field(0)->property("currentText").toString();
    m_window->requestActivate();
    if (!QTest::qWaitForWindowActive(m_window)) {
        QTest::qFail("the window did not become active", __FILE__, __LINE__);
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
                QTest::qFail("the cursor is not after the text", __FILE__, __LINE__);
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
        QTest::qFail("the first part does not have the focus", __FILE__, __LINE__);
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

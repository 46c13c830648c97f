// SPDX-License-Identifier: MIT
// Narrow panels: where the row does not fit, the WGS84 fields wrap onto two
// rows, latitude over longitude, instead of forcing the panel wider; the
// MGRS row keeps its order and shrinks to its minimum. No number is clipped
// at any width, in a plain panel, a form row and a main window's dock.

#include "zal_coord_widget.h"
#include "zal_display_types.h"
#include "zal_test_support.h"

#include <QComboBox>
#include <QDockWidget>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStyle>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <utility>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;

namespace {

QRect inWidget(const QWidget* child, const QWidget* w)
{
    return QRect(child->mapTo(w, QPoint(0, 0)), child->size());
}

// Every visible control of w's form lies inside w, none overlaps another,
// and each line edit shows its longest number whole (its minimum width).
bool controlsFit(Widget& w, QString* why)
{
    const QList<QWidget*> controls = ZalTest::formControls(w);
    QList<QRect> rects;
    for (QWidget* c : controls) {
        if (!c->isVisible())
            continue;
        const QRect r = inWidget(c, &w);
        if (!w.rect().contains(r)) {
            *why = QStringLiteral("%1 at (%2,%3 %4x%5) leaves the widget (%6x%7)")
                       .arg(c->objectName())
                       .arg(r.x())
                       .arg(r.y())
                       .arg(r.width())
                       .arg(r.height())
                       .arg(w.width())
                       .arg(w.height());
            return false;
        }
        for (const QRect& other : std::as_const(rects)) {
            if (other.intersects(r)) {
                *why = QStringLiteral("%1 overlaps another control").arg(c->objectName());
                return false;
            }
        }
        rects.append(r);
        if (auto* le = qobject_cast<QLineEdit*>(c); le && le->width() < le->minimumWidth()) {
            *why = QStringLiteral("%1 is %2 px, narrower than %3")
                       .arg(c->objectName())
                       .arg(le->width())
                       .arg(le->minimumWidth());
            return false;
        }
    }
    return !rects.isEmpty();
}

enum class Host { Panel, FormRow, Dock };

// Shows w in a host of the given width; returns the widget that the width
// applies to (the panel, the dialog, the dock).
QWidget* showIn(Host host, Widget* w, int width, std::unique_ptr<QWidget>& top)
{
    switch (host) {
    case Host::Panel: {
        top = std::make_unique<QWidget>();
        auto* v = new QVBoxLayout(top.get());
        v->addWidget(w);
        v->addStretch();
        top->resize(width, 300);
        break;
    }
    case Host::FormRow: {
        top = std::make_unique<QWidget>();
        auto* form = new QFormLayout(top.get());
        // As a side panel's form: the label goes above a field that does not fit beside it.
        form->setRowWrapPolicy(QFormLayout::WrapLongRows);
        form->addRow(QStringLiteral("Position:"), w);
        top->resize(width, 100);
        break;
    }
    case Host::Dock: {
        auto* mw = new QMainWindow;
        top.reset(mw);
        mw->setCentralWidget(new QTextEdit);
        auto* dock = new QDockWidget(QStringLiteral("Position"));
        auto* panel = new QWidget;
        auto* v = new QVBoxLayout(panel);
        v->addWidget(w);
        v->addStretch();
        dock->setWidget(panel);
        mw->addDockWidget(Qt::LeftDockWidgetArea, dock);
        mw->resize(900, 500);
        mw->resizeDocks({dock}, {width}, Qt::Horizontal);
        top->show();
        QTest::qWait(0);
        mw->resizeDocks({dock}, {width}, Qt::Horizontal);
        top->show();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return dock;
    }
    }
    top->show();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    return top.get();
}

} // namespace

class TestNarrowPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // With the default font the WGS84 widget fits a 240 px panel.
    void wgs84MinimumWidth_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::newRow("with reset button") << true;
        QTest::newRow("without") << false;
    }
    void wgs84MinimumWidth()
    {
        QFETCH(bool, reset);
        Widget w(DisplayType::WGS84, nullptr);
        w.setWithResetButton(reset);
        QVERIFY(w.hasHeightForWidth());
        const int min = w.minimumSizeHint().width();
        QVERIFY2(min <= 240, qPrintable(QString::number(min)));
        // One row needs more than that: the minimum is the wrapped layout's.
        QVERIFY2(w.sizeHint().width() > min, qPrintable(QString::number(w.sizeHint().width())));
        QVERIFY(w.heightForWidth(min) > w.heightForWidth(w.sizeHint().width()));
    }

    // Widths from a wide panel down to the widget's minimum.
    void wgs84Wraps_data()
    {
        QTest::addColumn<int>("host");
        QTest::addColumn<int>("width"); // 0: the panel's minimum
        QTest::addColumn<bool>("oneRow");
        // clang-format off
        for (const auto& [host, name] : {std::pair{Host::Panel, "panel"}, {Host::FormRow, "form row"}, {Host::Dock, "dock"}}) {
            QTest::addRow("%s 700", name) << int(host) << 700 << true;
            QTest::addRow("%s 300", name) << int(host) << 300 << false;
            QTest::addRow("%s 260", name) << int(host) << 260 << false;
            QTest::addRow("%s minimum", name) << int(host) << 0 << false;
        }
        // clang-format on
    }
    void wgs84Wraps()
    {
        QFETCH(int, host);
        QFETCH(int, width);
        QFETCH(bool, oneRow);
        auto* w = new Widget(DisplayType::WGS84, nullptr);
        w->setWithResetButton(true);
        w->setCoordinate(ZalTest::degrees(-179.123456789, -33.9628));
        std::unique_ptr<QWidget> top;
        if (width == 0) {
            // The host's narrowest: asked for less than anything fits.
            width = 100;
        }
        QWidget* sized = showIn(Host(host), w, width, top);
        QVERIFY(QTest::qWaitForWindowExposed(top.get()));
        QCoreApplication::processEvents();
        if (width >= 260 && Host(host) != Host::Dock)
            QCOMPARE(sized->width(), width); // the panel is not forced wider
        auto* lat = w->findChild<QLineEdit*>(QStringLiteral("leLat"));
        auto* lon = w->findChild<QLineEdit*>(QStringLiteral("leLon"));
        const QRect latRect = inWidget(lat, w), lonRect = inWidget(lon, w);
        if (oneRow) {
            QCOMPARE(latRect.y(), lonRect.y());
        } else {
            QVERIFY2(
                lonRect.top() > latRect.bottom(),
                qPrintable(QStringLiteral("latitude at y %1, longitude at y %2").arg(latRect.y()).arg(lonRect.y())));
            // The labels go with their fields.
            QVERIFY(inWidget(w->findChild<QLabel*>(QStringLiteral("lblLon")), w)
                        .intersects(QRect(0, lonRect.y(), w->width(), lonRect.height())));
        }
        QString why;
        QVERIFY2(controlsFit(*w, &why), qPrintable(why));
        // The numbers show whole.
        for (QLineEdit* le : {lat, lon}) {
            const int frame = le->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, le);
            QVERIFY(le->width() >= le->fontMetrics().horizontalAdvance(le->text()) + 2 * frame);
        }
    }

    // The degree forms wrap as the WGS84 one does: latitude over longitude,
    // each axis's parts together, nothing clipped.
    void degreePartsWrap_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("oneRow");
        // clang-format off
        QTest::newRow("DMS 900") << DisplayType::DMS << 900 << true;
        QTest::newRow("DMS 320") << DisplayType::DMS << 320 << false;
        QTest::newRow("DDM 900") << DisplayType::DDM << 900 << true;
        QTest::newRow("DDM 300") << DisplayType::DDM << 300 << false;
        // clang-format on
    }
    void degreePartsWrap()
    {
        QFETCH(DisplayType, type);
        QFETCH(int, width);
        QFETCH(bool, oneRow);
        auto* w = new Widget(type, nullptr);
        w->setWithResetButton(true);
        w->setCoordinate(ZalTest::degrees(-179.123456789, -33.9628));
        std::unique_ptr<QWidget> top;
        QWidget* sized = showIn(Host::Panel, w, width, top);
        QVERIFY(QTest::qWaitForWindowExposed(top.get()));
        QCoreApplication::processEvents();
        QCOMPARE(sized->width(), width); // the panel is not forced wider
        const QRect latDeg = inWidget(w->findChild<QLineEdit*>(QStringLiteral("leLatDeg")), w);
        const QRect latMin = inWidget(w->findChild<QLineEdit*>(QStringLiteral("leLatMin")), w);
        const QRect lonDeg = inWidget(w->findChild<QLineEdit*>(QStringLiteral("leLonDeg")), w);
        QCOMPARE(latMin.y(), latDeg.y());
        if (oneRow)
            QCOMPARE(lonDeg.y(), latDeg.y());
        else
            QVERIFY(lonDeg.top() > latDeg.bottom());
        QString why;
        QVERIFY2(controlsFit(*w, &why), qPrintable(why));
    }

    // Every notation, in every kind of host, from a wide window down to a
    // narrow side panel: no control is cut or overlaps another.
    void everyNotationFits_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<int>("host");
        QTest::addColumn<int>("width");
        const std::pair<Host, const char*> hosts[] = {
            {Host::Panel, "panel"}, {Host::FormRow, "form row"}, {Host::Dock, "dock"}};
        for (const ZalTest::DisplayTypeKey& t : ZalTest::displayTypes()) {
            for (const auto& [host, name] : hosts) {
                for (const int width : {1000, 260})
                    QTest::addRow("%s %s %d", t.key.constData(), name, width) << t.type << int(host) << width;
            }
        }
    }
    void everyNotationFits()
    {
        QFETCH(DisplayType, type);
        QFETCH(int, host);
        QFETCH(int, width);
        auto* w = new Widget(type, nullptr);
        w->setWithResetButton(true);
        // The longest texts: three-digit degrees, a southern, western place.
        w->setCoordinate(ZalTest::degrees(-179.123456789, -33.9628));
        std::unique_ptr<QWidget> top;
        showIn(Host(host), w, width, top);
        QVERIFY(QTest::qWaitForWindowExposed(top.get()));
        QCoreApplication::processEvents();
        QString why;
        QVERIFY2(controlsFit(*w, &why), qPrintable(why));
    }

    // The MGRS row keeps its order and shrinks to its minimum, in one row.
    void mgrsKeepsItsRow_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::newRow("MGRS5") << DisplayType::MGRS5;
        QTest::newRow("MGRS7") << DisplayType::MGRS7;
    }
    void mgrsKeepsItsRow()
    {
        QFETCH(DisplayType, type);
        auto* w = new Widget(type, nullptr);
        w->setWithResetButton(true);
        w->setCoordinate(ZalTest::degrees(8.6821, 50.1109));
        QVERIFY(!w->hasHeightForWidth());
        std::unique_ptr<QWidget> top;
        showIn(Host::Panel, w, 100, top);
        QVERIFY(QTest::qWaitForWindowExposed(top.get()));
        QCOMPARE(w->width(), w->minimumSizeHint().width());
        const QRect square = inWidget(w->findChild<QComboBox*>(QStringLiteral("cbxZone")), w);
        const QRect east = inWidget(w->findChild<QLineEdit*>(QStringLiteral("leEast")), w);
        const QRect north = inWidget(w->findChild<QLineEdit*>(QStringLiteral("leNorth")), w);
        QVERIFY(square.right() < east.left() && east.right() < north.left());
        QVERIFY(square.top() <= east.center().y() && east.center().y() <= square.bottom());
        QString why;
        QVERIFY2(controlsFit(*w, &why), qPrintable(why));
    }
};

QTEST_MAIN(TestNarrowPanel)
#include "tst_narrowpanel.moc"

// SPDX-License-Identifier: MIT
// Soak test: many display-type switches and many host square-list
// replacements and clears on one widget. Under the asan preset LeakSanitizer
// checks at exit that nothing was lost; here the widget must keep the same
// number of child objects round after round, so that nothing piles up in the
// object tree either.

#include "zal_coord_trans.h"
#include "zal_coord_widget.h"
#include "zal_display_types.h"
#include "zal_test_support.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTest>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;
using ZalTest::degrees;

namespace {

constexpr int kSwitches = 10000;
constexpr int kReplacements = 10000;

int childCount(const QObject& o)
{
    return int(o.findChildren<QObject*>().size());
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The host serves no reset icon here; one warning per form would flood the log.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    }

    void displayTypeSwitches()
    {
        Widget w;
        w.setWithResetButton(true);
        w.setCoordinate(degrees(8.6821, 50.1109));
        // One round visits every display type and comes back to MGRS5.
        QList<DisplayType> round;
        for (const ZalTest::DisplayTypeKey& t : ZalTest::displayTypes())
            round.append(t.type);
        std::rotate(round.begin(), round.begin() + 1, round.end());
        const int kTypes = int(round.size());
        QList<int> firstRound(kTypes);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kSwitches; ++i) {
            const int k = i % kTypes;
            w.setDisplayType(round[k]);
            QCOMPARE(w.displayType(), round[k]);
            const int count = childCount(w);
            if (i < kTypes)
                firstRound[k] = count;
            else if (count != firstRound[k])
                QFAIL(qPrintable(QStringLiteral("switch %1 to type %2: %3 children, %4 after the first round")
                                     .arg(i)
                                     .arg(int(round[k]))
                                     .arg(count)
                                     .arg(firstRound[k])));
        }
        // DDM has no seconds fields: the counts do follow the form.
        QVERIFY(firstRound[round.indexOf(DisplayType::DDM)] < firstRound[round.indexOf(DisplayType::DMS)]);
        QVERIFY(!w.coordinate().isNull());
        qInfo("%d display-type switches in %lld ms, %d children with MGRS5 fields", kSwitches, timer.elapsed(),
              firstRound[kTypes - 1]);
    }

    void squareListReplacementsAndClears()
    {
        Widget w;
        w.setCoordinate(degrees(8.6821, 50.1109));
        auto* cbx = w.findChild<QComboBox*>(QStringLiteral("cbxZone"));
        QVERIFY(cbx);
        const int defaults = cbx->count();
        const QList<ZalCoordTrans::UtmCoordinate> hostSquares = {
            ZalCoordTrans::UtmCoordinate::fromMgrs(QStringLiteral("33UVP5000050000")),
            ZalCoordTrans::UtmCoordinate::fromMgrs(QStringLiteral("32UNB1000010000")),
            ZalCoordTrans::UtmCoordinate::fromMgrs(QStringLiteral("56HLH3490052288")),
        };
        int first = -1;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kReplacements; ++i) {
            w.setMgrsSquares(hostSquares);
            QCOMPARE(cbx->count(), int(hostSquares.size()));
            w.clear();
            QCOMPARE(cbx->count(), defaults);
            const int count = childCount(w);
            if (i == 0)
                first = count;
            else if (count != first)
                QFAIL(qPrintable(
                    QStringLiteral("round %1: %2 children, %3 after the first round").arg(i).arg(count).arg(first)));
        }
        qInfo("%d square-list replacements and clears in %lld ms, %d children", kReplacements, timer.elapsed(), first);
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"

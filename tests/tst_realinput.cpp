// SPDX-License-Identifier: MIT
// What a host that stores the position from the signals holds when a user
// finishes with real input on a real X server: xdotool types and clicks
// through the X server, so that presses and releases arrive as the server
// sends them (a quick click delivers both at once), mnemonics go through
// Qt's shortcut map and the focus follows the window system. Run under
// xvfb-run; each row shows a fresh dialog.

#include "zal_coord_widget.h"
#include "zal_display_types.h"
#include "zal_real_input.h"
#include "zal_test_support.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;

using ZalTest::key;
using ZalTest::settle;
using ZalTest::xdotool;

namespace {

const QPointF kFrankfurt = ZalTest::degrees(8.6821, 50.1109);

// Moves the pointer onto w's centre and clicks.
bool click(QWidget* w)
{
    return ZalTest::clickAt(w->mapToGlobal(w->rect().center()));
}

} // namespace

class TestRealInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QFAIL("needs a real X server: run under xvfb-run");
        QVERIFY2(xdotool({QStringLiteral("version")}), "xdotool is missing (tools/install-deps.sh installs it)");
    }

    void storedWhenDialogEnds_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<QString>("how");
        const QList<ZalTest::DisplayTypeKey> types = ZalTest::displayTypes();
        const char* const hows[] = {"click OK", "mnemonic", "Tab then Space", "Return in another field",
                                    "Return in the field", "Escape"};
        for (const auto& t : types) {
            for (const char* how : hows)
                QTest::addRow("%s %s", t.key.constData(), how) << t.type << QString::fromLatin1(how);
        }
    }
    void storedWhenDialogEnds()
    {
        QFETCH(DisplayType, type);
        QFETCH(QString, how);
        QDialog dialog;
        auto* form = new QFormLayout(&dialog);
        auto* name = new QLineEdit(&dialog);
        auto* coord = new Widget(type, &dialog);
        form->addRow(QStringLiteral("Name"), name);
        form->addRow(QStringLiteral("Position"), coord);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
        ok->setText(QStringLiteral("&OK"));
        form->addRow(buttons);
        connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        coord->setCoordinate(kFrankfurt);
        QPointF stored = coord->coordinate();
        connect(coord, &Widget::coordinateChanged, &dialog, [&](const QPointF& p) { stored = p; });
        connect(coord, &Widget::invalidCoordinate, &dialog, [&] { stored = QPointF(); });
        QPointF storedAtEnd(-9, -9);
        connect(&dialog, &QDialog::finished, &dialog, [&] { storedAtEnd = stored; });

        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // What is typed where, and the part that shows the last of it: the
        // DMS, DDM and UTM forms take a whole position typed into their first
        // field, as it is written.
        const char* fieldName = "leEast";
        QString typed = QStringLiteral("12345");
        const char* lastName = "leEast";
        QString last = typed;
        if (type == DisplayType::WGS84) {
            fieldName = lastName = "leLat";
            typed = last = QStringLiteral("50.5");
        } else if (type == DisplayType::DMS) {
            fieldName = "leLatDeg";
            typed = QStringLiteral("50 06 39.2 N 8 40 55.6 E");
            lastName = "leLonSec";
            last = QStringLiteral("55.6");
        } else if (type == DisplayType::DDM) {
            fieldName = "leLatDeg";
            typed = QStringLiteral("N 50 06.654 E 008 40.927");
            lastName = "leLonMin";
            last = QStringLiteral("40.927");
        } else if (type == DisplayType::UTM) {
            fieldName = "leZone";
            typed = QStringLiteral("32 N 477269 5551009");
            lastName = "leNorth";
            last = QStringLiteral("5551009");
        }
        auto* field = coord->findChild<QLineEdit*>(QLatin1String(fieldName));
        QVERIFY(click(field));
        settle();
        QCOMPARE(QApplication::focusWidget(), field);
        QVERIFY(key(QStringLiteral("ctrl+a")));
        QVERIFY(ZalTest::typeText(typed));
        settle();
        QCOMPARE(coord->findChild<QLineEdit*>(QLatin1String(lastName))->text(), last);

        if (how == QLatin1String("click OK")) {
            QVERIFY(click(ok));
        } else if (how == QLatin1String("mnemonic")) {
            QVERIFY(key(QStringLiteral("alt+o")));
        } else if (how == QLatin1String("Tab then Space")) {
            for (int i = 0; i < 12 && QApplication::focusWidget() != ok; ++i) {
                QVERIFY(key(QStringLiteral("Tab")));
                settle(60);
            }
            QCOMPARE(QApplication::focusWidget(), ok);
            QVERIFY(key(QStringLiteral("space")));
        } else if (how == QLatin1String("Return in another field")) {
            QVERIFY(click(name));
            QVERIFY(key(QStringLiteral("Return")));
        } else if (how == QLatin1String("Return in the field")) {
            QVERIFY(key(QStringLiteral("Return")));
        } else if (how == QLatin1String("Escape")) {
            QVERIFY(key(QStringLiteral("Escape")));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 5000);
        QVERIFY(!storedAtEnd.isNull());
        QCOMPARE(storedAtEnd, coord->coordinate());
        QVERIFY(storedAtEnd != kFrankfurt);
    }
};

QTEST_MAIN(TestRealInput)
#include "tst_realinput.moc"

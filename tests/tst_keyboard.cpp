// SPDX-License-Identifier: MIT
// The widget in a keyboard-only data-entry dialog: the tab chain, focus given
// to the widget, and Return with finished and unfinished text.

#include "zal_coord_trans.h"
#include "zal_coord_widget.h"
#include "zal_display_types.h"
#include "zal_test_support.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;

Q_DECLARE_METATYPE(DisplayType)

namespace {

// Name field, coordinate widget with reset button, OK (default) and Cancel.
struct Dialog
{
    QDialog dialog;
    QLineEdit* name;
    Widget* widget;
    QPushButton* ok;
    QPushButton* cancel;

    explicit Dialog(DisplayType dt)
    {
        auto* form = new QFormLayout(&dialog);
        name = new QLineEdit(&dialog);
        name->setObjectName(QStringLiteral("name"));
        widget = new Widget(dt, &dialog);
        widget->setWithResetButton(true);
        widget->setCoordinate(ZalTest::degrees(8.6821, 50.1109));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        ok = buttons->button(QDialogButtonBox::Ok);
        ok->setObjectName(QStringLiteral("ok"));
        cancel = buttons->button(QDialogButtonBox::Cancel);
        cancel->setObjectName(QStringLiteral("cancel"));
        ok->setDefault(true);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        form->addRow(QStringLiteral("&Name"), name);
        form->addRow(QStringLiteral("&Position"), widget);
        form->addRow(buttons);
    }

    bool showActive() { return ZalTest::showActive(dialog); }

    // Object names of the focus widgets that Tab visits from the name field.
    QStringList tabChain()
    {
        name->setFocus();
        QStringList chain{name->objectName()};
        for (int i = 0; i < 16; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            if (!focus || focus == name)
                break;
            chain << (focus == widget ? QStringLiteral("<widget>") : focus->objectName());
        }
        return chain;
    }
};

QStringList expectedChain(DisplayType dt)
{
    QStringList chain{"name"};
    if (dt == DisplayType::WGS84)
        chain << "leLat" << "leLon" << "tbReset";
    else if (dt == DisplayType::UTM)
        chain << "leZone" << "cbxHemi" << "leEast" << "leNorth" << "tbReset";
    else if (dt == DisplayType::DMS)
        chain << "leLatDeg" << "leLatMin" << "leLatSec" << "cbxLatHemi" << "leLonDeg" << "leLonMin" << "leLonSec"
              << "cbxLonHemi" << "tbReset";
    else if (dt == DisplayType::DDM)
        chain << "leLatDeg" << "leLatMin" << "cbxLatHemi" << "leLonDeg" << "leLonMin" << "cbxLonHemi" << "tbReset";
    else if (dt == DisplayType::MGRS5 || dt == DisplayType::MGRS7)
        chain << "cbxZone" << "leEast" << "leNorth" << "tbReset";
    else
        chain << "(a notation this test does not know yet)";
    return chain << "ok" << "cancel";
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tabChain_data()
    {
        QTest::addColumn<DisplayType>("first");
        QTest::addColumn<DisplayType>("second");
        // Every display type, then the next one of the enumeration.
        const QList<ZalTest::DisplayTypeKey> types = ZalTest::displayTypes();
        for (int k = 0; k < types.size(); ++k) {
            const ZalTest::DisplayTypeKey& next = types.at((k + 1) % types.size());
            QTest::addRow("%s -> %s", types.at(k).key.constData(), next.key.constData()) << types.at(k).type
                                                                                         << next.type;
        }
    }
    // The widget is no tab stop of its own; its fields stand where it stands,
    // also after a change of display type on a built dialog.
    void tabChain()
    {
        QFETCH(DisplayType, first);
        QFETCH(DisplayType, second);
        Dialog d(first);
        QVERIFY(d.showActive());
        QCOMPARE(d.tabChain(), expectedChain(first));
        d.widget->setDisplayType(second);
        QCOMPARE(d.tabChain(), expectedChain(second));
    }

    // Focus given to the widget (setFocus, a label's mnemonic) lands in the first field.
    void focusLandsInFirstField_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<QString>("firstField");
        for (const ZalTest::DisplayTypeKey& t : ZalTest::displayTypes())
            QTest::addRow("%s", t.key.constData()) << t.type << expectedChain(t.type).value(1);
    }
    void focusLandsInFirstField()
    {
        QFETCH(DisplayType, type);
        QFETCH(QString, firstField);
        Dialog d(type);
        QVERIFY(d.showActive());
        d.name->setFocus();
        d.widget->setFocus();
        QCOMPARE(QApplication::focusWidget()->objectName(), firstField);
        d.name->setFocus();
        QTest::keyClick(&d.dialog, Qt::Key_P, Qt::AltModifier); // the label's mnemonic
        QCOMPARE(QApplication::focusWidget()->objectName(), firstField);
    }

    // A change of display type while a field has the focus gives it to the new first field.
    void displayTypeChangeKeepsFocus()
    {
        Dialog d(DisplayType::MGRS5);
        QVERIFY(d.showActive());
        d.widget->findChild<QLineEdit*>(QStringLiteral("leNorth"))->setFocus();
        d.widget->setDisplayType(DisplayType::WGS84);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("leLat"));
    }

    // Return on unfinished text stays in the field; on finished text it goes
    // on to the dialog, whose default button accepts the reported position.
    void returnInDialog_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // clang-format off
        QTest::newRow("latitude 95") << DisplayType::WGS84 << "leLat" << "95" << false;
        QTest::newRow("lone minus") << DisplayType::WGS84 << "leLon" << "-" << false;
        QTest::newRow("emptied digits") << DisplayType::MGRS5 << "leEast" << "" << false;
        QTest::newRow("latitude 45") << DisplayType::WGS84 << "leLat" << "45" << true;
        QTest::newRow("digits 123") << DisplayType::MGRS5 << "leEast" << "123" << true;
        // clang-format on
    }
    void returnInDialog()
    {
        QFETCH(DisplayType, type);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        Dialog d(type);
        QVERIFY(d.showActive());
        QSignalSpy changed(d.widget, &Widget::coordinateChanged);
        QSignalSpy invalid(d.widget, &Widget::invalidCoordinate);
        bool reportedBeforeAccept = false;
        connect(&d.dialog, &QDialog::accepted, this, [&] { reportedBeforeAccept = changed.size() == 1; });
        auto* le = d.widget->findChild<QLineEdit*>(field);
        le->setFocus();
        le->selectAll();
        if (typed.isEmpty())
            QTest::keyClick(le, Qt::Key_Delete);
        else
            QTest::keyClicks(le, typed);
        QTest::keyClick(le, Qt::Key_Return);
        QCOMPARE(d.dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(d.dialog.isVisible(), !accepted);
        QCOMPARE(invalid.size(), accepted ? 0 : 1);
        QCOMPARE(changed.size(), accepted ? 1 : 0);
        if (accepted)
            QVERIFY(reportedBeforeAccept);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

// SPDX-License-Identifier: MIT
// A dialog form saved by Qt Designer, compiled as saved: uic writes the
// enumeration values into the generated code exactly as Designer stores them
// ("ZalCoordWidget::ZalCoordWidget::WGS84", and value 0 as "...::MGRS").

#include "ui_tst_designerform.h"
#include "zal_test_support.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;

// Each run of formShouldSetEveryProperty builds its own dialog through the generated setupUi and
// checks one widget in it, so the rows of the table cannot affect each other.
class TestDesignerForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formShouldSetEveryProperty_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<DisplayType>("displayType");
        QTest::addColumn<bool>("withResetButton");
        QTest::addColumn<bool>("showToolTip");
        QTest::addColumn<bool>("mgrsSquareEditable");
        QTest::addColumn<bool>("readOnly");
        // How many line edits formControls must yield for the display type: 2 for the MGRS and
        // WGS84 rows, 3 for UTM, 6 for DMS.
        QTest::addColumn<int>("lineEdits");
        // clang-format off
        QTest::newRow("MGRS5 saved as MGRS") << "coordMgrs5" << DisplayType::MGRS5 << true << false << true << false << 2;
        QTest::newRow("MGRS7")               << "coordMgrs7" << DisplayType::MGRS7 << false << true << false << true << 2;
        QTest::newRow("UTM")                 << "coordUtm" << DisplayType::UTM << true << false << true << false << 3;
        QTest::newRow("DMS")                 << "coordDms" << DisplayType::DMS << true << true << false << false << 6;
        QTest::newRow("WGS84")               << "coordWgs84" << DisplayType::WGS84 << true << false << true << true << 2;
        // clang-format on
    }
    void formShouldSetEveryProperty()
    {
        QFETCH(QString, name);
        QFETCH(DisplayType, displayType);
        QFETCH(bool, withResetButton);
        QFETCH(bool, showToolTip);
        QFETCH(bool, mgrsSquareEditable);
        QFETCH(bool, readOnly);
        QFETCH(int, lineEdits);

        QDialog dialog;
        Ui::CoordinateDialog ui;
        ui.setupUi(&dialog);
        auto* w = dialog.findChild<Widget*>(name);
        // A failed QVERIFY returns from the slot, so a name that is not in the form never leads to
        // a null pointer being used below.
        QVERIFY(w);
        QCOMPARE(w->displayType(), displayType);
        QCOMPARE(w->withResetButton(), withResetButton);
        QCOMPARE(w->showToolTip(), showToolTip);
        QCOMPARE(w->mgrsSquareEditable(), mgrsSquareEditable);
        QCOMPARE(w->isReadOnly(), readOnly);

        // The settings reached the fields built for the display type.
        int fieldEdits = 0;
        for (QWidget* control : ZalTest::formControls(*w))
            if (auto* le = qobject_cast<QLineEdit*>(control)) {
                ++fieldEdits;
                QCOMPARE(le->isReadOnly(), readOnly);
            }
        // Without this count a widget with no line edits would pass, as the loop would have
        // compared nothing.
        QCOMPARE(fieldEdits, lineEdits);
        // The dialog is never shown, so isVisible() would be false for every child; isHidden()
        // tells whether the button itself was hidden.
        if (auto* reset = w->findChild<QToolButton*>(QStringLiteral("tbReset")))
            QCOMPARE(!reset->isHidden(), withResetButton);
        // Display types without this box skip the check, and for them only the getter above covers
        // mgrsSquareEditable.
        if (auto* zone = w->findChild<QComboBox*>(QStringLiteral("cbxZone")))
            QCOMPARE(zone->isEditable(), mgrsSquareEditable);
    }

    // The class-scope names are the enumerators themselves.
    void classScopeKeysShouldBeEnumerators()
    {
        // Checked while compiling: the name must be a constant of type DisplayType, not a plain
        // integer.
        static_assert(std::is_same_v<decltype(Widget::WGS84), const DisplayType>);
        QCOMPARE(Widget::MGRS5, DisplayType::MGRS5);
        QCOMPARE(Widget::MGRS7, DisplayType::MGRS7);
        QCOMPARE(Widget::UTM, DisplayType::UTM);
        QCOMPARE(Widget::WGS84, DisplayType::WGS84);
        // MGRS is a second name for the value of MGRS5, which is why the form row saved as MGRS
        // expects MGRS5.
        QCOMPARE(Widget::MGRS, DisplayType::MGRS5);
        QCOMPARE(Widget::DMS, DisplayType::DMS);
        QCOMPARE(Widget::DDM, DisplayType::DDM);
    }
};

QTEST_MAIN(TestDesignerForm)
#include "tst_designerform.moc"

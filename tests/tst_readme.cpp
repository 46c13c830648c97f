// SPDX-License-Identifier: MIT
// The README's host code, compiled from the README as it stands (see
// readme_snippets.cmake) and run here.

#include "zal_coord_item_delegate.h"
#include "zal_coord_trans.h"
#include "zal_coord_version.h"
#include "zal_coord_widget.h"

#include <QItemEditorFactory>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

// Defined by the README's blocks.
ZalCoordWidget::ZalCoordWidget* addPositionField(QWidget* parent);
void editPositionsWithFactory();
void editPositionsWithDelegate(QAbstractItemView* view, int positionColumn);
void logVersions();
void switchNotationKeepingPosition(ZalCoordWidget::ZalCoordWidget* coord,
                                   ZalCoordWidget::ZalCoordWidget::DisplayType dt);

using Widget = ZalCoordWidget::ZalCoordWidget;

class TestReadme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The recipe shows the place the fields showed in the new notation; the
    // default (the reset's target) stays.
    void switchingRecipeShouldKeepTheShownPosition()
    {
        Widget w(Widget::DisplayType::WGS84, nullptr);
        const QPointF home(8.6821 * ZalCoordTrans::deg2rad(), 50.1109 * ZalCoordTrans::deg2rad());
        const QPointF shown(11.5754 * ZalCoordTrans::deg2rad(), 48.1371 * ZalCoordTrans::deg2rad());
        w.setCoordinate(home);
        w.setCoordinate(shown, false);
        switchNotationKeepingPosition(&w, Widget::DisplayType::DMS);
        QCOMPARE(w.displayType(), Widget::DisplayType::DMS);
        // Within the last digit of the seconds (0.005" is about 15 cm).
        QVERIFY(qAbs(w.coordinate().y() - shown.y()) < 1e-7);
        QVERIFY(qAbs(w.coordinate().x() - shown.x()) < 1e-7);
        // Without the recipe the new form shows the default position.
        w.setDisplayType(Widget::DisplayType::WGS84);
        QVERIFY(qAbs(w.coordinate().y() - home.y()) < 1e-9);
    }

    void hostSnippetShouldMakeAWorkingField()
    {
        QWidget parent;
        // Connected before the position is set: its announcement is printed.
        QTest::ignoreMessage(QtDebugMsg, "\"32U MA 77269 51009\"");
        Widget* coord = addPositionField(&parent);
        QCOMPARE(coord->parent(), &parent);
        QCOMPARE(coord->displayType(), Widget::DisplayType::MGRS5);
        QVERIFY(coord->withResetButton());
        const QPointF frankfurt(8.6821 * ZalCoordTrans::deg2rad(), 50.1109 * ZalCoordTrans::deg2rad());
        QVERIFY(qAbs(coord->coordinate().x() - frankfurt.x()) < 1e-6);
        QVERIFY(qAbs(coord->coordinate().y() - frankfurt.y()) < 1e-6);
        // Its connections are in place: a report reaches the snippet's slot.
        QTest::ignoreMessage(QtDebugMsg, "\"32U MA 77269 51009\"");
        coord->setCoordinate(frankfurt, false);
    }

    void versionSnippetShouldPrintBothVersions()
    {
        const QByteArray expected = QByteArrayLiteral("compiled against ") + ZALCOORDWIDGET_VERSION_STRING
                                    + " running with " + ZalCoordTrans::libraryVersion();
        QTest::ignoreMessage(QtDebugMsg, expected.constData());
        logVersions();
    }

    void itemViewSnippetsShouldSetEditors()
    {
        editPositionsWithFactory();
        QWidget parent;
        std::unique_ptr<QWidget> editor(
            QItemEditorFactory::defaultFactory()->createEditor(QMetaType::QPointF, &parent));
        QVERIFY(qobject_cast<Widget*>(editor.get()));
        QCOMPARE(QItemEditorFactory::defaultFactory()->valuePropertyName(QMetaType::QPointF), QByteArray("coordinate"));

        QStandardItemModel model(1, 2);
        QTableView view;
        view.setModel(&model);
        editPositionsWithDelegate(&view, 1);
        auto* delegate = qobject_cast<ZalCoordWidget::ZalCoordItemDelegate*>(view.itemDelegateForColumn(1));
        QVERIFY(delegate);
        QCOMPARE(delegate->displayType(), Widget::DisplayType::WGS84);
    }
};

QTEST_MAIN(TestReadme)
#include "tst_readme.moc"

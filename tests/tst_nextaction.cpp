// SPDX-License-Identifier: MIT
// A finished edit reaches the host before anything the user does next: a
// dialog that stores the position from the signals and accepts on OK holds
// what the fields show when accepted() runs, however OK is reached. Also the
// nesting of reports made by handlers, and host calls that keep the shown
// position leaving the user's unfinished entry alone.

#include "zal_coord_item_delegate.h"
#include "zal_coord_widget.h"
#include "zal_display_types.h"
#include "zal_test_support.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <cmath>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;
using ZalTest::degrees;

namespace {

const QPointF kFrankfurt = degrees(8.6821, 50.1109);

// The most common host: a name, the position, OK and Cancel; the position is
// stored from the signals, and what was stored when accepted() ran is kept.
struct Dialog
{
    QDialog dialog;
    QLineEdit* name;
    Widget* coord;
    QPushButton* ok;
    QPointF stored;
    QPointF storedAtAccept = QPointF(-9, -9);
    bool bAccepted = false;

    explicit Dialog(DisplayType dt)
    {
        auto* form = new QFormLayout(&dialog);
        name = new QLineEdit(&dialog);
        coord = new Widget(dt, &dialog);
        form->addRow(QStringLiteral("Name"), name);
        form->addRow(QStringLiteral("Position"), coord);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        ok = buttons->button(QDialogButtonBox::Ok);
        ok->setText(QStringLiteral("&OK"));
        form->addRow(buttons);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(&dialog, &QDialog::accepted, &dialog, [this] {
            storedAtAccept = stored;
            bAccepted = true;
        });
        coord->setCoordinate(kFrankfurt);
        QObject::connect(coord, &Widget::coordinateChanged, &dialog, [this](const QPointF& p) { stored = p; });
        QObject::connect(coord, &Widget::invalidCoordinate, &dialog, [this] { stored = QPointF(); });
        stored = coord->coordinate();
    }
};

// Picks another square in the box's popup list with Return.
void pickAnotherSquare(Widget& w)
{
    auto* box = w.findChild<QComboBox*>(QStringLiteral("cbxZone"));
    box->setFocus();
    box->showPopup();
    box->view()->setCurrentIndex(box->model()->index(box->currentIndex() == 0 ? 1 : 0, 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
}

} // namespace

class TestNextAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedBeforeNextAction_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<QString>("how");
        const QList<ZalTest::DisplayTypeKey> types = ZalTest::displayTypes();
        // clang-format off
        const char* const hows[] = {"click OK", "mnemonic", "Return in another field", "Tab then Space",
                                    "setFocus elsewhere", "clearFocus", "accept from code", "close window"};
        // clang-format on
        for (const auto& t : types) {
            for (const char* how : hows)
                QTest::addRow("%s %s", t.key.constData(), how) << t.type << QString::fromLatin1(how);
        }
    }
    void storedBeforeNextAction()
    {
        QFETCH(DisplayType, type);
        QFETCH(QString, how);
        Dialog d(type);
        QVERIFY(ZalTest::showActive(d.dialog));
        // A part of each form that the entry does not fill (a full part would move on).
        const char* fieldName = "leEast";
        QString typed = QStringLiteral("12345");
        if (type == DisplayType::WGS84) {
            fieldName = "leLat";
            typed = QStringLiteral("50.5");
        } else if (type == DisplayType::DMS || type == DisplayType::DDM) {
            fieldName = "leLatMin";
            typed = type == DisplayType::DMS ? QStringLiteral("3") : QStringLiteral("3.5");
        } else if (type == DisplayType::UTM) {
            fieldName = "leNorth";
            typed = QStringLiteral("555100");
        }
        auto* field = d.coord->findChild<QLineEdit*>(QLatin1String(fieldName));
        QVERIFY(field);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        QCOMPARE(QApplication::focusWidget(), field);
        QVERIFY(d.stored != d.coord->coordinate() || d.stored.isNull());

        if (how == QLatin1String("click OK")) {
            QTest::mouseClick(d.ok, Qt::LeftButton);
        } else if (how == QLatin1String("mnemonic")) {
            QTest::keyClick(field, Qt::Key_O, Qt::AltModifier);
            QTRY_VERIFY(d.bAccepted); // a mnemonic clicks after a short animation
        } else if (how == QLatin1String("Return in another field")) {
            QTest::mouseClick(d.name, Qt::LeftButton);
            QCOMPARE(d.stored, d.coord->coordinate());
            QTest::keyClick(d.name, Qt::Key_Return);
        } else if (how == QLatin1String("Tab then Space")) {
            while (QApplication::focusWidget() != d.ok)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(d.ok, Qt::Key_Space);
        } else if (how == QLatin1String("setFocus elsewhere")) {
            d.name->setFocus();
            QCOMPARE(d.stored, d.coord->coordinate()); // before setFocus returned
            d.dialog.accept();
        } else if (how == QLatin1String("clearFocus")) {
            field->clearFocus();
            QCOMPARE(d.stored, d.coord->coordinate());
            d.dialog.accept();
        } else if (how == QLatin1String("accept from code")) {
            d.dialog.accept();
        } else if (how == QLatin1String("close window")) {
            d.dialog.close();
            QVERIFY(!d.dialog.isVisible());
            QCOMPARE(d.stored, d.coord->coordinate());
            return;
        }
        QVERIFY(d.bAccepted);
        QCOMPARE(d.storedAtAccept, d.coord->coordinate());
        QVERIFY(!d.storedAtAccept.isNull());
    }

    // A handler guarded the usual way sets a position and returns: its own
    // report comes at once, inside its call, and finds the guard set.
    void guardedHandlerTerminates()
    {
        Widget w;
        bool busy = false;
        int reports = 0;
        connect(&w, &Widget::coordinateChanged, this, [&] {
            ++reports;
            if (!busy) {
                busy = true;
                w.setCoordinate(degrees(11.5754, 48.1371), false);
                busy = false;
            }
        });
        w.setCoordinate(kFrankfurt);
        QCOMPARE(reports, 2);
    }

    // Every setCoordinate is announced, also two made in one handler.
    void everyHandlerCallAnnounced()
    {
        Widget w;
        QList<QPointF> reports;
        bool once = true;
        connect(&w, &Widget::coordinateChanged, this, [&](const QPointF& p) {
            reports << p;
            if (std::exchange(once, false)) {
                w.setCoordinate(degrees(11.5754, 48.1371), false);
                w.setCoordinate(degrees(13.405, 52.52), false);
            }
        });
        w.setCoordinate(kFrankfurt);
        QCOMPARE(reports, QList<QPointF>({kFrankfurt, degrees(11.5754, 48.1371), degrees(13.405, 52.52)}));
    }

    // Host calls that keep the shown position leave the user's unfinished
    // entry as typed, and leaving the field then reports it.
    void unfinishedEntrySurvivesHostCalls_data()
    {
        QTest::addColumn<QString>("call");
        QTest::newRow("setMgrsSquares keeping the square") << "keep";
        QTest::newRow("setMgrsSquares naming no square") << "none";
        QTest::newRow("setWithSurroundingMgrsSquares") << "surrounding";
        QTest::newRow("setShowToolTip") << "tooltip";
        QTest::newRow("setWithResetButton") << "reset";
    }
    void unfinishedEntrySurvivesHostCalls()
    {
        QFETCH(QString, call);
        Widget w;
        QVERIFY(ZalTest::showActive(w));
        w.setCoordinate(kFrankfurt);
        auto* east = w.findChild<QLineEdit*>(QStringLiteral("leEast"));
        east->setFocus();
        east->selectAll();
        QTest::keyClicks(east, QStringLiteral("1"));
        QSignalSpy changed(&w, &Widget::coordinateChanged);
        if (call == QLatin1String("keep"))
            w.setMgrsSquares({ZalCoordTrans::UtmCoordinate::fromGeographic(kFrankfurt),
                              ZalCoordTrans::UtmCoordinate::fromGeographic(degrees(13.405, 52.52))});
        else if (call == QLatin1String("none"))
            w.setMgrsSquares({ZalCoordTrans::UtmCoordinate(99, 0, 0, true)});
        else if (call == QLatin1String("surrounding"))
            w.setWithSurroundingMgrsSquares(true);
        else if (call == QLatin1String("tooltip"))
            w.setShowToolTip(false);
        else
            w.setWithResetButton(true);
        QCOMPARE(east->text(), QStringLiteral("1"));
        QCOMPARE(changed.count(), 0);
        QTest::keyClick(east, Qt::Key_Tab);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().first().toPointF(), w.coordinate());
        QCOMPARE(east->text(), QStringLiteral("10000"));
    }

    // A position set by the host voids what the user had typed: leaving the
    // field then reports nothing.
    void hostPositionVoidsUnfinishedEdit()
    {
        Widget w;
        QVERIFY(ZalTest::showActive(w));
        w.setCoordinate(kFrankfurt);
        auto* east = w.findChild<QLineEdit*>(QStringLiteral("leEast"));
        east->setFocus();
        east->selectAll();
        QTest::keyClicks(east, QStringLiteral("1"));
        QCOMPARE(east->text(), QStringLiteral("1"));
        QSignalSpy changed(&w, &Widget::coordinateChanged);
        QSignalSpy invalid(&w, &Widget::invalidCoordinate);
        w.setCoordinate(degrees(11.5754, 48.1371), false);
        QTest::keyClick(east, Qt::Key_Tab);
        w.hide(); // hiding finishes an edit the user has not finished: there is none
        QCOMPARE(changed.count(), 1); // the announcement alone
        QCOMPARE(invalid.count(), 0);
    }

    // A pick in the popup list waits for the end of the popup's event; a
    // position the host sets before then voids it.
    void hostPositionVoidsWaitingPick()
    {
        Widget w;
        QVERIFY(ZalTest::showActive(w));
        w.setCoordinate(kFrankfurt);
        QList<QPointF> reports;
        connect(&w, &Widget::coordinateChanged, this, [&](const QPointF& p) { reports << p; });
        connect(&w, &Widget::invalidCoordinate, this, [&] { reports << QPointF(); });
        pickAnotherSquare(w);
        const QPointF munich = degrees(11.5754, 48.1371);
        w.setCoordinate(munich, false);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(reports, QList<QPointF>({munich}));
    }

    // Without a host call the pick is reported once, right after the popup's event.
    void pickReportedOnce()
    {
        Widget w;
        QVERIFY(ZalTest::showActive(w));
        w.setCoordinate(kFrankfurt);
        QSignalSpy invalid(&w, &Widget::invalidCoordinate);
        QSignalSpy changed(&w, &Widget::coordinateChanged);
        pickAnotherSquare(w);
        QTRY_COMPARE(changed.count() + invalid.count(), 1);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(changed.count() + invalid.count(), 1);
    }

    // A host that switches the box back to a list from a handler of a typed
    // name that is no square keeps the fields describing no position.
    void editableOffFromHandlerKeepsNoPosition()
    {
        Widget w;
        w.setMgrsSquareEditable(true);
        QVERIFY(ZalTest::showActive(w));
        w.setCoordinate(kFrankfurt);
        auto* box = w.findChild<QComboBox*>(QStringLiteral("cbxZone"));
        int invalid = 0;
        connect(&w, &Widget::invalidCoordinate, this, [&] {
            ++invalid;
            w.setMgrsSquareEditable(false);
        });
        QSignalSpy changed(&w, &Widget::coordinateChanged);
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, QStringLiteral("zz"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(invalid, 1);
        QCOMPARE(changed.count(), 0);
        QVERIFY(w.coordinate().isNull());
    }

    // The editable box takes no more than a square name's characters.
    void typedSquareIsShort()
    {
        Widget w;
        w.setMgrsSquareEditable(true);
        auto* box = w.findChild<QComboBox*>(QStringLiteral("cbxZone"));
        box->lineEdit()->insert(QString(32767, QLatin1Char('1')));
        QVERIFY(box->lineEdit()->text().size() <= 8);
    }

    // A locale made the default after the widget exists is the one its
    // fields validate and read in.
    void laterDefaultLocaleValidatesAndReads()
    {
        Widget w(DisplayType::WGS84, nullptr);
        w.setCoordinate(kFrankfurt);
        QVERIFY(ZalTest::showActive(w));
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        w.setCoordinate(kFrankfurt); // the longitude in the new locale's digits
        auto* lat = w.findChild<QLineEdit*>(QStringLiteral("leLat"));
        QSignalSpy changed(&w, &Widget::coordinateChanged);
        QSignalSpy invalid(&w, &Widget::invalidCoordinate);
        lat->setFocus();
        lat->selectAll();
        for (const QChar c : QString::fromUtf8("\u061c-\u0663\u0663\u066b\u0662\u0665")) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(lat, &key);
        }
        QTest::keyClick(lat, Qt::Key_Return);
        // Whatever the field took, the report says what the field holds.
        if (lat->hasAcceptableInput()) {
            QCOMPARE(changed.count(), 1);
            QCOMPARE(invalid.count(), 0);
        } else {
            QCOMPARE(changed.count(), 0);
        }
        QCOMPARE(w.coordinate().isNull(), changed.isEmpty());
        QLocale::setDefault(QLocale::c());
    }

    // The delegate fills its editor without an announcement and shows
    // values no notation can show as no position.
    void delegateFillsSilently()
    {
        QStandardItemModel model(2, 1);
        model.setData(model.index(0, 0), kFrankfurt);
        model.setData(model.index(1, 0), QPointF(qQNaN(), qInf()));
        ZalCoordWidget::ZalCoordItemDelegate delegate;
        QVERIFY(delegate.displayText(model.index(1, 0).data(), QLocale()).isEmpty());
        Widget editor;
        QSignalSpy changed(&editor, &Widget::coordinateChanged);
        QSignalSpy invalid(&editor, &Widget::invalidCoordinate);
        delegate.setEditorData(&editor, model.index(0, 0));
        QCOMPARE(changed.count() + invalid.count(), 0);
        QVERIFY(std::abs(editor.coordinate().y() - kFrankfurt.y()) < 1e-4);
    }
};

QTEST_MAIN(TestNextAction)
#include "tst_nextaction.moc"

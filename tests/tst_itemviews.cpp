// SPDX-License-Identifier: MIT
// The widget as the editor of a position column: through its USER property
// in Qt's own item delegates (editor factory) and form mapper, and through
// ZalCoordItemDelegate, which also commits when the focus leaves the widget's
// fields and shows positions as text.

#include "zal_coord_item_delegate.h"
#include "zal_coord_trans.h"
#include "zal_coord_widget.h"

#include <QComboBox>
#include <QDataWidgetMapper>
#include <QHBoxLayout>
#include <QItemEditorFactory>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;
using ZalCoordTrans::deg2rad;

Q_DECLARE_METATYPE(QDataWidgetMapper::SubmitPolicy)

namespace {

QPointF fromDegrees(double latDeg, double lonDeg)
{
    return QPointF(lonDeg * deg2rad(), latDeg * deg2rad());
}

const QPointF kFrankfurt = fromDegrees(50.1109, 8.6821);
const QPointF kBerlin = fromDegrees(52.5163, 13.3777);

// Within a metre: an MGRS5 editor shows a position to its metre square.
bool near(const QPointF& a, const QPointF& b)
{
    return qAbs(a.x() - b.x()) < 1e-6 && qAbs(a.y() - b.y()) < 1e-6;
}

QString describe(const QPointF& p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'g', 12).arg(p.y(), 0, 'g', 12);
}

bool showActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

// How the editor of the position column is made.
enum class Route { Factory, Delegate };

// A window with a table of waypoints (name, position) and a line edit beside it.
struct Table
{
    explicit Table(Route route, DisplayType dt = DisplayType::MGRS5)
        : model(2, 2)
    {
        model.setItem(0, 0, new QStandardItem(QStringLiteral("Römerberg")));
        model.setItem(1, 0, new QStandardItem(QStringLiteral("Brandenburger Tor")));
        model.setData(model.index(0, 1), kFrankfurt);
        model.setData(model.index(1, 1), kBerlin);
        view = new QTableView;
        view->setModel(&model);
        if (route == Route::Factory) {
            // Qt's own route: the editor factory picks the widget for QPointF
            // and reads and writes its USER property.
            auto* delegate = new QStyledItemDelegate(view);
            factory.registerEditor(QMetaType::QPointF, new QStandardItemEditorCreator<Widget>());
            delegate->setItemEditorFactory(&factory);
            view->setItemDelegate(delegate);
        } else {
            auto* delegate = new ZalCoordWidget::ZalCoordItemDelegate(view);
            delegate->setDisplayType(dt);
            view->setItemDelegateForColumn(1, delegate);
        }
        view->setColumnWidth(1, 420);
        view->setMinimumSize(600, 300);
        other = new QLineEdit;
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(view);
        layout->addWidget(other);
    }

    // Opens the editor of row 0's position, with the focus in its field.
    Widget* open(const QString& field)
    {
        view->setCurrentIndex(model.index(0, 1));
        view->edit(model.index(0, 1));
        auto* editor = view->viewport()->findChild<Widget*>();
        if (editor && !field.isEmpty())
            editor->findChild<QWidget*>(field)->setFocus();
        return editor;
    }
    bool editorClosed()
    {
        // Qt's delegates commit after Return through a queued call.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !view->viewport()->findChild<Widget*>();
    }
    QPointF stored() const { return model.data(model.index(0, 1)).toPointF(); }

    QItemEditorFactory factory;
    QStandardItemModel model;
    QWidget window;
    QTableView* view;
    QLineEdit* other;
};

// Changes the shown position from code, as a typed but unfinished edit leaves it.
void changeFields(Widget* editor)
{
    if (auto* east = editor->findChild<QLineEdit*>(QStringLiteral("leEast")))
        east->setText(QStringLiteral("12345"));
    if (auto* lat = editor->findChild<QLineEdit*>(QStringLiteral("leLat")))
        lat->setText(QLocale().toString(48.25, 'f', 4));
}

} // namespace

class TestItemViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void userPropertyShouldBeThePosition()
    {
        Widget w(DisplayType::WGS84, nullptr);
        QSignalSpy changed(&w, &Widget::coordinateChanged);
        QVERIFY(w.setProperty("coordinate", kBerlin));
        QCOMPARE(changed.size(), 1);
        QVERIFY(near(w.property("coordinate").toPointF(), kBerlin));
        QVERIFY(near(w.metaObject()->userProperty().read(&w).toPointF(), w.coordinate()));
        // Written like setCoordinate(p): also the position the reset button restores.
        w.findChild<QLineEdit*>(QStringLiteral("leLat"))->setText(QStringLiteral("10"));
        w.setWithResetButton(true);
        w.findChild<QToolButton*>(QStringLiteral("tbReset"))->click();
        QVERIFY(near(w.coordinate(), kBerlin));
    }

    void editorShouldShowModelPosition_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<DisplayType>("displayType");
        QTest::addColumn<QString>("field");
        // clang-format off
        QTest::newRow("factory")        << Route::Factory << DisplayType::MGRS5 << "leEast";
        QTest::newRow("delegate MGRS5") << Route::Delegate << DisplayType::MGRS5 << "leEast";
        QTest::newRow("delegate MGRS7") << Route::Delegate << DisplayType::MGRS7 << "leEast";
        QTest::newRow("delegate WGS84") << Route::Delegate << DisplayType::WGS84 << "leLat";
        // clang-format on
    }
    void editorShouldShowModelPosition()
    {
        QFETCH(Route, route);
        QFETCH(DisplayType, displayType);
        QFETCH(QString, field);
        Table t(route, displayType);
        QVERIFY(showActive(t.window));
        Widget* editor = t.open(field);
        QVERIFY(editor);
        QCOMPARE(editor->displayType(), displayType);
        QVERIFY2(near(editor->coordinate(), kFrankfurt), qPrintable(describe(editor->coordinate())));
        QVERIFY(editor->isVisible());
        QVERIFY(editor->autoFillBackground() || route == Route::Factory);
    }

    // Return reaches the delegate from every field (the fields leave it to
    // their parent) and commits what the fields show; Escape discards it. Tab
    // moves the table to the next cell, which commits, as for every editor.
    void keysShouldCommitOrDiscard_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<DisplayType>("displayType");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("committed");
        // clang-format off
        QTest::newRow("factory Return in square")  << Route::Factory << DisplayType::MGRS5 << "cbxZone" << int(Qt::Key_Return) << true;
        QTest::newRow("factory Return in easting") << Route::Factory << DisplayType::MGRS5 << "leEast" << int(Qt::Key_Return) << true;
        QTest::newRow("factory Enter in northing") << Route::Factory << DisplayType::MGRS5 << "leNorth" << int(Qt::Key_Enter) << true;
        QTest::newRow("factory Escape in easting") << Route::Factory << DisplayType::MGRS5 << "leEast" << int(Qt::Key_Escape) << false;
        QTest::newRow("delegate Return in square") << Route::Delegate << DisplayType::MGRS5 << "cbxZone" << int(Qt::Key_Return) << true;
        QTest::newRow("delegate Return in northing") << Route::Delegate << DisplayType::MGRS5 << "leNorth" << int(Qt::Key_Return) << true;
        QTest::newRow("delegate Escape in square") << Route::Delegate << DisplayType::MGRS5 << "cbxZone" << int(Qt::Key_Escape) << false;
        QTest::newRow("delegate Return in latitude") << Route::Delegate << DisplayType::WGS84 << "leLat" << int(Qt::Key_Return) << true;
        QTest::newRow("delegate Return in longitude") << Route::Delegate << DisplayType::WGS84 << "leLon" << int(Qt::Key_Return) << true;
        QTest::newRow("delegate Escape in longitude") << Route::Delegate << DisplayType::WGS84 << "leLon" << int(Qt::Key_Escape) << false;
        QTest::newRow("factory Tab in easting")    << Route::Factory << DisplayType::MGRS5 << "leEast" << int(Qt::Key_Tab) << true;
        QTest::newRow("delegate Tab in latitude")  << Route::Delegate << DisplayType::WGS84 << "leLat" << int(Qt::Key_Tab) << true;
        // clang-format on
    }
    void keysShouldCommitOrDiscard()
    {
        QFETCH(Route, route);
        QFETCH(DisplayType, displayType);
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(bool, committed);
        Table t(route, displayType);
        QVERIFY(showActive(t.window));
        Widget* editor = t.open(field);
        QVERIFY(editor);
        changeFields(editor);
        const QPointF shown = editor->coordinate();
        QVERIFY(!near(shown, kFrankfurt));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(t.editorClosed());
        QVERIFY2(near(t.stored(), committed ? shown : kFrankfurt), qPrintable(describe(t.stored())));
    }

    // Leaving the fields commits the shown position and closes the editor.
    // Qt's delegate sees only the editor's own focus events, never those of
    // its fields: without ZalCoordItemDelegate only a click on another cell,
    // which makes the view commit, takes the edit.
    void leavingShouldCommit_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("field"); // "" leaves the focus where opening the editor put it
        QTest::addColumn<QString>("target"); // "cell", "empty" (viewport below the rows), "widget"
        QTest::addColumn<bool>("committed");
        // clang-format off
        QTest::newRow("factory other cell")          << Route::Factory << "leEast" << "cell" << true;
        QTest::newRow("factory empty area")          << Route::Factory << "leEast" << "empty" << false;
        QTest::newRow("factory other widget")        << Route::Factory << "leEast" << "widget" << false;
        QTest::newRow("delegate other cell")         << Route::Delegate << "leEast" << "cell" << true;
        QTest::newRow("delegate empty area")         << Route::Delegate << "leEast" << "empty" << true;
        QTest::newRow("delegate other widget")       << Route::Delegate << "leEast" << "widget" << true;
        QTest::newRow("delegate from square")        << Route::Delegate << "cbxZone" << "widget" << true;
        QTest::newRow("delegate focus as opened")    << Route::Delegate << "" << "widget" << true;
        // clang-format on
    }
    void leavingShouldCommit()
    {
        QFETCH(Route, route);
        QFETCH(QString, field);
        QFETCH(QString, target);
        QFETCH(bool, committed);
        Table t(route);
        QVERIFY(showActive(t.window));
        Widget* editor = t.open(field);
        QVERIFY(editor);
        changeFields(editor);
        const QPointF shown = editor->coordinate();
        if (target == QLatin1String("widget")) {
            QTest::mouseClick(t.other, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), t.other);
        } else {
            const QPoint at = target == QLatin1String("cell") ? t.view->visualRect(t.model.index(1, 0)).center()
                                                              : QPoint(20, t.view->viewport()->height() - 10);
            QTest::mouseClick(t.view->viewport(), Qt::LeftButton, {}, at);
            QCOMPARE(QApplication::focusWidget(), t.view);
        }
        QCOMPARE(t.editorClosed(), committed);
        QVERIFY2(near(t.stored(), committed ? shown : kFrankfurt), qPrintable(describe(t.stored())));
    }

    // A host that reacts to the editor's report, or to the commit that
    // follows it, may delete the view or empty the model: leaving the editor
    // by a click into another widget survives it (valgrind checks this test
    // too, see CMakeLists.txt).
    void commitHandlers_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("action");
        for (const char* signal : {"editor", "model"}) {
            for (const char* action : {"delete-view", "deleteLater-view", "clear-model", "reset-model"}) {
                // The model's dataChanged comes from inside the view's own
                // commitData, which goes on with the view afterwards, as with
                // Qt's own delegates: there only deleteLater() is safe.
                if (QByteArray(signal) == "model" && QByteArray(action) == "delete-view")
                    continue;
                QTest::addRow("%s %s", signal, action) << QString::fromLatin1(signal) << QString::fromLatin1(action);
            }
        }
    }
    void commitHandlers()
    {
        QFETCH(QString, signal);
        QFETCH(QString, action);
        Table t(Route::Delegate);
        QVERIFY(showActive(t.window));
        const QPointer<QTableView> view(t.view);
        Widget* editor = t.open(QStringLiteral("leEast"));
        QVERIFY(editor);
        auto* east = editor->findChild<QLineEdit*>(QStringLiteral("leEast"));
        east->selectAll();
        QTest::keyClicks(east, QStringLiteral("12345"));
        int acted = 0;
        const auto act = [&] {
            if (acted++ > 0)
                return;
            if (action == QLatin1String("delete-view"))
                delete view.data();
            else if (action == QLatin1String("deleteLater-view"))
                view->deleteLater();
            else if (action == QLatin1String("clear-model"))
                t.model.clear();
            else
                t.model.setRowCount(0);
        };
        if (signal == QLatin1String("editor"))
            connect(editor, &Widget::coordinateChanged, this, act);
        else
            connect(&t.model, &QStandardItemModel::dataChanged, this, act);
        QTest::mouseClick(t.other, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(acted, 1);
        QCOMPARE(QApplication::focusWidget(), t.other);
        if (view)
            QVERIFY(!view->viewport()->findChild<Widget*>());
    }

    // Moving between the fields, into the grid-square box's popup included
    // (a window of its own), is no end of the edit.
    void focusWithinEditorShouldKeepItOpen()
    {
        Table t(Route::Delegate);
        QVERIFY(showActive(t.window));
        Widget* editor = t.open(QStringLiteral("leEast"));
        QVERIFY(editor);
        changeFields(editor);
        editor->findChild<QLineEdit*>(QStringLiteral("leNorth"))->setFocus();
        auto* zone = editor->findChild<QComboBox*>(QStringLiteral("cbxZone"));
        zone->setFocus();
        zone->showPopup();
        QTRY_VERIFY(zone->view()->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), zone->view());
        QVERIFY(!t.editorClosed());
        QVERIFY(near(t.stored(), kFrankfurt));
    }

    void mapperShouldSubmit_data()
    {
        QTest::addColumn<QDataWidgetMapper::SubmitPolicy>("policy");
        QTest::addColumn<bool>("withDelegate"); // ZalCoordItemDelegate instead of the mapper's own
        QTest::addColumn<QString>("finish"); // "return" in the field, or "leave" for the name field
        QTest::addColumn<bool>("committed"); // at once, before submit()
        const auto Auto = QDataWidgetMapper::AutoSubmit, Manual = QDataWidgetMapper::ManualSubmit;
        // clang-format off
        QTest::newRow("auto, Return")                  << Auto << false << "return" << true;
        QTest::newRow("auto, leave")                   << Auto << false << "leave" << false;
        QTest::newRow("auto, delegate, Return")        << Auto << true << "return" << true;
        QTest::newRow("auto, delegate, leave")         << Auto << true << "leave" << true;
        QTest::newRow("manual, Return")                << Manual << false << "return" << false;
        QTest::newRow("manual, delegate, leave")       << Manual << true << "leave" << false;
        // clang-format on
    }
    void mapperShouldSubmit()
    {
        QFETCH(QDataWidgetMapper::SubmitPolicy, policy);
        QFETCH(bool, withDelegate);
        QFETCH(QString, finish);
        QFETCH(bool, committed);
        Table t(Route::Factory);
        QWidget form;
        auto* name = new QLineEdit;
        auto* coord = new Widget(DisplayType::WGS84, nullptr);
        auto* layout = new QHBoxLayout(&form);
        layout->addWidget(name);
        layout->addWidget(coord);
        QDataWidgetMapper mapper;
        mapper.setModel(&t.model);
        if (withDelegate)
            mapper.setItemDelegate(new ZalCoordWidget::ZalCoordItemDelegate(&mapper));
        mapper.setSubmitPolicy(policy);
        mapper.addMapping(name, 0);
        mapper.addMapping(coord, 1);
        mapper.toFirst();
        QVERIFY(showActive(form));
        QCOMPARE(name->text(), QStringLiteral("Römerberg"));
        QVERIFY(near(coord->coordinate(), kFrankfurt));

        auto* lat = coord->findChild<QLineEdit*>(QStringLiteral("leLat"));
        lat->setFocus();
        changeFields(coord);
        const QPointF shown = coord->coordinate();
        if (finish == QLatin1String("return"))
            QTest::keyClick(lat, Qt::Key_Return);
        else
            QTest::mouseClick(name, Qt::LeftButton);
        QCoreApplication::processEvents(); // Qt's delegates commit after Return through a queued call
        QVERIFY2(near(t.stored(), committed ? shown : kFrankfurt), qPrintable(describe(t.stored())));
        QVERIFY(near(coord->coordinate(), shown)); // the mapper did not revert it

        QVERIFY(mapper.submit());
        QVERIFY(near(t.stored(), shown));
        mapper.toNext();
        QVERIFY(near(coord->coordinate(), kBerlin));
        QCOMPARE(name->text(), QStringLiteral("Brandenburger Tor"));
    }

    // A host deletes a mapped widget whose field has the focus: at once
    // (delete), or from its report after Return (deleteLater, Qt's safe way).
    // Its fields go while it is destroyed; nothing of it is committed then,
    // and the model keeps its value (Qt's delegate commits after Return
    // through a queued call, which finds its editor gone).
    void deletingMappedWidgetWithFocus_data()
    {
        QTest::addColumn<DisplayType>("displayType");
        QTest::addColumn<bool>("fromHandler");
        const QMetaEnum types = QMetaEnum::fromType<DisplayType>();
        for (int k = 0; k < types.keyCount(); ++k) {
            const auto dt = DisplayType(types.value(k));
            if (QByteArray(types.key(k)) == "MGRS")
                continue; // the alias of MGRS5
            QTest::addRow("%s, delete", types.key(k)) << dt << false;
            QTest::addRow("%s, deleteLater after Return", types.key(k)) << dt << true;
        }
    }
    void deletingMappedWidgetWithFocus()
    {
        QFETCH(DisplayType, displayType);
        QFETCH(bool, fromHandler);
        Table t(Route::Factory);
        QWidget form;
        auto* layout = new QHBoxLayout(&form);
        auto* other = new QLineEdit;
        layout->addWidget(other);
        QPointer<Widget> coord = new Widget(displayType, nullptr);
        layout->addWidget(coord);
        QDataWidgetMapper mapper;
        mapper.setModel(&t.model);
        mapper.setItemDelegate(new ZalCoordWidget::ZalCoordItemDelegate(&mapper));
        mapper.setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
        mapper.addMapping(coord, 1);
        mapper.toFirst();
        QVERIFY(showActive(form));
        QVERIFY(near(coord->coordinate(), kFrankfurt));

        auto* field = coord->findChildren<QLineEdit*>().value(0);
        QVERIFY(field);
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        const QPointF expected = kFrankfurt;
        if (fromHandler) {
            // The host shows Berlin; the user types the field's text anew
            // and finishes it with Return.
            coord->setCoordinate(kBerlin, false);
            const QString text = field->text();
            field->selectAll();
            QTest::keyClicks(field, text);
            connect(coord, &Widget::coordinateChanged, coord, &QObject::deleteLater);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(coord); // still there until the event loop runs
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        } else {
            delete coord;
        }
        QVERIFY(coord.isNull());
        QVERIFY2(near(t.stored(), expected), qPrintable(describe(t.stored())));
        other->setFocus();
        QVERIFY(mapper.submit());
        QVERIFY2(near(t.stored(), expected), qPrintable(describe(t.stored())));
    }

    // A read-only cell's persistent editor shows the position read-only, and
    // a read-only widget writes nothing back, in a view or a mapper.
    void readOnlyEditorWritesNothing_data()
    {
        QTest::addColumn<bool>("mapper");
        QTest::newRow("persistent editor of a read-only cell") << false;
        QTest::newRow("read-only widget of a mapper") << true;
    }
    void readOnlyEditorWritesNothing()
    {
        QFETCH(bool, mapper);
        Table t(Route::Delegate, DisplayType::WGS84);
        auto* delegate = qobject_cast<ZalCoordWidget::ZalCoordItemDelegate*>(t.view->itemDelegateForColumn(1));
        Widget* coord = nullptr;
        QDataWidgetMapper dataMapper;
        std::unique_ptr<Widget> mapped;
        if (mapper) {
            mapped = std::make_unique<Widget>(DisplayType::WGS84, nullptr);
            mapped->setReadOnly(true);
            dataMapper.setModel(&t.model);
            dataMapper.setItemDelegate(delegate);
            dataMapper.addMapping(mapped.get(), 1);
            dataMapper.toFirst();
            coord = mapped.get();
        } else {
            t.model.item(0, 1)->setFlags(t.model.item(0, 1)->flags() & ~Qt::ItemIsEditable);
            t.view->openPersistentEditor(t.model.index(0, 1));
            coord = t.view->viewport()->findChild<Widget*>();
            QVERIFY(coord);
            QVERIFY(coord->isReadOnly());
            // An editable cell gets an editable editor.
            t.view->openPersistentEditor(t.model.index(1, 1));
            const auto editors = t.view->viewport()->findChildren<Widget*>();
            QCOMPARE(editors.size(), 2);
            QVERIFY(!editors.at(0)->isReadOnly() || !editors.at(1)->isReadOnly());
        }
        QVERIFY(near(coord->coordinate(), kFrankfurt));
        coord->setCoordinate(kBerlin, false); // as the host may
        Q_EMIT delegate->commitData(coord);
        if (mapper)
            QVERIFY(dataMapper.submit());
        QVERIFY2(near(t.stored(), kFrankfurt), qPrintable(describe(t.stored())));
    }

    void displayText_data()
    {
        QTest::addColumn<DisplayType>("displayType");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        const QLocale en(QLocale::English, QLocale::UnitedStates), de(QLocale::German, QLocale::Germany);
        // clang-format off
        QTest::newRow("MGRS5")         << DisplayType::MGRS5 << en << QVariant(kFrankfurt) << "\u206632U MA 77269 51009\u2069";
        QTest::newRow("MGRS7")         << DisplayType::MGRS7 << en << QVariant(kFrankfurt) << "\u206632U MA 7726950 5100957\u2069";
        QTest::newRow("WGS84 en")      << DisplayType::WGS84 << en << QVariant(kFrankfurt) << "\u2066\u206650.110900\u2069 / \u20668.682100\u2069\u2069";
        QTest::newRow("WGS84 de")      << DisplayType::WGS84 << de << QVariant(fromDegrees(-33.9628, 18.4039)) << "\u2066\u2066-33,962800\u2069 / \u206618,403900\u2069\u2069";
        QTest::newRow("MGRS5 polar")   << DisplayType::MGRS5 << en << QVariant(fromDegrees(-90.0, 0.0)) << "\u2066B AN 00000 00000\u2069";
        QTest::newRow("DMS")           << DisplayType::DMS << de << QVariant(kFrankfurt) << QString::fromUtf8("\u206650°06'39.24\"N 8°40'55.56\"E\u2069");
        QTest::newRow("DDM")           << DisplayType::DDM << en << QVariant(kFrankfurt) << QString::fromUtf8("\u206650°06.6540'N 008°40.9260'E\u2069");
        QTest::newRow("UTM")           << DisplayType::UTM << de << QVariant(kFrankfurt) << "\u206632N 477270 5551010\u2069";
        QTest::newRow("UTM polar")     << DisplayType::UTM << en << QVariant(fromDegrees(-90.0, 0.0)) << "\u2066UPS S 2000000 2000000\u2069";
        QTest::newRow("null point")    << DisplayType::WGS84 << en << QVariant(QPointF()) << "";
        QTest::newRow("other value")   << DisplayType::MGRS5 << en << QVariant(QStringLiteral("Römerberg")) << "Römerberg";
        // clang-format on
    }
    void displayText()
    {
        QFETCH(DisplayType, displayType);
        QFETCH(QLocale, locale);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        ZalCoordWidget::ZalCoordItemDelegate delegate;
        QCOMPARE(delegate.displayType(), DisplayType::MGRS5);
        delegate.setDisplayType(displayType);
        QCOMPARE(delegate.displayText(value, locale), text);
    }
};

QTEST_MAIN(TestItemViews)
#include "tst_itemviews.moc"

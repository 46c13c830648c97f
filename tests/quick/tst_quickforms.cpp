// SPDX-License-Identifier: MIT
// The widget and the QML item side by side on the same rows: both front
// ends run the edit core's forms, so for every notation they must show a
// position in the same field texts, and read the same position from the
// same typed texts.
#include "zal_coord_geo.h"
#include "zal_coord_trans.h"
#include "zal_coord_widget.h"
#include "zal_coord_widget_p.h"
#include "zal_display_types.h"
#include "zal_test_support.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGeoCoordinate>
#include <QLineEdit>
#include <QMenu>
#include <QMetaEnum>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

using ZalCoordWidget::FormEditor;
using ZalTest::clickKey;
using DisplayType = ZalCoordWidget::ZalCoordWidget::DisplayType;

namespace {

// Arguments come latitude first, as positions are written, but the point holds longitude in x and
// latitude in y, both in radians. radians(52.52, 13.4) gives x of about 0.2339 and y of about
// 0.9166; swapping them here would shift every row's position.
QPointF radians(double lat, double lon)
{
    return {lon * ZalCoordTrans::deg2rad(), lat * ZalCoordTrans::deg2rad()};
}

// A choice's field text: its current item.
QString widgetFieldText(QWidget* field)
{
    // The box is tried first: even an editable QComboBox is no QLineEdit itself, it only holds one
    // as a child.
    if (auto* box = qobject_cast<QComboBox*>(field))
        return box->currentText();
    // A field is either a box or a line edit; for another kind of widget this cast would give
    // null.
    return qobject_cast<QLineEdit*>(field)->text();
}

} // namespace

// Each data row gets a fresh widget from init() and, through makeBoth(), a fresh QML item; engine
// and window live for the whole run. A test first calls makeBoth(), shows a start position in
// both, acts on the widget and then on the item in its own active window, and compares the two.
// The helpers take a field index that counts the same fields on both sides.
class TestQuickForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void displayTypeValues();
    void shownTexts_data();
    void shownTexts();
    void typedTexts_data();
    void typedTexts();
    void typedAsWritten_data();
    void typedAsWritten();
    void contextMenu_data();
    void contextMenu();
    void accessibleTexts_data();
    void accessibleTexts();
    void coarseReferenceTold_data();
    void coarseReferenceTold();
    void readmeExample();
    void readmeListModel();
    void windowEndsEdit_data();
    void windowEndsEdit();

private:
    void makeBoth(DisplayType dt);
    FormEditor* editor() const;
    QObject* itemField(int i) const;
    int itemFieldCount() const;
    QString itemFieldText(int i) const;
    QStringList widgetTexts() const;
    QStringList itemTexts() const;
    void typeIntoWidget(int i, const QVariant& entry);
    void typeIntoItem(int i, const QVariant& entry);
    void showInBoth(const QPointF& pos);
    QString itemToolTip() const;
    QMenu* openWidgetMenu(int i) const;
    QObject* openItemMenu(int i) const;

    // A child of the test object, so it outlives the window deleted in cleanupTestCase() and the
    // items it created.
    QQmlEngine* m_engine = nullptr;
    QQuickWindow* m_window = nullptr;
    // Deleted by cleanup(), so it must be null or owned by the test when a row ends. The two
    // README tests point it at an item that belongs to another object and set it back to null.
    QQuickItem* m_item = nullptr;
    QQuickItem* m_elsewhere = nullptr; // takes the focus from the item
    // Replaced in init() for every row; accessibleTexts() also exchanges it within a row.
    ZalCoordWidget::ZalCoordWidget* m_widget = nullptr;
};

void TestQuickForms::initTestCase()
{
    m_engine = new QQmlEngine(this);
    m_engine->addImportPath(QStringLiteral(ZAL_QML_IMPORT_DIR));
    m_window = new QQuickWindow;
    m_window->resize(900, 400); // room for the fields' context menu
    // A child of the content item in both senses, visual and ownership, so it goes with the
    // window. It has no size and draws nothing; it only has to be able to take the active focus.
    m_elsewhere = new QQuickItem(m_window->contentItem());
    m_window->show();
    // Key and mouse events of the later tests need a window that is really on the screen. A
    // failure here makes Qt Test skip all the test functions.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestQuickForms::cleanupTestCase()
{
    delete m_window;
}

void TestQuickForms::init()
{
    // Without a parent the widget is a window of its own, which the tests activate separately from
    // the QML window. The notation given here is only a start value, as makeBoth() sets the row's.
    m_widget = new ZalCoordWidget::ZalCoordWidget(DisplayType::MGRS5, nullptr);
    m_widget->resize(700, 60);
    m_widget->show();
}

void TestQuickForms::cleanup()
{
    delete m_widget;
    delete m_item;
    // windowEndsEdit() never sets m_item, so a stale pointer left here would be deleted a second
    // time after it. Deleting null, as happens after such a test, does nothing.
    m_item = nullptr;
}

// Puts both front ends in the notation dt, at the same width of 700. It overwrites m_item without
// deleting it, so a test calling it twice in one row has to delete the first item before.
void TestQuickForms::makeBoth(DisplayType dt)
{
    m_widget->setDisplayType(dt);
    QQmlComponent component(m_engine);
    component.setData(QByteArrayLiteral("import ZalCoord\nCoordinateField { width: 700 }"), QUrl());
    // create() hands the object over to the caller. The local component may go at the end of this
    // function; the item stays.
    m_item = qobject_cast<QQuickItem*>(component.create());
    QVERIFY2(m_item, qPrintable(component.errorString()));
    // This sets only the visual parent, which makes the item appear and get events. Ownership
    // stays with the test, hence the delete in cleanup().
    m_item->setParentItem(m_window->contentItem());
    m_item->setProperty("displayType", int(dt));
}

FormEditor* TestQuickForms::editor() const
{
    // Looked up anew on each call, so that no pointer to the handler is kept across a change of
    // notation or a new m_widget. The result is null if the handler is no FormEditor, and the
    // callers use it unchecked.
    return qobject_cast<FormEditor*>(
        ZalCoordWidget::ZalCoordWidgetPrivate::get(m_widget)->m_inputWidgetHandler);
}

QObject* TestQuickForms::itemField(int i) const
{
    QVariant field;
    // Untyped parameters and results of a QML function are QVariant to C++, so both sides of the
    // call are given as QVariant. With another type invokeMethod would not find the method and the
    // result would stay null.
    QMetaObject::invokeMethod(m_item, "field", Q_RETURN_ARG(QVariant, field), Q_ARG(QVariant, i));
    return field.value<QObject*>();
}

int TestQuickForms::itemFieldCount() const
{
    return m_item->property("fieldCount").toInt();
}

QString TestQuickForms::itemFieldText(int i) const
{
    QObject* field = itemField(i);
    // Reading a property an object does not have gives an invalid QVariant. That tells choices,
    // which have currentText, from text fields, which have only text, without naming a QML class.
    const QVariant current = field->property("currentText");
    return current.isValid() ? current.toString() : field->property("text").toString();
}

QStringList TestQuickForms::widgetTexts() const
{
    // One text per field in index order. Comparing this list with itemTexts() therefore also
    // compares the number of fields, and fails before any later loop uses an index that only one
    // side has.
    QStringList texts;
    for (int i = 0; i < editor()->fieldCount(); ++i)
        texts << widgetFieldText(editor()->fieldWidget(i));
    return texts;
}

QStringList TestQuickForms::itemTexts() const
{
    QStringList texts;
    for (int i = 0; i < itemFieldCount(); ++i)
        texts << itemFieldText(i);
    return texts;
}

void TestQuickForms::displayTypeValues()
{
    // The item's display types are the widget's, key for key and value for
    // value (the alias MGRS too), and each names a notation of the registry;
    // a value outside them is refused with a warning.
    makeBoth(DisplayType::MGRS5);
    const QMetaEnum types = QMetaEnum::fromType<DisplayType>();
    QByteArray list;
    // Builds the elements of a QML list, such as "CoordinateField.DMS", with a comma before each
    // but the first. The keys are resolved by the QML engine, as in a host's code, and keyCount()
    // counts aliases too.
    for (int k = 0; k < types.keyCount(); ++k)
        list += (list.isEmpty() ? "" : ", ") + QByteArray("CoordinateField.") + types.key(k);
    QQmlComponent component(m_engine);
    component.setData("import QtQml\nimport ZalCoord\nQtObject { property var values: [" + list + "] }", QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    const QVariantList values = object->property("values").toList();
    QCOMPARE(values.size(), types.keyCount());
    for (int k = 0; k < types.keyCount(); ++k) {
        QCOMPARE(values[k].toInt(), types.value(k));
        QVERIFY2(ZalCoordWidget::notationDefinition(types.value(k)), types.key(k));
    }

    // Starts from a value other than the refused one and other than makeBoth()'s MGRS5, so the
    // checks below show that 99 left both the property and the fields as they were.
    m_item->setProperty("displayType", int(DisplayType::DMS));
    // Has to come before the line that causes the warning. It also makes the test fail if the
    // warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("99 is no display type")));
    m_item->setProperty("displayType", 99);
    QCOMPARE(m_item->property("displayType").toInt(), int(DisplayType::DMS));
    QCOMPARE(itemFieldCount(), ZalCoordWidget::notationDefinition(int(DisplayType::DMS))->fields.size());
}

// The display types and positions of the rows; each display type with each position.
void TestQuickForms::shownTexts_data()
{
    QTest::addColumn<DisplayType>("dt");
    QTest::addColumn<QPointF>("pos");
    // The places probe rounding and signs. 10.9999999 degrees are 10° 59' 59.99964", which at two
    // decimals rounds to 60.00 seconds and so needs a carry. -0.000001 degrees are 0.0036 seconds,
    // shown as zeros, so only the hemisphere could still tell the side. The near null island row
    // is close to the point (0, 0), which as a QPointF counts as null.
    const struct
    {
        const char* name;
        double lat;
        double lon;
    } places[] = {{"Berlin", 52.520008, 13.404954},       {"Sydney", -33.8688197, 151.2092955},
                  {"near null island", 0.0001, -0.0001},  {"Arctic", 85.5, 10.25},
                  {"South Pacific", -45.1234567, -170.9876543}, {"seconds carry", 10.9999999, -20.9999999},
                  {"just south of the equator", -0.000001, 8.0}};
    // The notations come from the registry, so one added there gets its rows without a change
    // here.
    for (const ZalCoordWidget::NotationDefinition& n : ZalCoordWidget::notationDefinitions()) {
        for (const auto& place : places)
            QTest::addRow("%s %s", n.key, place.name) << DisplayType(n.displayType) << radians(place.lat, place.lon);
    }
}

void TestQuickForms::shownTexts()
{
    QFETCH(DisplayType, dt);
    QFETCH(QPointF, pos);
    makeBoth(dt);
    // The signals are named by string because a signal declared in QML has no C++ member pointer.
    // The spy is made before the position is set, as the count of 0 below has to cover that step:
    // a position from the host is no edit.
    QSignalSpy edited(m_item, SIGNAL(edited()));
    m_widget->setCoordinate(pos, false);
    // The widget takes a point in radians, the item a QGeoCoordinate in degrees; the conversion
    // gives both the same position.
    m_item->setProperty("coordinate", QVariant::fromValue(ZalCoordTrans::geoCoordinateFromGeographic(pos)));
    QCOMPARE(itemTexts(), widgetTexts());
    QCOMPARE(edited.count(), 0);
    // Both ask an input method for the same keys (a number pad for digits).
    for (int i = 0; i < itemFieldCount(); ++i)
        QCOMPARE(itemField(i)->property("inputMethodHints").toInt(), int(editor()->fieldWidget(i)->inputMethodHints()));
    QCOMPARE(m_item->property("acceptableInput").toBool(), m_widget->hasAcceptableInput());
    // The position told as the whole item's description and its tooltip's text.
    QCOMPARE(QAccessible::queryAccessibleInterface(m_item)->text(QAccessible::Description),
             m_widget->accessibleDescription());
    QCOMPARE(itemToolTip(), ZalCoordWidget::ZalCoordWidgetPrivate::get(m_widget)->positionText());
}

QString TestQuickForms::itemToolTip() const
{
    // The text the item's tooltip shows on hovering (tst_coordinatefield
    // hovers and waits for it): the fields' position in both notations.
    QString text;
    // The return type named here must fit the method's, or the call fails and the text stays
    // empty.
    QMetaObject::invokeMethod(m_item, "positionText", Q_RETURN_ARG(QString, text));
    return text;
}

// Typed rows: a start position shown by the host, then entries typed into
// fields (a text) or picked (an item's index), in the row's order.
void TestQuickForms::typedTexts_data()
{
    QTest::addColumn<DisplayType>("dt");
    QTest::addColumn<QPointF>("start");
    // A flat list of pairs: {2, "12.5", 3, 1} types 12.5 into field 2 and then picks index 1 in
    // field 3. For the item it is the entry's type that decides, so an index must be an int and a
    // typed number a string.
    QTest::addColumn<QVariantList>("entries"); // field index, entry, field index, entry, ...

    // Digits fill up from the left: 123 stands for 12300 and 4 for 40000, so both front ends must
    // complete the fields with zeros at the right end.
    QTest::newRow("MGRS5 short digits") << DisplayType::MGRS5 << radians(52.52, 13.4)
                                        << QVariantList {1, "123", 2, "4"};
    QTest::newRow("MGRS5 leading zeros") << DisplayType::MGRS5 << radians(52.52, 13.4)
                                         << QVariantList {1, "0012345", 2, "67890"};
    QTest::newRow("MGRS7 digits") << DisplayType::MGRS7 << radians(-33.87, 151.21)
                                  << QVariantList {1, "1234567", 2, "76"};
    // An empty entry clears the field, see typeIntoWidget(); the reference then lacks its northing
    // while the other parts stay as shown.
    QTest::newRow("MGRS5 empty northing") << DisplayType::MGRS5 << radians(52.52, 13.4)
                                          << QVariantList {2, ""};
    QTest::newRow("WGS84") << DisplayType::WGS84 << radians(10, 20) << QVariantList {0, "-48.5", 1, "11.25"};
    QTest::newRow("WGS84 empty") << DisplayType::WGS84 << radians(10, 20) << QVariantList {1, ""};
    // An unfinished longitude marks itself only: the latitude is no cause.
    QTest::newRow("WGS84 unfinished longitude") << DisplayType::WGS84 << radians(10, 20)
                                                << QVariantList {1, "-", 0, "12"};
    QTest::newRow("DMS unfinished minutes") << DisplayType::DMS << radians(10, 20)
                                            << QVariantList {1, "", 0, "12"};
    QTest::newRow("DMS") << DisplayType::DMS << radians(10, 20)
                         << QVariantList {0, "52", 1, "31", 2, "12.5", 3, 1, 4, "013", 5, "24", 6, "36", 7, 1};
    QTest::newRow("DMS 90 north") << DisplayType::DMS << radians(10, 20)
                                  << QVariantList {0, "90", 1, "0", 2, "0"};
    QTest::newRow("DDM") << DisplayType::DDM << radians(10, 20)
                         << QVariantList {0, "33", 1, "52.5", 2, 1, 3, "151", 4, "12.6"};
    QTest::newRow("UTM") << DisplayType::UTM << radians(10, 20)
                         << QVariantList {0, "33", 1, 0, 2, "390000", 3, "5820000"};
    QTest::newRow("UTM south") << DisplayType::UTM << radians(10, 20)
                               << QVariantList {0, "56", 1, 1, 2, "334000", 3, "6252000"};
    // Hemisphere and northing are not typed and stay as shown for 10° N 20° E, that is N and
    // 1105579. The row demands only that both front ends judge the mix of old and new parts alike.
    QTest::newRow("UTM zone out of its band") << DisplayType::UTM << radians(10, 20)
                                              << QVariantList {0, "1", 2, "999999"};
}

void TestQuickForms::typeIntoWidget(int i, const QVariant& entry)
{
    QWidget* field = editor()->fieldWidget(i);
    if (auto* box = qobject_cast<QComboBox*>(field)) {
        // The focus moves first, as it does for a user, so that the field typed in before loses it
        // before this one changes.
        box->setFocus();
        box->setCurrentIndex(entry.toInt());
        return;
    }
    auto* le = qobject_cast<QLineEdit*>(field);
    le->setFocus();
    le->selectAll();
    // The text is selected, so the first key would replace it. An empty entry has no keys, and
    // Delete has to clear the field in their place.
    if (entry.toString().isEmpty())
        QTest::keyClick(le, Qt::Key_Delete);
    QTest::keyClicks(le, entry.toString());
}

// Does the same as typeIntoWidget(), but the keys go to the window, which passes them to the item
// with the active focus. The field must therefore have taken the focus first.
void TestQuickForms::typeIntoItem(int i, const QVariant& entry)
{
    QObject* field = itemField(i);
    QMetaObject::invokeMethod(field, "forceActiveFocus");
    if (entry.typeId() == QMetaType::Int) {
        field->setProperty("currentIndex", entry.toInt());
        // A Qt Quick ComboBox emits activated only when a user picks an entry, not when
        // currentIndex is set. Emitting it here makes the change count as the user's.
        QMetaObject::invokeMethod(field, "activated", Q_ARG(int, entry.toInt()));
        return;
    }
    QMetaObject::invokeMethod(field, "selectAll");
    if (entry.toString().isEmpty())
        QTest::keyClick(m_window, Qt::Key_Delete);
    // Keys are sent as Latin-1 characters, which is enough for the digits, signs and points of the
    // rows.
    for (const QChar c : entry.toString())
        QTest::keyClick(m_window, c.toLatin1());
}

void TestQuickForms::typedTexts()
{
    QFETCH(DisplayType, dt);
    QFETCH(QPointF, start);
    QFETCH(QVariantList, entries);
    makeBoth(dt);
    m_widget->setCoordinate(start, false);
    m_item->setProperty("coordinate", QVariant::fromValue(ZalCoordTrans::geoCoordinateFromGeographic(start)));
    // The spies start after the host has shown the position, so what they count comes from the
    // typed entries alone.
    QSignalSpy widgetEdits(m_widget, &ZalCoordWidget::ZalCoordWidget::coordinateEdited);
    QSignalSpy itemEdits(m_item, SIGNAL(edited()));
    QSignalSpy itemInvalid(m_item, SIGNAL(invalidCoordinate()));
    // Each front end in its active window; at the end everything is
    // finished: the widget loses its user, the item its focus.
    m_widget->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_widget));
    for (int k = 0; k < entries.size(); k += 2)
        typeIntoWidget(entries[k].toInt(), entries[k + 1]);
    // Ends the widget's edit before the windows change, so that its result is fixed when the
    // item's turn comes. For the item, moving the focus to m_elsewhere does the same.
    editor()->finishPendingEdit();
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    for (int k = 0; k < entries.size(); k += 2)
        typeIntoItem(entries[k].toInt(), entries[k + 1]);
    m_elsewhere->forceActiveFocus();
    QVERIFY(!widgetEdits.isEmpty());
    QCOMPARE(itemEdits.count() + itemInvalid.count() > 0, true);
    const QPointF widgetPos = m_widget->coordinate();
    const QPointF itemPos = ZalCoordTrans::geographicFromGeoCoordinate(
        m_item->property("coordinate").value<QGeoCoordinate>());
    // No position converts to a null point, so this checks that both accept or both reject the
    // entries. The distance is worth comparing only if there is a position.
    QCOMPARE(itemPos.isNull(), widgetPos.isNull());
    if (!widgetPos.isNull()) {
        // The item's position has gone through degrees and back, so the last bits may differ.
        // 1e-12 radians are about 6 micrometres on the ground, far below what any field shows.
        QVERIFY2(std::abs(itemPos.x() - widgetPos.x()) < 1e-12 && std::abs(itemPos.y() - widgetPos.y()) < 1e-12,
                 qPrintable(QStringLiteral("item (%1, %2), widget (%3, %4)")
                                .arg(itemPos.y() * ZalCoordTrans::rad2deg(), 0, 'f', 9)
                                .arg(itemPos.x() * ZalCoordTrans::rad2deg(), 0, 'f', 9)
                                .arg(widgetPos.y() * ZalCoordTrans::rad2deg(), 0, 'f', 9)
                                .arg(widgetPos.x() * ZalCoordTrans::rad2deg(), 0, 'f', 9)));
    }
    // Both show the same texts after the edit (digits completed, and so
    // on), mark the same fields and tell the same reasons.
    QCOMPARE(itemTexts(), widgetTexts());
    for (int i = 0; i < itemFieldCount(); ++i) {
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(itemField(i));
        QVERIFY(item);
        QCOMPARE(item->text(QAccessible::Description), editor()->fieldWidget(i)->accessibleDescription());
    }
}

// Shows pos in both as the host would, without typing. A null point stands for no position, as in
// the last row of contextMenu_data().
void TestQuickForms::showInBoth(const QPointF& pos)
{
    m_widget->setCoordinate(pos, false);
    m_item->setProperty("coordinate", QVariant::fromValue(ZalCoordTrans::geoCoordinateFromGeographic(pos)));
}

// A position typed as it is written, key by key from one field on: the edit
// core decides what each key does, so both front ends end with the same
// texts, the same reports and, for a refused key, the same reason.
void TestQuickForms::typedAsWritten_data()
{
    QTest::addColumn<DisplayType>("dt");
    // The field typing starts in, its text selected; -1 - k: field k entered
    // without selecting its text (a click at its end, Tab in Qt Quick).
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("keys");       // '\b' Backspace, '\n' Return
    QTest::addColumn<QStringList>("texts");  // every field's text after the keys
    QTest::addColumn<int>("reports");        // finished edits reported by the keys
    QTest::addColumn<int>("refusedField");   // the field telling why a key was refused; -1: none
    QTest::addColumn<QString>("reason");

    // Shown before the keys: 10° N 20° E.
    // clang-format off
    QTest::newRow("DMS blanks") << DisplayType::DMS << 0 << "50 06 39.2 N 8 40 55.6 E\n" << QStringList {"50", "06", "39.2", "N", "8", "40", "55.6", "E"} << 1 << -1 << QString();
    // The minus appears in no field but turns the hemisphere to S. The longitude has no sign and
    // stays E, and it starts right after the seconds sign, with no blank between.
    QTest::newRow("DMS signs, full parts") << DisplayType::DMS << 0 << u"-33°52′07.80″151°12'33.40\"\n"_qs << QStringList {"33", "52", "07.80", "S", "151", "12", "33.40", "E"} << 1 << -1 << QString();
    // After 51 the typing has moved on from the degrees. The Backspaces lead back there and remove
    // the 1 but not the 5, so the 2 makes 52.
    QTest::newRow("DMS Backspace goes back") << DisplayType::DMS << 0 << "51\b\b\b2 30 00.00N\n" << QStringList {"52", "30", "00.00", "N", "020", "00", "00.00", "E"} << 1 << -1 << QString();
    // Starts in the longitude, so the N has to lead back to the latitude, whose fields come first
    // in the row. The s at the end then overrules that N, and its lower case makes no difference.
    QTest::newRow("DDM letter of the other axis") << DisplayType::DDM << 3 << "008 40.9267W N50 06.6533s\n" << QStringList {"50", "06.6533", "S", "008", "40.9267", "W"} << 1 << -1 << QString();
    QTest::newRow("UTM zone") << DisplayType::UTM << 0 << "32 N 477000 5551000\n" << QStringList {"32", "N", "477000", "5551000"} << 1 << -1 << QString();
    QTest::newRow("UTM UPS, seven-digit easting") << DisplayType::UTM << 0 << "UPS s 2000000 2000000\n" << QStringList {"UPS", "S", "2000000", "2000000"} << 1 << -1 << QString();
    // The 9 is taken, but the 5 would make 95 and exceed 90, so it is dropped and the 9 stays.
    // With no Return among the keys nothing is reported.
    QTest::newRow("DMS degrees refused") << DisplayType::DMS << 0 << "95" << QStringList {"9", "00", "00.00", "N", "020", "00", "00.00", "E"} << 0 << 0 << "Input refused: the field takes whole degrees from 0 to 90";
    // Typing on after a refused key reports no position: the keys name none the fields show.
    QTest::newRow("DMS degrees refused, typing on") << DisplayType::DMS << 0 << "95 06 39.2 N 8 40 55.6 E\n" << QStringList {"9", "06", "39.2", "N", "8", "40", "55.6", "E"} << 1 << 0 << "Input refused: the field takes whole degrees from 0 to 90";
    QTest::newRow("DDM minutes refused") << DisplayType::DDM << 1 << "61" << QStringList {"10", "6", "N", "020", "00.0000", "E"} << 0 << 1 << "Input refused: the field takes minutes below 60, up to 4 decimals";
    // A refused key leaves even a selected text alone: the zone still reads 34, as shown for 10° N
    // 20° E.
    QTest::newRow("UTM sign refused") << DisplayType::UTM << 0 << "-" << QStringList {"34", "N", "390399", "1105579"} << 0 << 0 << "Input refused: the field takes zones from 1 to 60, or UPS";
    QTest::newRow("WGS84 letter refused") << DisplayType::WGS84 << 1 << "x" << QStringList {"10.000000000", "20.000000000"} << 0 << 1 << "Input refused: the field takes degrees from -180 to 180";
    // The cursor stands behind the shown 10 with nothing selected. The first digit starts the
    // field anew, giving 50; appended, it would have made 105.
    QTest::newRow("DMS over the shown degrees, not selected") << DisplayType::DMS << -1 << "50 06 39.2 N 8 40 55.6 E\n" << QStringList {"50", "06", "39.2", "N", "8", "40", "55.6", "E"} << 1 << -1 << QString();
    QTest::newRow("UTM over the shown zone, not selected") << DisplayType::UTM << -1 << "32 N 477000 5551000\n" << QStringList {"32", "N", "477000", "5551000"} << 1 << -1 << QString();
    // The counterpart of the row for unselected degrees: once Backspace has changed the shown 10
    // to 1, the field is being corrected, and the 5 is appended to make 15.
    QTest::newRow("a digit corrects a shown part") << DisplayType::DMS << -1 << "\b5\n" << QStringList {"15", "00", "00.00", "N", "020", "00", "00.00", "E"} << 1 << -1 << QString();
    // The second minus ends the latitude and belongs to the longitude, so the hemispheres become S
    // and W. The seconds keep the text 04 as typed, without added decimals.
    QTest::newRow("DMS signs start the longitude") << DisplayType::DMS << 0 << "-33 52 04 -151 12 36\n" << QStringList {"33", "52", "04", "S", "151", "12", "36", "W"} << 1 << -1 << QString();
    QTest::newRow("WGS84 blank goes on to the longitude") << DisplayType::WGS84 << 0 << "52.5 13.4\n" << QStringList {"52.5", "13.4"} << 1 << -1 << QString();
    QTest::newRow("DMS letter after a blank ends the latitude") << DisplayType::DMS << 0 << "50 06 39.2\" N, 8 40 55.6 E\n" << QStringList {"50", "06", "39.2", "N", "8", "40", "55.6", "E"} << 1 << -1 << QString();
    QTest::newRow("DMS letter first over the shown degrees") << DisplayType::DMS << -1 << "S 33 52 04 E 151 12 36\n" << QStringList {"33", "52", "04", "S", "151", "12", "36", "E"} << 1 << -1 << QString();
    // The blank moves on from the easting to the northing, and finishing completes both at the
    // right: 772 to 77200 and 509 to 50900.
    QTest::newRow("MGRS digits with a blank") << DisplayType::MGRS5 << 1 << "772 509\n" << QStringList {"34P CS", "77200", "50900"} << 1 << -1 << QString();
    // First is -2, so typing starts in field 1 behind its shown digits. The 0 replaces them and is
    // completed to 00000, the comma and blank lead on, and the 1 becomes 10000.
    QTest::newRow("MGRS digit after the shown easting starts it anew") << DisplayType::MGRS5 << -2 << "0, 1\n" << QStringList {"34P CS", "00000", "10000"} << 1 << -1 << QString();
    // Typing on after a refused key keeps the refusal: "1x5" names no longitude.
    QTest::newRow("WGS84 typing on after a refused key") << DisplayType::WGS84 << 1 << "1x5\n" << QStringList {"10.000000000", "15"} << 1 << 1 << "Input refused: the field takes degrees from -180 to 180";
    // The sixth digit is refused rather than passed on: the northing still reads 05578, as the
    // host showed it.
    QTest::newRow("MGRS digit beyond the precision") << DisplayType::MGRS5 << 1 << "123456" << QStringList {"34P CS", "12345", "05578"} << 0 << 1 << "Input refused: the field takes up to 5 digits";
    // clang-format on
}

void TestQuickForms::typedAsWritten()
{
    QFETCH(DisplayType, dt);
    QFETCH(int, first);
    QFETCH(QString, keys);
    QFETCH(QStringList, texts);
    QFETCH(int, reports);
    QFETCH(int, refusedField);
    QFETCH(QString, reason);
    makeBoth(dt);
    showInBoth(radians(10, 20));
    QSignalSpy widgetEdits(m_widget, &ZalCoordWidget::ZalCoordWidget::coordinateEdited);
    QSignalSpy widgetInvalid(m_widget, &ZalCoordWidget::ZalCoordWidget::invalidCoordinate);
    QSignalSpy itemEdits(m_item, SIGNAL(edited()));
    QSignalSpy itemInvalid(m_item, SIGNAL(invalidCoordinate()));

    m_widget->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_widget));
    const bool bSelected = first >= 0;
    // Undoes the coding of the data column: -1 gives field 0 and -2 gives field 1.
    if (!bSelected)
        first = -1 - first;
    QWidget* start = editor()->fieldWidget(first);
    start->setFocus();
    if (auto* le = qobject_cast<QLineEdit*>(start)) {
        if (bSelected)
            le->selectAll();
        else
            le->end(false);
    }
    // The focus widget is asked for again before each key, because a key may move the focus to the
    // next field. A pointer kept from the start would send all the keys to the first one.
    for (const QChar c : keys)
        clickKey(QApplication::focusWidget(), c);
    QCOMPARE(widgetTexts(), texts);
    // Compared before finishPendingEdit(), so that only the reports caused by the keys count. An
    // edit still pending, as after "95", is reported afterwards.
    QCOMPARE(widgetEdits.count(), reports);
    if (refusedField >= 0)
        QCOMPARE(editor()->fieldWidget(refusedField)->accessibleDescription(), reason);
    editor()->finishPendingEdit();

    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QObject* field = itemField(first);
    QMetaObject::invokeMethod(field, "forceActiveFocus");
    if (bSelected) {
        QMetaObject::invokeMethod(field, "selectAll");
    } else {
        // The item's way of putting the cursor at the end with nothing selected, as end(false)
        // does for the widget.
        QMetaObject::invokeMethod(field, "deselect");
        field->setProperty("cursorPosition", field->property("length"));
    }
    for (const QChar c : keys)
        clickKey(m_window, c);
    QCOMPARE(itemTexts(), texts);
    QCOMPARE(itemEdits.count() + itemInvalid.count(), reports);
    // A blank typed before a choice opens no list there.
    for (int i = 0; i < itemFieldCount(); ++i) {
        // Text fields have no popup property; for them the value is null and the check is skipped.
        if (auto* popup = itemField(i)->property("popup").value<QObject*>())
            QVERIFY2(!popup->property("visible").toBool(), qPrintable(QString::number(i)));
    }
    if (refusedField >= 0) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(itemField(refusedField));
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Description), reason);
    }
    // Once both are finished, the same reports and the same position typed
    // (the widget's coordinateEdited tells every finished edit, the item's
    // edited() those with a position); a refused key makes it no position.
    m_elsewhere->forceActiveFocus();
    QCOMPARE(itemEdits.count() + itemInvalid.count(), widgetEdits.count());
    QCOMPARE(itemInvalid.count(), widgetInvalid.count());
    if (refusedField >= 0) {
        // With a key refused, each finished edit of the widget must be reported as invalid. The
        // item must have told the same or still hold the host's 10° N 20° E.
        QCOMPARE(widgetEdits.count(), widgetInvalid.count());
        QCOMPARE(editor()->fieldWidget(refusedField)->property("invalid").toBool(), true);
        QVERIFY(m_item->property("coordinate").value<QGeoCoordinate>() == QGeoCoordinate(10, 20)
                || !itemInvalid.isEmpty());
    }
    // Only rows that were finished by a key and had none refused have typed a position that both
    // must now hold.
    if (reports > 0 && refusedField < 0)
        QCOMPARE(m_item->property("coordinate").value<QGeoCoordinate>(),
                 ZalCoordTrans::geoCoordinateFromGeographic(m_widget->coordinate()));
    QCOMPARE(QAccessible::queryAccessibleInterface(m_item)->text(QAccessible::Description),
             m_widget->accessibleDescription());
}

// A reference coarser than a metre, typed or pasted, is told as such by the
// tooltip and the description of both front ends; a position the host
// shows is never.
void TestQuickForms::coarseReferenceTold_data()
{
    QTest::addColumn<DisplayType>("dt");
    QTest::addColumn<QVariantList>("entries"); // as typedTexts
    QTest::addColumn<QString>("pasted");       // pasted into the easting after the entries
    QTest::addColumn<QString>("note");         // the tooltip's last line; empty: none
    QTest::newRow("typed 100 m") << DisplayType::MGRS5 << QVariantList {1, "123", 2, "456"} << QString() << "100 m square";
    // The easting 1 is good to 10 km, the northing 45678 to 1 m; the coarser of the two decides
    // the note.
    QTest::newRow("typed 10 km and 1 m") << DisplayType::MGRS5 << QVariantList {1, "1", 2, "45678"} << QString() << "10 km square";
    QTest::newRow("typed in full") << DisplayType::MGRS5 << QVariantList {1, "12345", 2, "67890"} << QString() << QString();
    QTest::newRow("MGRS7, typed to the metre") << DisplayType::MGRS7 << QVariantList {1, "12345", 2, "67890"} << QString() << QString();
    // Five digits reach the metre here too, so four leave a square of 10 m, just as three leave
    // 100 m.
    QTest::newRow("MGRS7, typed 10 m") << DisplayType::MGRS7 << QVariantList {1, "1234", 2, "5678"} << QString() << "10 m square";
    QTest::newRow("pasted 1 km") << DisplayType::MGRS5 << QVariantList {} << "34P CS 12 45" << "1 km square";
    QTest::newRow("pasted into DMS") << DisplayType::DMS << QVariantList {} << "34P CS 123 456" << "100 m square";
    QTest::newRow("pasted in full") << DisplayType::MGRS5 << QVariantList {} << "34P CS 12345 45678" << QString();
}

void TestQuickForms::coarseReferenceTold()
{
    QFETCH(DisplayType, dt);
    QFETCH(QVariantList, entries);
    QFETCH(QString, pasted);
    QFETCH(QString, note);
    makeBoth(dt);
    showInBoth(radians(10, 20));
    // Without a note the word must not occur at all. With one, the line break in front ensures
    // that the note is a last line of its own and not the tail of a longer one.
    const auto hasNote = [&](const QString& text) {
        return note.isEmpty() ? !text.contains(QLatin1String("square")) : text.endsWith(QLatin1Char('\n') + note);
    };
    m_widget->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_widget));
    for (int k = 0; k < entries.size(); k += 2)
        typeIntoWidget(entries[k].toInt(), entries[k + 1]);
    if (!pasted.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        QWidget* field = editor()->fieldWidget(1);
        field->setFocus();
        // A whole reference goes into a single field, and still all of them must take their parts
        // from it. The clipboard is left as it is, for the item's turn below.
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    editor()->finishPendingEdit();
    const QString widgetTip = ZalCoordWidget::ZalCoordWidgetPrivate::get(m_widget)->positionText();
    QVERIFY2(hasNote(widgetTip), qPrintable(widgetTip));
    QVERIFY2(hasNote(m_widget->accessibleDescription()), qPrintable(m_widget->accessibleDescription()));

    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    for (int k = 0; k < entries.size(); k += 2)
        typeIntoItem(entries[k].toInt(), entries[k + 1]);
    if (!pasted.isEmpty()) {
        QMetaObject::invokeMethod(itemField(1), "forceActiveFocus");
        QTest::keyClick(m_window, Qt::Key_V, Qt::ControlModifier);
    }
    m_elsewhere->forceActiveFocus();
    // The widget's text has passed hasNote() by now, so being equal to it is enough to check the
    // item's note.
    QCOMPARE(itemToolTip(), widgetTip);
    QCOMPARE(QAccessible::queryAccessibleInterface(m_item)->text(QAccessible::Description),
             m_widget->accessibleDescription());

    // The host's position is its own: no note.
    showInBoth(radians(10, 20));
    QVERIFY(!ZalCoordWidget::ZalCoordWidgetPrivate::get(m_widget)->positionText().contains(QLatin1String("square")));
    QVERIFY(!itemToolTip().contains(QLatin1String("square")));
}

QMenu* TestQuickForms::openWidgetMenu(int i) const
{
    QWidget* field = editor()->fieldWidget(i);
    // In an editable box the line edit lies under the mouse and gets the event, so it is sent
    // there.
    if (auto* box = qobject_cast<QComboBox*>(field); box && box->lineEdit())
        field = box->lineEdit();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
    // sendEvent() returns once the event is handled, so the menu is already the active popup on
    // the next line. If none has opened, the result is null.
    QCoreApplication::sendEvent(field, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QObject* TestQuickForms::openItemMenu(int i) const
{
    auto* field = qobject_cast<QQuickItem*>(itemField(i));
    // mapToScene() gives window coordinates, which mouseClick() expects. The point lies 4 pixels
    // inside the left edge at half the height.
    QTest::mouseClick(m_window, Qt::RightButton, {}, field->mapToScene(QPointF(4, field->height() / 2)).toPoint());
    // The menu's class is private to Qt Quick Controls, so it is recognised by its name. Only a
    // visible one counts, since the item may hold others that are closed; null means that none
    // opened.
    for (QObject* child : m_item->children()) {
        if (child->inherits("QQuickMenu") && child->property("visible").toBool())
            return child;
    }
    return nullptr;
}

// The fields' context menus: the same copy entries in both, copying the same
// texts, and a Paste entry that takes a whole position.
void TestQuickForms::contextMenu_data()
{
    QTest::addColumn<DisplayType>("dt");
    QTest::addColumn<int>("field");
    QTest::addColumn<QPointF>("pos");
    QTest::newRow("MGRS5 easting") << DisplayType::MGRS5 << 1 << radians(52.52, 13.4);
    QTest::newRow("MGRS7 square") << DisplayType::MGRS7 << 0 << radians(-33.87, 151.21);
    QTest::newRow("WGS84 longitude") << DisplayType::WGS84 << 1 << radians(0.0001, -0.0001);
    QTest::newRow("DMS hemisphere") << DisplayType::DMS << 3 << radians(85.5, 10.25);
    QTest::newRow("DDM minutes") << DisplayType::DDM << 1 << radians(-45.12, -170.98);
    QTest::newRow("UTM zone") << DisplayType::UTM << 0 << radians(10, 20);
    QTest::newRow("MGRS5 no position") << DisplayType::MGRS5 << 2 << QPointF();
}

void TestQuickForms::contextMenu()
{
    QFETCH(DisplayType, dt);
    QFETCH(int, field);
    QFETCH(QPointF, pos);
    makeBoth(dt);
    showInBoth(pos);
    QClipboard* clipboard = QGuiApplication::clipboard();

    m_widget->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_widget));
    QStringList names, labels, copied;
    QList<bool> enabled;
    {
        QMenu* menu = openWidgetMenu(field);
        QVERIFY(menu);
        for (QAction* action : menu->actions()) {
            if (!action->objectName().startsWith(QLatin1String("copyAs")))
                continue;
            names << action->objectName();
            labels << action->text();
            enabled << action->isEnabled();
            // Cleared before every entry, so a disabled one leaves an empty text in the list and
            // no text of the entry before it can pass for its own.
            clipboard->clear();
            if (action->isEnabled())
                action->trigger();
            copied << clipboard->text();
        }
        menu->close();
    }
    QCOMPARE(names.size(), 5);
    // With a position no copy entry may be disabled; without one there must be a disabled entry.
    QCOMPARE(enabled.contains(false), pos.isNull());

    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    for (int k = 0; k < names.size(); ++k) {
        // The menu goes once it is closed.
        QPointer<QObject> menu = openItemMenu(field);
        QVERIFY(menu);
        QQuickItem* entry = nullptr;
        // Paste has index 0, as used further down, and the copy entries begin at index 2, hence k
        // + 2.
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, k + 2));
        QVERIFY(entry);
        QCOMPARE(entry->objectName(), names[k]);
        QCOMPARE(entry->property("text").toString(), labels[k]);
        QCOMPARE(entry->property("enabled").toBool(), enabled[k]);
        // Its text whole: the menu is as wide as its longest entry.
        QVERIFY2(entry->width() >= entry->implicitWidth() - 0.5, qPrintable(labels[k]));
        clipboard->clear();
        // A click on an enabled entry copies and closes the menu. A disabled entry is not clicked,
        // so its menu is still open and has to be closed below.
        if (enabled[k])
            QTest::mouseClick(m_window, Qt::LeftButton, {}, entry->mapToScene(QPointF(10, entry->height() / 2)).toPoint());
        QCOMPARE(clipboard->text(), copied[k]);
        if (menu)
            QMetaObject::invokeMethod(menu, "close");
        // The menu is deleted only when the event loop runs, so the test waits for that. The next
        // openItemMenu() could otherwise find the old one.
        QTRY_VERIFY(!menu);
    }

    // Paste: a whole position, shown and reported.
    QSignalSpy itemEdits(m_item, SIGNAL(edited()));
    // Set before the menu opens, as Paste is expected to be enabled for this text.
    clipboard->setText(QStringLiteral("50 06 39.2 N 8 40 55.6 E"));
    QObject* menu = openItemMenu(field);
    QVERIFY(menu);
    QQuickItem* paste = nullptr;
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, paste), Q_ARG(int, 0));
    QVERIFY(paste && paste->property("enabled").toBool());
    QTest::mouseClick(m_window, Qt::LeftButton, {}, paste->mapToScene(QPointF(10, paste->height() / 2)).toPoint());
    QCOMPARE(itemEdits.count(), 1);
    const QGeoCoordinate shown = m_item->property("coordinate").value<QGeoCoordinate>();
    // The pasted text means 50.110889° N and 8.682111° E. The row's notation may round what it
    // shows, so a difference of 1e-4 degrees is allowed, about 11 m in latitude.
    QVERIFY(std::abs(shown.latitude() - (50 + 6 / 60.0 + 39.2 / 3600)) < 1e-4);
    QVERIFY(std::abs(shown.longitude() - (8 + 40 / 60.0 + 55.6 / 3600)) < 1e-4);
}

void TestQuickForms::accessibleTexts_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<DisplayType>("dt");
    for (const char* lang : {"en", "de", "fr"}) {
        for (const ZalCoordWidget::NotationDefinition& n : ZalCoordWidget::notationDefinitions())
            QTest::addRow("%s %s", lang, n.key) << QString::fromLatin1(lang) << DisplayType(n.displayType);
    }
}

void TestQuickForms::accessibleTexts()
{
    // What a screen reader is told of each field, in the catalogues' languages:
    // the same texts from both front ends.
    QFETCH(QString, lang);
    QFETCH(DisplayType, dt);
    // Reads m_item when called, not when defined, so the same lambda serves the first item and its
    // successor.
    const auto itemNames = [this] {
        QStringList names;
        for (int i = 0; i < itemFieldCount(); ++i)
            names << QAccessible::queryAccessibleInterface(itemField(i))->text(QAccessible::Name);
        return names;
    };
    makeBoth(dt);
    const QStringList english = itemNames();
    // makeBoth() is called again below and would overwrite the pointer without deleting this item.
    delete m_item;
    QTranslator translator;
    if (lang != QLatin1String("en")) {
        // Loaded and installed before the widget and the item are made anew. If a check ends the
        // test early, the translator's destructor takes it out of the application again.
        QVERIFY(translator.load(QStringLiteral("zalcoordwidget_") + lang, QStringLiteral(ZAL_QM_DIR)));
        QCoreApplication::installTranslator(&translator);
    }
    // The forms take their texts when they are set up.
    delete m_widget;
    m_widget = new ZalCoordWidget::ZalCoordWidget(dt, nullptr);
    makeBoth(dt);
    m_widget->setCoordinate(radians(52.5, 13.4), false);
    m_item->setProperty("coordinate", QVariant::fromValue(QGeoCoordinate(52.5, 13.4)));
    QCOMPARE(itemFieldCount(), editor()->fieldCount());
    for (int i = 0; i < itemFieldCount(); ++i) {
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(itemField(i));
        QVERIFY(item);
        const QWidget* field = editor()->fieldWidget(i);
        QCOMPARE(item->text(QAccessible::Name), field->accessibleName());
        QCOMPARE(item->text(QAccessible::Description), field->accessibleDescription());
    }
    // The names must differ from the English ones exactly when another language is set. This
    // catches a catalogue that loads but translates none of them, which comparing the two front
    // ends would miss.
    QCOMPARE(itemNames() != english, lang != QLatin1String("en"));
    // Later rows and tests expect English texts again. In the English row nothing was installed,
    // and the call has no effect.
    QCoreApplication::removeTranslator(&translator);
}

void TestQuickForms::readmeExample()
{
    // The README's example loads and shows its position.
    QQmlComponent component(m_engine, QUrl::fromLocalFile(QStringLiteral(ZAL_README_EXAMPLE)));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto* column = qobject_cast<QQuickItem*>(object.get());
    QVERIFY(column);
    column->setParentItem(m_window->contentItem());
    // Lets the item helpers work on the example's first child. value(0) gives null instead of
    // failing if the column is empty.
    m_item = column->childItems().value(0);
    QCOMPARE(itemFieldCount(), 3);
    QCOMPARE(itemFieldText(1), QStringLiteral("91776"));
    m_item = nullptr; // the column owns it
}

void TestQuickForms::readmeListModel()
{
    // The README's list-model recipe: a delegate's edit writes both numbers
    // back into the model once, and the item shows them.
    QQmlComponent component(m_engine, QUrl::fromLocalFile(QStringLiteral(ZAL_README_LIST_MODEL)));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto* view = qobject_cast<QQuickItem*>(object.get());
    view->setParentItem(m_window->contentItem());
    // The view makes its delegates once it is laid out, so the test waits until it counts both
    // rows.
    QTRY_VERIFY(view->property("count").toInt() == 2);
    QQuickItem* second = nullptr;
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, second), Q_ARG(int, 1));
    QVERIFY(second);
    m_item = second;
    // The checks below leave the function when they fail, and cleanup() would then delete an item
    // of the view. The guard is declared after the object that holds the view, so it runs before
    // the view is destroyed.
    const auto owned = qScopeGuard([this] { m_item = nullptr; }); // the view owns it
    QCOMPARE(itemFieldText(0), QStringLiteral("52.520817000"));
    auto* model = view->property("model").value<QAbstractItemModel*>();
    QVERIFY(model);
    QSignalSpy writes(model, &QAbstractItemModel::dataChanged);
    QSignalSpy edits(second, SIGNAL(edited()));
    // The item's window alone, active: the typing ends by Return only.
    QVERIFY(QTest::qWaitForWindowActive(m_widget));
    m_widget->hide();
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    typeIntoItem(0, QStringLiteral("48.1"));
    // Typing alone must not report or write anything; the edit counts once Return ends it.
    QCOMPARE(edits.count(), 0);
    QTest::keyClick(m_window, Qt::Key_Return);
    QCOMPARE(edits.count(), 1);
    // One dataChanged for the whole edit: writing latitude and longitude in two steps that each
    // change the model would be counted twice.
    QCOMPARE(writes.count(), 1);
    const QHash<int, QByteArray> roles = model->roleNames();
    const QModelIndex row = model->index(1, 0);
    // Role numbers are up to the model, so they are looked up by name. The longitude was not typed
    // and must come back unchanged.
    QCOMPARE(model->data(row, roles.key("latitude")).toDouble(), 48.1);
    QCOMPARE(model->data(row, roles.key("longitude")).toDouble(), 13.409419);
    QCOMPARE(itemFieldText(0), QStringLiteral("48.100000000"));
}

namespace {

// The item's parts, in the order of its row.
QList<QQuickItem*> itemParts(QObject* item)
{
    QList<QQuickItem*> result;
    // A QML list property cannot be read as a C++ list; QQmlListReference gives its count and
    // elements by index.
    const QQmlListReference list(item, "parts");
    for (qsizetype i = 0; i < list.count(); ++i)
        result << qobject_cast<QQuickItem*>(list.at(i));
    return result;
}

} // namespace

void TestQuickForms::windowEndsEdit_data()
{
    QTest::addColumn<DisplayType>("dt");
    QTest::addColumn<bool>("bClose");
    for (const auto& t : ZalTest::displayTypes()) {
        QTest::addRow("%s close()", t.key.constData()) << t.type << true;
        QTest::addRow("%s hide()", t.key.constData()) << t.type << false;
    }
}

void TestQuickForms::windowEndsEdit()
{
    // The program closes or hides the window while a typed edit is pending:
    // the edit is reported before the call returns.
    QFETCH(DisplayType, dt);
    QFETCH(bool, bClose);
    // A window of its own, as closing or hiding the shared one would disturb the other tests.
    // Being declared before the item, it is destroyed after it.
    QQuickWindow window;
    window.resize(800, 100);
    QQmlComponent component(m_engine);
    component.setData(QByteArrayLiteral("import ZalCoord\nCoordinateField { width: 700 }"), QUrl());
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
    QVERIFY2(item, qPrintable(component.errorString()));
    item->setParentItem(window.contentItem());
    item->setProperty("displayType", int(dt));
    item->setProperty("coordinate", QVariant::fromValue(QGeoCoordinate(52.5, 13.4)));
    window.show();
    window.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QQuickItem* text = nullptr;
    for (QQuickItem* part : itemParts(item.get())) {
        // Takes the first text field and passes over choices and other parts, so the test fits
        // every notation whatever its row starts with.
        if (!text && part->inherits("QQuickTextInput"))
            text = part;
    }
    QVERIFY(text);
    text->forceActiveFocus();
    QMetaObject::invokeMethod(text, "selectAll");
    // One key replaces the selected text and leaves an edit that nothing has finished yet.
    QTest::keyClick(&window, '1');
    // Made after the key, so it counts only what closing or hiding the window causes.
    QSignalSpy finished(item.get(), SIGNAL(editingFinished()));
    if (bClose)
        window.close();
    else
        window.hide();
    // No event loop runs in between, so a report sent later would be missed here and fail the
    // test. The edit must also be reported just once.
    QCOMPARE(finished.count(), 1);
}

QTEST_MAIN(TestQuickForms)

#include "tst_quickforms.moc"

// SPDX-License-Identifier: MIT
//
// Tests of what users see and hear: accessible names and descriptions of the
// controls and of the widget, the mark of unfinished entries, field widths
// that fit the longest number, the row order in right-to-left layouts, and the
// contrast of the reset picture on light and dark buttons.

#include "zal_coord_trans.h"
#include "zal_coord_widget.h"
#include "zal_display_types.h"
#include "zal_test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <memory>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;
using ZalCoordTrans::deg2rad;

// Test table columns store their values as QVariant, so addColumn and QFETCH need the enum known
// to QMetaType. The macro specialises a Qt template and has to stand at global scope, outside the
// unnamed namespace below.
Q_DECLARE_METATYPE(Qt::LayoutDirection)

namespace {

// The locale that init() makes the default for each row, so that the decimal point and digits
// expected in the tables do not depend on the machine's settings.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
// The second locale of the width test. The longest longitude of its WGS84 row is written by this
// locale itself, not spelled out as a literal.
const QLocale kArabic(QLocale::Arabic, QLocale::Egypt);

// Frankfurt, Römerberg: 32U MA 77269 51009.
const QPointF kFrankfurt(8.6821 * deg2rad(), 50.1104 * deg2rad());

// Key clicks and focus changes reach a field as a user's would only in the active window. The wait
// gives up after Qt's timeout and returns false, so callers wrap the call in QVERIFY and stop
// there instead of failing later on lost key presses.
bool showActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

// Searches the whole tree below w, not just its direct children. The result is null if no object
// has both the name and the type T; with the default T a control is found whatever its class.
template <typename T = QWidget>
T* child(const QWidget& w, const QString& name)
{
    return w.findChild<T*>(name);
}

// Asks for the tooltip as hovering would, at a point just inside the widget. The text is read only
// after the event was handled, so it is what the widget holds once it has answered the request.
QString requestToolTip(Widget& w)
{
    // sendEvent delivers at once and leaves ownership with the caller, which is why the event may
    // live on the stack; postEvent would need one from the heap.
    QHelpEvent ev(QEvent::ToolTip, QPoint(1, 1), w.mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(&w, &ev);
    return w.toolTip();
}

// Reads a text the way a screen reader gets it, through the accessibility interface and not from
// the widget's own property. Without an interface the result is a readable marker, so a comparison
// fails with a clear message instead of a crash.
QString accessibleText(QWidget* w, QAccessible::Text t)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(t) : QStringLiteral("<no interface>");
}

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor& c)
{
    // Turns an sRGB channel from 0 to 1 into linear light: a straight line near black, a power
    // curve above. Black stays 0 and white stays 1, and as the three weights below add up to 1,
    // the luminance also runs from 0 to 1.
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The lighter colour goes on top, so the order of the arguments does not matter. The ratio runs
// from 1 for equal colours to 21 for black and white: (1 + 0.05) / (0 + 0.05).
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The factory hands over ownership of the style. The palette is returned by value, so it outlives
// the style deleted at the end of the function.
QPalette fusionLight()
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// The dark Fusion palette that applications commonly set.
QPalette fusionDark()
{
    // Starts from the default palette; roles not set below keep its colours. setColor without a
    // colour group sets the active, inactive and disabled colours alike.
    QPalette p;
    const QColor window(53, 53, 53), base(42, 42, 42);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// Black on white, as high-contrast themes give it.
QPalette highContrast()
{
    // The arguments are, in order: window text, button, light, dark, mid, text, bright text, base,
    // window. Base and text, which a field draws with, are thus white and black.
    QPalette p(Qt::black, Qt::white, Qt::white, Qt::black, Qt::gray, Qt::black, Qt::white, Qt::white, Qt::white);
    return p;
}

// Reads the dynamic property that style sheets select by, see styleSheetShouldSelectMarkedField. A
// field that never had the property gives an empty QVariant, which reads as false: not marked.
bool isInvalid(const QLineEdit* le)
{
    return le->property("invalid").toBool();
}

// x of the text cursor at the end of text, in field coordinates.
int endCursorX(QLineEdit* le, const QString& text)
{
    // Replaces the field's text, so callers must not need the old one afterwards. If the text is
    // too long for the field, it scrolls and the cursor stays inside the visible part; the x then
    // differs from that in a wide field, which is how the width test detects scrolling.
    le->setText(text);
    le->setCursorPosition(int(text.size()));
    return le->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

} // namespace

// Qt Test calls the private slots by their names. A slot ending in _data fills a table, and the
// slot of the same name without the ending runs once for each row. Values are streamed into a row
// in the order of the addColumn calls, and QFETCH finds them by column name and type, so a change
// to a column has to be made in both slots.
class TestAppearance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test. If the picture is not among the resources, the check fails
    // here and Qt Test skips the tests, instead of letting the picture tests fail for an unclear
    // reason.
    void initTestCase()
    {
        // The reset picture where the forms look for it, as a host provides it.
        QDir::addSearchPath(QStringLiteral("icon"), QStringLiteral(":/style"));
        QVERIFY(QFile::exists(QStringLiteral(":/style/arrow_back.svg")));
    }
    // init() and cleanup() enclose each row, not just each test function. A row that changes the
    // default locale, as fieldsShouldFitTheirLongestNumber does, therefore has no effect on the
    // next one, even if it fails halfway.
    void init() { QLocale::setDefault(kEnglish); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // The control column holds object names, which forms share: leEast is a field of MGRS5, MGRS7
    // and UTM, with a different name expected in each. An empty lang means the untranslated source
    // texts.
    void controlsShouldHaveOwnAccessibleNames_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("MGRS5 square") << DisplayType::MGRS5 << "" << "cbxZone" << "Grid square";
        QTest::newRow("MGRS5 easting") << DisplayType::MGRS5 << "" << "leEast" << "Easting, 5 digits";
        QTest::newRow("MGRS5 northing") << DisplayType::MGRS5 << "" << "leNorth" << "Northing, 5 digits";
        QTest::newRow("MGRS7 easting") << DisplayType::MGRS7 << "" << "leEast" << "Easting, 7 digits";
        QTest::newRow("MGRS7 northing") << DisplayType::MGRS7 << "" << "leNorth" << "Northing, 7 digits";
        QTest::newRow("MGRS5 reset") << DisplayType::MGRS5 << "" << "tbReset" << "Reset to the default position";
        QTest::newRow("WGS84 latitude") << DisplayType::WGS84 << "" << "leLat" << "Latitude in degrees";
        QTest::newRow("WGS84 longitude") << DisplayType::WGS84 << "" << "leLon" << "Longitude in degrees";
        QTest::newRow("WGS84 reset") << DisplayType::WGS84 << "" << "tbReset" << "Reset to the default position";
        QTest::newRow("de easting") << DisplayType::MGRS5 << "de" << "leEast" << "Ostwert, 5 Ziffern";
        QTest::newRow("de square") << DisplayType::MGRS5 << "de" << "cbxZone" << "Planquadrat";
        QTest::newRow("de latitude") << DisplayType::WGS84 << "de" << "leLat" << "Breite in Grad";
        QTest::newRow("fr northing") << DisplayType::MGRS7 << "fr" << "leNorth" << "Ordonnée, 7 chiffres";
        QTest::newRow("fr reset") << DisplayType::WGS84 << "fr" << "tbReset" << "Réinitialiser à la position par défaut";
        QTest::newRow("DMS seconds") << DisplayType::DMS << "" << "leLatSec" << "Latitude seconds";
        QTest::newRow("DDM hemisphere") << DisplayType::DDM << "" << "cbxLonHemi" << "Longitude hemisphere";
        QTest::newRow("UTM zone") << DisplayType::UTM << "" << "leZone" << "UTM zone";
        QTest::newRow("de DMS degrees") << DisplayType::DMS << "de" << "leLonDeg" << "Länge, Grad";
        QTest::newRow("fr UTM easting") << DisplayType::UTM << "fr" << "leEast" << "Abscisse en mètres";
        QTest::newRow("fr DDM reset") << DisplayType::DDM << "fr" << "tbReset" << "Réinitialiser à la position par défaut";
        // clang-format on
    }

    // Each control is named for what it holds, not by its value, with a
    // description of its own; the names of one form are distinct.
    void controlsShouldHaveOwnAccessibleNames()
    {
        QFETCH(DisplayType, type);
        QFETCH(QString, lang);
        QFETCH(QString, control);
        QFETCH(QString, name);
        // Lives to the end of the row, but is installed only if the row names a language.
        QTranslator translator;
        if (!lang.isEmpty()) {
            // A catalogue that cannot be loaded fails the row here; without the check the widget
            // would come up in the source language and the failure would look like a wrong
            // translation.
            QVERIFY(translator.load(QLocale(lang), QStringLiteral("zalcoordwidget"), QStringLiteral("_"),
                                    QStringLiteral(ZAL_QM_DIR)));
            QCoreApplication::installTranslator(&translator);
        }
        Widget w(type, nullptr);
        w.setWithResetButton(true);
        w.setCoordinate(kFrankfurt);
        // The names were set while the translator was installed and are read back from the widget
        // below. For rows without a language nothing was installed, and the call does nothing.
        QCoreApplication::removeTranslator(&translator);

        QWidget* c = child(w, control);
        QVERIFY(c);
        // QAccessibleComboBox reports the current item as its name on Linux;
        // the name set is what other platforms report.
        const QString reported =
            qobject_cast<QComboBox*>(c) ? c->accessibleName() : accessibleText(c, QAccessible::Name);
        QCOMPARE(reported, name);
        const QString description = accessibleText(c, QAccessible::Description);
        QVERIFY(!description.isEmpty());
        QVERIFY(description != name);
        const QString value = accessibleText(c, QAccessible::Value);
        // The position set above fills the fields. Text is required to be there because a
        // comparison with an empty field would pass without proving that the name differs from the
        // value.
        if (auto* le = qobject_cast<QLineEdit*>(c))
            QVERIFY(!le->text().isEmpty() && name != le->text());
        if (auto* cbx = qobject_cast<QComboBox*>(c))
            QVERIFY(!cbx->currentText().isEmpty() && name != cbx->currentText());
        QVERIFY(name != value);

        // From here on the whole form is checked, whichever control the row is about. Labels are
        // left out, as they are not controls to be operated.
        QStringList names, descriptions;
        for (QWidget* other : ZalTest::formControls(w)) {
            if (!qobject_cast<QLabel*>(other)) {
                names << other->accessibleName();
                descriptions << other->accessibleDescription();
            }
        }
        for (QStringList* texts : {&names, &descriptions}) {
            // A null QString equals an empty one, so this finds texts never set as well as texts
            // set to nothing. On failure the message lists all of them, separated by bars.
            QVERIFY2(!texts->contains(QString()), qPrintable(texts->join(QLatin1Char('|'))));
            // removeDuplicates changes the list in place, so the size is taken first. Two controls
            // with the same text would make the list shorter and fail the comparison.
            const qsizetype count = texts->size();
            texts->removeDuplicates();
            QCOMPARE(texts->size(), count);
        }
    }

    void resetButtonShouldSayWhatItDoes_data()
    {
        QTest::addColumn<DisplayType>("type");
        // clang-format off
        QTest::newRow("MGRS5") << DisplayType::MGRS5;
        QTest::newRow("WGS84") << DisplayType::WGS84;
        QTest::newRow("DMS") << DisplayType::DMS;
        QTest::newRow("DDM") << DisplayType::DDM;
        QTest::newRow("UTM") << DisplayType::UTM;
        // clang-format on
    }

    void resetButtonShouldSayWhatItDoes()
    {
        QFETCH(DisplayType, type);
        Widget w(type, nullptr);
        w.setWithResetButton(true);
        w.setCoordinate(kFrankfurt);
        auto* tb = child<QToolButton>(w, QStringLiteral("tbReset"));
        QCOMPARE(tb->toolTip(), QStringLiteral("Back to the default position"));
        // The button needs a tooltip of its own: the one of the widget tells the position, which
        // says nothing about what a click does.
        QVERIFY(tb->toolTip() != requestToolTip(w));
    }

    // Lat: and Lon: label their fields: a screen reader names each label's field.
    void labelsShouldBeBuddiesOfTheirFields()
    {
        Widget w(DisplayType::WGS84, nullptr);
        // The label's name is kept as a plain C string because it doubles as the failure message
        // of QVERIFY2 below.
        for (const auto& [label, field] : {std::pair {"lblLat", "leLat"}, std::pair {"lblLon", "leLon"}}) {
            auto* lbl = child<QLabel>(w, QLatin1String(label));
            auto* le = child<QLineEdit>(w, QLatin1String(field));
            QCOMPARE(lbl->buddy(), le);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(le);
            // The buddy is what the form sets; the relation is what assistive software sees. Each
            // entry pairs an interface with the kind of relation, and one of them has to belong to
            // this very label.
            const auto labels = iface->relations(QAccessible::Label);
            QVERIFY2(std::any_of(labels.cbegin(), labels.cend(),
                                 [lbl](const auto& rel) { return rel.first->object() == lbl; }),
                     label);
        }
    }

    // The typed numbers differ from those of Frankfurt in the same field, for instance 12345
    // against the easting 77269, so that the edit is sure to change the description.
    void widgetShouldBeGroupDescribedByShownPosition_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        // clang-format off
        QTest::newRow("MGRS5") << DisplayType::MGRS5 << "leEast" << "12345";
        QTest::newRow("MGRS7") << DisplayType::MGRS7 << "leNorth" << "1234567";
        QTest::newRow("WGS84") << DisplayType::WGS84 << "leLat" << "48.5";
        // clang-format on
    }

    // The group's description is the tooltip's text, kept current through
    // host positions, finished edits, emptied fields and the reset.
    void widgetShouldBeGroupDescribedByShownPosition()
    {
        QFETCH(DisplayType, type);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        Widget w(type, nullptr);
        w.setWithResetButton(true);
        QVERIFY(showActive(w));
        // One interface serves the whole test. Its texts are read anew at each step, so a
        // description that was computed once and then kept would be found out.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&w);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Grouping);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Position"));
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("No position"));

        w.setCoordinate(kFrankfurt);
        const QString frankfurt = requestToolTip(w);
        QVERIFY(frankfurt.startsWith(QStringLiteral("MGRS: 32U MA")));
        QCOMPARE(iface->text(QAccessible::Description), frankfurt);

        // The last argument chooses how the entry ends: true for Return, false for leaving with
        // Tab.
        ZalTest::enter(child<QLineEdit>(w, field), typed, true);
        const QString edited = requestToolTip(w);
        QVERIFY(edited != frankfurt);
        QCOMPARE(iface->text(QAccessible::Description), edited);

        w.clear();
        // No tooltip was requested since the fields were emptied, so the description has to follow
        // by itself and cannot rely on a tooltip event to refresh it.
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("No position"));
        // The reset has to bring back the position that the host set, not the one typed
        // afterwards: the expected text is the one recorded before the edit.
        child<QToolButton>(w, QStringLiteral("tbReset"))->click();
        QCOMPARE(iface->text(QAccessible::Description), frankfurt);

        // Switches to a form that differs from the row's own: WGS84 goes to MGRS5, the MGRS types
        // go to WGS84. The description must still match the tooltip after the fields were
        // exchanged.
        w.setDisplayType(type == DisplayType::WGS84 ? DisplayType::MGRS5 : DisplayType::WGS84);
        QCOMPARE(iface->text(QAccessible::Description), requestToolTip(w));
    }

    // Rows with invalid set to false leave the description empty, because the test then expects
    // the field's usual one. An empty typed text stands for a field whose content was deleted.
    void unfinishedEntryShouldBeMarked_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("returnKey");
        QTest::addColumn<bool>("invalid");
        QTest::addColumn<QString>("description");
        // clang-format off
        QTest::newRow("latitude 95, Return") << DisplayType::WGS84 << "leLat" << "95" << true << true << "Not a valid latitude: \"95\"";
        QTest::newRow("latitude 95, Tab") << DisplayType::WGS84 << "leLat" << "95" << false << true << "Not a valid latitude: \"95\"";
        QTest::newRow("lone minus, Return") << DisplayType::WGS84 << "leLon" << "-" << true << true << "Not a valid longitude: \"-\"";
        QTest::newRow("lone minus, Tab") << DisplayType::WGS84 << "leLon" << "-" << false << true << "Not a valid longitude: \"-\"";
        QTest::newRow("emptied latitude") << DisplayType::WGS84 << "leLat" << "" << true << true << "Not a valid latitude: \"\"";
        QTest::newRow("emptied easting") << DisplayType::MGRS5 << "leEast" << "" << true << true << "Not a valid easting: \"\"";
        QTest::newRow("emptied northing, Tab") << DisplayType::MGRS7 << "leNorth" << "" << false << true << "Not a valid northing: \"\"";
        QTest::newRow("latitude 45.5") << DisplayType::WGS84 << "leLat" << "45.5" << true << false << "";
        // The limit itself belongs to the range, so -180 is a finished entry.
        QTest::newRow("longitude -180") << DisplayType::WGS84 << "leLon" << "-180" << false << false << "";
        // Fewer digits than the field holds are no fault: the entry is completed when it is
        // finished, as 123 becomes 12300 in finishedEditWithoutPositionShouldBeMarked.
        QTest::newRow("short easting") << DisplayType::MGRS5 << "leEast" << "123" << true << false << "";
        QTest::newRow("full northing") << DisplayType::MGRS7 << "leNorth" << "1234567" << false << false << "";
        QTest::newRow("emptied seconds") << DisplayType::DMS << "leLatSec" << "" << true << true << "Not a valid number of seconds: \"\"";
        QTest::newRow("minutes with point, Tab") << DisplayType::DDM << "leLonMin" << "40." << false << true << "Not a valid number of minutes: \"40.\"";
        QTest::newRow("emptied degrees") << DisplayType::DDM << "leLatDeg" << "" << true << true << "Not a valid number of degrees: \"\"";
        QTest::newRow("emptied zone, Tab") << DisplayType::UTM << "leZone" << "" << false << true << "Not a valid zone: \"\"";
        QTest::newRow("seconds 39.2") << DisplayType::DMS << "leLonSec" << "39.2" << true << false << "";
        QTest::newRow("UTM northing") << DisplayType::UTM << "leNorth" << "555100" << true << false << "";
        // clang-format on
    }

    // A field left or confirmed with text the validator does not accept keeps
    // the mark, which goes with the first correction, and with host text.
    void unfinishedEntryShouldBeMarked()
    {
        QFETCH(DisplayType, type);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, returnKey);
        QFETCH(bool, invalid);
        QFETCH(QString, description);
        Widget w(type, nullptr);
        w.setWithResetButton(true);
        w.setCoordinate(kFrankfurt);
        QVERIFY(showActive(w));
        auto* le = child<QLineEdit>(w, field);
        // Kept from before the entry, because the mark replaces the description for a while and
        // the correction has to restore exactly this text.
        const QString plainDescription = le->accessibleDescription();
        QVERIFY(!isInvalid(le));

        ZalTest::enter(le, typed, returnKey);
        QCOMPARE(isInvalid(le), invalid);
        QCOMPARE(le->accessibleDescription(), invalid ? description : plainDescription);
        if (!invalid)
            return;
        QCOMPARE(accessibleText(le, QAccessible::Description), description);
        // Still unfinished while the user keeps at it: stays marked.
        le->setFocus();
        // An empty field is corrected by typing. Where the field takes a minus, the sign alone is
        // still no number and the mark must stay; where the sign is refused, the text stays empty
        // and that check is passed over. Backspace then removes the sign, if any, and a 1 makes
        // the entry acceptable.
        if (typed.isEmpty()) {
            QTest::keyClick(le, Qt::Key_Minus);
            if (le->text() == QStringLiteral("-"))
                QVERIFY(isInvalid(le));
            QTest::keyClick(le, Qt::Key_Backspace);
            QTest::keyClick(le, Qt::Key_1);
        } else {
            // End drops a selection, so that Backspace takes only the last character: 95 becomes 9
            // and "40." becomes 40, both acceptable. A lone minus leaves nothing, which is why a 1
            // follows in that case.
            QTest::keyClick(le, Qt::Key_End);
            QTest::keyClick(le, Qt::Key_Backspace);
            if (le->text().isEmpty())
                QTest::keyClick(le, Qt::Key_1);
        }
        QVERIFY2(!isInvalid(le), qPrintable(le->text()));
        QCOMPARE(le->accessibleDescription(), plainDescription);

        // Host text never carries the mark, not even an empty field.
        ZalTest::enter(le, typed, returnKey);
        QVERIFY(isInvalid(le));
        // clear() and setCoordinate() each have to lift the mark, so the bad entry is repeated
        // between the two; otherwise the second check would start from an unmarked field.
        w.clear();
        QVERIFY(!isInvalid(le));
        ZalTest::enter(le, typed, returnKey);
        QVERIFY(isInvalid(le));
        w.setCoordinate(kFrankfurt);
        QVERIFY(!isInvalid(le));
    }

    // The rows cover the ways a text can be refused: characters the field does not take, numbers
    // beyond its range, and too many digits or decimals. The expected description names the limits
    // of the field in question.
    void refusedInputShouldBeTold_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("description");
        // clang-format off
        QTest::newRow("letters into latitude") << DisplayType::WGS84 << "leLat" << "abc" << "Input refused: the field takes degrees from -90 to 90";
        QTest::newRow("200 into longitude") << DisplayType::WGS84 << "leLon" << "2000" << "Input refused: the field takes degrees from -180 to 180";
        QTest::newRow("sign into easting") << DisplayType::MGRS5 << "leEast" << "-1" << "Input refused: the field takes up to 5 digits";
        QTest::newRow("8 digits into northing") << DisplayType::MGRS7 << "leNorth" << "12345678" << "Input refused: the field takes up to 7 digits";
        QTest::newRow("75 into minutes") << DisplayType::DMS << "leLatMin" << "75" << "Input refused: the field takes whole minutes from 0 to 59";
        QTest::newRow("61 into decimal minutes") << DisplayType::DDM << "leLonMin" << "61" << "Input refused: the field takes minutes below 60, up to 4 decimals";
        QTest::newRow("third decimal of seconds") << DisplayType::DMS << "leLatSec" << "1.234" << "Input refused: the field takes seconds below 60, up to 2 decimals";
        QTest::newRow("181 into longitude degrees") << DisplayType::DMS << "leLonDeg" << "181" << "Input refused: the field takes whole degrees from 0 to 180";
        QTest::newRow("zone 61") << DisplayType::UTM << "leZone" << "61" << "Input refused: the field takes zones from 1 to 60, or UPS";
        QTest::newRow("letters into easting") << DisplayType::UTM << "leEast" << "abc" << "Input refused: the field takes whole metres, up to 7 digits";
        // clang-format on
    }

    // A paste that the validator refuses changes nothing in the field; the
    // field's description says so until the text changes.
    void refusedInputShouldBeTold()
    {
        QFETCH(DisplayType, type);
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, description);
        Widget w(type, nullptr);
        w.setCoordinate(kFrankfurt);
        QVERIFY(showActive(w));
        auto* le = child<QLineEdit>(w, field);
        const QString plainDescription = le->accessibleDescription();
        const QString text = le->text();
        le->setFocus();
        // With the whole text selected, the paste would replace all of it. The refusal then
        // depends on the pasted text alone and not on what it would form together with the digits
        // already there.
        le->selectAll();
        QApplication::clipboard()->setText(pasted);
        le->paste();
        QCOMPARE(le->text(), text);
        QCOMPARE(accessibleText(le, QAccessible::Description), description);
        // The field still holds a number from Frankfurt, so Backspace does change the text, and
        // with that the note about the refusal has to go.
        QTest::keyClick(le, Qt::Key_Backspace);
        QCOMPARE(le->accessibleDescription(), plainDescription);
    }

    // An empty field that the user only passes through is no entry.
    void untouchedFieldShouldNotBeMarked()
    {
        // No position is set, so the fields start empty. This is the counterpart of the rows above
        // with an empty typed text, where the user deleted a number: here nothing is edited before
        // Return and Tab, and no mark may appear.
        Widget w(DisplayType::WGS84, nullptr);
        QVERIFY(showActive(w));
        auto* leLat = child<QLineEdit>(w, QStringLiteral("leLat"));
        leLat->setFocus();
        QTest::keyClick(leLat, Qt::Key_Return);
        QTest::keyClick(leLat, Qt::Key_Tab);
        QVERIFY(!isInvalid(leLat));
    }

    // Complete digits that give no position with the typed square are marked
    // when their edit finishes.
    void finishedEditWithoutPositionShouldBeMarked()
    {
        Widget w(DisplayType::MGRS5, nullptr);
        // setEditText below has an effect only on an editable combo box, so the square must be
        // made editable first.
        w.setMgrsSquareEditable(true);
        w.setCoordinate(kFrankfurt);
        QVERIFY(showActive(w));
        auto* cbx = child<QComboBox>(w, QStringLiteral("cbxZone"));
        auto* leNorth = child<QLineEdit>(w, QStringLiteral("leNorth"));
        // A square name, but no square of band U.
        cbx->setEditText(QStringLiteral("32U MJ"));
        ZalTest::enter(leNorth, QStringLiteral("12345"), true);
        // The digits are complete and acceptable in themselves; it is the missing position that
        // makes the entry bad.
        QVERIFY(w.coordinate().isNull());
        QVERIFY(isInvalid(leNorth));
        // Also a short entry, which the editor completes before it reports.
        ZalTest::enter(leNorth, QStringLiteral("123"), false);
        QCOMPARE(leNorth->text(), QStringLiteral("12300"));
        QVERIFY(isInvalid(leNorth));
        // Only the field whose edit finished carries the mark. The easting was not touched and
        // stays plain, although it belongs to the same failed position.
        QVERIFY(!isInvalid(child<QLineEdit>(w, QStringLiteral("leEast"))));
        // With a square that exists in the band, the digits give a position again, and finishing
        // the next edit removes the mark.
        cbx->setEditText(QStringLiteral("32U MA"));
        ZalTest::enter(leNorth, QStringLiteral("12346"), true);
        QVERIFY(!isInvalid(leNorth));
    }

    // Style sheets select marked fields; the selection follows the property.
    void styleSheetShouldSelectMarkedField()
    {
        Widget w(DisplayType::WGS84, nullptr);
        // Qt does not evaluate a property selector again just because the property changed; the
        // style has to be applied anew. The pixels show whether that happens, which reading the
        // property could not.
        w.setStyleSheet(QStringLiteral("QLineEdit[invalid=\"true\"] { background: rgb(255, 0, 255); }"));
        w.setCoordinate(kFrankfurt);
        QVERIFY(showActive(w));
        auto* leLat = child<QLineEdit>(w, QStringLiteral("leLat"));
        const auto magentaPixels = [leLat] {
            // RGB32 images have a fixed opaque alpha, so a pixel can be compared directly with the
            // result of qRgb.
            const QImage img = leLat->grab().toImage().convertToFormat(QImage::Format_RGB32);
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    n += img.pixel(x, y) == qRgb(255, 0, 255);
            return n;
        };
        // Without any magenta at the start, what is counted later can only come from the mark.
        QCOMPARE(magentaPixels(), 0);
        ZalTest::enter(leLat, QStringLiteral("95"), true);
        // A quarter of the area is enough, since the text and the field's frame cover part of the
        // background. On a screen with a higher pixel ratio the picture has more pixels than width
        // times height, so the bound still holds.
        QVERIFY(magentaPixels() > leLat->width() * leLat->height() / 4);
        leLat->setFocus();
        QTest::keyClick(leLat, Qt::Key_Backspace);
        QCOMPARE(magentaPixels(), 0);
    }

    // The mark has to work on light and dark field backgrounds alike; the dark palette's Base is
    // (42, 42, 42), the high-contrast one is white.
    void markShouldStandOutInEachPalette_data()
    {
        QTest::addColumn<QPalette>("palette");
        // clang-format off
        QTest::newRow("Fusion light") << fusionLight();
        QTest::newRow("Fusion dark") << fusionDark();
        QTest::newRow("high contrast") << highContrast();
        // clang-format on
    }

    // The default mark is a frame that reads at 3:1 or more against the
    // field's background, whatever the palette.
    void markShouldStandOutInEachPalette()
    {
        QFETCH(QPalette, palette);
        // setStyle does not take ownership. The style is declared before the widget, so it is
        // destroyed after it and no control is left with a deleted style.
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        Widget w(DisplayType::WGS84, nullptr);
        w.setStyle(fusion.get());
        // A style set on a widget does not pass to its children, so each one gets it separately.
        // The palette set below does pass down.
        for (QWidget* c : w.findChildren<QWidget*>())
            c->setStyle(fusion.get());
        w.setPalette(palette);
        w.setCoordinate(kFrankfurt);
        QVERIFY(showActive(w));
        auto* leLat = child<QLineEdit>(w, QStringLiteral("leLat"));
        ZalTest::enter(leLat, QStringLiteral("95"), true);
        QVERIFY(isInvalid(leLat));
        // The same field is pictured twice, first marked and then, after Backspace turned 95 into
        // 9, unmarked.
        const QImage marked = leLat->grab().toImage().convertToFormat(QImage::Format_RGB32);
        leLat->setFocus();
        QTest::keyClick(leLat, Qt::Key_Backspace);
        QVERIFY(!isInvalid(leLat));
        // grab() renders graphics effects too. With none left on the field, the second picture
        // shows the field alone.
        QVERIFY(!leLat->graphicsEffect());
        const QImage plain = leLat->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Pixels are compared at equal coordinates below, which needs pictures of one size; it
        // also shows that the mark does not resize the field.
        QCOMPARE(plain.size(), marked.size());

        // The frame runs along every edge, where the plain field shows its own
        // frame: the middle of each side.
        const QColor base = palette.color(QPalette::Base);
        // In a picture of 100 by 24 pixels these are (0, 12), (99, 12), (50, 0) and (50, 23): the
        // outermost pixel in the middle of each side, away from the corners.
        const QList<QPoint> edges = {{0, marked.height() / 2},
                                     {marked.width() - 1, marked.height() / 2},
                                     {marked.width() / 2, 0},
                                     {marked.width() / 2, marked.height() - 1}};
        for (const QPoint& p : edges) {
            const double c = contrast(marked.pixelColor(p), base);
            QVERIFY2(c >= 3.0, qPrintable(QStringLiteral("%1,%2: %3").arg(p.x()).arg(p.y()).arg(c)));
            // An ordinary frame may be dark enough to pass the contrast check by itself, for
            // instance black on white. The pixel must therefore also differ from the unmarked
            // field's.
            QVERIFY2(marked.pixel(p) != plain.pixel(p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        }
    }

    // A pointSize of 0 keeps the default font. Latitude is measured with the longitude's longest
    // text, -180 with nine decimals, so the two WGS84 fields have the same least width to keep.
    void fieldsShouldFitTheirLongestNumber_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("longest");
        QTest::addColumn<int>("pointSize");
        // clang-format off
        QTest::newRow("MGRS5 easting") << DisplayType::MGRS5 << kEnglish << "leEast" << "88888" << 0;
        QTest::newRow("MGRS7 northing") << DisplayType::MGRS7 << kEnglish << "leNorth" << "7726950" << 0;
        QTest::newRow("MGRS7 easting, 20 pt") << DisplayType::MGRS7 << kEnglish << "leEast" << "8888888" << 20;
        QTest::newRow("WGS84 latitude") << DisplayType::WGS84 << kEnglish << "leLat" << "-180.000000000" << 0;
        QTest::newRow("WGS84 longitude, 20 pt") << DisplayType::WGS84 << kEnglish << "leLon" << "-180.000000000" << 20;
        QTest::newRow("WGS84 Arabic") << DisplayType::WGS84 << kArabic << "leLon" << kArabic.toString(-180.0, 'f', 9) << 0;
        QTest::newRow("DMS seconds") << DisplayType::DMS << kEnglish << "leLatSec" << "58.88" << 0;
        QTest::newRow("DMS longitude degrees, 20 pt") << DisplayType::DMS << kEnglish << "leLonDeg" << "888" << 20;
        QTest::newRow("DDM minutes") << DisplayType::DDM << kArabic << "leLonMin" << "58.8888" << 0;
        QTest::newRow("UTM zone") << DisplayType::UTM << kEnglish << "leZone" << "UPS" << 0;
        QTest::newRow("UPS easting, 20 pt") << DisplayType::UTM << kEnglish << "leEast" << "8888888" << 20;
        // clang-format on
    }

    // In a dialog squeezed to 100 px the fields keep the width of their
    // longest text, frame included, and show it whole (no scrolling); also
    // after a change of font.
    void fieldsShouldFitTheirLongestNumber()
    {
        QFETCH(DisplayType, type);
        QFETCH(QLocale, locale);
        QFETCH(QString, field);
        QFETCH(QString, longest);
        QFETCH(int, pointSize);
        // Set before the widget is made, so that it is built under the row's locale. cleanup()
        // puts the default back.
        QLocale::setDefault(locale);
        QWidget dialog;
        // The dialog owns both the widget and the layout, and deletes them when it goes out of
        // scope.
        auto* w = new Widget(type, &dialog);
        w->setWithResetButton(true);
        (new QHBoxLayout(&dialog))->addWidget(w);
        if (pointSize > 0) {
            // A font set on the widget passes to its fields, which have to take their widths from
            // it.
            QFont f = w->font();
            f.setPointSize(pointSize);
            w->setFont(f);
        }
        // Far less than the row needs. The layout keeps the dialog from shrinking below its
        // minimum size, so the fields end up as narrow as they allow.
        dialog.resize(100, 40);
        QVERIFY(showActive(dialog));
        auto* le = child<QLineEdit>(*w, field);
        const QFontMetrics fm = le->fontMetrics();
        // The text needs its own advance plus the frame on the left and on the right.
        const int frame = le->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, le);
        QVERIFY2(le->width() >= fm.horizontalAdvance(longest) + 2 * frame,
                 qPrintable(QStringLiteral("%1 < %2").arg(le->width()).arg(fm.horizontalAdvance(longest))));
        // The WGS84 row wraps: the field then has the whole row's width.
        if (type == DisplayType::WGS84)
            QVERIFY(le->width() >= le->minimumWidth());
        else
            QCOMPARE(le->width(), le->minimumWidth());
        if (locale == kEnglish) {
            // Measured while the field is at its narrowest; the same text is measured again in the
            // wide dialog. Equal positions mean that the narrow field did not scroll to show the
            // end.
            const int narrowEnd = endCursorX(le, longest);
            dialog.resize(2000, 40);
            // Lets pending layout events run, so that the widths read below belong to the new
            // size.
            QTest::qWait(0);
            // The parts of a written position (DMS, DDM, the UTM zone) keep
            // exactly their width; other fields take the extra width.
            const bool bPart = type == DisplayType::DMS || type == DisplayType::DDM
                || (type == DisplayType::UTM && field == QLatin1String("leZone"));
            if (bPart)
                QCOMPARE(le->width(), le->minimumWidth());
            else
                QVERIFY(le->width() > le->minimumWidth());
            QCOMPARE(narrowEnd, endCursorX(le, longest));
        }
        // Doubling the point size roughly doubles the text, but not the frame, so the test asks
        // for more than one and a half times the old width: a minimum of 60 pixels has to grow
        // beyond 90. The widths are read straight after setFont, without waiting for events.
        const int before = le->minimumWidth();
        QFont bigger = w->font();
        bigger.setPointSize(bigger.pointSize() * 2);
        w->setFont(bigger);
        QVERIFY(le->minimumWidth() > before * 3 / 2);
        QVERIFY(le->minimumWidth() >= le->fontMetrics().horizontalAdvance(longest) + 2 * frame);
    }

    void rowOrderShouldFollowNotation_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QStringList>("leftToRight");
        // Written positions keep their order: latitude, then longitude, each
        // from degrees to the hemisphere; UTM zone to northing; a grid
        // reference from the square on. The WGS84 row follows the direction.
        const auto row = [](DisplayType type) -> QStringList {
            switch (type) {
            case DisplayType::MGRS5:
            case DisplayType::MGRS7:
                return {"cbxZone", "leEast", "leNorth", "tbReset"};
            case DisplayType::WGS84:
                return {"lblLat", "leLat", "lblLon", "leLon", "tbReset"};
            case DisplayType::DMS:
                return {"leLatDeg", "leLatMin", "leLatSec", "cbxLatHemi", "leLonDeg", "leLonMin", "leLonSec", "cbxLonHemi", "tbReset"};
            case DisplayType::DDM:
                return {"leLatDeg", "leLatMin", "cbxLatHemi", "leLonDeg", "leLonMin", "cbxLonHemi", "tbReset"};
            case DisplayType::UTM:
                return {"leZone", "cbxHemi", "leEast", "leNorth", "tbReset"};
            default:
                // No control has this name, so a type that displayTypes() gains but this switch
                // lacks fails its rows, with this text in the warning, instead of going untested.
                return {"(a notation this test does not know yet)"};
            }
        };
        // The rows come from the shared list of types, each in both directions.
        for (const ZalTest::DisplayTypeKey& t : ZalTest::displayTypes()) {
            for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                // Expected from left to right on the screen. For WGS84 in a right-to-left layout
                // the list is reversed: tbReset, leLon, lblLon, leLat, lblLat.
                QStringList expected = row(t.type);
                if (t.type == DisplayType::WGS84 && direction == Qt::RightToLeft)
                    std::reverse(expected.begin(), expected.end());
                QTest::addRow("%s %s", t.key.constData(), direction == Qt::RightToLeft ? "RTL" : "LTR")
                    << t.type << direction << expected;
            }
        }
    }

    // A grid reference reads left to right in every layout direction; the
    // WGS84 row follows the direction. The reset arrow points back: mirrored
    // in right-to-left layouts. Set before and after the form is built.
    void rowOrderShouldFollowNotation()
    {
        QFETCH(DisplayType, type);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QStringList, leftToRight);
        // Returns a bool because QVERIFY inside a lambda would leave only the lambda, not the
        // test. The left edges must strictly rise; starting at -1 lets the first control sit at 0.
        // A row that wrapped would start again at the left and fail, so the host is made 600 px
        // wide. The warning names the control that is out of order.
        const auto check = [&](QWidget& host, Widget& w) {
            host.resize(600, 40);
            if (!showActive(host))
                return false;
            int x = -1;
            for (const QString& name : leftToRight) {
                QWidget* c = child(w, name);
                if (!c || c->geometry().left() <= x) {
                    qWarning("%s at %d, after %d", qPrintable(name), c ? c->geometry().left() : -1, x);
                    return false;
                }
                x = c->geometry().left();
            }
            return true;
        };
        // Size, pixel ratio and format are fixed, so that pictures from different widgets can be
        // compared pixel by pixel.
        const auto pictureOf = [](Widget& w) {
            auto* tb = child<QToolButton>(w, QStringLiteral("tbReset"));
            return tb->icon().pixmap(QSize(24, 24), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        };
        // This widget has no parent and is given no direction, so it follows the application's;
        // its picture serves as the unmirrored one.
        Widget reference(type, nullptr);
        const QImage ltrPicture = pictureOf(reference);
        QVERIFY(!ltrPicture.isNull());
        const QImage expectedPicture = direction == Qt::RightToLeft ? ltrPicture.mirrored(true, false) : ltrPicture;
        // If the arrow were symmetric, a picture that was never mirrored would pass the
        // comparisons below.
        QVERIFY(ltrPicture != ltrPicture.mirrored(true, false));

        // First case: the direction is already set when the widget is made, so the form has to
        // take it over from its parent while it is built.
        QWidget before;
        before.setLayoutDirection(direction);
        auto* w1 = new Widget(type, &before);
        w1->setWithResetButton(true);
        (new QHBoxLayout(&before))->addWidget(w1);
        QVERIFY(check(before, *w1));
        QCOMPARE(pictureOf(*w1), expectedPicture);

        // Second case: the form is built first, and has to react when its parent's direction
        // changes.
        QWidget after;
        auto* w2 = new Widget(type, &after);
        w2->setWithResetButton(true);
        (new QHBoxLayout(&after))->addWidget(w2);
        after.setLayoutDirection(direction);
        QVERIFY(check(after, *w2));
        QCOMPARE(pictureOf(*w2), expectedPicture);
    }

    void resetPictureShouldReadOnButtons_data()
    {
        QTest::addColumn<QPalette>("palette");
        // clang-format off
        QTest::newRow("Fusion light") << fusionLight();
        QTest::newRow("Fusion dark") << fusionDark();
        // clang-format on
    }

    // The reset picture as the button draws it, on the palette's button
    // colour: every pixel fully covered by the arrow reads at 3:1 or more.
    void resetPictureShouldReadOnButtons()
    {
        QFETCH(QPalette, palette);
        Widget w(DisplayType::MGRS5, nullptr);
        auto* tb = child<QToolButton>(w, QStringLiteral("tbReset"));
        // Twice the button's icon size gives more pixels that lie wholly inside the arrow.
        const QSize size = tb->iconSize() * 2;
        // The icon is painted twice in the same way: on a transparent ground, where alpha tells
        // how far the arrow covers a pixel, and on the button's colour, where the pixel shows what
        // the user sees. Equal coordinates belong together.
        QImage coverage(size, QImage::Format_ARGB32_Premultiplied);
        coverage.fill(Qt::transparent);
        QImage onButton(size, QImage::Format_RGB32);
        const QColor button = palette.color(QPalette::Button);
        onButton.fill(button);
        for (QImage* img : {&coverage, &onButton}) {
            QPainter p(img);
            tb->icon().paint(&p, QRect(QPoint(0, 0), size));
        }
        int covered = 0;
        // 21 is the highest ratio there can be, so the first covered pixel replaces or equals it.
        double lowest = 21.0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // Pixels on the smoothed outline are blended with the button's colour and have a
                // low contrast by nature, so they are not counted.
                if (qAlpha(coverage.pixel(x, y)) < 255)
                    continue;
                ++covered;
                lowest = std::min(lowest, contrast(onButton.pixelColor(x, y), button));
            }
        }
        // Without covered pixels the lowest ratio would still be 21 and an empty picture would
        // pass. More than two rows' worth is asked for: over 96 pixels in a picture 48 wide.
        QVERIFY2(covered > size.width() * 2, qPrintable(QString::number(covered)));
        QVERIFY2(lowest >= 3.0, qPrintable(QStringLiteral("%1 on %2").arg(lowest).arg(button.name())));
    }
};

// Creates the QApplication that widgets need and runs the slots. The class with Q_OBJECT is
// defined in a .cpp file, so the generated moc code has to be included after it.
QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"

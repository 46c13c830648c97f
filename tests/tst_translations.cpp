// SPDX-License-Identifier: MIT
// Tests of the library's translations: the compiled catalogues reach the texts
// that new forms and the tooltip show, and the .ts sources hold exactly the
// library's current texts, each translated with the same placeholders.

#include "zal_coord_widget.h"
#include "zal_test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;
using ZalTest::requestToolTip;

namespace {

// One message element of a .ts file. Context and source together identify it, as the same text may
// occur in several contexts.
struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty for finished
};

// Gathers the parts of a message in current and appends it at the end tag. A file that cannot be
// opened gives an empty list and a malformed one gives the messages before the error; callers
// notice either through the comparison of the lists.
QList<Message> readTs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages << current;
        } else if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                // The name comes before the messages of its context and holds for all of them
                // until the next one.
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                // Starts from empty fields, so a message without a translation element does not
                // take over the text of the one before.
                current = Message {context, {}, {}, {}};
            } else if (xml.name() == QLatin1String("source")) {
                current.source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // The attributes have to be read first, because readElementText moves the reader
                // on to the end tag.
                current.type = xml.attributes().value(QLatin1String("type")).toString();
                // Accepts plain text only: a child element, as plural forms have, raises an XML
                // error, which ends the loop and is reported below.
                current.translation = xml.readElementText();
            }
        }
    }
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// Returns a set, so order and repetition do not matter: "MGRS: %1\nlat/lon: %2/%3" gives %1, %2
// and %3, and a translation may swap them but not lose one.
QSet<QString> placeholders(const QString& text)
{
    QSet<QString> found;
    static const QRegularExpression re(QStringLiteral("%\\d+"));
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

QStringList tsFiles()
{
    // The entries are bare file names; the caller puts the directory in front again.
    return QDir(QStringLiteral(ZAL_TS_DIR)).entryList({QStringLiteral("zalcoordwidget_*.ts")}, QDir::Files);
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newFormsShouldShowTranslatedTexts_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("posX");
        QTest::addColumn<QString>("posY");
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("lon");
        QTest::addColumn<QString>("mgrsLabel");
        QTest::addColumn<QString>("latLonLabel");
        QTest::addColumn<QString>("eastName"); // from the form's field texts, not the form file
        // clang-format off
        QTest::newRow("de") << "de" << "Ostwert" << "Nordwert" << "Breite:" << QString::fromUtf8("Länge:") << "MGRS: " << QString::fromUtf8("Breite/Länge: ") << "Ostwert, 5 Ziffern";
        // The expected texts have a no-break space before the colon, which an ordinary space would
        // not match.
        QTest::newRow("fr") << "fr" << "Abscisse" << QString::fromUtf8("Ordonnée") << QString::fromUtf8("Lat.\u00a0:") << QString::fromUtf8("Long.\u00a0:") << QString::fromUtf8("MGRS\u00a0: ") << QString::fromUtf8("lat./long.\u00a0: ") << "Abscisse, 5 chiffres";
        QTest::newRow("es") << "es" << "Coordenada este" << "Coordenada norte" << "Lat.:" << "Lon.:" << "MGRS: " << "lat./lon.: " << QString::fromUtf8("Coordenada este, 5 dígitos");
        QTest::newRow("it") << "it" << "Coordinata Est" << "Coordinata Nord" << "Lat.:" << "Long.:" << "MGRS: " << "lat./long.: " << "Coordinata Est, 5 cifre";
        QTest::newRow("nl") << "nl" << "Oostwaarde" << "Noordwaarde" << "Breedte:" << "Lengte:" << "MGRS: " << "breedte/lengte: " << "Oostwaarde, 5 cijfers";
        QTest::newRow("pl") << "pl" << QString::fromUtf8("Współrzędna wschodnia") << QString::fromUtf8("Współrzędna północna") << "Szer.:" << QString::fromUtf8("Dł.:") << "MGRS: " << QString::fromUtf8("szer./dł.: ") << QString::fromUtf8("Współrzędna wschodnia, 5 cyfr");
        QTest::newRow("pt") << "pt" << "Coordenada este" << "Coordenada norte" << "Lat.:" << "Long.:" << "MGRS: " << "lat./long.: " << QString::fromUtf8("Coordenada este, 5 dígitos");
        QTest::newRow("ar") << "ar" << QString::fromUtf8("الإحداثي الشرقي") << QString::fromUtf8("الإحداثي الشمالي") << QString::fromUtf8("العرض:") << QString::fromUtf8("الطول:") << "MGRS: " << QString::fromUtf8("العرض/الطول: ") << QString::fromUtf8("الإحداثي الشرقي، 5 أرقام");
        // clang-format on
    }

    void newFormsShouldShowTranslatedTexts()
    {
        QFETCH(QString, lang);
        const QString englishEastName = QStringLiteral("Easting, 5 digits");
        {
            // A form made before the translator comes keeps no English text for later forms.
            Widget english(DisplayType::MGRS5, nullptr);
            QCOMPARE(english.findChild<QLineEdit*>(QStringLiteral("leEast"))->accessibleName(), englishEastName);
        }
        // Lives on the stack of this row. If a check below fails and returns early, its destructor
        // takes it out of the application, so the next row starts in English.
        QTranslator translator;
        // The file name is put together from base name, separator and the locale's languages, from
        // the more specific to the shorter, so "de" leads to zalcoordwidget_de.qm.
        QVERIFY2(translator.load(QLocale(lang), QStringLiteral("zalcoordwidget"), QStringLiteral("_"),
                                 QStringLiteral(ZAL_QM_DIR)),
                 qPrintable(QStringLiteral("no catalogue for %1 in %2").arg(lang, ZAL_QM_DIR)));
        QVERIFY(QCoreApplication::installTranslator(&translator));

        // Made only now, as its texts are looked up while the form is set up.
        Widget mgrs(DisplayType::MGRS5, nullptr);
        auto* leEast = mgrs.findChild<QLineEdit*>(QStringLiteral("leEast"));
        auto* leNorth = mgrs.findChild<QLineEdit*>(QStringLiteral("leNorth"));
        QVERIFY(leEast && leNorth);
        // QTEST compares with the column of that name in the current row, without a QFETCH.
        QTEST(leEast->toolTip(), "posX");
        QTEST(leNorth->toolTip(), "posY");
        QTEST(leEast->accessibleName(), "eastName");

        Widget wgs84(DisplayType::WGS84, nullptr);
        auto* lblLat = wgs84.findChild<QLabel*>(QStringLiteral("lblLat"));
        auto* lblLon = wgs84.findChild<QLabel*>(QStringLiteral("lblLon"));
        QVERIFY(lblLat && lblLon);
        QTEST(lblLat->text(), "lat");
        QTEST(lblLon->text(), "lon");

        // The tooltip format is translated, its numbers are not localised.
        wgs84.setCoordinate(QPointF(8.6821 * ZalCoordTrans::deg2rad(), 50.1109 * ZalCoordTrans::deg2rad()));
        const QStringList lines = requestToolTip(wgs84).split(QLatin1Char('\n'));
        // Makes sure that both lines exist before they are indexed below.
        QCOMPARE(lines.size(), 2);
        QFETCH(QString, mgrsLabel);
        QFETCH(QString, latLonLabel);
        // In a right-to-left layout each value is a left-to-right run of its
        // own; in a left-to-right one the text is plain.
        const auto run = [&wgs84](const QString& value) {
            // U+2066 opens a left-to-right isolate and U+2069 closes it. Without them the
            // bidirectional algorithm could reorder the parts of a value, such as "32U MA 77269
            // 51009", among Arabic text.
            return wgs84.layoutDirection() == Qt::RightToLeft ? QChar(0x2066) + value + QChar(0x2069) : value;
        };
        // The expected numbers are the same in each row, with a full stop even for languages that
        // write a decimal comma.
        QCOMPARE(lines[0], mgrsLabel + run(QStringLiteral("32U MA 77269 51009")));
        QCOMPARE(lines[1], latLonLabel + run(QStringLiteral("50.1109000000")) + QLatin1Char('/')
                     + run(QStringLiteral("8.6821000000")));

        // A form set up after the translator is removed is English again.
        QVERIFY(QCoreApplication::removeTranslator(&translator));
        // Switching away and back sets up both forms anew in a widget whose first form was
        // translated, so text kept from that form would show here.
        mgrs.setDisplayType(DisplayType::WGS84);
        QCOMPARE(mgrs.findChild<QLabel*>(QStringLiteral("lblLat"))->text(), QStringLiteral("Lat:"));
        mgrs.setDisplayType(DisplayType::MGRS5);
        QCOMPARE(mgrs.findChild<QLineEdit*>(QStringLiteral("leEast"))->accessibleName(), englishEastName);
    }

    // Every .ts source lists exactly the texts that lupdate finds in the
    // library now, all of them translated, with the placeholders of the source.
    void catalogueSourcesShouldMatchLibraryTexts()
    {
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        // The file does not exist yet, so lupdate has no older messages to merge, and what it
        // writes comes from the sources alone.
        const QString fresh = scratch.filePath(QStringLiteral("fresh.ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(ZAL_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral(ZAL_LIBRARY_SOURCE_DIR), QStringLiteral(ZAL_CORE_SOURCE_DIR),
                       QStringLiteral(ZAL_QUICK_SOURCE_DIR),
                       QStringLiteral("-ts"), fresh});
        // Also false if the program could not be started, so the exit code is read only after a
        // run that really ended.
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);

        QStringList expected;
        for (const Message& m : readTs(fresh))
            expected << m.context + QLatin1Char('|') + m.source;
        expected.sort();
        // These three known texts show that lupdate has found the forms as well as the widget's
        // own strings. Otherwise an empty scan would agree with empty catalogues.
        QVERIFY(expected.contains(QStringLiteral("Mgrs|Pos X")));
        QVERIFY(expected.contains(QStringLiteral("Wgs84|Lat:")));
        QVERIFY(expected.contains(QStringLiteral("ZalCoordWidget::ZalCoordWidget|MGRS: %1\nlat/lon: %2/%3")));

        const QStringList files = tsFiles();
        // Without a lower limit a wrong directory would give no files, and the loop would pass
        // without checking anything. Eight is also the number of languages in the table above.
        QVERIFY2(files.size() >= 8, qPrintable(files.join(QLatin1Char(' '))));
        for (const QString& name : files) {
            QStringList listed;
            for (const Message& m : readTs(QDir(QStringLiteral(ZAL_TS_DIR)).filePath(name))) {
                const QString where = name + QLatin1Char(' ') + m.context + QLatin1Char('|') + m.source;
                // A finished message has no type attribute, so texts that are unfinished and texts
                // gone from the sources both fail here.
                QVERIFY2(m.type.isEmpty(), qPrintable(where + QStringLiteral(": ") + m.type));
                // An empty translation is reported on its own, with the message's file, context
                // and source, since the final comparison looks only at contexts and sources.
                QVERIFY2(!m.translation.isEmpty(), qPrintable(where + QStringLiteral(": empty")));
                QVERIFY2(placeholders(m.translation) == placeholders(m.source), qPrintable(where));
                listed << m.context + QLatin1Char('|') + m.source;
            }
            listed.sort();
            // Both lists are sorted and keep repeats, so a text that is absent, left over or
            // listed twice makes them differ.
            QCOMPARE(listed, expected);
        }
    }
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"

// SPDX-License-Identifier: MIT
// Positions shown as text keep their own left-to-right order in right-to-left
// layouts and in the Arabic translation: the tooltip, the accessible
// descriptions, the marks of unfinished entries and the item delegate's
// cells. The texts are laid out right to left as Qt draws them, and the
// glyphs of each position must follow one another from left to right.
// Copied text carries no direction marks.

#include "zal_coord_item_delegate.h"
#include "zal_coord_trans.h"
#include "zal_coord_widget.h"
#include "zal_display_types.h"
#include "zal_test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGlyphRun>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;

namespace {

const QPointF kCapeTown = ZalTest::degrees(18.4039, -33.9628); // south: a minus on the latitude
const QPointF kLima = ZalTest::degrees(-77.0428, -12.0464); // south and west
const QChar kIsolates[] = {QChar(0x2066), QChar(0x2067), QChar(0x2068), QChar(0x2069)};

// The x position of the glyph of each character of text laid out in one line
// with direction dir; -1 for characters without a glyph (the isolates).
QList<qreal> glyphPositions(const QString& text, Qt::LayoutDirection dir)
{
    QTextLayout layout(text, QApplication::font());
    QTextOption option;
    option.setTextDirection(dir);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(4000);
    layout.endLayout();
    QList<qreal> xs;
    for (int i = 0; i < text.size(); ++i) {
        qreal x = -1;
        for (const QGlyphRun& run : layout.glyphRuns(i, 1)) {
            if (!run.positions().isEmpty()) {
                x = run.positions().first().x();
                break;
            }
        }
        xs.append(x);
    }
    return xs;
}

// Whether the glyphs of text[from, from + length) stand from left to right in
// their logical order when text is laid out right to left (blanks aside);
// describes the first that does not in *why.
bool keepsOrder(const QString& text, qsizetype from, qsizetype length, QString* why)
{
    const QList<qreal> xs = glyphPositions(text, Qt::RightToLeft);
    qreal last = -1;
    qsizetype lastIndex = -1;
    for (qsizetype i = from; i < from + length; ++i) {
        // Blanks and the locales' direction marks have no place of their own.
        if (text[i].isSpace() || text[i].category() == QChar::Other_Format || xs[i] < 0)
            continue;
        if (lastIndex >= 0 && xs[i] <= last) {
            *why = QStringLiteral("'%1' (x %2) is not right of '%3' (x %4) in \"%5\"")
                       .arg(text[i])
                       .arg(xs[i])
                       .arg(text[lastIndex])
                       .arg(last)
                       .arg(text);
            return false;
        }
        last = xs[i];
        lastIndex = i;
    }
    return lastIndex >= 0;
}

// Whether every run between an LRI and its PDI in text keeps its order.
bool isolatedRunsKeepOrder(const QString& text, int expectedRuns, QString* why)
{
    int runs = 0;
    for (qsizetype start = text.indexOf(QChar(0x2066)); start >= 0; start = text.indexOf(QChar(0x2066), start + 1)) {
        const qsizetype end = text.indexOf(QChar(0x2069), start);
        if (end < 0) {
            *why = QStringLiteral("an LRI without its PDI in \"%1\"").arg(text);
            return false;
        }
        if (!keepsOrder(text, start + 1, end - start - 1, why))
            return false;
        ++runs;
    }
    if (runs != expectedRuns) {
        *why = QStringLiteral("%1 isolated runs instead of %2 in \"%3\"").arg(runs).arg(expectedRuns).arg(text);
        return false;
    }
    return true;
}

QString withoutIsolates(QString text)
{
    for (const QChar c : kIsolates)
        text.remove(c);
    return text;
}

} // namespace

class TestRightToLeft : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_arabic.load(QLocale(QLocale::Arabic), QStringLiteral("zalcoordwidget"), QStringLiteral("_"),
                              QStringLiteral(ZAL_QM_DIR)));
        QVERIFY(QCoreApplication::installTranslator(&m_arabic));
        QApplication::setLayoutDirection(Qt::RightToLeft);
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    }

    // The test itself can fail: negative degrees and a pair of them lose
    // their order in a right-to-left line.
    void plainTextLosesOrder()
    {
        QString why;
        const QString degrees = QStringLiteral("\u0627: -33.9628000000");
        QVERIFY(!keepsOrder(degrees, 3, degrees.size() - 3, &why));
        const QString pair = QStringLiteral("12.046400 / 77.042800");
        QVERIFY(!keepsOrder(pair, 0, pair.size(), &why));
    }

    // The tooltip and the widget's accessible description, in Arabic.
    void positionDescription_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<QPointF>("pos");
        for (const ZalTest::DisplayTypeKey& t : ZalTest::displayTypes()) {
            QTest::addRow("%s Cape Town", t.key.constData()) << t.type << kCapeTown;
            QTest::addRow("%s Lima", t.key.constData()) << t.type << kLima;
        }
    }
    void positionDescription()
    {
        QFETCH(DisplayType, type);
        QFETCH(QPointF, pos);
        Widget w(type, nullptr);
        QVERIFY(w.isRightToLeft());
        w.setCoordinate(pos);
        const QString tip = ZalTest::requestToolTip(w);
        QVERIFY2(tip.contains(QStringLiteral("\u0627\u0644\u0639\u0631\u0636")), qPrintable(tip)); // translated
        QString why;
        // MGRS, latitude, longitude: three runs, each from left to right.
        for (const QString& line : tip.split(QLatin1Char('\n')))
            QVERIFY2(isolatedRunsKeepOrder(line, line.startsWith(QLatin1String("MGRS")) ? 1 : 2, &why),
                     qPrintable(why));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&w);
        QCOMPARE(iface->text(QAccessible::Description), tip);

        // What is copied carries no direction marks.
        QLineEdit* field = w.findChildren<QLineEdit*>().first();
        QVERIFY(ZalTest::showActive(w));
        field->setFocus();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(!copied.isEmpty());
        QCOMPARE(withoutIsolates(copied), copied);
    }

    // A marked entry's description quotes the field's text as one run.
    void markedEntryDescription()
    {
        Widget w(DisplayType::WGS84, nullptr);
        w.setCoordinate(kLima);
        QVERIFY(ZalTest::showActive(w));
        auto* le = w.findChild<QLineEdit*>(QStringLiteral("leLat"));
        // Typed in the Arabic locale: the minus sign is the locale's own.
        ZalTest::enter(le, QStringLiteral("-95.5"), true);
        QVERIFY(le->property("invalid").toBool());
        const QString description = le->accessibleDescription();
        QVERIFY2(description.contains(QChar(0x2066) + le->text() + QChar(0x2069)), qPrintable(description));
        QString why;
        QVERIFY2(isolatedRunsKeepOrder(description, 1, &why), qPrintable(why));
    }

    // The delegate's cells in a right-to-left view: latitude on the left of
    // the longitude, each number in its own order.
    void delegateCells_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("localeSigns"); // the locale's marks place its minus signs
        QTest::newRow("MGRS5") << DisplayType::MGRS5 << QLocale(QLocale::Arabic, QLocale::Egypt) << false;
        QTest::newRow("WGS84 Arabic digits") << DisplayType::WGS84 << QLocale(QLocale::Arabic, QLocale::Egypt) << true;
        QTest::newRow("WGS84 ASCII digits")
            << DisplayType::WGS84 << QLocale(QLocale::Arabic, QLocale::Morocco) << false;
    }
    void delegateCells()
    {
        QFETCH(DisplayType, type);
        QFETCH(QLocale, locale);
        QFETCH(bool, localeSigns);
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), kLima);
        QTableView view;
        view.setModel(&model);
        auto* delegate = new ZalCoordWidget::ZalCoordItemDelegate(&view);
        delegate->setDisplayType(type);
        view.setItemDelegate(delegate);
        view.setLocale(locale);
        QVERIFY(view.isRightToLeft());

        // The text the view's cell draws (QStyledItemDelegate::initStyleOption
        // takes it from displayText with the view's locale).
        const QString text = delegate->displayText(model.data(model.index(0, 0)), view.locale());
        QVERIFY(!text.isEmpty());
        QString why;
        QVERIFY(text.startsWith(QChar(0x2066)) && text.endsWith(QChar(0x2069)));
        const qsizetype slash = text.indexOf(QLatin1String(" / "));
        if (type != DisplayType::WGS84) {
            QVERIFY(slash < 0);
            QVERIFY2(keepsOrder(text, 1, text.size() - 2, &why), qPrintable(why));
            return;
        }
        QVERIFY(slash > 0);
        // The latitude's digits all stand left of the longitude's.
        const QList<qreal> xs = glyphPositions(text, Qt::RightToLeft);
        qreal latMax = -1, lonMin = 1e9;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (!text[i].isDigit() || xs[i] < 0)
                continue;
            if (i < slash)
                latMax = qMax(latMax, xs[i]);
            else
                lonMin = qMin(lonMin, xs[i]);
        }
        QVERIFY2(latMax >= 0 && latMax < lonMin, qPrintable(QStringLiteral("%1 / %2").arg(latMax).arg(lonMin)));
        // Each number in its own order; Arabic-Indic digits come with the
        // locale's marked minus (U+061C), which puts the sign to the right of
        // its number as Arabic text does.
        if (!localeSigns) {
            QVERIFY2(keepsOrder(text, 0, slash, &why), qPrintable(why));
            QVERIFY2(keepsOrder(text, slash + 3, text.size() - slash - 3, &why), qPrintable(why));
        }
    }

private:
    QTranslator m_arabic;
};

QTEST_MAIN(TestRightToLeft)
#include "tst_righttoleft.moc"

// SPDX-License-Identifier: MIT
// Randomised interaction test: seeded random key sequences typed into the
// widget's fields, in every notation and in several default locales, the way
// a user types: keys go to the focused control (or to the open square list),
// Tab moves the focus on, a click moves it to a field. The keys are digits
// (ASCII and the locale's own), '+', '-', '.', ',', blank, the locale's
// decimal point, group separator and minus sign, letters, Backspace, Return
// and Tab. Besides single random keys a run types whole entries that look
// like what the focused field takes (digit strings, degrees, square names)
// and erases fields, so that the fields often hold positions to report.
//
// After every finished edit (each coordinateChanged or invalidCoordinate) the
// fields are read as the user sees them at that moment:
//  - a reported position is finite, within +-pi and +-pi/2, and is the one the
//    fields show: for WGS84 the field texts as numbers of the default locale,
//    for MGRS the grid square shown joined with the digit fields as shown
//    (which the widget has completed to plain digits by then);
//  - invalidCoordinate comes only when the fields show no position.
// A failure names the seed, the notation, the locale and the keys so far; the
// same row replays the same keys. ZAL_RANDOM_SEED=<n> adds rows for seed n.

#include "zal_coord_trans.h"
#include "zal_coord_widget.h"
#include "zal_display_types.h"
#include "zal_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;
using ZalCoordTrans::deg2rad;
using ZalCoordTrans::rad2deg;
using ZalTest::completedDigits;
using ZalTest::isPlainSquareName;
using ZalTest::quoted;

namespace {

constexpr int kStepsPerRun = 200;
const quint32 kFixedSeeds[] = {1, 4711, 20261222};

struct Key
{
    Qt::Key code; // Qt::Key_unknown: a text key
    QString text; // text keys: what the key types (one or more characters)
    const char* name; // control keys, as the key log prints them
};

Key textKey(const QString& text)
{
    return {Qt::Key_unknown, text, nullptr};
}

const Key kBackspace {Qt::Key_Backspace, {}, "<BS>"};
const Key kReturn {Qt::Key_Return, {}, "<RET>"};
const Key kTab {Qt::Key_Tab, {}, "<TAB>"};

// The keys of one locale.
struct Keyboard
{
    Keyboard(const QLocale& locale, const QStringList& squareNames)
        : decimalPoint(locale.decimalPoint())
        , minusSign(locale.negativeSign()) // may be more than one character: one key event
        , squares(squareNames)
    {
        for (char c = '0'; c <= '9'; ++c)
            digits << QString(QLatin1Char(c));
        const QString zero = locale.zeroDigit();
        if (zero.size() == 1 && zero != QLatin1String("0")) {
            for (int d = 0; d < 10; ++d)
                nativeDigits << QString(QChar(zero.at(0).unicode() + d));
        }
        // A key listed n times is drawn n times as often.
        const auto add = [this](const Key& k, int weight) {
            for (int i = 0; i < weight; ++i)
                any << k;
        };
        for (const QString& d : digits)
            add(textKey(d), 3);
        for (const QString& d : nativeDigits)
            add(textKey(d), 1);
        for (const char* s : {"+", "-", ".", ",", " "})
            add(textKey(QString::fromLatin1(s)), 2);
        add(textKey(decimalPoint), 2);
        add(textKey(locale.groupSeparator()), 2);
        add(textKey(minusSign), 2);
        for (char c = 'A'; c <= 'Z'; ++c)
            add(textKey(QString(QLatin1Char(c))), 1);
        for (char c = 'a'; c <= 'z'; c += 5)
            add(textKey(QString(QLatin1Char(c))), 1);
        add(kBackspace, 6);
        add(kReturn, 4);
        add(kTab, 3);
    }

    QString digit(QRandomGenerator& rng) const
    {
        if (!nativeDigits.isEmpty() && rng.bounded(3) == 0)
            return nativeDigits.at(int(rng.bounded(10)));
        return digits.at(int(rng.bounded(10)));
    }

    QStringList digits;
    QStringList nativeDigits;
    QString decimalPoint;
    QString minusSign;
    QStringList squares;
    QList<Key> any;
};

QString localeName(const QLocale& locale)
{
    return locale == QLocale::c() ? QStringLiteral("C") : locale.name();
}

QString typeName(DisplayType dt)
{
    return QString::fromLatin1(QMetaEnum::fromType<DisplayType>().valueToKey(int(dt)));
}

QString describe(const QPointF& p)
{
    return QStringLiteral("lon %1 lat %2 deg").arg(p.x() * rad2deg(), 0, 'g', 17).arg(p.y() * rad2deg(), 0, 'g', 17);
}

// What a run typed, for the failure message: clicks, text typed in a row
// (quoted), control keys (repeats counted).
class KeyLog
{
public:
    // The focus before the first key ("[leEast]"), or a click into a field ("@leEast").
    void focus(const QString& control) { m_tokens << QLatin1Char('[') + control + QLatin1Char(']'); }
    void click(const QString& field)
    {
        m_tokens << QLatin1Char('@') + field;
        m_text.clear();
        m_control = nullptr;
    }
    void key(const Key& k)
    {
        ++count;
        if (k.code == Qt::Key_unknown) {
            m_control = nullptr;
            if (m_text.isEmpty())
                m_tokens << QString();
            m_text += k.text;
            m_tokens.last() = quoted(m_text);
            return;
        }
        m_text.clear();
        if (m_control == k.name) {
            m_tokens.last() = QStringLiteral("%1*%2").arg(QLatin1String(k.name)).arg(++m_repeats);
            return;
        }
        m_control = k.name;
        m_repeats = 1;
        m_tokens << QLatin1String(k.name);
    }
    QString text() const { return m_tokens.join(QLatin1Char(' ')); }

    int count = 0;

private:
    QStringList m_tokens;
    QString m_text;
    const char* m_control = nullptr;
    int m_repeats = 0;
};

// The digits per axis of an MGRS form: its digit fields take 0 to 10^digits - 1.
int digitsOf(const QLineEdit* east)
{
    const auto* v = east ? qobject_cast<const QIntValidator*>(east->validator()) : nullptr;
    return v ? int(QString::number(v->top()).size()) : 0;
}

// One randomised run on one widget.
class Run
{
public:
    Run(Widget& w, DisplayType dt, quint32 seed, const QString& config)
        : m_w(w)
        , m_dt(dt)
        , m_precision(digitsOf(w.findChild<QLineEdit*>(QStringLiteral("leEast"))))
        , m_seed(seed)
        , m_config(config)
        , m_cbxZone(w.findChild<QComboBox*>(QStringLiteral("cbxZone")))
        , m_leEast(w.findChild<QLineEdit*>(QStringLiteral("leEast")))
        , m_leNorth(w.findChild<QLineEdit*>(QStringLiteral("leNorth")))
        , m_leLat(w.findChild<QLineEdit*>(QStringLiteral("leLat")))
        , m_leLon(w.findChild<QLineEdit*>(QStringLiteral("leLon")))
    {
        // The other notations: their fields and unit signs in the row's order.
        m_bOther = dt != DisplayType::WGS84 && !m_cbxZone;
        for (QWidget* c : ZalTest::formControls(w)) {
            if (m_bOther && (qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c)))
                m_otherFields << c;
            if (m_bOther && (qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) || qobject_cast<QLabel*>(c)))
                m_otherRow << c;
        }
    }

    bool hasForm() const
    {
        if (m_bOther)
            return !m_otherFields.isEmpty();
        return m_dt == DisplayType::WGS84 ? m_leLat && m_leLon : m_cbxZone && m_leEast && m_leNorth;
    }

    QStringList squareNames() const
    {
        QStringList names;
        for (int i = 0; m_cbxZone && i < m_cbxZone->count(); ++i)
            names << m_cbxZone->itemText(i);
        return names;
    }

    void connectChecks()
    {
        m_connections[0] = QObject::connect(&m_w, &Widget::coordinateChanged, &m_w, [this](const QPointF& p) {
            ++positions;
            check(QStringLiteral("coordinateChanged(%1)").arg(describe(p)), p);
        });
        m_connections[1] = QObject::connect(&m_w, &Widget::invalidCoordinate, &m_w, [this] {
            ++invalids;
            check(QStringLiteral("invalidCoordinate"), QPointF());
        });
    }

    void disconnectChecks()
    {
        for (const QMetaObject::Connection& c : m_connections)
            QObject::disconnect(c);
    }

    // Checks a report against the fields as they are shown now; the null
    // point stands for invalidCoordinate. The first broken check is kept.
    void check(const QString& what, const QPointF& reported)
    {
        if (!failure.isEmpty())
            return;
        // A field that refused a key the user typed makes the edit no
        // position, whatever the fields show; it is marked.
        if (reported.isNull() && ZalTest::hasMarkedField(m_w))
            return;
        const QString problem = m_bOther ? checkOther(reported)
            : m_dt == DisplayType::WGS84 ? checkWgs84(reported)
                                         : checkMgrs(reported);
        if (!problem.isEmpty())
            failure = QStringLiteral("%1: %2 (%3)").arg(what, problem, fieldTexts());
    }

    // Draws and types the keys; stops at the first broken check.
    void type(QRandomGenerator& rng, const Keyboard& kb)
    {
        const QList<QWidget*> fields = m_bOther                   ? m_otherFields
            : m_dt == DisplayType::WGS84 ? QList<QWidget*> {m_leLat, m_leLon}
                                         : QList<QWidget*> {m_cbxZone, m_leEast, m_leNorth};
        if (QWidget* f = QApplication::focusWidget())
            keys.focus(m_cbxZone && m_cbxZone->isAncestorOf(f) ? m_cbxZone->objectName() : f->objectName());
        for (int step = 0; step < kStepsPerRun && failure.isEmpty(); ++step) {
            QWidget* target = keyTarget();
            const quint32 r = rng.bounded(100);
            if (!target || r < 8) {
                // A click outside an open popup closes it; the field takes the focus.
                if (QWidget* popup = QApplication::activePopupWidget())
                    popup->close();
                QWidget* field = fields.at(int(rng.bounded(quint32(fields.size()))));
                field->setFocus(Qt::MouseFocusReason);
                keys.click(field->objectName());
            } else if (r < 20) {
                erase(target, int(rng.bounded(2)));
            } else if (r < 40) {
                typeEntry(target, rng, kb);
            } else {
                press(kb.any.at(int(rng.bounded(quint32(kb.any.size())))));
            }
        }
    }

    QString message() const
    {
        return QStringLiteral("seed %1, %2: %3\n   keys: %4").arg(m_seed).arg(m_config, failure, keys.text());
    }

    QString failure;
    KeyLog keys;
    int positions = 0;
    int invalids = 0;

private:
    // Where a key goes: an open popup (the square list) takes the keyboard,
    // else the focused control.
    static QWidget* keyTarget()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        return QApplication::focusWidget();
    }

    void press(const Key& k)
    {
        QWidget* target = keyTarget();
        if (!target)
            return;
        keys.key(k);
        if (k.code != Qt::Key_unknown)
            QTest::keyClick(target, k.code);
        else if (k.text.size() == 1 && k.text.at(0).unicode() >= 0x20 && k.text.at(0).unicode() < 0x7f)
            QTest::keyClick(target, k.text.at(0).toLatin1()); // with its key code: a blank presses buttons
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, k.text, Qt::NoModifier);
    }

    QLineEdit* lineEditOf(QWidget* w) const
    {
        if (m_cbxZone && (w == m_cbxZone || m_cbxZone->isAncestorOf(w)))
            return m_cbxZone->lineEdit();
        return qobject_cast<QLineEdit*>(w);
    }

    // Holding Backspace down until the field is empty (or short by keep).
    void erase(QWidget* target, int keep)
    {
        const QLineEdit* le = lineEditOf(target);
        const int n = le ? int(le->text().size()) - keep : 1;
        for (int i = 0; i < qMax(1, n); ++i)
            press(kBackspace);
    }

    // Types something shaped like what the focused field takes, mostly in
    // place of what it holds, and now and then ends the edit with Return or Tab.
    void typeEntry(QWidget* target, QRandomGenerator& rng, const Keyboard& kb)
    {
        if (rng.bounded(4) != 0 && lineEditOf(target) && !lineEditOf(target)->text().isEmpty())
            erase(target, 0);
        QStringList typed; // one key each
        if (target == m_leEast || target == m_leNorth) {
            const int n = 1 + int(rng.bounded(quint32(m_precision + 2)));
            for (int i = 0; i < n; ++i)
                typed << kb.digit(rng);
        } else if (target == m_leLat || target == m_leLon) {
            if (rng.bounded(3) == 0)
                typed << (rng.bounded(2) ? kb.minusSign : QStringLiteral("-"));
            const int n = 1 + int(rng.bounded(3));
            for (int i = 0; i < n; ++i)
                typed << kb.digit(rng);
            if (rng.bounded(3) != 0) {
                const quint32 sep = rng.bounded(6);
                typed << (sep == 0 ? QStringLiteral(".") : sep == 1 ? QStringLiteral(",") : kb.decimalPoint);
                const int decimals = 1 + int(rng.bounded(10));
                for (int i = 0; i < decimals; ++i)
                    typed << kb.digit(rng);
            }
        } else if (m_bOther && lineEditOf(target)) {
            // A part of a written position or a reference: whole or decimal
            // numbers, now and then a sign or a zone's word.
            const quint32 kind = rng.bounded(10);
            if (kind == 0)
                typed << QStringLiteral("-");
            if (kind == 1) {
                typed << QStringLiteral("U") << QStringLiteral("P") << QStringLiteral("S");
            } else {
                const int n = 1 + int(rng.bounded(7));
                for (int i = 0; i < n; ++i)
                    typed << kb.digit(rng);
                if (rng.bounded(4) == 0) {
                    typed << QStringLiteral(".");
                    for (int i = 1 + int(rng.bounded(4)); i > 0; --i)
                        typed << kb.digit(rng);
                }
            }
        } else if (lineEditOf(target) || target == m_cbxZone) {
            static const char kBands[] = "CDEFGHJKLMNPQRSTUVWX";
            QString name;
            if (!kb.squares.isEmpty() && rng.bounded(4) != 0) {
                name = kb.squares.at(int(rng.bounded(quint32(kb.squares.size()))));
            } else {
                name = QString::number(1 + rng.bounded(60)) + QLatin1Char(kBands[rng.bounded(20)]) + QLatin1Char(' ')
                    + QLatin1Char(char('A' + rng.bounded(26))) + QLatin1Char(char('A' + rng.bounded(26)));
            }
            if (rng.bounded(5) == 0)
                name = name.toLower();
            if (rng.bounded(5) == 0)
                name.remove(QLatin1Char(' '));
            for (const QChar c : name)
                typed << QString(c);
        } else {
            press(kb.any.at(int(rng.bounded(quint32(kb.any.size()))))); // no field: one key of any kind
            return;
        }
        for (const QString& t : typed)
            press(textKey(t));
        const quint32 end = rng.bounded(4);
        if (end == 0)
            press(kReturn);
        else if (end == 1)
            press(kTab);
    }

    // The row of another notation as one written text: the fields' texts
    // (a box's current item) and the unit signs, in the row's order.
    QString otherText() const
    {
        QString text;
        for (QWidget* c : m_otherRow) {
            QString part;
            if (auto* le = qobject_cast<QLineEdit*>(c))
                part = le->text();
            else if (auto* box = qobject_cast<QComboBox*>(c))
                part = box->currentText();
            else if (auto* label = qobject_cast<QLabel*>(c); label && label->text().size() == 1)
                part = label->text(); // a unit sign follows its number
            // The hemisphere right after a zone number is spelt out: a lone
            // S could be a latitude band.
            bool bZone = false;
            text.toInt(&bZone);
            if (qobject_cast<QComboBox*>(c) && bZone && (part == QLatin1String("N") || part == QLatin1String("S")))
                part = part == QLatin1String("N") ? QStringLiteral(" north") : QStringLiteral(" south");
            // A sign or a hemisphere letter goes with the number before it.
            const bool bAttached = (part.size() == 1 && !part.at(0).isLetterOrNumber()) || qobject_cast<QComboBox*>(c);
            if (bAttached)
                text += part;
            else if (!part.isEmpty())
                text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + part;
        }
        return text;
    }

    QString fieldTexts() const
    {
        if (m_bOther)
            return quoted(otherText());
        if (m_dt == DisplayType::WGS84)
            return QStringLiteral("lat %1, lon %2").arg(quoted(m_leLat->text()), quoted(m_leLon->text()));
        return QStringLiteral("square %1, east %2, north %3")
            .arg(quoted(m_cbxZone->currentText()), quoted(m_leEast->text()), quoted(m_leNorth->text()));
    }

    static QString rangeProblem(const QPointF& p)
    {
        if (ZalTest::inRange(p))
            return {};
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return QStringLiteral("position not finite");
        return QStringLiteral("position out of range");
    }

    QString checkMgrs(const QPointF& reported) const
    {
        const QString square = m_cbxZone->currentText();
        const QString east = m_leEast->text();
        const QString north = m_leNorth->text();
        if (reported.isNull()) {
            // Fields that plainly show a position must not be called invalid.
            const QString e = completedDigits(east, m_precision);
            const QString n = completedDigits(north, m_precision);
            if (e.isEmpty() || n.isEmpty() || !isPlainSquareName(square))
                return {};
            const QPointF shown = ZalCoordTrans::geographicFromMgrs(square + e + n);
            if (!shown.isNull())
                return QStringLiteral("the fields show %1").arg(describe(shown));
            return {};
        }
        if (const QString range = rangeProblem(reported); !range.isEmpty())
            return range;
        // The widget completes the digit fields before it reads them: what
        // they show now is the reference, in plain digits of the precision.
        if (completedDigits(east, m_precision) != east || completedDigits(north, m_precision) != north)
            return QStringLiteral("the digit fields are not completed");
        if (!ZalTest::isSquareName(square))
            return QStringLiteral("the square shown is no square name");
        const QPointF shown = ZalCoordTrans::geographicFromMgrs(square + east + north);
        if (shown.x() != reported.x() || shown.y() != reported.y())
            return QStringLiteral("the fields show %1").arg(describe(shown));
        return {};
    }

    QString checkWgs84(const QPointF& reported) const
    {
        const QPointF shownDeg = ZalTest::wgs84FieldsDegrees(m_leLon->text(), m_leLat->text());
        if (reported.isNull()) {
            if (!shownDeg.isNull())
                return QStringLiteral("the fields show %1").arg(describe(shownDeg * deg2rad()));
            return {};
        }
        if (const QString range = rangeProblem(reported); !range.isEmpty())
            return range;
        if (shownDeg.isNull())
            return QStringLiteral("the fields show no position");
        if (std::fabs(reported.x() * rad2deg() - shownDeg.x()) > 1e-9
            || std::fabs(reported.y() * rad2deg() - shownDeg.y()) > 1e-9)
            return QStringLiteral("the fields show %1").arg(describe(shownDeg * deg2rad()));
        return {};
    }

    QString checkOther(const QPointF& reported) const
    {
        // A reported position is the one the row shows, read as the text it
        // spells; fields that report none may spell a text that reads
        // otherwise (a part the form refuses), which is not checked.
        if (reported.isNull())
            return {};
        if (const QString range = rangeProblem(reported); !range.isEmpty())
            return range;
        QString why;
        const QPointF shown = ZalCoordTrans::geographicFromText(otherText(), &why);
        if (shown.isNull())
            return QStringLiteral("the row reads as no position: %1").arg(why);
        if (std::fabs(reported.x() - shown.x()) > 1e-9 || std::fabs(reported.y() - shown.y()) > 1e-9)
            return QStringLiteral("the fields show %1").arg(describe(shown));
        return {};
    }

    Widget& m_w;
    DisplayType m_dt;
    bool m_bOther = false;
    QList<QWidget*> m_otherFields;
    QList<QWidget*> m_otherRow;
    int m_precision;
    quint32 m_seed;
    QString m_config;
    QComboBox* m_cbxZone;
    QLineEdit* m_leEast;
    QLineEdit* m_leNorth;
    QLineEdit* m_leLat;
    QLineEdit* m_leLon;
    QMetaObject::Connection m_connections[2];
};

// Qt Test's handler, while the platform's notes are held back.
QtMessageHandler s_testHandler = nullptr;

} // namespace

class TestRandomInteraction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The host serves no reset icon here; one warning per form would flood the log.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        // The offscreen platform warns of what it cannot do each time the square
        // list's popup opens, and a run opens it again and again.
        s_testHandler = ZalTest::filterMessages(ZalTest::Messages::AllButPlatformNotes);
        const QByteArray extra = qgetenv("ZAL_RANDOM_SEED");
        bool ok = true;
        if (!extra.isEmpty())
            extra.toUInt(&ok);
        QVERIFY2(ok, "ZAL_RANDOM_SEED must be an unsigned 32-bit number");
        m_timer.start();
    }

    void init() { m_savedLocale = QLocale(); }
    void cleanup() { QLocale::setDefault(m_savedLocale); }

    void cleanupTestCase()
    {
        qInstallMessageHandler(s_testHandler);
        qInfo("%d runs, %d keys, %d positions and %d invalid reports checked in %lld ms", m_runs, m_keys, m_positions,
              m_invalids, m_timer.elapsed());
    }

    void randomKeys_data()
    {
        QTest::addColumn<DisplayType>("type");
        QTest::addColumn<bool>("squareEditable");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<quint32>("seed");

        QList<quint32> seeds(std::begin(kFixedSeeds), std::end(kFixedSeeds));
        bool ok = false;
        const quint32 extra = qEnvironmentVariable("ZAL_RANDOM_SEED").toUInt(&ok);
        if (ok && !seeds.contains(extra))
            seeds << extra;

        const QList<QLocale>& locales = ZalTest::locales();
        // Every display type; those with a grid-square list also with it editable.
        struct Notation
        {
            DisplayType type;
            bool squareEditable;
        };
        QList<Notation> notations;
        for (const ZalTest::DisplayTypeKey& t : ZalTest::displayTypes()) {
            notations.append({t.type, false});
            if (Widget(t.type, nullptr).findChild<QComboBox*>(QStringLiteral("cbxZone")))
                notations.append({t.type, true});
        }
        for (const quint32 seed : seeds) {
            for (const auto& n : notations) {
                for (const QLocale& locale : locales) {
                    const QString tag =
                        QStringLiteral("%1%2 %3 seed %4")
                            .arg(typeName(n.type), n.squareEditable ? QStringLiteral(" editable") : QString(),
                                 localeName(locale))
                            .arg(seed);
                    QTest::newRow(qPrintable(tag)) << n.type << n.squareEditable << locale << seed;
                }
            }
        }
    }

    void randomKeys()
    {
        QFETCH(DisplayType, type);
        QFETCH(bool, squareEditable);
        QFETCH(QLocale, locale);
        QFETCH(quint32, seed);
        QLocale::setDefault(locale); // before the widget: its validators take the default locale
        // The seed and the row together pick the keys: each row types its own.
        QRandomGenerator rng(
            {seed, quint32(type), quint32(squareEditable), quint32(locale.language()), quint32(locale.territory())});

        Widget w(type, nullptr);
        w.setMgrsSquareEditable(squareEditable);
        w.setWithResetButton(true); // in the Tab chain: a blank on it resets the fields
        // Half the runs start from a position the host set (also the reset target).
        QString start = QStringLiteral("empty fields");
        if (rng.bounded(2) == 0) {
            const QPointF p((rng.generateDouble() * 358.0 - 179.0) * deg2rad(),
                            (rng.generateDouble() * 163.0 - 79.0) * deg2rad());
            w.setCoordinate(p);
            start = QStringLiteral("host set ") + describe(p);
        }
        const QString config =
            QStringLiteral("%1%2, locale %3, %4")
                .arg(typeName(type), squareEditable ? QStringLiteral(" (square editable)") : QString(),
                     localeName(locale), start);
        Run run(w, type, seed, config);
        QVERIFY(run.hasForm());
        QVERIFY(ZalTest::showActive(w));

        run.connectChecks();
        run.type(rng, Keyboard(locale, run.squareNames()));
        if (run.failure.isEmpty()) {
            // What the widget reads in the end agrees with the fields as well.
            const QPointF now = w.coordinate();
            run.check(QStringLiteral("coordinate() after the last key = ") + describe(now), now);
        }
        run.disconnectChecks();

        ++m_runs;
        m_keys += run.keys.count;
        m_positions += run.positions;
        m_invalids += run.invalids;
        // A run in which no edit ever finished would have checked nothing.
        if (run.failure.isEmpty() && run.positions + run.invalids == 0)
            run.failure = QStringLiteral("no edit finished");
        QVERIFY2(run.failure.isEmpty(), qPrintable(run.message()));
    }

private:
    QLocale m_savedLocale;
    QElapsedTimer m_timer;
    int m_runs = 0;
    int m_keys = 0;
    int m_positions = 0;
    int m_invalids = 0;
};

QTEST_MAIN(TestRandomInteraction)
#include "tst_randominteraction.moc"

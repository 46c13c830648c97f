// SPDX-License-Identifier: MIT
// The MGRS editor's digit path: the integer validator of the digit fields,
// the completion of each field when the editor reads it (MgrsEdit::coordinate)
// and the conversion of the joined reference.
//
// Input: byte 0 picks the default locale in which the editor is built (the
// validators take it), byte 1 the precision ('5', '7', else byte % 12),
// byte 2 the grid square ('e': the box is editable and takes the third line
// as its text; 'n': no square is current; else byte % count picks an item),
// byte 3 the encoding ('u': raw UTF-16 with code unit 0x000a between lines;
// else UTF-8), then the easting, northing and square texts, one a line.
//
// Checked: no crash and no escaping exception; the validator leaves the text
// alone; a position read or reported is finite and in range, and equals
// geographicFromMgrs(square + leEast->text() + leNorth->text()) for the texts
// the fields show afterwards, which are then exactly precision ASCII digits
// and keep the value typed (up to the zeros added on the right), with a
// square text that is a square name; reading twice changes nothing more.

#include "fuzz_application.h"
#include "fuzz_support.h"

#include "zal_coord_trans.h"
#include "zal_coord_widget_p.h"

#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QMetaObject>
#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>

using ZalCoordWidget::MgrsEdit;

namespace {

struct Editor
{
    QWidget* host = nullptr;
    MgrsEdit* edit = nullptr;
    QComboBox* cbxZone = nullptr;
    QLineEdit* leEast = nullptr;
    QLineEdit* leNorth = nullptr;
    QList<QPointF> reported; // positions of coordinateChanged, null point for invalidCoordinate
    QStringList reportedFields; // square + east + north as shown when each report was made
};

// One editor per build locale and precision, kept for the whole run.
Editor& editorFor(int localeIndex, int precision)
{
    // Never destroyed: they must not outlive the application's own statics at exit.
    static std::array<Editor*, 5 * 12> editors;
    Editor*& slot = editors[size_t(localeIndex * 12 + precision)];
    if (!slot) {
        QLocale::setDefault(fuzz::locales()[localeIndex]);
        slot = new Editor;
        slot->host = new QWidget;
        slot->edit = new MgrsEdit(precision, slot->host);
        slot->cbxZone = slot->host->findChild<QComboBox*>(QStringLiteral("cbxZone"));
        slot->leEast = slot->host->findChild<QLineEdit*>(QStringLiteral("leEast"));
        slot->leNorth = slot->host->findChild<QLineEdit*>(QStringLiteral("leNorth"));
        Editor* e = slot;
        const auto fields = [e] { return e->cbxZone->currentText() + e->leEast->text() + e->leNorth->text(); };
        QObject::connect(e->edit, &MgrsEdit::coordinateChanged, [e, fields](const QPointF& p) {
            e->reported << p;
            e->reportedFields << fields();
        });
        QObject::connect(e->edit, &MgrsEdit::invalidCoordinate, [e, fields] {
            e->reported << QPointF();
            e->reportedFields << fields();
        });
    }
    return *slot;
}

bool samePoint(const QPointF& a, const QPointF& b)
{
    return a.x() == b.x() && a.y() == b.y();
}

// A position must come from the fields as they show it.
void checkReport(const QPointF& p, const QString& fields, const QString& what)
{
    if (p.isNull())
        return;
    FUZZ_CHECK(fuzz::inRange(p), what + QStringLiteral(" -> ") + fuzz::describe(p));
    const QPointF conv = ZalCoordTrans::geographicFromMgrs(fields);
    FUZZ_CHECK(samePoint(p, conv),
               what + QStringLiteral(" -> ") + fuzz::describe(p) + QStringLiteral(" but ") + fuzz::quoted(fields)
                   + QStringLiteral(" is ") + fuzz::describe(conv));
}

QString stripTrailingZeros(QString digits)
{
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    return digits;
}

void checkValidator(const QLineEdit* le, const QString& text)
{
    const auto* v = qobject_cast<const QIntValidator*>(le->validator());
    FUZZ_CHECK(v, QStringLiteral("digit field without integer validator"));
    QString copy = text;
    int pos = int(copy.size());
    v->validate(copy, pos);
    FUZZ_CHECK(copy == text, fuzz::quoted(text) + QStringLiteral(" changed to ") + fuzz::quoted(copy));
}

// The typed value and the completed field text agree: the field holds the
// typed number's digits, completed with zeros on the right.
void checkCompletion(const QLineEdit* le, const QString& typed, const QString& shown, int precision,
                     const QString& what)
{
    FUZZ_CHECK(ZalTest::isCompletedField(shown, precision),
               what + QStringLiteral(": field shows ") + fuzz::quoted(shown));
    bool ok = false;
    const qlonglong value = le->validator()->locale().toLongLong(typed, &ok);
    FUZZ_CHECK(ok && value >= 0,
               what + QStringLiteral(": typed ") + fuzz::quoted(typed) + QStringLiteral(" is no count"));
    FUZZ_CHECK(stripTrailingZeros(QString::number(value)) == stripTrailingZeros(QString::number(shown.toLongLong())),
               what + QStringLiteral(": typed ") + fuzz::quoted(typed) + QStringLiteral(" shown ") + shown);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::deleteDeferred();
    if (size < 4)
        return 0;
    const int localeIndex = fuzz::localeIndex(data[0]);
    const int precision = data[1] == '5' ? 5 : data[1] == '7' ? 7 : data[1] % 12;
    const uint8_t squareMode = data[2];
    const QStringList texts = fuzz::lines(fuzz::decode(data + 4, size - 4, data[3] == 'u'), 3);
    Editor& e = editorFor(localeIndex, precision);
    QLocale::setDefault(fuzz::locales()[localeIndex]);

    // Digits first, so that choosing the square reports on empty fields.
    e.leEast->clear();
    e.leNorth->clear();
    e.reported.clear();
    e.reportedFields.clear();
    e.edit->setSquaresEditable(squareMode == 'e');
    if (squareMode == 'e')
        e.cbxZone->setEditText(texts[2]);
    else if (squareMode == 'n')
        e.cbxZone->setCurrentIndex(-1);
    else if (e.cbxZone->count() > 0)
        e.cbxZone->setCurrentIndex(squareMode % e.cbxZone->count());

    checkValidator(e.leEast, texts[0]);
    checkValidator(e.leNorth, texts[1]);
    e.leEast->setText(texts[0]);
    e.leNorth->setText(texts[1]);
    // The fields take no more characters than their digits can use (and
    // QLineEdit drops what a line cannot hold): what they hold before reading
    // is the text read.
    const QString eastShown = e.leEast->text();
    const QString northShown = e.leNorth->text();

    const QString what =
        QStringLiteral("[%1, precision %2] square %3 east %4 north %5")
            .arg(QLocale().name())
            .arg(precision)
            .arg(fuzz::quoted(e.cbxZone->currentText()), fuzz::quoted(eastShown), fuzz::quoted(northShown));
    const QPointF p = e.edit->coordinate();
    const QString square = e.cbxZone->currentText();
    const QString east = e.leEast->text();
    const QString north = e.leNorth->text();
    checkReport(p, square + east + north, what);
    if (!p.isNull()) {
        FUZZ_CHECK(e.cbxZone->currentIndex() >= 0, what);
        // Blanks do not count: the reference is read without them.
        FUZZ_CHECK(ZalTest::isSquareName(square), what + QStringLiteral(": square text is no square name"));
        checkCompletion(e.leEast, eastShown, east, precision, what);
        checkCompletion(e.leNorth, northShown, north, precision, what);
    }
    // A field that reading rewrote now shows plain digits of the precision.
    if (east != eastShown)
        FUZZ_CHECK(ZalTest::isCompletedField(east, precision),
                   what + QStringLiteral(" east became ") + fuzz::quoted(east));
    if (north != northShown)
        FUZZ_CHECK(ZalTest::isCompletedField(north, precision),
                   what + QStringLiteral(" north became ") + fuzz::quoted(north));

    // Completion is done once: reading again gives the same position and texts.
    const QPointF again = e.edit->coordinate();
    FUZZ_CHECK(samePoint(again, p), what + QStringLiteral(" read again -> ") + fuzz::describe(again));
    FUZZ_CHECK(e.leEast->text() == east && e.leNorth->text() == north,
               what + QStringLiteral(": second reading changed the fields"));

    // Every report so far, and a finished edit now, come from what was shown.
    QMetaObject::invokeMethod(e.edit, "onCoordinateDataChanged", Qt::DirectConnection);
    FUZZ_CHECK(!e.reported.isEmpty() && samePoint(e.reported.last(), p), what);
    for (qsizetype i = 0; i < e.reported.size(); ++i)
        checkReport(e.reported[i], e.reportedFields[i], what + QStringLiteral(" (report %1)").arg(i));
    return 0;
}

// SPDX-License-Identifier: MIT
#include "zal_coord_edit_p.h"

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>

#include <GeographicLib/MGRS.hpp>
#include <GeographicLib/UTMUPS.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

namespace ZalCoordEdit {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// A validator reads in the default locale of the moment, as the field is
// read: a locale set after the field was made must not let text through that
// the reading then refuses.
template <typename Validator>
void followDefaultLocale(const Validator* v)
{
    const QLocale locale;
    if (v->locale() != locale)
        const_cast<Validator*>(v)->setLocale(locale);
}

// One number in any locale's writing: digits, at most one decimal or group
// mark, a sign only in front. Such a text belongs to a field even where the
// field refuses it ("1234567" into a five-digit field).
bool isOneNumber(const QString& piece)
{
    int marks = 0;
    bool digits = false;
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const QChar c = piece[i];
        if (c.isDigit()) {
            digits = true;
        } else if (i == 0 && (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QChar(0x2212))) {
        } else if (c == QLatin1Char('.') || c == QLatin1Char(',') || c == QChar(0x066b) || c == QChar(0x066c)) {
            if (++marks > 1)
                return false;
        } else {
            return false;
        }
    }
    return digits;
}

// Digits and blanks only: in the MGRS form the digits of the fields
// ("77269 50953"), never a position of their own.
bool isDigitGroups(const QString& piece)
{
    for (const QChar c : piece)
        if (!c.isDigit() && c != QLatin1Char(' '))
            return false;
    return true;
}

// The decimal point and group separator of a locale, looked up once per
// locale: a field validates its text at every change, also the program's.
struct NumberMarks
{
    QLocale locale;
    QString decimalPoint;
    QString group;
};

const NumberMarks& numberMarks(const QLocale& locale)
{
    static NumberMarks s_marks {QLocale::c(), QLocale::c().decimalPoint(), QLocale::c().groupSeparator()};
    if (s_marks.locale != locale)
        s_marks = {locale, locale.decimalPoint(), locale.groupSeparator()};
    return s_marks;
}

} // namespace

// --- the forms' fields --------------------------------------------------------

namespace {

// Counts the changes of the application's translations (a translator
// installed, removed or loaded anew): QCoreApplication sends each of them to
// itself as a LanguageChange.
class LanguageWatch : public QObject
{
public:
    LanguageWatch(QCoreApplication* app, int* generation)
        : QObject(app)
        , m_generation(generation)
    {
        app->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == parent())
            ++*m_generation;
        return false;
    }

private:
    int* m_generation;
};

// The translations' generation, -1 without an application (nothing is kept).
int translationGeneration()
{
    static int s_generation = 0;
    static QPointer<LanguageWatch> s_watch;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return -1;
    if (!s_watch) {
        // A new application: texts kept under an earlier one are stale.
        ++s_generation;
        s_watch = new LanguageWatch(app, &s_generation);
    }
    return s_generation;
}

// The fields of a form kind (key), made by make once per translation: every
// form of that kind then shares the translated texts and their validator
// and width makers. GUI thread only, as the forms.
QList<FieldDescription> translatedOnce(int key, QList<FieldDescription> (*make)(int))
{
    static int s_generation = -1;
    static std::vector<std::pair<int, QList<FieldDescription>>> s_kept;
    const int generation = translationGeneration();
    if (generation < 0)
        return make(key);
    if (generation != s_generation) {
        s_kept.clear();
        s_generation = generation;
    }
    for (const auto& [kind, fields] : s_kept) {
        if (kind == key)
            return fields;
    }
    s_kept.emplace_back(key, make(key));
    return s_kept.back().second;
}

enum FormKind { WGS84 = 100, DMS, DDM, UTM }; // MGRS: its precision

} // namespace

namespace {

// Relative luminance and contrast ratio as WCAG 2 defines them.
double luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// The colour of the mark: the most vivid red that reads at 4.5:1 or more
// against the field's background (darker on light backgrounds, lighter on
// dark ones); the palette's text colour where no red does.
QColor markColour(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    QColor best;
    int bestVividness = -1;
    for (int value = 255; value >= 64; value -= 8) {
        for (int saturation = 255; saturation >= 64; saturation -= 16) {
            const QColor red = QColor::fromHsv(0, saturation, value);
            if (saturation * value > bestVividness && contrast(red, base) >= 4.5) {
                bestVividness = saturation * value;
                best = red;
            }
        }
    }
    return best.isValid() ? best : palette.color(QPalette::Text);
}

QString widestNumber(const QFontMetrics& fm, int count, int decimals)
{
    // Measured once per font (metrics of one font compare equal): every form
    // asks for it for each of its fields.
    static std::vector<std::pair<QFontMetrics, QChar>> s_widest; // GUI thread only
    auto it = std::find_if(s_widest.cbegin(), s_widest.cend(), [&fm](const auto& known) { return known.first == fm; });
    if (it == s_widest.cend()) {
        QChar widest = QLatin1Char('0');
        int widestAdvance = fm.horizontalAdvance(widest);
        for (char c = '1'; c <= '9'; ++c) {
            const int advance = fm.horizontalAdvance(QLatin1Char(c));
            if (advance > widestAdvance) {
                widest = QLatin1Char(c);
                widestAdvance = advance;
            }
        }
        if (s_widest.size() >= 16)
            s_widest.clear();
        s_widest.emplace_back(fm, widest);
        it = s_widest.cend() - 1;
    }
    QString text(count, it->second);
    if (decimals > 0)
        text.insert(count - decimals, QLatin1Char('.'));
    return text;
}

namespace {

// The forms' fields with their texts translated now.
QList<FieldDescription> makeMgrsFieldDescriptions(int digits)
{
    // Grid references use ASCII digits, which the fields show.
    const auto widestDigits = [digits](const QFontMetrics& fm) { return widestNumber(fm, digits, 0); };
    const auto digitValidator = [digits](QObject* parent) { return new DigitValidator(digits, parent); };
    const QString refused =
        QCoreApplication::translate("Mgrs", "Input refused: the field takes up to %1 digits").arg(digits);
    // A digit field also takes the locale's group separators and a sign, as
    // its validator does; beyond those, no more than the digits can be typed.
    const int digitChars = 2 * digits + 1;
    QList<FieldDescription> fields {
        {FieldRole::GridSquare, {}, {}, {}, kSquareNameMaxLength, {}, {}, false},
        {FieldRole::Easting, QCoreApplication::translate("Mgrs", "Easting, %1 digits").arg(digits),
         QCoreApplication::translate("Mgrs", "Not a valid easting: \"%1\""), refused, digitChars, digitValidator,
         widestDigits, false},
        {FieldRole::Northing, QCoreApplication::translate("Mgrs", "Northing, %1 digits").arg(digits),
         QCoreApplication::translate("Mgrs", "Not a valid northing: \"%1\""), refused, digitChars, digitValidator,
         widestDigits, false},
    };
    // The digits typed as written: a blank or comma after the easting goes
    // on to the northing. No length moves on by itself: surplus leading
    // zeros are the user's to type.
    fields[0].inputHints = Qt::ImhPreferUppercase | Qt::ImhNoPredictiveText;
    for (qsizetype k = 1; k < fields.size(); ++k) {
        fields[k].bSeparatorsAdvance = true;
        fields[k].inputHints = Qt::ImhDigitsOnly;
    }
    return fields;
}

QList<FieldDescription> makeWgs84FieldDescriptions()
{
    const auto degreesValidator = [](double range) {
        return [range](QObject* parent) {
            auto* v = new DoubleValidator(-range, range, kWgs84Decimals, parent);
            v->setNotation(QDoubleValidator::StandardNotation);
            return v;
        };
    };
    // The longest number the fields hold, written as the locale writes it.
    const auto longest = [](const QFontMetrics&) { return QLocale().toString(-180.0, 'f', kWgs84Decimals); };
    // Sign, three integer digits, the decimal point and nine decimals, with
    // room for a locale's two-character sign and the typed decimal mark.
    constexpr int kDegreeChars = 16;
    QList<FieldDescription> fields {
        {FieldRole::Latitude, {}, QCoreApplication::translate("Wgs84", "Not a valid latitude: \"%1\""),
         QCoreApplication::translate("Wgs84", "Input refused: the field takes degrees from -90 to 90"), kDegreeChars,
         degreesValidator(kMaxLatDeg), longest, true},
        {FieldRole::Longitude, {}, QCoreApplication::translate("Wgs84", "Not a valid longitude: \"%1\""),
         QCoreApplication::translate("Wgs84", "Input refused: the field takes degrees from -180 to 180"),
         kDegreeChars, degreesValidator(kMaxLonDeg), longest, true},
    };
    // A position typed as written: a blank or comma after the latitude
    // goes on to the longitude.
    for (FieldDescription& desc : fields) {
        desc.bSeparatorsAdvance = true;
        desc.inputHints = Qt::ImhFormattedNumbersOnly;
    }
    return fields;
}

} // namespace

QString ddmMinutesDescription(bool bLat)
{
    return (bLat ? QCoreApplication::translate("Dms", "Minutes of latitude below 60, up to %1 decimals")
                 : QCoreApplication::translate("Dms", "Minutes of longitude below 60, up to %1 decimals"))
        .arg(kDdmMinuteDecimals);
}

namespace {

QList<FieldDescription> makeAngleFieldDescriptions(bool bSeconds)
{
    const int minuteDecimals = bSeconds ? 0 : kDdmMinuteDecimals;
    const QString degreesInvalid = QCoreApplication::translate("Dms", "Not a valid number of degrees: \"%1\"");
    const QString minutesInvalid = QCoreApplication::translate("Dms", "Not a valid number of minutes: \"%1\"");
    const QString secondsInvalid = QCoreApplication::translate("Dms", "Not a valid number of seconds: \"%1\"");
    const QString minutesRefused = bSeconds
        ? QCoreApplication::translate("Dms", "Input refused: the field takes whole minutes from 0 to 59")
        : QCoreApplication::translate("Dms", "Input refused: the field takes minutes below 60, up to %1 decimals")
              .arg(kDdmMinuteDecimals);
    const QString secondsRefused =
        QCoreApplication::translate("Dms", "Input refused: the field takes seconds below 60, up to %1 decimals")
            .arg(kDmsSecondDecimals);
    // The validator makers capture no more than std::function keeps in
    // place: copying a description allocates nothing.
    const auto part = [](int intDigits, int decimals, int limit, bool bBelow) {
        return [=](QObject* p) { return new PartValidator(intDigits, decimals, limit, bBelow, p); };
    };
    const auto width = [](int count, int decimals) {
        return [=](const QFontMetrics& fm) { return widestNumber(fm, count, decimals); };
    };
    const int minuteLength = minuteDecimals > 0 ? 3 + minuteDecimals : 2;
    const int secondLength = 3 + kDmsSecondDecimals;
    QList<FieldDescription> fields;
    fields.reserve(bSeconds ? 8 : 6);
    // Both axes alike: degrees, minutes, seconds, then the hemisphere box.
    for (const bool bLat : {true, false}) {
        const qsizetype first = fields.size();
        const int degreeDigits = bLat ? 2 : 3;
        const int hemiIndex = int(fields.size()) + (bSeconds ? 3 : 2);
        const QString degreesRefused =
            QCoreApplication::translate("Dms", "Input refused: the field takes whole degrees from 0 to %1")
                .arg(bLat ? 90 : 180);
        FieldDescription d {bLat ? FieldRole::Latitude : FieldRole::Longitude, {}, degreesInvalid, degreesRefused,
                            degreeDigits, part(degreeDigits, 0, bLat ? 90 : 180, false), width(degreeDigits, 0), false};
        d.bSignSetsHemisphere = true;
        d.inputHints = Qt::ImhDigitsOnly;
        FieldDescription m {FieldRole::Minutes, {}, minutesInvalid, minutesRefused, minuteLength,
                            part(2, minuteDecimals, 60, true), width(minuteLength, minuteDecimals), false};
        m.inputHints = minuteDecimals > 0 ? Qt::ImhFormattedNumbersOnly : Qt::ImhDigitsOnly;
        FieldDescription h {FieldRole::Hemisphere, {}, {}, {}, 1, {}, {}, false};
        h.hemisphereLetters = bLat ? QStringLiteral("NS") : QStringLiteral("EW");
        d.fullLength = degreeDigits;
        m.fullLength = minuteLength;
        fields.append(std::move(d));
        fields.append(std::move(m));
        if (bSeconds) {
            FieldDescription sec {FieldRole::Seconds, {}, secondsInvalid, secondsRefused, secondLength,
                                  part(2, kDmsSecondDecimals, 60, true), width(secondLength, kDmsSecondDecimals),
                                  false};
            sec.fullLength = secondLength;
            sec.inputHints = Qt::ImhFormattedNumbersOnly;
            fields.append(std::move(sec));
        }
        fields.append(std::move(h));
        for (qsizetype k = first; k < fields.size(); ++k) {
            FieldDescription& desc = fields[k];
            desc.bSeparatorsAdvance = true;
            desc.hemisphereField = hemiIndex;
            desc.bFixedWidth = true;
        }
    }
    return fields;
}

QList<FieldDescription> makeUtmFieldDescriptions()
{
    const auto width = [](int count) { return [=](const QFontMetrics& fm) { return widestNumber(fm, count, 0); }; };
    FieldDescription zone {FieldRole::Zone, {}, QCoreApplication::translate("Utm", "Not a valid zone: \"%1\""),
                           QCoreApplication::translate("Utm", "Input refused: the field takes zones from 1 to 60, or UPS"),
                           3,
                           [](QObject* p) { return new PartValidator(2, 0, 60, false, p, QStringLiteral("UPS")); },
                           [](const QFontMetrics& fm) {
                               const QString ups = QStringLiteral("UPS");
                               const QString digits = widestNumber(fm, 2, 0);
                               return fm.horizontalAdvance(ups) > fm.horizontalAdvance(digits) ? ups : digits;
                           },
                           false};
    // "UPS" is full at its third letter, a zone number at its second digit.
    zone.fullLength = 2;
    zone.fullLengthIn = [](const std::function<QString(int)>& textOf) {
        const QString typed = textOf(0);
        return !typed.isEmpty() && typed.front().isLetter() ? 3 : 2;
    };
    zone.bFixedWidth = true;
    // Digits, or the letters of UPS.
    zone.inputHints = Qt::ImhPreferNumbers | Qt::ImhPreferUppercase | Qt::ImhNoPredictiveText;
    FieldDescription hemi {FieldRole::Hemisphere, {}, {}, {}, 1, {}, {}, false};
    hemi.hemisphereLetters = QStringLiteral("NS");
    const QString metresRefused =
        QCoreApplication::translate("Utm", "Input refused: the field takes whole metres, up to %1 digits");
    FieldDescription east {FieldRole::UtmEasting, {}, QCoreApplication::translate("Utm", "Not a valid easting: \"%1\""),
                           metresRefused.arg(7), 7,
                           [](QObject* p) { return new PartValidator(7, 0, 9999999, false, p); }, width(7), true};
    // Up to 10 000 000: a point just south of the equator rounds to it.
    FieldDescription north {FieldRole::UtmNorthing, {},
                            QCoreApplication::translate("Utm", "Not a valid northing: \"%1\""), metresRefused.arg(8), 8,
                            [](QObject* p) { return new PartValidator(8, 0, 10000000, false, p); }, width(8), true};
    // Seven digits are a whole northing, but for the first seven of 10 000 000.
    north.fullLength = 7;
    north.fullLengthIn = [](const std::function<QString(int)>& textOf) {
        return textOf(3) == QLatin1String("1000000") ? 8 : 7;
    };
    east.inputHints = Qt::ImhDigitsOnly;
    north.inputHints = Qt::ImhDigitsOnly;
    // Eastings have six digits in UTM zones, seven in UPS.
    east.fullLengthIn = [](const std::function<QString(int)>& textOf) { return zoneNumber(textOf(0)) == 0 ? 7 : 6; };
    QList<FieldDescription> fields {zone, hemi, east, north};
    // The hemisphere choice is the second field.
    for (FieldDescription& desc : fields) {
        desc.bSeparatorsAdvance = true;
        desc.hemisphereField = 1;
    }
    return fields;
}

} // namespace

QList<FieldDescription> mgrsFieldDescriptions(int digits)
{
    return translatedOnce(digits, [](int key) { return makeMgrsFieldDescriptions(key); });
}

QList<FieldDescription> wgs84FieldDescriptions()
{
    return translatedOnce(WGS84, [](int) { return makeWgs84FieldDescriptions(); });
}

QList<FieldDescription> angleFieldDescriptions(bool bSeconds)
{
    return translatedOnce(bSeconds ? DMS : DDM, [](int key) { return makeAngleFieldDescriptions(key == DMS); });
}

QList<FieldDescription> utmFieldDescriptions()
{
    return translatedOnce(UTM, [](int) { return makeUtmFieldDescriptions(); });
}

// --- text arriving in a field ----------------------------------------------

bool isCopyKey(const QKeyEvent* ke)
{
    return ke->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C);
}

bool isPasteKey(const QKeyEvent* ke)
{
    const QString typed = ke->text();
    if (!(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && typed.size() == 1
        && typed[0].isPrint())
        return false;
    return ke->matches(QKeySequence::Paste);
}

bool fieldTakesText(const QString& current, int start, int length, int maxLength, const QValidator* validator,
                    const QString& piece)
{
    QString result = current;
    result.replace(start, length, piece);
    if (result.size() > maxLength)
        return false;
    if (validator) {
        int pos = start + int(piece.size());
        return validator->validate(result, pos) != QValidator::Invalid;
    }
    if (piece.size() > kSquareNameMaxLength)
        return false;
    for (const QChar c : piece) {
        if (!isAsciiDigit(c) && !isAsciiLetter(c) && c != QLatin1Char(' '))
            return false;
    }
    return true;
}

namespace {

// The digits of a digit field's text as it reads them, leading zeros beyond
// the precision dropped ("0012345" -> "12345"); empty for no number.
QString significantDigits(const QString& text, const QLocale& locale, int precision)
{
    QString digits = plainDigits(text, locale);
    while (digits.size() > precision && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return digits;
}

// The side in metres of the cell of an MGRS reference with digits per
// axis, when coarser than a metre (five digits); 0 otherwise.
int mgrsCellMetres(qsizetype digits)
{
    constexpr int kMetreDigits = 5;
    if (digits < 1 || digits >= kMetreDigits)
        return 0;
    int metres = 1;
    for (qsizetype k = digits; k < kMetreDigits; ++k)
        metres *= 10;
    return metres;
}

} // namespace

int typedMgrsCell(const QString& text, int precision)
{
    return mgrsCellMetres(significantDigits(text, QLocale(), precision).size());
}

int pastedMgrsCell(const QString& text)
{
    // Only a short reference names a cell coarser than a metre: its blanks
    // dropped, a zone or polar band first, then letters, then two to eight
    // digits. Anything else (a full reference, degrees) is told so without
    // a decode.
    QString compact;
    compact.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            compact += c;
    }
    qsizetype digits = 0;
    while (digits < compact.size() && isAsciiDigit(compact.at(compact.size() - 1 - digits)))
        ++digits;
    if (digits < 2 || digits > 8 || digits % 2 != 0 || compact.size() - digits < 3)
        return 0;
    for (qsizetype k = 0; k < compact.size() - digits; ++k) {
        if (!isAsciiDigit(compact.at(k)) && !isAsciiLetter(compact.at(k)))
            return 0;
    }
    try {
        int zone = 0, prec = 0;
        bool bNorth = true;
        double x = 0, y = 0;
        GeographicLib::MGRS::Reverse(compact.toStdString(), zone, bNorth, x, y, prec, false);
        return mgrsCellMetres(prec);
    } catch (const std::exception&) {
        return 0;
    }
}

QString cellNote(int metres)
{
    if (metres <= 0)
        return {};
    return metres >= 1000 ? QCoreApplication::translate("ZalCoordWidget::ZalCoordWidget", "%1 km square").arg(metres / 1000)
                          : QCoreApplication::translate("ZalCoordWidget::ZalCoordWidget", "%1 m square").arg(metres);
}

ArrivingText readArrivingText(const QString& text, const std::function<bool(const QString&)>& fieldTakes,
                              bool bDigitGroups)
{
    ArrivingText result;
    result.position = ZalCoordTrans::geographicFromText(text, &result.reason);
    if (!result.position.isNull()) {
        result.kind = ArrivingText::Position;
        result.reason.clear();
        result.cellMetres = pastedMgrsCell(text);
        return result;
    }
    result.piece = text.trimmed();
    if (result.piece.isEmpty())
        result.kind = ArrivingText::Empty;
    else if (fieldTakes(result.piece) || isOneNumber(result.piece) || (bDigitGroups && isDigitGroups(result.piece)))
        result.kind = ArrivingText::Piece;
    else
        result.kind = ArrivingText::Refused;
    return result;
}

// --- NextActionWatch -----------------------------------------------------------

NextActionWatch::NextActionWatch(QObject* parent, std::function<void(QObject*, QEvent*)> onAction)
    : QObject(parent)
    , m_onAction(std::move(onAction))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool NextActionWatch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        break;
    default:
        return false;
    }
    const QPointer<QObject> target(watched);
    // May delete this watch: the callback is copied to the stack first.
    const auto onAction = m_onAction;
    onAction(watched, event);
    // A handler that deleted the event's target leaves nothing to deliver to.
    return !target;
}

// --- EditSession -------------------------------------------------------------

void EditSession::reset(int fieldCount)
{
    m_fields = QList<Field>(fieldCount);
    m_bReportDue = false;
    m_pastedCell = 0;
}

int EditSession::cellMetres() const
{
    int metres = m_pastedCell;
    for (const Field& f : m_fields)
        metres = std::max(metres, f.cellMetres);
    return metres;
}

void EditSession::userChanged(int i, const QString& text)
{
    if (!valid(i))
        return;
    Field& f = m_fields[i];
    f.bChanged = true;
    f.bFinished = false;
    f.bUserText = true;
    f.bEnteredAnew = false;
    f.cellMetres = m_cellRule ? m_cellRule(i, text) : 0;
    m_pastedCell = 0;
    f.bRefusedKey =
        f.bRefusedKey && !f.bErased && text.size() > f.refusedText.size() && text.startsWith(f.refusedText);
    f.bErased = false;
}

void EditSession::enteredAnew(int i)
{
    if (valid(i))
        m_fields[i].bEnteredAnew = !m_fields[i].bChanged;
}

void EditSession::refuseKey(int i, const QString& text)
{
    if (valid(i)) {
        m_fields[i].bRefusedKey = true;
        m_fields[i].refusedText = text;
        m_fields[i].bErased = false;
    }
}

void EditSession::erasingKey(int i, int key)
{
    // The refusal holds until the field changes (the mark goes then), but
    // that change answers it, whatever it is.
    if (valid(i) && (key == Qt::Key_Backspace || key == Qt::Key_Delete))
        m_fields[i].bErased = m_fields[i].bRefusedKey;
}

bool EditSession::hasRefusedKeys() const
{
    return std::any_of(m_fields.cbegin(), m_fields.cend(), [](const Field& f) { return f.bRefusedKey; });
}

bool EditSession::finish(int i)
{
    if (!valid(i) || !m_fields[i].bChanged)
        return false;
    m_fields[i].bChanged = false;
    m_fields[i].bFinished = true;
    m_bReportDue = true;
    return true;
}

void EditSession::carryChange(int i)
{
    if (valid(i)) {
        m_fields[i].bChanged = true;
        m_fields[i].bFinished = false;
    }
}

void EditSession::moveEdit(int from, int to)
{
    if (from == to || !valid(from) || !valid(to) || !m_fields[from].bChanged)
        return;
    m_fields[from].bChanged = false;
    carryChange(to);
}

bool EditSession::hasUnfinishedChanges() const
{
    return std::any_of(m_fields.cbegin(), m_fields.cend(), [](const Field& f) { return f.bChanged; });
}

bool EditSession::finishAll()
{
    bool bAny = false;
    for (int i = 0; i < m_fields.size(); ++i)
        bAny = finish(i) || bAny;
    return bAny;
}

bool EditSession::finishPending(const std::function<bool(int)>& isAcceptable,
                                const std::function<void(int)>& normalise, const std::function<void(int)>& mark)
{
    for (int i = 0; i < m_fields.size(); ++i) {
        if (!isChanged(i))
            continue;
        if (isAcceptable(i))
            normalise(i);
        else if (isUserText(i))
            mark(i);
    }
    return finishAll();
}

bool EditSession::takeReport()
{
    const bool bDue = m_bReportDue;
    m_bReportDue = false;
    if (bDue) {
        // The report gives the position of every field, so it answers every
        // change they hold: one carried to another part (a hemisphere set by
        // a typed letter) is not reported again when that part is left or
        // the form is hidden.
        for (Field& f : m_fields) {
            if (std::exchange(f.bChanged, false))
                f.bFinished = true;
        }
    }
    return bDue;
}

void EditSession::answered()
{
    for (Field& f : m_fields) {
        f.bFinished = false;
        f.bRefusedKey = false;
    }
}

void EditSession::programWrote(int i, bool bSameText)
{
    if (!valid(i))
        return;
    const bool bUserText = bSameText && m_fields[i].bUserText;
    m_fields[i] = Field();
    m_fields[i].bUserText = bUserText;
    m_pastedCell = 0;
}

QList<int> marksAfterReport(const EditSession& session, const QPointF& pos, int fieldCount, const FieldStates& fields)
{
    QList<int> marks(fieldCount, -1);
    for (int i = 0; i < fieldCount; ++i) {
        if (!fields.isText(i))
            continue;
        if (session.isRefusedKey(i)) {
            marks[i] = 1;
            continue;
        }
        if (!pos.isNull()) {
            // Only a mark can go: an unmarked field's description is current already.
            if (session.isMarked(i) && fields.isAcceptable(i))
                marks[i] = 0;
            continue;
        }
        if (!session.wasFinished(i) || !fields.isAcceptable(i))
            continue;
        bool bOthersComplete = true;
        for (int j = 0; j < fieldCount && bOthersComplete; ++j) {
            if (j != i && fields.isText(j))
                bOthersComplete = !fields.isEmpty(j) && fields.isAcceptable(j);
        }
        if (bOthersComplete)
            marks[i] = 1;
    }
    return marks;
}

void EditSession::programWroteAll()
{
    // Whose text each field holds and its mark were settled field by field
    // as the program wrote them.
    for (Field& f : m_fields) {
        f.bChanged = false;
        f.bFinished = false;
        f.bRefusedKey = false;
        f.refusal.clear();
        f.cellMetres = 0;
    }
    m_bReportDue = false;
    m_pastedCell = 0;
}

void EditSession::setUserText(int i, bool bUser)
{
    if (valid(i))
        m_fields[i].bUserText = bUser;
}

void EditSession::setMarked(int i, bool bMarked)
{
    if (valid(i))
        m_fields[i].bMarked = bMarked;
}

void EditSession::setRefusal(int i, const QString& reason)
{
    if (valid(i))
        m_fields[i].refusal = reason;
}

// --- MGRS field texts --------------------------------------------------------

// Scanned by hand: the tooltip reads the square on every request, and a
// regular expression match costs more than the rest of that reading.
bool isSquareName(QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < n && text[i] == QLatin1Char(' '))
            ++i;
    };
    skipBlanks();
    const qsizetype zoneStart = i;
    while (i < n && isAsciiDigit(text[i]))
        ++i;
    if (i - zoneStart > 2)
        return false;
    // Polar (UPS) squares have no zone; their bands are A, B, Y and Z.
    if (i == zoneStart) {
        const QChar band = i < n ? text[i].toUpper() : QChar();
        if (band != QLatin1Char('A') && band != QLatin1Char('B') && band != QLatin1Char('Y')
            && band != QLatin1Char('Z'))
            return false;
    }
    for (int letter = 0; letter < 3; ++letter) {
        skipBlanks();
        if (i == n || !isAsciiLetter(text[i]))
            return false;
        ++i;
    }
    skipBlanks();
    return i == n;
}

QString listedSquareName(QStringView typed)
{
    if (!isSquareName(typed))
        return {};
    QString compact = typed.toString().toUpper();
    compact.remove(QLatin1Char(' '));
    if (compact.size() == 3) // polar: band and square letters
        return compact.left(1) + QLatin1Char(' ') + compact.mid(1);
    if (compact.size() == 4)
        compact.prepend(QLatin1Char('0'));
    return compact.left(3) + QLatin1Char(' ') + compact.mid(3);
}

QString finishedSquareName(QStringView typed)
{
    const QString name = listedSquareName(typed);
    if (name.isEmpty() || ZalCoordTrans::geographicFromMgrs(QString(name).remove(QLatin1Char(' '))).isNull())
        return {};
    return name;
}

int sortedIndexFor(const QStringList& names, const QString& name)
{
    int index = 0;
    while (index < names.size() && names.at(index) < name)
        ++index;
    return index;
}

QString plainDigits(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const qlonglong value = locale.toLongLong(text, &ok);
    if (!ok || value < 0)
        return {};
    QString digits;
    for (const QChar c : text) {
        const int d = c.digitValue();
        if (d >= 0)
            digits += QLatin1Char(char('0' + d));
    }
    // Guard against any reading in which the collected digits are not the value.
    if (digits.isEmpty() || digits.toLongLong() != value)
        return {};
    return digits;
}

QString completedDigits(const QString& text, const QLocale& locale, int precision)
{
    if (text.isEmpty())
        return {};
    // A complete field in plain digits, as the field holds after every
    // completion, is the answer itself.
    if (text.size() == precision && std::all_of(text.cbegin(), text.cend(), isAsciiDigit))
        return text;
    QString digits = significantDigits(text, locale, precision);
    if (digits.isEmpty() || digits.size() > precision)
        return {};
    while (digits.size() < precision)
        digits += QLatin1Char('0');
    return digits;
}

QPointF mgrsFromTexts(const QString& square, const QString& east, const QString& north, const QLocale& locale,
                      int precision)
{
    const QString e = completedDigits(east, locale, precision);
    const QString n = completedDigits(north, locale, precision);
    if (e.isEmpty() || n.isEmpty() || !isSquareName(square))
        return {};
    return ZalCoordTrans::geographicFromMgrs(square + e + n);
}

MgrsTexts mgrsTexts(const QPointF& geoCoord, int precision)
{
    // The null point is no position: it must not show the square at 0°/0°.
    if (geoCoord.isNull())
        return {};
    const QString ref = ZalCoordTrans::mgrsFromGeographic(geoCoord.x(), geoCoord.y(), precision, false);
    if (ref.isEmpty())
        return {};
    // Zone and band ("32U"), or in the polar regions the band alone ("Z").
    const qsizetype zoneBand = ref.at(0).isLetter() ? 1 : 3;
    return {ref.left(zoneBand) + QLatin1Char(' ') + ref.mid(zoneBand, 2), ref.mid(zoneBand + 2, precision),
            ref.mid(zoneBand + 2 + precision, precision)};
}

// --- WGS84 field texts -------------------------------------------------------

// Some locales' minus sign carries a direction mark (Arabic: U+061C before
// '-') that Qt writes but neither QLocale::toDouble nor the field's validator
// takes; for those the sign is written as a plain '-', which both take, so
// that the field can be read back and edited.
QString leftToRightIsolated(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString out;
    out.reserve(text.size() + 2);
    return out.append(QChar(0x2066)).append(text).append(QChar(0x2069));
}

QString isolatedIn(const QString& text, Qt::LayoutDirection direction)
{
    return direction == Qt::RightToLeft ? leftToRightIsolated(text) : text;
}

// The texts of the widget's own context: both front ends read the same catalogue entries.
QString positionText(const QPointF& geoCoord, const QString& mgrs5, Qt::LayoutDirection direction, int cellMetres)
{
    if (geoCoord.isNull())
        return {};
    const QString mgrs =
        mgrs5.isEmpty() ? ZalCoordTrans::mgrsFromGeographic(geoCoord.x(), geoCoord.y(), 5, true) : mgrs5;
    const double latDeg = geoCoord.y() * ZalCoordTrans::rad2deg();
    const double lonDeg = geoCoord.x() * ZalCoordTrans::rad2deg();
    // Each value keeps its own order in right-to-left layouts and translations.
    const QString text = QCoreApplication::translate("ZalCoordWidget::ZalCoordWidget", "MGRS: %1\nlat/lon: %2/%3")
                             .arg(isolatedIn(mgrs, direction), isolatedIn(QString::number(latDeg, 'f', 10), direction),
                                  isolatedIn(QString::number(lonDeg, 'f', 10), direction));
    return cellMetres > 0 ? text + QLatin1Char('\n') + cellNote(cellMetres) : text;
}

QString positionDescription(const QPointF& geoCoord, const QString& mgrs5, Qt::LayoutDirection direction,
                            int cellMetres)
{
    const QString text = positionText(geoCoord, mgrs5, direction, cellMetres);
    return text.isEmpty() ? QCoreApplication::translate("ZalCoordWidget::ZalCoordWidget", "No position") : text;
}

QString positionName()
{
    return QCoreApplication::translate("ZalCoordWidget::ZalCoordWidget", "Position");
}

namespace {

// What the copy entries write besides the form's own notation: nine decimals
// as the WGS84 fields, thousandths of seconds (3 cm), five decimals of
// minutes (2 cm), whole metres of UTM as GeoConvert writes them.
constexpr int kDecimalDegreesPrecision = 9;
constexpr int kSecondsPrecision = 3;
constexpr int kMinutesPrecision = 5;
constexpr int kMetresPrecision = 0;
constexpr int kMgrsPrecisionOfOtherForms = 5;

} // namespace

QList<CopyEntry> copyEntries(const QPointF& geoCoord, ZalCoordTrans::TextNotation notation, int precision)
{
    using ZalCoordTrans::TextNotation;
    const char* const context = "ZalCoordWidget::PositionText";
    const struct
    {
        const char* name;
        const char* label;
        TextNotation notation;
        int precision;
    } entries[] = {
        {"copyAsMgrs", QT_TRANSLATE_NOOP("ZalCoordWidget::PositionText", "Copy position as MGRS"), TextNotation::MGRS,
         notation == TextNotation::MGRS ? precision : kMgrsPrecisionOfOtherForms},
        {"copyAsDecimalDegrees", QT_TRANSLATE_NOOP("ZalCoordWidget::PositionText", "Copy position as decimal degrees"),
         TextNotation::DecimalDegrees, kDecimalDegreesPrecision},
        {"copyAsDegreesMinutesSeconds",
         QT_TRANSLATE_NOOP("ZalCoordWidget::PositionText", "Copy position as degrees, minutes, seconds"),
         TextNotation::DegreesMinutesSeconds, kSecondsPrecision},
        {"copyAsDegreesDecimalMinutes",
         QT_TRANSLATE_NOOP("ZalCoordWidget::PositionText", "Copy position as degrees and decimal minutes"),
         TextNotation::DegreesDecimalMinutes, kMinutesPrecision},
        {"copyAsUtm", QT_TRANSLATE_NOOP("ZalCoordWidget::PositionText", "Copy position as UTM"), TextNotation::UTM,
         kMetresPrecision},
    };
    QList<CopyEntry> result;
    for (const auto& entry : entries) {
        const QString text = geoCoord.isNull() ? QString()
                                               : ZalCoordTrans::textFromGeographic(geoCoord.x(), geoCoord.y(),
                                                                                   entry.notation, entry.precision);
        result.append({QLatin1String(entry.name), QCoreApplication::translate(context, entry.label), text});
    }
    return result;
}

QString degreesText(const QLocale& locale, double deg)
{
    QString text = locale.toString(deg, 'f', kWgs84Decimals);
    const QString minus = locale.negativeSign();
    if (minus.size() > 1 && text.startsWith(minus)) {
        bool ok = false;
        locale.toDouble(text, &ok);
        if (!ok)
            text.replace(0, minus.size(), QStringLiteral("-"));
    }
    return text;
}

// Degrees in locale as the field's validator takes them: also with the
// locale's minus sign that carries a direction mark (Arabic: U+061C before
// '-'), which QDoubleValidator takes and QLocale::toDouble does not.
double localeDegrees(const QString& text, const QLocale& locale, bool* ok)
{
    double value = locale.toDouble(text, ok);
    const QString minus = locale.negativeSign();
    if (!*ok && minus.size() > 1 && text.startsWith(minus))
        value = locale.toDouble(QStringLiteral("-") + text.mid(minus.size()), ok);
    return value;
}

QPointF wgs84FromTexts(const QString& latText, const QString& lonText, const QLocale& locale)
{
    if (lonText.isEmpty() || latText.isEmpty())
        return {};
    // Text that is no number of the locale ("-", ".") describes no position.
    // The locale reads group separators only where they group digits, as in
    // the "1,145.9" that the fields are given; a separator elsewhere, as in the
    // "12,5" that a user can leave in a field, makes no number rather than 125.
    bool lonOk = false, latOk = false;
    const double lon = localeDegrees(lonText, locale, &lonOk);
    const double lat = localeDegrees(latText, locale, &latOk);
    if (!lonOk || !latOk || !std::isfinite(lon) || !std::isfinite(lat))
        return {};
    // Degrees beyond the fields' range are no position either: a user can
    // leave "200" in the longitude field (not acceptable, so not finished
    // itself) and then finish the latitude field.
    if (std::fabs(lon) > kMaxLonDeg || std::fabs(lat) > kMaxLatDeg)
        return {};
    return QPointF(lon * ZalCoordTrans::deg2rad(), lat * ZalCoordTrans::deg2rad());
}

// --- validators --------------------------------------------------------------

// 10 and 11 digits exceed int: those fields take values up to INT_MAX.
DigitValidator::DigitValidator(int digits, QObject* parent)
    : QIntValidator(0, digits >= 10 ? INT_MAX : int(std::pow(10.0, digits) - 1.0), parent)
{
}

QValidator::State DigitValidator::validate(QString& input, int& pos) const
{
    if (input.isEmpty())
        return QValidator::Intermediate; // as QIntValidator says in any locale
    followDefaultLocale(this);
    return QIntValidator::validate(input, pos);
}

} // namespace ZalCoordEdit

namespace ZalCoordWidget {

using namespace ZalCoordEdit;

DoubleValidator::DoubleValidator(double bottom, double top, int decimals, QObject* parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
}

QValidator::State DoubleValidator::validate(QString& input, int& pos) const
{
    if (input.isEmpty())
        return QValidator::Intermediate; // as QDoubleValidator says in any locale
    followDefaultLocale(this);
    // A line edit validates each keystroke with the cursor behind the typed
    // character, and takes the changed text when it is not refused.
    const NumberMarks& marks = numberMarks(QLocale());
    const QString& decimalPoint = marks.decimalPoint;
    if (pos > 0 && pos <= input.size() && decimalPoint.size() == 1) {
        const QChar typed = input.at(pos - 1);
        if ((typed == QLatin1Char('.') || typed == QLatin1Char(',')) && typed != decimalPoint.at(0))
            input[pos - 1] = decimalPoint.at(0);
    }
    const QValidator::State state = QDoubleValidator::validate(input, pos);
    if (state != QValidator::Acceptable)
        return state;
    const QString& group = marks.group;
    if (group.isEmpty() || group.at(0).isNull())
        return QValidator::Acceptable;
    return input.contains(group.at(0), Qt::CaseSensitive) ? QValidator::Invalid : QValidator::Acceptable;
}

} // namespace ZalCoordWidget

namespace ZalCoordEdit {

// --- degrees, minutes, seconds -----------------------------------------------

namespace {

// "50°06'39.24\"N" or "008°40.9270'E" -> its parts; false for other text.
bool splitAngle(const QString& text, int degreeDigits, AngleTexts& out)
{
    const qsizetype deg = text.indexOf(QChar(0x00b0));
    const qsizetype min = text.indexOf(QLatin1Char('\''));
    if (deg <= 0 || min <= deg || text.isEmpty())
        return false;
    out.degrees = text.left(deg).rightJustified(degreeDigits, QLatin1Char('0'));
    out.minutes = text.mid(deg + 1, min - deg - 1);
    const qsizetype sec = text.indexOf(QLatin1Char('"'));
    out.seconds = sec > min ? text.mid(min + 1, sec - min - 1) : QString();
    const QChar h = text.back();
    out.bSecondHemisphere = h == QLatin1Char('S') || h == QLatin1Char('W');
    return true;
}

QString angleText(const AngleTexts& t, bool bSeconds, char positive, char negative)
{
    QString text = t.degrees + QChar(0x00b0) + t.minutes + QLatin1Char('\'');
    if (bSeconds)
        text += t.seconds + QLatin1Char('"');
    return text + QLatin1Char(t.bSecondHemisphere ? negative : positive);
}

bool isPlainNumber(const QString& text)
{
    if (text.isEmpty() || text.endsWith(QLatin1Char('.')))
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return isAsciiDigit(c) || c == QLatin1Char('.'); });
}

} // namespace

LatLonTexts angleTexts(const QPointF& geoCoord, bool bSeconds)
{
    if (geoCoord.isNull())
        return {};
    const QString text = bSeconds
        ? ZalCoordTrans::textFromGeographic(geoCoord.x(), geoCoord.y(),
                                            ZalCoordTrans::TextNotation::DegreesMinutesSeconds, kDmsSecondDecimals)
        : ZalCoordTrans::textFromGeographic(geoCoord.x(), geoCoord.y(),
                                            ZalCoordTrans::TextNotation::DegreesDecimalMinutes, kDdmMinuteDecimals);
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    LatLonTexts out;
    if (blank < 0 || !splitAngle(text.left(blank), 2, out.lat) || !splitAngle(text.mid(blank + 1), 3, out.lon))
        return {};
    return out;
}

QPointF geographicFromAngleTexts(const LatLonTexts& t, bool bSeconds)
{
    for (const AngleTexts* a : {&t.lat, &t.lon}) {
        if (!isPlainNumber(a->degrees) || !isPlainNumber(a->minutes) || (bSeconds && !isPlainNumber(a->seconds)))
            return {};
    }
    // The reader (DMS::Decode) checks the ranges of every part.
    return ZalCoordTrans::geographicFromText(angleText(t.lat, bSeconds, 'N', 'S') + QLatin1Char(' ')
                                             + angleText(t.lon, bSeconds, 'E', 'W'));
}

// --- UTM ---------------------------------------------------------------------

UtmTexts utmTexts(const QPointF& geoCoord)
{
    int zone = 0;
    bool northp = true;
    double x = 0, y = 0;
    if (geoCoord.isNull() || !ZalCoordTrans::utmupsFromGeographic(geoCoord.x(), geoCoord.y(), &zone, &northp, &x, &y))
        return {};
    UtmTexts out;
    out.zone = zone == 0 ? QStringLiteral("UPS") : QString::number(zone).rightJustified(2, QLatin1Char('0'));
    out.bNorth = northp;
    out.easting = QString::number(x, 'f', 0);
    out.northing = QString::number(y, 'f', 0);
    return out;
}

int zoneNumber(const QString& zoneText)
{
    if (zoneText.compare(QLatin1String("UPS"), Qt::CaseInsensitive) == 0)
        return 0;
    if (zoneText.isEmpty() || zoneText.size() > 2
        || !std::all_of(zoneText.cbegin(), zoneText.cend(), [](QChar c) { return isAsciiDigit(c); }))
        return -1;
    const int zone = zoneText.toInt();
    return zone <= 60 ? zone : -1;
}

QPointF geographicFromUtmTexts(const UtmTexts& t)
{
    const int zone = zoneNumber(t.zone);
    if (zone < 0 || !isPlainNumber(t.easting) || !isPlainNumber(t.northing))
        return {};
    // Within the limits a UTM or UPS reference is written in (GeographicLib's
    // MGRS limits, as the text reader takes them): a short easting is no
    // place beyond the zone's edge, and the fields name no position then.
    try {
        double lat = 0, lon = 0;
        GeographicLib::UTMUPS::Reverse(zone, t.bNorth, t.easting.toDouble(), t.northing.toDouble(), lat, lon, true);
        return QPointF(lon * ZalCoordTrans::deg2rad(), lat * ZalCoordTrans::deg2rad());
    } catch (const std::exception&) {
        return {};
    }
}

// --- PartValidator -------------------------------------------------------------

PartValidator::PartValidator(int intDigits, int decimals, double limit, bool bBelowLimit, QObject* parent,
                             const QString& word)
    : QValidator(parent)
    , m_intDigits(intDigits)
    , m_decimals(decimals)
    , m_limit(limit)
    , m_bBelowLimit(bBelowLimit)
    , m_word(word)
{
}

QValidator::State PartValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Intermediate;
    if (!m_word.isEmpty() && m_word.startsWith(input, Qt::CaseInsensitive))
        return input.size() == m_word.size() ? Acceptable : Intermediate;
    const qsizetype point = input.indexOf(QLatin1Char('.'));
    const qsizetype intLength = point < 0 ? input.size() : point;
    const qsizetype decimals = point < 0 ? 0 : input.size() - point - 1;
    if (intLength > m_intDigits || decimals > m_decimals || (point >= 0 && m_decimals == 0))
        return Invalid;
    for (qsizetype k = 0; k < input.size(); ++k) {
        if (k != point && !isAsciiDigit(input.at(k)))
            return Invalid;
    }
    if (intLength == 0)
        return Intermediate;
    const double value = QStringView(input).left(intLength).toDouble()
        + (decimals > 0 ? QStringView(input).mid(point).toDouble() : 0.0);
    if (m_bBelowLimit ? value >= m_limit : value > m_limit)
        return Invalid;
    return point == input.size() - 1 ? Intermediate : Acceptable;
}

// --- typing a position as it is written -------------------------------------

namespace {

// The keys that separate the parts of a written position.
bool isSeparator(QChar c)
{
    static const QString separators = QStringLiteral(" \u00b0'\"\u2032\u2033:,");
    return separators.contains(c);
}

// The hemisphere choice and item a typed letter names: the items' own
// (translated) letters first, then the letters N, S, E, W. False for none.
bool hemisphereOf(const QList<FieldDescription>& fields, QChar c,
                  const std::function<QStringList(int)>& choiceItems, int* box, int* item)
{
    const QChar upper = c.toUpper();
    for (const bool bOwn : {true, false}) {
        for (int b = 0; b < fields.size(); ++b) {
            const QString& letters = fields[b].hemisphereLetters;
            if (letters.isEmpty())
                continue;
            const QStringList items = choiceItems(b);
            for (int k = 0; k < 2 && k < items.size(); ++k) {
                const QString& own = items.at(k);
                const QChar letter = bOwn ? (own.isEmpty() ? QChar() : own.front().toUpper()) : letters.at(k);
                if (letter == upper) {
                    *box = b;
                    *item = k;
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace

TypingStep typingStep(const QList<FieldDescription>& fields, int i, const TypedPart& part, const TypedKey& key,
                         const std::function<QStringList(int)>& choiceItems)
{
    TypingStep step;
    const int count = int(fields.size());
    // Keys with Ctrl, Alt or Meta are the field's (shortcuts, editing).
    if (i < 0 || i >= count || !fields[i].bSeparatorsAdvance
        || (key.modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return step;
    // A part whose whole text is selected (as the focus moving on leaves
    // it) holds nothing: what is typed replaces it.
    const bool bHolds =
        part.bChoice ? part.current >= 0 : !part.text.isEmpty() && part.selectionLength != part.text.size();
    if (key.key == Qt::Key_Backspace && (part.bChoice || part.text.isEmpty())) {
        step.bTaken = true;
        if (i > 0) {
            step.moveTo = i - 1;
            step.bSelectAll = false;
        }
        return step;
    }
    if (key.text.size() != 1)
        return step;
    const QChar c = key.text.front();
    // A decimal comma the part's decimal number takes there is the number's.
    const auto isDecimalMark = [&] {
        return qobject_cast<const QDoubleValidator*>(part.validator)
            && (part.selectionLength == 0 || part.selectionLength == part.text.size())
            && fieldTakesText(part.text, part.selectionLength > 0 ? 0 : part.cursor, part.selectionLength,
                              fields[i].maxLength, part.validator, key.text);
    };
    if (isSeparator(c) && !isDecimalMark()) {
        step.bTaken = true;
        if (bHolds && i + 1 < count)
            step.moveTo = i + 1;
        return step;
    }
    // A digit or a sign typed in a hemisphere choice ends the axis as a
    // separator would, and starts the next part.
    if (part.bChoice && (isAsciiDigit(c) || c == QLatin1Char('-') || c == QLatin1Char('+'))) {
        step.bTaken = true;
        if (i + 1 < count) {
            step.moveTo = i + 1;
            step.bRetype = true;
        }
        return step;
    }
    // The program's text starts anew with a key typed after it (it writes
    // every part in full: nothing typed there lengthens a number) or one it
    // cannot take, where the key alone begins the part; a key typed within
    // it that it takes (a digit typed to correct one) is the part's, as in
    // any line edit.
    if (!part.bChoice && !part.bUserText && !part.text.isEmpty() && part.selectionLength == 0
        && (part.cursor == part.text.size()
            || !fieldTakesText(part.text, part.cursor, 0, fields[i].maxLength, part.validator, key.text))
        && fieldTakesText(QString(), 0, 0, fields[i].maxLength, part.validator, key.text)) {
        step.bReplace = true;
        return step;
    }
    const int axis = fields[i].hemisphereField;
    if (c == QLatin1Char('-') && fields[i].bSignSetsHemisphere && axis >= 0) {
        step.bTaken = true;
        step.hemisphere = axis;
        step.hemisphereItem = 1;
        return step;
    }
    if (!c.isLetter())
        return step;
    // A letter that the part itself takes ("UPS") is the part's.
    if (!part.bChoice && part.validator && part.selectionLength == 0) {
        QString typed = part.text;
        typed.insert(part.cursor, c);
        int pos = part.cursor + 1;
        if (part.validator->validate(typed, pos) != QValidator::Invalid)
            return step;
    }
    int box = -1, item = -1;
    if (!hemisphereOf(fields, c, choiceItems, &box, &item))
        return step;
    step.bTaken = true;
    step.hemisphere = box;
    step.hemisphereItem = item;
    if (box == axis) {
        if (!part.bChoice && bHolds && !part.bUserText) {
            // Typed into the program's text, the letter comes before the
            // numbers of a position typed anew: they take the part's place.
            step.moveTo = i;
            return step;
        }
        // After the numbers before it (degrees, minutes, seconds; the UTM
        // zone) the letter ends them: typing goes on after the box.
        if (!part.bChoice && bHolds && i < box && box + 1 < count)
            step.moveTo = box + 1;
        return step;
    }
    // The first part of the axis whose hemisphere choice is hemi.
    const auto firstPartOf = [&](int hemi) {
        int k = 0;
        while (k < count && fields[k].hemisphereField != hemi)
            ++k;
        return k;
    };
    const int first = firstPartOf(box);
    if (first >= count)
        return step;
    // The letter of the axis before, where this axis has not begun (its
    // first part, nothing typed in it): it follows that axis' numbers.
    if (box < i && !part.bChoice && (part.text.isEmpty() || part.selectionLength == part.text.size())
        && firstPartOf(axis) == i)
        return step;
    // The letter of another axis goes there, to its first part.
    step.moveTo = first;
    step.bHemisphereAfterMove = true;
    return step;
}

int partAfterKey(const QList<FieldDescription>& fields, int i, const QString& before, const QString& after,
                 int cursor, const std::function<QString(int)>& textOf)
{
    if (i < 0 || i + 1 >= fields.size() || !fields[i].bSeparatorsAdvance)
        return -1;
    const FieldDescription& desc = fields[i];
    const int full = desc.fullLengthIn ? desc.fullLengthIn(textOf) : desc.fullLength;
    if (full <= 0 || after == before || after.size() < full || cursor != after.size())
        return -1;
    return i + 1;
}

} // namespace ZalCoordEdit

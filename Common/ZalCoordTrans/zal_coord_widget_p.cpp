#include "zal_coord_widget_p.h"

#include "ui_zal_coord_widget_mgrs.h"
#include "ui_zal_coord_widget_wgs84.h"

#include <QIntValidator>
#include <QLocale>

#include <algorithm>
#include <climits>
#include <cmath>

namespace ZalCoordWidget {

namespace {

EditorFactory s_editorFactory = nullptr;

// Range of the WGS84 fields, in degrees.
constexpr double kMaxLonDeg = 180.0;
constexpr double kMaxLatDeg = 90.0;

ZalCoordInputWidgetHandler* createBuiltInEditor(ZalCoordWidget::DisplayType dt, QWidget* host)
{
    switch (dt) {
    case ZalCoordWidget::DisplayType::MGRS5:
        return new MgrsEdit(5, host);
    case ZalCoordWidget::DisplayType::MGRS7:
        return new MgrsEdit(7, host);
    case ZalCoordWidget::DisplayType::WGS84:
        return new Wgs84Edit(host);
    case ZalCoordWidget::DisplayType::UTM:
        break;
    }
    return nullptr;
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// The digits of a field text as ASCII, read the way the field's validator
// reads them: the integer validator also accepts a plus sign, the locale's
// group separators and the locale's own digits. Empty when the text is no
// non-negative integer of that locale.
QString plainDigits(const QLineEdit* le)
{
    const QString text = le->text();
    const QLocale locale = le->validator() ? le->validator()->locale() : QLocale();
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

// Completes one digit field: a shorter entry is the leading part of the
// reference and gets zeros on the right ("123" -> "12300"); leading zeros
// beyond the precision are dropped ("0012345" -> "12345"), and the field is
// rewritten in plain digits, so that it always shows the digits that the
// reference is made of. Empty (field left alone) for an empty field and for
// text that is no number within the precision.
QString getMgrsCoord(QLineEdit* le, int prec)
{
    const QString text = le->text();
    if (text.isEmpty())
        return {};
    // A complete field in plain digits, as the field holds after every
    // completion, is the answer itself; it is left as it is (no rewrite, so the
    // cursor stays where the user has it).
    if (text.size() == prec && std::all_of(text.cbegin(), text.cend(), isAsciiDigit))
        return text;
    QString digits = plainDigits(le);
    if (digits.isEmpty())
        return {};
    while (digits.size() > prec && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (digits.size() > prec)
        return {};
    while (digits.size() < prec)
        digits += QLatin1Char('0');
    if (digits != text)
        le->setText(digits);
    return digits;
}

// Degrees as the locale writes them with 9 decimals. Some locales' minus
// sign carries a direction mark (Arabic: U+061C before '-') that Qt writes
// but neither QLocale::toDouble nor the field's validator takes; for those the
// sign is written as a plain '-', which both take, so that the field can be
// read back and edited.
QString degreesText(const QLocale& locale, double deg)
{
    QString text = locale.toString(deg, 'f', 9);
    const QString minus = locale.negativeSign();
    bool ok = false;
    locale.toDouble(text, &ok);
    if (!ok && minus.size() > 1 && text.startsWith(minus))
        text.replace(0, minus.size(), QStringLiteral("-"));
    return text;
}

// Whether a grid-square text (typed into an editable box) is a square name:
// zone number, band letter, two square letters, blanks allowed between them.
// Anything else, digits above all, would join the digits of the fields and
// make a reference other than the one the fields show ("32U MA1" + "23456"...).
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
    if (i == zoneStart || i - zoneStart > 2)
        return false;
    for (int letter = 0; letter < 3; ++letter) {
        skipBlanks();
        if (i == n || !isAsciiLetter(text[i]))
            return false;
        ++i;
    }
    skipBlanks();
    return i == n;
}

// One square name per record, in the records' order.
QStringList squareNames(const QList<ZalCoordTrans::UtmCoordinate>& coords)
{
    QStringList names;
    names.reserve(coords.size());
    for (const ZalCoordTrans::UtmCoordinate& rec : coords)
        names.append(rec.mgrs(0, true));
    return names;
}

// The default square names, sorted.
QStringList defaultMgrsSquares()
{
    QStringList names = squareNames(ZalCoordTrans::defaultMgrsSquares());
    names.sort();
    return names;
}

// The name of the square selected once the defaults are listed.
QString preferedMgrsSquare()
{
    return ZalCoordTrans::preferedMgrsSquare().mgrs(0, true);
}

} // namespace

// --- MgrsEdit --------------------------------------------------------------

MgrsEdit::MgrsEdit(int precision, QWidget* widget)
    : ZalCoordInputWidgetHandler(widget)
    , m_precision(precision)
    , m_withMgrsSquareOffset(false)
    , m_ui(new Ui::Mgrs)
{
    m_ui->setupUi(widget);
    m_precision = qBound(0, m_precision, 11);
    // 10 and 11 digits exceed int: those fields take values up to INT_MAX.
    const int top = m_precision >= 10 ? INT_MAX : int(std::pow(10.0, m_precision) - 1.0);
    m_ui->leEast->setValidator(new QIntValidator(0, top, m_ui->leEast));
    m_ui->leNorth->setValidator(new QIntValidator(0, top, m_ui->leNorth));
    setDefaultMgrsSquares();
    connect(m_ui->cbxZone, &QComboBox::currentIndexChanged, this, &MgrsEdit::onCoordinateDataChanged);
    connect(m_ui->leEast, &QLineEdit::editingFinished, this, &MgrsEdit::onCoordinateDataChanged);
    connect(m_ui->leNorth, &QLineEdit::editingFinished, this, &MgrsEdit::onCoordinateDataChanged);
}

MgrsEdit::~MgrsEdit()
{
    delete m_ui;
}

bool MgrsEdit::isValid()
{
    return m_ui->leEast->text().size() == m_precision && m_ui->leNorth->text().size() == m_precision
        && m_ui->cbxZone->currentIndex() >= 0 && !m_ui->cbxZone->currentText().isEmpty();
}

void MgrsEdit::setCoordinate(const QPointF& geoCoord)
{
    const int p = m_precision;
    const QString ref = ZalCoordTrans::mgrsFromGeographic(geoCoord.x(), geoCoord.y(), p, false);
    if (ref.isEmpty()) {
        m_ui->leEast->clear();
        m_ui->leNorth->clear();
        return;
    }
    // Digits go first, so that the square changes below are reported as
    // invalid rather than as the new square with the old digits.
    m_ui->leEast->setText(QString());
    m_ui->leNorth->setText(QString());

    const QString square = ref.left(3) + QLatin1Char(' ') + ref.mid(3, 2);
    int index = m_ui->cbxZone->findText(square, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        addMgrsSquare(square);
        index = m_ui->cbxZone->findText(square, Qt::MatchExactly | Qt::MatchCaseSensitive);
    }
    m_ui->cbxZone->setCurrentIndex(index);
    m_ui->leEast->setText(ref.mid(5, p));
    m_ui->leNorth->setText(ref.mid(5 + p, p));
}

QPointF MgrsEdit::coordinate() const
{
    const QString east = getMgrsCoord(m_ui->leEast, m_precision);
    const QString north = getMgrsCoord(m_ui->leNorth, m_precision);
    const QString square = m_ui->cbxZone->currentText();
    if (east.isEmpty() || north.isEmpty() || m_ui->cbxZone->currentIndex() < 0 || !isSquareName(square))
        return {};
    return ZalCoordTrans::geographicFromMgrs(square + east + north);
}

QToolButton* MgrsEdit::resetButton()
{
    return m_ui->tbReset;
}

void MgrsEdit::cleanup()
{
    delete m_ui->horizontalLayout;
    delete m_ui->cbxZone;
    delete m_ui->leEast;
    delete m_ui->leNorth;
    delete m_ui->tbReset;
}

void MgrsEdit::clear()
{
    m_ui->cbxZone->clear();
    m_ui->leEast->clear();
    m_ui->leNorth->clear();
    setDefaultMgrsSquares();
}

void MgrsEdit::setSquaresEditable(bool bEditable)
{
    m_ui->cbxZone->setEditable(bEditable);
}

void MgrsEdit::setWithSurroundingSquare(bool bEnabled)
{
    m_withMgrsSquareOffset = bEnabled;
}

void MgrsEdit::setMgrsSquares(const QList<ZalCoordTrans::UtmCoordinate>& geoCoords)
{
    QStringList names = utmCoordsToList(geoCoords);
    if (names.isEmpty())
        return;
    names.sort();
    m_ui->cbxZone->clear();
    m_ui->cbxZone->addItems(names);
}

QStringList MgrsEdit::utmCoordsToList(const QList<ZalCoordTrans::UtmCoordinate>& coords)
{
    return squareNames(coords);
}

void MgrsEdit::setDefaultMgrsSquares()
{
    m_ui->cbxZone->addItems(defaultMgrsSquares());
    m_ui->cbxZone->setCurrentIndex(
        m_ui->cbxZone->findText(preferedMgrsSquare(), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void MgrsEdit::addMgrsSquare(const QString& newMgrsSquare)
{
    QStringList names = defaultMgrsSquares();
    // A square that is also a default (possible while host squares are shown)
    // is listed once.
    if (!names.contains(newMgrsSquare))
        names.append(newMgrsSquare);
    if (m_withMgrsSquareOffset) {
        for (const QString& name : utmCoordsToList(ZalCoordTrans::defaultMgrsSquareWithOffsets())) {
            if (!names.contains(name))
                names.append(name);
        }
    }
    names.sort();
    m_ui->cbxZone->clear();
    m_ui->cbxZone->addItems(names);
}

// --- Wgs84Edit -------------------------------------------------------------

Wgs84Edit::Wgs84Edit(QWidget* parent)
    : ZalCoordInputWidgetHandler(parent)
    , m_ui(new Ui::Wgs84)
{
    m_ui->setupUi(parent);
    auto* lonValidator = new DoubleValidator(-kMaxLonDeg, kMaxLonDeg, 9, m_ui->leLon);
    lonValidator->setNotation(QDoubleValidator::StandardNotation);
    m_ui->leLon->setValidator(lonValidator);
    auto* latValidator = new DoubleValidator(-kMaxLatDeg, kMaxLatDeg, 9, m_ui->leLat);
    latValidator->setNotation(QDoubleValidator::StandardNotation);
    m_ui->leLat->setValidator(latValidator);
    connect(m_ui->leLon, &QLineEdit::editingFinished, this, &Wgs84Edit::onCoordinateDataChanged);
    connect(m_ui->leLat, &QLineEdit::editingFinished, this, &Wgs84Edit::onCoordinateDataChanged);
}

Wgs84Edit::~Wgs84Edit()
{
    delete m_ui;
}

bool Wgs84Edit::isValid()
{
    return !m_ui->leLon->text().isEmpty() && !m_ui->leLat->text().isEmpty();
}

void Wgs84Edit::setCoordinate(const QPointF& geoCoord)
{
    const QLocale locale;
    m_ui->leLon->setText(degreesText(locale, geoCoord.x() * ZalCoordTrans::rad2deg()));
    m_ui->leLat->setText(degreesText(locale, geoCoord.y() * ZalCoordTrans::rad2deg()));
}

QPointF Wgs84Edit::coordinate() const
{
    const QLocale locale;
    const QString lonText = m_ui->leLon->text();
    const QString latText = m_ui->leLat->text();
    if (lonText.isEmpty() || latText.isEmpty())
        return {};
    // Text that is no number of the locale ("-", ".") describes no position.
    // The locale reads group separators only where they group digits, as in
    // the "1,145.9" that setCoordinate writes; a separator elsewhere, as in the
    // "12,5" that a user can leave in a field, makes no number rather than 125.
    bool lonOk = false, latOk = false;
    const double lon = locale.toDouble(lonText, &lonOk);
    const double lat = locale.toDouble(latText, &latOk);
    if (!lonOk || !latOk || !std::isfinite(lon) || !std::isfinite(lat))
        return {};
    // Degrees beyond the fields' range are no position either: a user can
    // leave "200" in the longitude field (not acceptable, so not finished
    // itself) and then finish the latitude field.
    if (std::fabs(lon) > kMaxLonDeg || std::fabs(lat) > kMaxLatDeg)
        return {};
    return QPointF(lon * ZalCoordTrans::deg2rad(), lat * ZalCoordTrans::deg2rad());
}

QToolButton* Wgs84Edit::resetButton()
{
    return m_ui->tbReset;
}

void Wgs84Edit::cleanup()
{
    delete m_ui->horizontalLayout;
    delete m_ui->leLon;
    delete m_ui->leLat;
    delete m_ui->tbReset;
    delete m_ui->lblLon;
    delete m_ui->lblLat;
}

void Wgs84Edit::clear()
{
    m_ui->leLon->clear();
    m_ui->leLat->clear();
}

void Wgs84Edit::setSquaresEditable(bool)
{
}

void Wgs84Edit::setWithSurroundingSquare(bool)
{
}

void Wgs84Edit::setMgrsSquares(const QList<ZalCoordTrans::UtmCoordinate>&)
{
}

// --- DoubleValidator -------------------------------------------------------

DoubleValidator::DoubleValidator(double bottom, double top, int decimals, QObject* parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
}

QValidator::State DoubleValidator::validate(QString& input, int& pos) const
{
    // A line edit validates each keystroke with the cursor behind the typed
    // character, and takes the changed text when it is not refused.
    const QString decimalPoint = QLocale().decimalPoint();
    if (pos > 0 && pos <= input.size() && decimalPoint.size() == 1) {
        const QChar typed = input.at(pos - 1);
        if ((typed == QLatin1Char('.') || typed == QLatin1Char(',')) && typed != decimalPoint.at(0))
            input[pos - 1] = decimalPoint.at(0);
    }
    const QValidator::State state = QDoubleValidator::validate(input, pos);
    if (state != QValidator::Acceptable)
        return state;
    const QString group = QLocale().groupSeparator();
    if (group.isEmpty() || group.at(0).isNull())
        return QValidator::Acceptable;
    return input.contains(group.at(0), Qt::CaseSensitive) ? QValidator::Invalid : QValidator::Acceptable;
}

ZalCoordInputWidgetHandler::ZalCoordInputWidgetHandler(QObject* parent)
    : QObject(parent)
{
}

ZalCoordInputWidgetHandler::~ZalCoordInputWidgetHandler() = default;

void ZalCoordInputWidgetHandler::onCoordinateDataChanged()
{
    const QPointF pos = coordinate();
    if (pos.isNull())
        Q_EMIT invalidCoordinate();
    else
        Q_EMIT coordinateChanged(pos);
}

ZalCoordInputWidgetHandler* createEditor(ZalCoordWidget::DisplayType dt, QWidget* host)
{
    return s_editorFactory ? s_editorFactory(dt, host) : createBuiltInEditor(dt, host);
}

void setEditorFactory(EditorFactory factory)
{
    s_editorFactory = factory;
}

} // namespace ZalCoordWidget

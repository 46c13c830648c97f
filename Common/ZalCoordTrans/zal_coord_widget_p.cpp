// SPDX-License-Identifier: MIT
#include "zal_coord_widget_p.h"

#include "zal_coord_paste_p.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLocale>
#include <QPixmap>
#include <QPointer>
#include <QStringListModel>

namespace {

// The forms' pixmap function (set in both .ui files): setupUi loads no
// picture, the editors set the form's pictures from formPicture() right after
// it. The .ui files keep their icon paths for Designer.
QPixmap formPixmap(const char*)
{
    return {};
}

} // namespace

#include "ui_zal_coord_widget_mgrs.h"
#include "ui_zal_coord_widget_wgs84.h"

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
    if (minus.size() > 1 && text.startsWith(minus)) {
        bool ok = false;
        locale.toDouble(text, &ok);
        if (!ok)
            text.replace(0, minus.size(), QStringLiteral("-"));
    }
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

// The picture of a form's reset button (path as in the .ui), loaded once per
// process: Qt's SVG icon engine parses the whole file at each QIcon::addFile,
// and every display-type switch sets a form up. A picture that is not there
// (the host has not provided it yet) is looked up again at the next form.
// The icons are never freed: they would outlive the icon engine's plugin.
QIcon formPicture(const QString& path)
{
    static auto* const loaded = new QHash<QString, QIcon>;
    const auto it = loaded->constFind(path);
    if (it != loaded->constEnd())
        return *it;
    QIcon icon;
    icon.addFile(path, QSize(), QIcon::Normal, QIcon::Off);
    if (!icon.isNull())
        loaded->insert(path, icon);
    return icon;
}

// One square name per record, in the records' order. Records that name no
// square (invalid zone, non-finite or far out-of-zone easting or northing)
// are left out: the list never shows a blank item.
QStringList squareNames(const QList<ZalCoordTrans::UtmCoordinate>& coords)
{
    QStringList names;
    names.reserve(coords.size());
    for (const ZalCoordTrans::UtmCoordinate& rec : coords) {
        QString name = rec.mgrs(0, true);
        if (!name.isEmpty())
            names.append(std::move(name));
    }
    return names;
}

// Sorts names and drops repeated ones.
void sortUnique(QStringList& names)
{
    names.sort();
    names.erase(std::unique(names.begin(), names.end()), names.end());
}

// The default square names, sorted, each once. Computed once per home
// position: every form set-up and every added square starts from them.
const QStringList& defaultMgrsSquares()
{
    static bool bKnown = false;
    static double homeLon = 0.0, homeLat = 0.0;
    static QStringList names;
    const QPointF home = ZalCoordTrans::homePosition();
    if (!bKnown || home.x() != homeLon || home.y() != homeLat) {
        names = squareNames(ZalCoordTrans::defaultMgrsSquares());
        sortUnique(names);
        homeLon = home.x();
        homeLat = home.y();
        bKnown = true;
    }
    return names;
}

// The grid-square box's model: the names alone, replaced in one piece. An
// exact text lookup (QComboBox::findText, as the editor looks a position's
// square up) compares the names directly instead of going through one
// QVariant per row, which in a host's list of tens of thousands of squares
// costs more than everything else of showing a position.
class SquareListModel : public QStringListModel
{
public:
    using QStringListModel::QStringListModel;

    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override
    {
        const bool bExactText = (flags & Qt::MatchTypeMask) == Qt::MatchExactly
            && (role == Qt::DisplayRole || role == Qt::EditRole) && value.metaType() == QMetaType::fromType<QString>()
            && start.isValid() && start.model() == this && start.column() == 0;
        if (!bExactText)
            return QStringListModel::match(start, role, value, hits, flags);
        const QString text = value.toString();
        const QStringList names = stringList();
        const int from = start.row();
        const int count = int(names.size());
        QModelIndexList result;
        const auto scan = [&](int first, int last) {
            for (int row = first; row < last && (hits == -1 || result.size() < hits); ++row) {
                if (names.at(row) == text)
                    result.append(index(row, 0));
            }
        };
        scan(from, count);
        if (flags & Qt::MatchWrap)
            scan(0, from);
        return result;
    }
};

// Lists longer than this go to a string-list model; shorter ones (the
// defaults and the squares added for a position) stay in the box's own model,
// which is cheaper to have than to replace for every form.
constexpr qsizetype kLongSquareList = 256;

// Hands a whole list to the grid-square box in one step. A long list, and any
// list once the box has had one, goes to a string-list model, replaced at
// once instead of item by item. The box then makes the first name current
// (none for an empty list).
void setSquareList(QComboBox* cbx, const QStringList& names)
{
    auto* model = qobject_cast<QStringListModel*>(cbx->model());
    if (!model && names.size() > kLongSquareList) {
        model = new SquareListModel(cbx);
        cbx->setModel(model); // deletes the box's own model
    }
    if (model) {
        model->setStringList(names);
        return;
    }
    cbx->clear();
    cbx->addItems(names);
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
    , m_bWithSurroundingSquares(false)
    , m_ui(new Ui::Mgrs)
{
    m_ui->setupUi(widget);
    m_ui->tbReset->setIcon(formPicture(QStringLiteral(":/style/arrow_back.svg")));
    m_precision = qBound(0, m_precision, 11);
    // 10 and 11 digits exceed int: those fields take values up to INT_MAX.
    const int top = m_precision >= 10 ? INT_MAX : int(std::pow(10.0, m_precision) - 1.0);
    m_ui->leEast->setValidator(new QIntValidator(0, top, m_ui->leEast));
    m_ui->leNorth->setValidator(new QIntValidator(0, top, m_ui->leNorth));
    {
        const Quiet quiet(this);
        setDefaultMgrsSquares();
    }
    connect(m_ui->cbxZone, &QComboBox::currentIndexChanged, this, &MgrsEdit::onSquareChanged);
    for (QLineEdit* le : {m_ui->leEast, m_ui->leNorth}) {
        connect(le, &QLineEdit::editingFinished, this, &MgrsEdit::onFieldFinished);
        watchField(le);
    }
    watchField(m_ui->cbxZone);
    watchField(m_ui->tbReset);
    watchPopupOf(m_ui->cbxZone);
    // Last, so that its filter sees pasted and dropped text before any other.
    auto* text = new PositionText(this, ZalCoordTrans::TextNotation::MGRS, m_precision);
    text->watch(m_ui->leEast);
    text->watch(m_ui->leNorth);
    text->watch(m_ui->cbxZone);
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
    const Quiet quiet(this);
    const int p = m_precision;
    // The null point is no position: it must not show the square at 0°/0°.
    const QString ref =
        geoCoord.isNull() ? QString() : ZalCoordTrans::mgrsFromGeographic(geoCoord.x(), geoCoord.y(), p, false);
    m_ui->leEast->clear();
    m_ui->leNorth->clear();
    if (ref.isEmpty())
        return;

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
    retire();
    delete m_ui->horizontalLayout;
    delete m_ui->cbxZone;
    delete m_ui->leEast;
    delete m_ui->leNorth;
    delete m_ui->tbReset;
}

void MgrsEdit::clear()
{
    const Quiet quiet(this);
    m_ui->cbxZone->clear();
    m_ui->leEast->clear();
    m_ui->leNorth->clear();
    setDefaultMgrsSquares();
}

void MgrsEdit::setSquaresEditable(bool bEditable)
{
    const Quiet quiet(this);
    QComboBox* box = m_ui->cbxZone;
    box->setEditable(bEditable);
    // The box's line edit comes and goes with the setting.
    if (auto* text = findChild<PositionText*>(QString(), Qt::FindDirectChildrenOnly))
        text->watch(box);
    if (!bEditable)
        return;
    // Only square names enter the list, and only through
    // onSquareTextFinished: the box itself inserts nothing.
    box->setInsertPolicy(QComboBox::NoInsert);
    QLineEdit* le = box->lineEdit();
    connect(le, &QLineEdit::textEdited, this, [this] { markChanged(m_ui->cbxZone); });
    connect(le, &QLineEdit::editingFinished, this, &MgrsEdit::onSquareTextFinished);
}

void MgrsEdit::onSquareChanged()
{
    if (isQuiet())
        return;
    // A pick replaces whatever was typed into an editable box.
    takeChanged(m_ui->cbxZone);
    onCoordinateDataChanged();
}

void MgrsEdit::onSquareTextFinished()
{
    QComboBox* box = m_ui->cbxZone;
    if (isQuiet() || !takeChanged(box) || !box->lineEdit())
        return;
    const QString typed = box->lineEdit()->text();
    if (isSquareName(typed)) {
        // The name as the list writes it: two-digit zone, upper case, one blank.
        QString compact = typed.toUpper();
        compact.remove(QLatin1Char(' '));
        if (compact.size() == 4)
            compact.prepend(QLatin1Char('0'));
        const QString name = compact.left(3) + QLatin1Char(' ') + compact.mid(3);
        if (!ZalCoordTrans::geographicFromMgrs(compact).isNull()) {
            const Quiet quiet(this);
            int index = box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index < 0) {
                index = 0;
                while (index < box->count() && box->itemText(index) < name)
                    ++index;
                box->insertItem(index, name);
            }
            box->setCurrentIndex(index);
            box->lineEdit()->setText(name);
        }
    }
    onCoordinateDataChanged();
}

bool MgrsEdit::acceptsText(QWidget* field) const
{
    if (field == m_ui->cbxZone)
        return !m_ui->cbxZone->isEditable() || isSquareName(m_ui->cbxZone->currentText());
    return ZalCoordInputWidgetHandler::acceptsText(field);
}

void MgrsEdit::setWithSurroundingSquares(bool bEnabled)
{
    m_bWithSurroundingSquares = bEnabled;
}

void MgrsEdit::setMgrsSquares(const QList<ZalCoordTrans::UtmCoordinate>& geoCoords)
{
    const Quiet quiet(this);
    QStringList names = utmCoordsToList(geoCoords);
    if (names.isEmpty())
        return;
    sortUnique(names);
    // The square shown stays current when the new list has it, and with it
    // the position; otherwise the fields show no position. The digits are out
    // of the fields while the list changes, so that no square of the new list
    // is ever paired with them in passing.
    QComboBox* cbx = m_ui->cbxZone;
    const QString square = cbx->currentIndex() >= 0 ? cbx->currentText() : QString();
    const auto found = std::lower_bound(names.cbegin(), names.cend(), square);
    const int index = found != names.cend() && *found == square ? int(found - names.cbegin()) : -1;
    const QString east = m_ui->leEast->text();
    const QString north = m_ui->leNorth->text();
    m_ui->leEast->clear();
    m_ui->leNorth->clear();
    setSquareList(cbx, names);
    if (index < 0)
        return;
    cbx->setCurrentIndex(index);
    m_ui->leEast->setText(east);
    m_ui->leNorth->setText(north);
}

QStringList MgrsEdit::utmCoordsToList(const QList<ZalCoordTrans::UtmCoordinate>& coords)
{
    return squareNames(coords);
}

void MgrsEdit::setDefaultMgrsSquares()
{
    QComboBox* cbx = m_ui->cbxZone;
    if (cbx->count() == 0)
        setSquareList(cbx, defaultMgrsSquares());
    else
        cbx->addItems(defaultMgrsSquares());
    m_ui->cbxZone->setCurrentIndex(
        m_ui->cbxZone->findText(preferedMgrsSquare(), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void MgrsEdit::addMgrsSquare(const QString& newMgrsSquare)
{
    QStringList names = defaultMgrsSquares();
    // A square that is also a default (possible while host squares are shown)
    // is listed once; so is each surrounding square.
    if (!names.contains(newMgrsSquare))
        names.append(newMgrsSquare);
    if (m_bWithSurroundingSquares) {
        for (const QString& name : utmCoordsToList(ZalCoordTrans::defaultMgrsSquareWithOffsets())) {
            if (!names.contains(name))
                names.append(name);
        }
    }
    names.sort();
    setSquareList(m_ui->cbxZone, names);
}

// --- Wgs84Edit -------------------------------------------------------------

Wgs84Edit::Wgs84Edit(QWidget* parent)
    : ZalCoordInputWidgetHandler(parent)
    , m_ui(new Ui::Wgs84)
{
    m_ui->setupUi(parent);
    m_ui->tbReset->setIcon(formPicture(QStringLiteral("icon:arrow_back.svg")));
    auto* lonValidator = new DoubleValidator(-kMaxLonDeg, kMaxLonDeg, 9, m_ui->leLon);
    lonValidator->setNotation(QDoubleValidator::StandardNotation);
    m_ui->leLon->setValidator(lonValidator);
    auto* latValidator = new DoubleValidator(-kMaxLatDeg, kMaxLatDeg, 9, m_ui->leLat);
    latValidator->setNotation(QDoubleValidator::StandardNotation);
    m_ui->leLat->setValidator(latValidator);
    for (QLineEdit* le : {m_ui->leLat, m_ui->leLon}) {
        connect(le, &QLineEdit::editingFinished, this, &Wgs84Edit::onFieldFinished);
        watchField(le);
    }
    watchField(m_ui->tbReset);
    // Last, so that its filter sees pasted and dropped text before any other.
    auto* text = new PositionText(this, ZalCoordTrans::TextNotation::DecimalDegrees, 9);
    text->watch(m_ui->leLon);
    text->watch(m_ui->leLat);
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
    const Quiet quiet(this);
    // The null point is no position: the fields show none.
    if (geoCoord.isNull()) {
        clear();
        return;
    }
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
    retire();
    delete m_ui->horizontalLayout;
    delete m_ui->leLon;
    delete m_ui->leLat;
    delete m_ui->tbReset;
    delete m_ui->lblLon;
    delete m_ui->lblLat;
}

void Wgs84Edit::clear()
{
    const Quiet quiet(this);
    m_ui->leLon->clear();
    m_ui->leLat->clear();
}

void Wgs84Edit::setSquaresEditable(bool)
{
}

void Wgs84Edit::setWithSurroundingSquares(bool)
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
    if (isQuiet())
        return;
    if (m_hold > 0) {
        m_bPending = true;
        return;
    }
    emitReport();
}

void ZalCoordInputWidgetHandler::emitReport()
{
    // Nothing may touch this editor after the emit: a handler can delete it.
    const QPointF pos = coordinate();
    if (pos.isNull())
        Q_EMIT invalidCoordinate();
    else
        Q_EMIT coordinateChanged(pos);
}

void ZalCoordInputWidgetHandler::queueReport()
{
    const quint64 generation = ++m_generation;
    m_queuedReport = generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (m_queuedReport != generation)
                return; // superseded by a change the editor made itself
            m_queuedReport = 0;
            emitReport();
        },
        Qt::QueuedConnection);
}

ZalCoordInputWidgetHandler::Quiet::Quiet(ZalCoordInputWidgetHandler* editor)
    : m_editor(editor)
{
    ++m_editor->m_quiet;
}

ZalCoordInputWidgetHandler::Quiet::~Quiet()
{
    if (--m_editor->m_quiet == 0) {
        // The fields now show what the editor put there: earlier user changes
        // and reports still waiting are void.
        m_editor->forgetChanges();
    }
}

void ZalCoordInputWidgetHandler::retire()
{
    // The fields are about to be deleted; a focused one gets its focus-out
    // while it is half destroyed, which must reach no code of the editor.
    m_bRetired = true;
    ++m_quiet;
    forgetChanges();
}

void ZalCoordInputWidgetHandler::forgetChanges()
{
    m_changed.clear();
    m_bPending = false;
    m_queuedReport = 0;
}

void ZalCoordInputWidgetHandler::watchField(QWidget* field)
{
    field->installEventFilter(this);
    if (auto* le = qobject_cast<QLineEdit*>(field))
        connect(le, &QLineEdit::textEdited, this, [this, le] { markChanged(le); });
}

void ZalCoordInputWidgetHandler::watchPopupOf(QComboBox* box)
{
    // The box makes its popup list on first use, and making it costs more than
    // the rest of a form: it is watched once it is there (see eventFilter).
    m_popupOwners.insert(box);
}

void ZalCoordInputWidgetHandler::watchPopup(QAbstractItemView* view)
{
    // The popup's own filters (installed when the view was made) close the
    // popup and set the current item; ours runs first and wraps them.
    for (QWidget* w : {static_cast<QWidget*>(view), view->viewport()}) {
        m_popupObjects.insert(w);
        w->installEventFilter(this);
    }
}

void ZalCoordInputWidgetHandler::markChanged(QObject* field)
{
    if (!isQuiet())
        m_changed.insert(field);
}

bool ZalCoordInputWidgetHandler::takeChanged(QObject* field)
{
    return m_changed.remove(field);
}

void ZalCoordInputWidgetHandler::onFieldFinished()
{
    if (!isQuiet() && takeChanged(sender()))
        onCoordinateDataChanged();
}

bool ZalCoordInputWidgetHandler::acceptsText(QWidget* field) const
{
    const auto* le = qobject_cast<const QLineEdit*>(field);
    return !le || le->hasAcceptableInput();
}

// A finished edit (Return, Tab, a square picked by key, wheel or popup)
// happens inside the field's own event handler, and Qt's code goes on using
// the field after the signal. A host handler that deletes or rebuilds the
// widget would pull the field away under it. So the filter lets the field
// handle the event first and reports afterwards, when no code of the field is
// on the stack any more; reports from a focus change that someone else made
// (a click elsewhere, a hidden or destroyed window) and from the popup list,
// whose window is still handling its own event, come from the event loop.
bool ZalCoordInputWidgetHandler::eventFilter(QObject* watched, QEvent* event)
{
    if (m_bRetired)
        return false;
    const QEvent::Type type = event->type();
    // A popup list is polished before it first shows, after its own filters
    // are in place.
    if (type == QEvent::ChildPolished) {
        if (m_popupOwners.contains(watched)) {
            auto* view = watched->findChild<QAbstractItemView*>();
            if (view && !m_popupObjects.contains(view))
                watchPopup(view);
        }
        return false;
    }
    const bool popup = m_popupObjects.contains(watched);
    const bool finishing = type == QEvent::FocusOut || type == QEvent::KeyPress;
    // Buttons click on the release of a mouse button or key; the popup list
    // picks on Return already at the shortcut check before the key press.
    const bool wrapped = finishing || type == QEvent::Wheel || type == QEvent::MouseButtonRelease
        || type == QEvent::KeyRelease || (popup && type == QEvent::ShortcutOverride);
    if (!wrapped)
        return false;
    if (m_redispatched.contains(event))
        return false;

    const QPointer<QObject> target(watched);
    const QPointer<ZalCoordInputWidgetHandler> self(this);
    if (m_hold == 0)
        m_bDeferPending = popup || type == QEvent::FocusOut;
    ++m_hold;
    if (popup) {
        // Through the popup's own filters.
        m_redispatched.append(event);
        QCoreApplication::sendEvent(watched, event);
        if (self)
            m_redispatched.removeOne(event);
    } else {
        watched->event(event); // the field's own handling, without our filter
    }
    if (!self) {
        event->accept();
        return true;
    }
    --m_hold;

    if (!popup && target && finishing) {
        auto* field = static_cast<QWidget*>(watched);
        const bool bReturn = type == QEvent::KeyPress
            && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return
                || static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
        if ((bReturn || type == QEvent::FocusOut) && !acceptsText(field)) {
            // Unfinished text ends no edit that a dialog could accept: the
            // key stays here, and the fields, which describe no position,
            // are reported as such.
            if (bReturn)
                event->accept();
            if (takeChanged(field) && !isQuiet())
                m_bPending = true;
        }
    }

    if (m_hold == 0 && m_bPending) {
        m_bPending = false;
        if (m_bDeferPending) {
            queueReport();
        } else {
            emitReport(); // may delete this editor and the field
            if (!target)
                event->accept();
            return true;
        }
    }
    return true;
}

void ZalCoordInputWidgetHandler::showPastedCoordinate(const QPointF& geoCoord)
{
    setCoordinate(geoCoord); // reports nothing itself
    onCoordinateDataChanged();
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

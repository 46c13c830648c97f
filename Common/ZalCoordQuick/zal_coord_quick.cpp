// SPDX-License-Identifier: MIT
#include "zal_coord_quick_p.h"

#include "zal_coord_geo.h"
#include "zal_coord_squares_p.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QTimer>
#include <QGuiApplication>
#include <QInputEvent>
#include <QPalette>
#include <QQuickItem>
#include <QQuickWindow>
#include <QValidator>
#include <QtQuick/private/qquicktextinput_p.h>
#include <QtQuickTemplates2/private/qquickcombobox_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquicktextfield_p.h>

#include <cmath>

namespace ZalCoordQuick {

using namespace ZalCoordEdit;

namespace {

// The pointer's rest before the position tooltip shows, as Qt Quick
// Controls' ToolTip.delay of 700 ms in the styles; the fields' rest before
// a shown tooltip follows what they hold.
constexpr int kToolTipDelayMs = 700;
constexpr int kFieldsRestMs = 150;

} // namespace


// --- FieldModel ------------------------------------------------------------------

FieldModel::FieldModel(AbstractCoordinateField* editor)
    : m_editor(editor)
{
}

int FieldModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_editor->formFields().size());
}

QVariant FieldModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (!index.isValid() || row < 0 || row >= m_editor->formFields().size())
        return {};
    const QuickField& f = m_editor->formFields().at(row);
    switch (role) {
    case LookRole:
        if (f.kind != QuickField::Text)
            return int(AbstractCoordinateField::Box);
        return int(f.label.isEmpty() && f.unit.isEmpty() ? AbstractCoordinateField::PlainText
                                                         : AbstractCoordinateField::LabelledText);
    case TextRole:
        return f.text;
    case ItemsRole:
        return f.items;
    case CurrentRole:
        return f.current;
    case EditableRole:
        return f.kind == QuickField::Square && m_editor->squaresEditable();
    case NameRole:
        return f.name;
    case DescriptionRole:
        return m_editor->accessibleDescription(row);
    case MarkedRole:
        return m_editor->isMarked(row);
    case LabelRole:
        return f.label;
    case UnitRole:
        return f.unit;
    case LongestTextRole:
        return f.longestText;
    case StretchRole:
        return f.desc.bStretch;
    case InputHintsRole:
        return int(f.desc.inputHints);
    default:
        return {};
    }
}

QHash<int, QByteArray> FieldModel::roleNames() const
{
    return {
        {LookRole, "look"},
        {TextRole, "fieldText"},
        {ItemsRole, "items"},
        {CurrentRole, "current"},
        {EditableRole, "boxEditable"},
        {NameRole, "accessibleName"},
        {DescriptionRole, "accessibleDescription"},
        {MarkedRole, "marked"},
        {LabelRole, "label"},
        {UnitRole, "unit"},
        {LongestTextRole, "longestText"},
        {StretchRole, "stretch"},
        {InputHintsRole, "inputHints"},
    };
}

void FieldModel::reset(const std::function<void()>& change)
{
    beginResetModel();
    change();
    endResetModel();
}

void FieldModel::changed(int row, const QList<int>& roles)
{
    const QModelIndex i = index(row);
    Q_EMIT dataChanged(i, i, roles);
}

// --- AbstractCoordinateField ---------------------------------------------------------------

AbstractCoordinateField::AbstractCoordinateField(QQuickItem* parent)
    : QQuickControl(parent)
    , m_model(new FieldModel(this))
{
    // A focus scope whose focus is its first part: forceActiveFocus(),
    // focus: true and KeyNavigation put typing there.
    setFlag(ItemIsFocusScope);
    buildForm();
}

AbstractCoordinateField::~AbstractCoordinateField()
{
    // Qt Quick deletes an item's children after the item's own destructor
    // has run: nothing the parts tell on their way out reaches this control.
    for (const QPointer<QQuickItem>& part : std::as_const(m_controls)) {
        if (!part)
            continue;
        part->removeEventFilter(this);
        disconnect(part, nullptr, this, nullptr);
        if (auto* combo = qobject_cast<QQuickComboBox*>(part.data()); combo && combo->contentItem())
            disconnect(combo->contentItem(), nullptr, this, nullptr);
    }
    if (m_window)
        m_window->removeEventFilter(this);
}

QAbstractItemModel* AbstractCoordinateField::fields() const
{
    return m_model.get();
}

QGeoCoordinate AbstractCoordinateField::coordinate() const
{
    QGeoCoordinate c = ZalCoordTrans::geoCoordinateFromGeographic(m_coordinate);
    if (c.isValid() && !qIsNaN(m_altitude))
        c.setAltitude(m_altitude);
    return c;
}

void AbstractCoordinateField::setCoordinate(const QGeoCoordinate& coordinate)
{
    // A host's position: shown, never reported as an edit.
    const QPointF pos = ZalCoordTrans::geographicFromGeoCoordinate(coordinate);
    const double altitude = coordinate.isValid() ? coordinate.altitude() : qQNaN();
    const bool bChanged = pos != m_coordinate
        || !(altitude == m_altitude || (qIsNaN(altitude) && qIsNaN(m_altitude)));
    m_coordinate = pos;
    m_altitude = altitude;
    show(pos);
    if (bChanged)
        Q_EMIT coordinateChanged();
}

QGeoCoordinate AbstractCoordinateField::defaultCoordinate() const
{
    return ZalCoordTrans::geoCoordinateFromGeographic(m_defaultCoordinate);
}

void AbstractCoordinateField::setDefaultCoordinate(const QGeoCoordinate& coordinate)
{
    const QPointF pos = ZalCoordTrans::geographicFromGeoCoordinate(coordinate);
    if (pos == m_defaultCoordinate)
        return;
    m_defaultCoordinate = pos;
    Q_EMIT defaultCoordinateChanged();
}

void AbstractCoordinateField::setDisplayType(DisplayType displayType)
{
    if (displayType == m_displayType)
        return;
    if (!notationDefinition(displayType)) {
        qWarning("CoordinateField: %d is no display type; the field stays as it is", displayType);
        return;
    }
    m_displayType = displayType;
    buildForm();
    show(m_coordinate);
    Q_EMIT displayTypeChanged();
}

QStringList AbstractCoordinateField::displayTypeNames()
{
    QStringList names;
    for (const NotationDefinition& n : notationDefinitions())
        names << QLatin1String(n.key);
    return names;
}

void AbstractCoordinateField::setReadOnly(bool bReadOnly)
{
    if (bReadOnly == m_bReadOnly)
        return;
    m_bReadOnly = bReadOnly;
    for (int i = 0; i < m_controls.size() && i < m_fields.size(); ++i) {
        if (auto* input = m_fields.at(i).kind == QuickField::Text ? qobject_cast<QQuickTextInput*>(control(i)) : nullptr)
            input->setReadOnly(bReadOnly);
    }
    Q_EMIT readOnlyChanged();
}

void AbstractCoordinateField::setSquaresEditable(bool bEditable)
{
    if (bEditable == m_bSquaresEditable)
        return;
    m_bSquaresEditable = bEditable;
    if (m_squareField >= 0) {
        // The typed text starts as the current square's name; a name typed
        // that is no listed square is dropped when the box stops taking text.
        QuickField& f = m_fields[m_squareField];
        f.text = squareText();
        m_session.programWrote(m_squareField);
        m_model->changed(m_squareField);
    }
    Q_EMIT squaresEditableChanged();
}

void AbstractCoordinateField::setWithSurroundingSquares(bool bEnabled)
{
    if (bEnabled == m_bWithSurroundingSquares)
        return;
    m_bWithSurroundingSquares = bEnabled;
    Q_EMIT withSurroundingSquaresChanged();
}

void AbstractCoordinateField::setMgrsSquares(const QVariantList& squares)
{
    m_mgrsSquares = squares;
    m_hostSquares.clear();
    for (const QVariant& entry : squares) {
        if (entry.metaType() == QMetaType::fromType<QGeoCoordinate>()) {
            const QPointF pos = ZalCoordTrans::geographicFromGeoCoordinate(entry.value<QGeoCoordinate>());
            if (!pos.isNull())
                m_hostSquares.append(ZalCoordTrans::UtmCoordinate::fromGeographic(pos));
        } else if (entry.canConvert<QString>()) {
            const ZalCoordTrans::UtmCoordinate rec = ZalCoordTrans::UtmCoordinate::fromMgrs(entry.toString());
            if (rec.isValid())
                m_hostSquares.append(rec);
        }
    }
    applyHostSquares();
    Q_EMIT mgrsSquaresChanged();
}

void AbstractCoordinateField::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickControl::itemChange(change, value);
    if (change == ItemSceneChange)
        watchWindow(value.window);
}

void AbstractCoordinateField::watchWindow(QQuickWindow* window)
{
    // The window hears of a new application palette: the mark's colour follows it.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

QColor AbstractCoordinateField::markColor() const
{
    // The contrast rule weighs many reds: once per palette.
    if (!m_markColor.isValid())
        m_markColor = markColour(QGuiApplication::palette());
    return m_markColor;
}

qreal AbstractCoordinateField::textAdvance(const QString& text, const QFont& font) const
{
    static QHash<QString, qreal> measured;
    const QString key = font.key() + QLatin1Char('\n') + text;
    auto it = measured.constFind(key);
    if (it == measured.cend())
        it = measured.insert(key, QFontMetricsF(font).horizontalAdvance(text));
    return *it;
}

QString AbstractCoordinateField::positionName() const
{
    return ZalCoordEdit::positionName();
}

QString AbstractCoordinateField::positionDescription() const
{
    return ZalCoordEdit::positionDescription(read(), QString(), direction(), m_session.cellMetres());
}

QString AbstractCoordinateField::positionText() const
{
    return ZalCoordEdit::positionText(read(), QString(), direction(), m_session.cellMetres());
}

void AbstractCoordinateField::setRightToLeft(bool bRightToLeft)
{
    if (bRightToLeft == m_bRightToLeft)
        return;
    m_bRightToLeft = bRightToLeft;
    Q_EMIT rightToLeftChanged();
    Q_EMIT positionDescriptionChanged();
    for (int i = 0; i < m_fields.size(); ++i)
        m_model->changed(i, {FieldModel::DescriptionRole});
}

bool AbstractCoordinateField::stretches() const
{
    for (const QuickField& f : m_fields) {
        if (f.desc.bStretch)
            return true;
    }
    return false;
}

QString AbstractCoordinateField::resetName() const
{
    return m_form->resetText(u"accessibleName");
}

QString AbstractCoordinateField::resetDescription() const
{
    return m_form->resetText(u"accessibleDescription");
}

QString AbstractCoordinateField::resetToolTip() const
{
    return m_form->resetText(u"toolTip");
}

QString AbstractCoordinateField::accessibleDescription(int i) const
{
    // A refusal first, then the mark, else the form's description, as the
    // widget's fields describe themselves.
    const QuickField& f = m_fields.at(i);
    QString text = m_session.refusal(i);
    if (text.isEmpty() && m_session.isMarked(i) && f.kind == QuickField::Text)
        text = f.desc.invalidDescription.arg(isolatedIn(f.text, direction()));
    return text.isEmpty() ? f.description : text;
}

// --- the forms ---------------------------------------------------------------------

void AbstractCoordinateField::buildForm()
{
    m_model->reset([this] {
        qDeleteAll(m_validators);
        m_validators.clear();
        m_form = notationDefinition(m_displayType);
        m_fields.clear();
        m_squareField = m_form->squareField();
        // The typing rules read them at every key: kept with the form.
        m_descriptions = m_form->descriptions();
        const QList<FieldDescription>& descs = m_descriptions;
        for (int i = 0; i < m_form->fields.size(); ++i)
            m_fields.append(makeField(i, descs.at(i)));
        if (m_squareField >= 0) {
            showDefaultSquares();
            applyHostSquares();
        }
        m_session.reset(int(m_fields.size()));
        m_session.setCellRule(m_form->cell);
        m_controls.clear(); // the views make the new form's controls
    });
    delete m_watch;
    Q_EMIT formChanged();
}

QuickField AbstractCoordinateField::makeField(int i, const FieldDescription& desc)
{
    QuickField f;
    switch (m_form->fields.at(i).kind) {
    case FieldKind::Text:
        f.kind = QuickField::Text;
        break;
    case FieldKind::Choice:
        f.kind = QuickField::Choice;
        f.items = m_form->fieldItems(i);
        f.current = 0;
        break;
    case FieldKind::Square:
        f.kind = QuickField::Square;
        break;
    }
    f.desc = desc;
    f.name = m_form->fieldName(i);
    f.description = m_form->fieldDescription(i);
    f.label = m_form->fieldLabel(i);
    f.unit = m_form->fieldUnit(i);
    if (f.kind != QuickField::Text)
        return f;
    if (desc.makeValidator) {
        f.validator = desc.makeValidator(this);
        m_validators.append(f.validator);
    }
    if (desc.longestText) {
        // Measuring a font's digits costs more than making the rest of a
        // form: each longest text is measured once per font and field.
        static QHash<QString, QString> measured;
        const QFont font = QGuiApplication::font();
        const QString key = font.key() + QLatin1Char('/') + QString::number(m_displayType) + QLatin1Char('/')
            + QString::number(int(desc.role)) + QLatin1Char('/') + QString::number(desc.maxLength);
        auto it = measured.constFind(key);
        if (it == measured.cend())
            it = measured.insert(key, desc.longestText(QFontMetrics(font)));
        f.longestText = *it;
    }
    return f;
}

FieldValues AbstractCoordinateField::values() const
{
    FieldValues values;
    for (int i = 0; i < m_fields.size(); ++i)
        values.append({i == m_squareField ? squareText() : m_fields.at(i).text, m_fields.at(i).current});
    return values;
}

QPointF AbstractCoordinateField::read() const
{
    return m_form->read(values());
}

void AbstractCoordinateField::write(const QPointF& pos)
{
    const FieldValues values = m_form->write(pos);
    if (m_squareField >= 0) {
        // The other fields go first, so that no square is ever paired with
        // the old ones.
        for (int i = 0; i < m_fields.size(); ++i) {
            if (i != m_squareField && m_fields.at(i).kind == QuickField::Text)
                writeText(i, QString());
        }
        const QString square = values.at(m_squareField).text;
        if (square.isEmpty()) {
            showDefaultSquares();
            return;
        }
        selectSquare(square);
    }
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields.at(i).kind == QuickField::Text)
            writeText(i, values.at(i).text);
        else if (m_fields.at(i).kind == QuickField::Choice)
            writeChoice(i, values.at(i).current);
    }
}

void AbstractCoordinateField::normalise(int i)
{
    QuickField& f = m_fields[i];
    if (f.kind == QuickField::Text) {
        const QString text = m_form->finished ? m_form->finished(i, f.text) : f.text;
        if (text != f.text)
            setText(i, text);
        return;
    }
    if (f.kind != QuickField::Square || !m_bSquaresEditable)
        return;
    // A typed square name enters the list in the list's spelling and
    // becomes current; anything else stays as typed and makes no position.
    const QString name = finishedSquareName(f.text);
    if (name.isEmpty())
        return;
    int index = int(f.items.indexOf(name));
    if (index < 0) {
        index = sortedIndexFor(f.items, name);
        f.items.insert(index, name);
    }
    f.current = index;
    f.text = name;
    m_model->changed(i);
}

// --- writing the fields -----------------------------------------------------------

void AbstractCoordinateField::writeText(int i, const QString& text)
{
    QuickField& f = m_fields[i];
    const bool bSameText = f.text == text;
    if (m_session.isMarked(i))
        setMarked(i, false);
    m_session.programWrote(i, bSameText);
    if (!bSameText)
        setText(i, text);
}

void AbstractCoordinateField::writeChoice(int i, int current)
{
    QuickField& f = m_fields[i];
    m_session.programWrote(i);
    if (f.current == current)
        return;
    f.current = current;
    m_model->changed(i);
}

QString AbstractCoordinateField::squareText() const
{
    if (m_squareField < 0)
        return {};
    const QuickField& f = m_fields.at(m_squareField);
    if (m_bSquaresEditable)
        return f.text;
    return f.current >= 0 && f.current < f.items.size() ? f.items.at(f.current) : QString();
}

void AbstractCoordinateField::selectSquare(const QString& name)
{
    QuickField& f = m_fields[m_squareField];
    int index = int(f.items.indexOf(name));
    if (index < 0) {
        f.items = squareListWith(name, m_bWithSurroundingSquares);
        index = int(f.items.indexOf(name));
    }
    f.current = index;
    f.text = name;
    m_session.programWrote(m_squareField);
    m_model->changed(m_squareField);
}

void AbstractCoordinateField::showDefaultSquares()
{
    if (m_squareField < 0)
        return;
    QuickField& f = m_fields[m_squareField];
    if (!m_hostSquares.isEmpty())
        return; // the host's list stays
    f.items = defaultSquareNames();
    f.current = int(f.items.indexOf(preferredSquareName()));
    f.text = f.current >= 0 ? f.items.at(f.current) : QString();
    m_session.programWrote(m_squareField);
    m_model->changed(m_squareField);
}

void AbstractCoordinateField::applyHostSquares()
{
    if (m_squareField < 0)
        return;
    const QStringList names = sortedSquareNames(m_hostSquares);
    if (names.isEmpty())
        return;
    // The square shown stays current when the new list has it, and with it
    // the position; otherwise the fields show no position.
    QuickField& f = m_fields[m_squareField];
    const QString square = squareText();
    const int index = square.isEmpty() ? -1 : indexOfSquare(names, square);
    f.items = names;
    f.current = index;
    if (index < 0) {
        writeText(m_squareField + 1, QString());
        writeText(m_squareField + 2, QString());
        f.text.clear();
    }
    m_session.programWrote(m_squareField);
    m_model->changed(m_squareField);
    updateAcceptable();
    if (index < 0 && !m_coordinate.isNull()) {
        // The fields show no position any more: neither does the property.
        m_coordinate = QPointF();
        Q_EMIT coordinateChanged();
    }
}

void AbstractCoordinateField::show(const QPointF& pos)
{
    write(pos);
    m_session.programWroteAll();
    for (int i = 0; i < m_fields.size(); ++i) {
        m_session.setRefusal(i, QString());
        setMarked(i, false);
    }
    delete m_watch;
    updateAcceptable();
    Q_EMIT positionDescriptionChanged();
    fieldTextsChanged();
}

// --- what the user did ----------------------------------------------------------------

bool AbstractCoordinateField::isAcceptable(int i) const
{
    const QuickField& f = m_fields.at(i);
    if (f.kind == QuickField::Square)
        return !m_bSquaresEditable || isSquareName(f.text);
    if (f.kind == QuickField::Choice || !f.validator)
        return true;
    QString text = f.text;
    int pos = int(text.size());
    return f.validator->validate(text, pos) == QValidator::Acceptable;
}

void AbstractCoordinateField::edit(int i, const QString& text)
{
    if (m_bReadOnly || i < 0 || i >= m_fields.size())
        return;
    QuickField& f = m_fields[i];
    if (f.text == text)
        return;
    f.text = text;
    const bool bRefusedBefore = m_session.isRefusedKey(i);
    m_session.userChanged(i, text);
    // The key ends the reason of a refusal; a mark goes as soon as the entry
    // is acceptable again, and the mark of a refused key with this change.
    // The field's description follows both. Typing on after a refused key
    // keeps the refusal, its mark and its reason.
    // The part shows the text already: only a box's typed text is also the
    // model's (its editText follows it).
    QList<int> roles;
    if (f.kind != QuickField::Text)
        roles << FieldModel::TextRole;
    if (m_session.isRefusedKey(i)) {
        if (!roles.isEmpty())
            m_model->changed(i, roles);
        watchNextAction();
        updateAcceptable();
        fieldTextsChanged();
        return;
    }
    if (!m_session.refusal(i).isEmpty()) {
        m_session.setRefusal(i, QString());
        roles << FieldModel::DescriptionRole;
    }
    if (m_session.isMarked(i) && (bRefusedBefore || isAcceptable(i))) {
        m_session.setMarked(i, false);
        roles << FieldModel::DescriptionRole << FieldModel::MarkedRole;
    }
    if (!roles.isEmpty())
        m_model->changed(i, roles);
    watchNextAction();
    updateAcceptable();
    fieldTextsChanged();
}

void AbstractCoordinateField::onTextEdited(int i, const QQuickTextInput* input)
{
    if (m_bReadOnly || i < 0 || m_fields.at(i).kind != QuickField::Text)
        return;
    const QString text = input->text();
    const int cursor = input->cursorPosition();
    const QString before = m_fields.at(i).text;
    edit(i, text);
    if (!m_fields.at(i).desc.bSeparatorsAdvance)
        return;
    const int to = partAfterKey(descriptions(), i, before, text, cursor,
                                [this](int k) { return m_fields.at(k).text; });
    if (to >= 0) {
        m_session.moveEdit(i, to);
        watchNextAction();
        moveTyping(to, true);
    }
}

void AbstractCoordinateField::registerPart(int i, QQuickItem* part)
{
    if (i < 0 || i >= m_fields.size() || !part)
        return;
    if (m_controls.size() < m_fields.size())
        m_controls.resize(m_fields.size());
    m_controls[i] = part;
    part->installEventFilter(this);
    // The part's index is looked up at each signal: a new form's parts
    // register anew, and those of the old one go.
    connect(part, &QQuickItem::activeFocusChanged, this,
            [this, part](bool bActive) { onPartFocus(controlIndex(part), bActive); });
    if (auto* input = qobject_cast<QQuickTextInput*>(part)) {
        setUpTextPart(i, input);
        connect(input, &QQuickTextInput::textEdited, this, [this, input] { onTextEdited(controlIndex(input), input); });
        return;
    }
    auto* combo = qobject_cast<QQuickComboBox*>(part);
    if (!combo)
        return;
    connect(combo, &QQuickComboBox::activated, this, [this, combo](int index) { pick(controlIndex(combo), index); });
    connect(combo, &QQuickComboBox::accepted, this, [this, combo] { takeReturn(controlIndex(combo)); });
    // An editable box's typed text is the field's: its text input tells.
    const auto followInput = [this, combo] {
        auto* input = qobject_cast<QQuickTextInput*>(combo->contentItem());
        if (!input)
            return;
        disconnect(input, &QQuickTextInput::textEdited, this, nullptr);
        connect(input, &QQuickTextInput::textEdited, this, [this, combo, input] {
            if (combo->isEditable())
                edit(controlIndex(combo), input->text());
        });
    };
    followInput();
    connect(combo, &QQuickControl::contentItemChanged, this, followInput);
}

void AbstractCoordinateField::setText(int i, const QString& text)
{
    // The program's text: a text part shows it at once (the control writes
    // it, no binding follows it); a box's typed text through the model.
    QuickField& f = m_fields[i];
    f.text = text;
    if (f.kind != QuickField::Text) {
        m_model->changed(i);
        return;
    }
    if (auto* input = qobject_cast<QQuickTextInput*>(control(i)); input && input->text() != text)
        input->setText(text);
}

void AbstractCoordinateField::setUpTextPart(int i, QQuickTextInput* input)
{
    // What the field takes and shows, written once as the part is made.
    const QuickField& f = m_fields.at(i);
    input->setValidator(f.validator);
    input->setMaxLength(f.desc.maxLength);
    input->setInputMethodHints(f.desc.inputHints);
    input->setReadOnly(m_bReadOnly);
    input->setText(f.text);
}

void AbstractCoordinateField::onPartFocus(int i, bool bActive)
{
    if (i < 0)
        return;
    if (!bActive) {
        finish(i);
        return;
    }
    if (!m_bTypingMove)
        m_session.enteredAnew(i);
    // The focus comes to a part, never to this scope itself: the control's
    // focusReason is the part's, as a control's that took the focus itself.
    QQuickItem* part = control(i);
    if (auto* c = qobject_cast<QQuickControl*>(part))
        setFocusReason(c->focusReason());
    else if (auto* t = qobject_cast<QQuickTextField*>(part))
        setFocusReason(t->focusReason());
}

int AbstractCoordinateField::controlIndex(const QObject* control) const
{
    for (int i = 0; i < m_controls.size() && i < m_fields.size(); ++i) {
        if (m_controls.at(i) == control)
            return i;
    }
    return -1;
}

bool AbstractCoordinateField::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_window && watched) {
        if (type == QEvent::ApplicationPaletteChange || type == QEvent::PaletteChange) {
            m_markColor = QColor();
            Q_EMIT markColorChanged();
        }
        // A window closed or hidden by the program (a host's OK button, a
        // dialog's close()) keeps its focus item's focus: the edit is
        // reported before the window's closing handlers run, as a widget's
        // is before its dialog's accepted().
        else if (type == QEvent::Close || type == QEvent::Hide)
            finishAll();
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    const int i = controlIndex(watched);
    if (i < 0)
        return false;
    const auto* ke = static_cast<QKeyEvent*>(event);
    QQuickComboBox* combo = box(i);
    if (type == QEvent::KeyRelease) {
        // A box opens its list when Space is released: not for the release
        // of a blank typed in the part before, whose press it never got.
        return ke->key() == Qt::Key_Space && combo && !combo->isPressed();
    }
    if (isCopyKey(ke)) {
        copyPosition();
        return true;
    }
    if (isPasteKey(ke) && (m_fields.at(i).kind == QuickField::Text || combo)) {
        pasteInto(i);
        return true;
    }
    if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
        // An editable box's text input and an open list take their own Return.
        if (!combo || (!combo->isEditable() && !(combo->popup() && combo->popup()->isVisible())))
            return takeReturn(i);
        return false;
    }
    if (combo && m_bReadOnly && ke->key() != Qt::Key_Tab && ke->key() != Qt::Key_Backtab) {
        // A read-only box is as a read-only text field: keys change nothing.
        return true;
    }
    return takeKey(i, ke);
}

bool AbstractCoordinateField::takeReturn(int i)
{
    // Return in a field that refuses its entry stays there; otherwise the
    // key goes on to the host (a dialog's default button) after accepted().
    const QPointer<AbstractCoordinateField> alive(this);
    if (!finishWithReturn(i))
        return true;
    if (alive)
        Q_EMIT accepted();
    return false;
}

bool AbstractCoordinateField::takeKey(int i, const QKeyEvent* event)
{
    // A key in the field: the reason of the last refusal is told no more,
    // unless the refusal holds (typing goes on after a refused key).
    m_session.erasingKey(i, event->key());
    if (!m_session.isRefusedKey(i))
        setRefusal(i, QString());
    if (m_bReadOnly)
        return false;
    const QuickField& f = m_fields.at(i);
    QQuickTextInput* input = f.kind == QuickField::Text ? qobject_cast<QQuickTextInput*>(control(i)) : nullptr;
    const bool bText = input != nullptr;
    const int cursor = bText ? input->cursorPosition() : 0;
    const int selectionStart = bText ? input->selectionStart() : 0;
    const int selectionLength = bText ? input->selectionEnd() - selectionStart : 0;
    const QString text = event->text();
    if (f.desc.bSeparatorsAdvance) {
        TypedPart part;
        part.bChoice = !bText;
        part.text = f.text;
        part.cursor = cursor;
        part.selectionLength = selectionLength;
        part.current = f.current;
        part.validator = f.validator;
        part.bUserText = m_session.isTypedSinceEntered(i);
        const TypingStep step = typingStep(descriptions(), i, part, {event->key(), text, event->modifiers()},
                                           [this](int b) { return m_fields.at(b).items; });
        if (step.hemisphere >= 0 && !step.bHemisphereAfterMove)
            setHemisphere(step.hemisphere, step.hemisphereItem, i);
        if (step.moveTo >= 0) {
            m_session.moveEdit(i, step.moveTo);
            watchNextAction();
        }
        if (step.hemisphere >= 0 && step.bHemisphereAfterMove)
            setHemisphere(step.hemisphere, step.hemisphereItem, step.moveTo);
        if (step.bReplace) {
            // The key takes the text's place.
            if (input)
                input->selectAll();
            return false;
        }
        if (step.moveTo >= 0)
            moveTyping(step.moveTo, step.bSelectAll);
        if (step.bRetype) {
            // The same key, pressed in the part typing went on to.
            if (QQuickItem* next = this->control(step.moveTo)) {
                QKeyEvent again(QEvent::KeyPress, event->key(), event->modifiers(), event->text());
                QCoreApplication::sendEvent(next, &again);
            }
        }
        if (step.bTaken)
            return true;
    }
    // A character the text field's validator or length refuses: the field
    // tells why, as the widget's fields do.
    const bool bPrintable = text.size() == 1 && text.front().isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (bText && bPrintable && !f.desc.refusedDescription.isEmpty()
        && !fieldTakesText(f.text, selectionLength > 0 ? selectionStart : cursor, selectionLength, f.desc.maxLength,
                           f.validator, text)) {
        // Refused visibly: marked, and the reason is the field's description.
        m_session.refuseKey(i, f.text);
        setMarked(i, true);
        setRefusal(i, f.desc.refusedDescription);
        return true;
    }
    return false;
}

QQuickItem* AbstractCoordinateField::control(int i) const
{
    return i >= 0 && i < m_controls.size() ? m_controls.at(i).data() : nullptr;
}

QQuickTextInput* AbstractCoordinateField::textInput(int i) const
{
    QQuickItem* part = control(i);
    if (auto* input = qobject_cast<QQuickTextInput*>(part))
        return input;
    auto* combo = qobject_cast<QQuickComboBox*>(part);
    return combo && combo->isEditable() ? qobject_cast<QQuickTextInput*>(combo->contentItem()) : nullptr;
}

QQuickComboBox* AbstractCoordinateField::box(int i) const
{
    return qobject_cast<QQuickComboBox*>(control(i));
}

void AbstractCoordinateField::moveTyping(int to, bool bSelectAll)
{
    QQuickItem* target = control(to);
    if (!target)
        return;
    // Set and reset by hand: a host's focus handler may delete the editor.
    const QPointer<AbstractCoordinateField> self(this);
    m_bTypingMove = true;
    target->forceActiveFocus(Qt::OtherFocusReason);
    if (!self)
        return;
    m_bTypingMove = false;
    auto* input = m_fields.at(to).kind == QuickField::Text ? qobject_cast<QQuickTextInput*>(target) : nullptr;
    if (!input)
        return;
    if (bSelectAll)
        input->selectAll();
    else
        input->setCursorPosition(int(input->text().size()));
}

const QList<FieldDescription>& AbstractCoordinateField::descriptions() const
{
    return m_descriptions;
}

void AbstractCoordinateField::setHemisphere(int box, int item, int typedIn)
{
    QuickField& f = m_fields[box];
    if (f.current == item)
        return;
    f.current = item;
    m_session.carryChange(typedIn);
    m_model->changed(box, {FieldModel::CurrentRole});
    watchNextAction();
    updateAcceptable();
    fieldTextsChanged();
}

void AbstractCoordinateField::setRefusal(int i, const QString& reason)
{
    if (m_session.refusal(i) == reason)
        return;
    m_session.setRefusal(i, reason);
    m_model->changed(i, {FieldModel::DescriptionRole});
}

void AbstractCoordinateField::finish(int i)
{
    if (i < 0 || i >= m_fields.size() || !m_session.isChanged(i))
        return;
    finishChanged(i, isAcceptable(i));
}

void AbstractCoordinateField::finishChanged(int i, bool bAcceptable)
{
    if (bAcceptable)
        normalise(i);
    else if (m_session.isUserText(i))
        setMarked(i, true);
    m_session.finish(i);
    deliverReport();
}

bool AbstractCoordinateField::finishWithReturn(int i)
{
    if (i < 0 || i >= m_fields.size())
        return true;
    if (!m_session.refusal(i).isEmpty() && !m_session.isRefusedKey(i)) {
        // A key in the field: the reason of the last refusal is told no more.
        setRefusal(i, QString());
    }
    if (!m_session.isChanged(i))
        return true;
    // Unfinished text ends no edit that a dialog could accept: it is marked
    // and reported as no position, and the key stays in the field. The
    // entry is validated once for both.
    const bool bAccepted = isAcceptable(i);
    finishChanged(i, bAccepted);
    return bAccepted;
}

void AbstractCoordinateField::pick(int i, int index)
{
    if (m_bReadOnly || i < 0 || i >= m_fields.size())
        return;
    QuickField& f = m_fields[i];
    if (index < 0 || index >= f.items.size())
        return;
    const bool bTyped = f.kind == QuickField::Square && m_bSquaresEditable && f.text != f.items.at(index);
    if (index == f.current && !bTyped)
        return;
    // A pick replaces whatever was typed into an editable box.
    f.current = index;
    f.text = f.items.at(index);
    m_session.userChanged(i);
    m_session.finish(i);
    m_model->changed(i);
    deliverReport();
}

QString AbstractCoordinateField::pasteText(int i, const QString& text, int start, int length)
{
    if (i < 0 || i >= m_fields.size())
        return {};
    if (m_bReadOnly) {
        setRefusal(i, QCoreApplication::translate("ZalCoordWidget::PositionText",
                                                  "The position is read-only: it cannot be changed here."));
        return {};
    }
    const QuickField& f = m_fields.at(i);
    const bool bTakesText = f.kind == QuickField::Text || (f.kind == QuickField::Square && m_bSquaresEditable);
    const ArrivingText arriving = readArrivingText(
        text,
        [&](const QString& piece) {
            return bTakesText && fieldTakesText(f.text, start, length, f.desc.maxLength, f.validator, piece);
        },
        m_form->notation == ZalCoordTrans::TextNotation::MGRS);
    switch (arriving.kind) {
    case ArrivingText::Position:
        // Shown and reported as one finished edit.
        m_coordinate = arriving.position;
        show(arriving.position);
        m_session.setPastedCell(arriving.cellMetres);
        m_session.requestReport();
        deliverReport();
        return {};
    case ArrivingText::Empty:
        return {};
    case ArrivingText::Piece:
        if (!bTakesText)
            break;
        setRefusal(i, QString());
        return arriving.piece;
    case ArrivingText::Refused:
        break;
    }
    // The reason stays the field's accessible description until the next key
    // or paste in it.
    setRefusal(i, arriving.reason);
    return {};
}

QString AbstractCoordinateField::paste(int i, int start, int length)
{
    return pasteText(i, QGuiApplication::clipboard()->text(), start, length);
}

void AbstractCoordinateField::pasteInto(int i)
{
    if (!control(i))
        return;
    // The text input: the text field itself, an editable box's; a choice has none.
    QQuickTextInput* input = textInput(i);
    int start = input ? input->cursorPosition() : 0;
    int length = 0;
    if (input && input->selectionEnd() > input->selectionStart()) {
        start = input->selectionStart();
        length = input->selectionEnd() - start;
    }
    const QPointer<QQuickTextInput> alive(input);
    const QString piece = paste(i, start, length);
    if (piece.isEmpty() || !alive)
        return;
    input->remove(start, start + length);
    input->insert(start, piece);
    edit(i, input->text());
}

void AbstractCoordinateField::copyPosition() const
{
    const QPointF pos = read();
    if (pos.isNull())
        return;
    const QString text = ZalCoordTrans::textFromGeographic(pos.x(), pos.y(), m_form->notation, m_form->precision);
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

QVariantList AbstractCoordinateField::copyEntries() const
{
    QVariantList entries;
    for (const CopyEntry& entry : ZalCoordEdit::copyEntries(read(), m_form->notation, m_form->precision))
        entries.append(QVariantMap {{QStringLiteral("name"), entry.name},
                                    {QStringLiteral("label"), entry.label},
                                    {QStringLiteral("enabled"), !entry.text.isEmpty()}});
    return entries;
}

void AbstractCoordinateField::copyAs(int entry) const
{
    const QList<CopyEntry> entries = ZalCoordEdit::copyEntries(read(), m_form->notation, m_form->precision);
    if (entry >= 0 && entry < entries.size() && !entries.at(entry).text.isEmpty())
        QGuiApplication::clipboard()->setText(entries.at(entry).text);
}

bool AbstractCoordinateField::canPaste() const
{
    return !m_bReadOnly && !QGuiApplication::clipboard()->text().isEmpty();
}

void AbstractCoordinateField::resetToDefault()
{
    if (m_bReadOnly)
        return;
    show(m_defaultCoordinate);
    m_session.requestReport();
    deliverReport();
}

void AbstractCoordinateField::finishAll()
{
    if (m_session.finishPending([this](int i) { return isAcceptable(i); }, [this](int i) { normalise(i); },
                                [this](int i) { setMarked(i, true); }))
        deliverReport();
}

// --- reports --------------------------------------------------------------------------

void AbstractCoordinateField::deliverReport()
{
    if (!m_session.takeReport())
        return;
    // The report shows the texts the position is made of, as the widget's
    // does: a notation may rewrite an acceptable entry (MGRS digits
    // completed with zeros) that typing left on its way to the next part.
    if (m_form->finished) {
        for (int i = 0; i < m_fields.size(); ++i) {
            if (m_fields.at(i).kind == QuickField::Text)
                normalise(i);
        }
    }
    const QPointF pos = m_session.reportedPosition(read());
    markAfterReport(pos);
    m_session.answered();
    if (!m_session.hasUnfinishedChanges())
        delete m_watch;
    updateAcceptable();
    Q_EMIT positionDescriptionChanged();
    const bool bChanged = pos != m_coordinate;
    m_coordinate = pos;
    // The host's handlers run last: one may delete this editor.
    const QPointer<AbstractCoordinateField> alive(this);
    if (bChanged)
        Q_EMIT coordinateChanged();
    if (!alive)
        return;
    // The report tells what the fields hold once those handlers ran: one
    // may have shown another position, or none (a square list without the
    // shown square).
    if (m_coordinate.isNull())
        Q_EMIT invalidCoordinate();
    else
        Q_EMIT edited();
    if (alive)
        Q_EMIT editingFinished();
}

void AbstractCoordinateField::markAfterReport(const QPointF& pos)
{
    const QList<int> marks = marksAfterReport(
        m_session, pos, int(m_fields.size()),
        {[this](int i) { return m_fields[i].kind == QuickField::Text; },
         [this](int i) { return m_fields[i].text.isEmpty(); }, [this](int i) { return isAcceptable(i); }});
    for (int i = 0; i < marks.size(); ++i) {
        if (marks.at(i) >= 0)
            setMarked(i, marks.at(i) == 1);
    }
}

void AbstractCoordinateField::setMarked(int i, bool bMarked)
{
    if (m_fields.at(i).kind != QuickField::Text)
        return;
    const bool bWas = m_session.isMarked(i);
    m_session.setMarked(i, bMarked);
    if (bWas != bMarked)
        m_model->changed(i, {FieldModel::MarkedRole, FieldModel::DescriptionRole});
}

void AbstractCoordinateField::setFollowed(bool bFollowed)
{
    if (bFollowed == m_bFollowed)
        return;
    m_bFollowed = bFollowed;
    if (bFollowed && !m_followTimer) {
        m_followTimer = new QTimer(this);
        m_followTimer->setSingleShot(true);
        connect(m_followTimer, &QTimer::timeout, this, &AbstractCoordinateField::positionTextDue);
    }
    // The pointer came: the tooltip is due once it rests there for the
    // styles' tooltip delay; nothing of it is made before.
    if (bFollowed)
        m_followTimer->start(kToolTipDelayMs);
    else if (m_followTimer)
        m_followTimer->stop();
    Q_EMIT followedChanged();
}

void AbstractCoordinateField::fieldTextsChanged()
{
    // A tooltip laid out again at every key would cost more than the key:
    // it follows once the fields rest, and comes no sooner than it would
    // have for the pointer.
    if (m_bFollowed && !(m_followTimer->isActive() && m_followTimer->interval() == kToolTipDelayMs))
        m_followTimer->start(kFieldsRestMs);
}

bool AbstractCoordinateField::acceptableInput() const
{
    return m_bAcceptable;
}

void AbstractCoordinateField::updateAcceptable()
{
    const bool bAcceptable = !read().isNull();
    if (bAcceptable == m_bAcceptable)
        return;
    m_bAcceptable = bAcceptable;
    Q_EMIT acceptableInputChanged();
}

void AbstractCoordinateField::watchNextAction()
{
    if (!m_watch)
        m_watch = new NextActionWatch(this, [this](QObject* target, QEvent* event) { onNextAction(target, event); });
}

bool AbstractCoordinateField::inPopupClosingOnEscape() const
{
    // A popup's items lie in its popup item, whose QObject parent is the
    // popup (a Dialog, a Drawer, a Popup).
    for (const QQuickItem* p = this; p; p = p->parentItem()) {
        const auto* popup = qobject_cast<const QQuickPopup*>(p->parent());
        if (popup && popup->popupItem() == p)
            return popup->closePolicy().testFlag(QQuickPopup::CloseOnEscape);
    }
    return false;
}

void AbstractCoordinateField::onNextAction(QObject* target, QEvent* event)
{
    // A shortcut of the host (a Shortcut, an action's key), Escape in a
    // dialog or popup that closes on it, and a click or wheel turn outside
    // the fields are the user's next action: the edit is finished and
    // reported before it, as the widget reports before its dialog's
    // rejected(). Escape elsewhere is the host's and ends nothing.
    switch (event->type()) {
    case QEvent::Shortcut:
        finishAll();
        return;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && inPopupClosingOnEscape())
            finishAll();
        return;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: {
        auto* window = qobject_cast<QQuickWindow*>(target);
        if (!window)
            return; // the window's own delivery to its items follows
        const QPointF scenePos = static_cast<QSinglePointEvent*>(event)->scenePosition();
        if (this->window() != window || !contains(mapFromScene(scenePos)))
            finishAll();
        return;
    }
    default:
        return;
    }
}

} // namespace ZalCoordQuick

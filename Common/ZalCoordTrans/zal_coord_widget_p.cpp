// SPDX-License-Identifier: MIT
#include "zal_coord_widget_p.h"

#include "zal_coord_paste_p.h"
#include "zal_coord_squares_p.h"
#include "zal_coord_widget_look_p.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStringListModel>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QWindow>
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
#include "ui_zal_coord_widget_dms.h"
#include "ui_zal_coord_widget_utm.h"

#include <algorithm>
#include <utility>
#include <vector>
#include <climits>
#include <cmath>

namespace ZalCoordWidget {

namespace {

EditorFactory s_editorFactory = nullptr;
ZalCoordInputWidgetHandler* createBuiltInEditor(ZalCoordWidget::DisplayType dt, QWidget* host)
{
    const NotationDefinition* notation = notationDefinition(int(dt));
    if (!notation)
        return nullptr;
    if (notation->squareField() >= 0)
        return new MgrsEdit(notation->precision, host);
    return new FormEditor(host, *notation);
}

// Sets the form file of that class up on host: its row becomes the host's
// layout, its controls the host's children.
void setUpFormFile(const QString& className, QWidget* host)
{
    if (className == QLatin1String("Mgrs"))
        Ui::Mgrs().setupUi(host);
    else if (className == QLatin1String("Wgs84"))
        Ui::Wgs84().setupUi(host);
    else if (className == QLatin1String("Dms"))
        Ui::Dms().setupUi(host);
    else if (className == QLatin1String("Utm"))
        Ui::Utm().setupUi(host);
    else
        Q_ASSERT_X(false, "setUpFormFile", "a notation names a form file the library has not");
}

// The reset picture in the order of preference: the host's (path as in the
// .ui), the desktop theme's "edit-undo", the library's own.
// bHost: whether the picture is the host's.
QIcon resolveResetPicture(const QString& path, bool* bHost)
{
    *bHost = true;
    // Pictures of the host are loaded once per process: Qt's SVG icon engine
    // parses the whole file at each QIcon::addFile. They are never freed:
    // they would outlive the icon engine's plugin.
    static auto* const loaded = new QHash<QString, QIcon>;
    const auto it = loaded->constFind(path);
    if (it != loaded->constEnd())
        return *it;
    if (QFile::exists(path)) {
        QIcon icon;
        icon.addFile(path, QSize(), QIcon::Normal, QIcon::Off);
        if (!icon.isNull()) {
            loaded->insert(path, icon);
            return icon;
        }
    }
    *bHost = false;
    const QIcon themed = QIcon::fromTheme(QStringLiteral("edit-undo"));
    if (!themed.isNull())
        return themed;
    static const QIcon* const own = [] {
        auto* icon = new QIcon;
        icon->addFile(QStringLiteral(":/zalcoordwidget/arrow_back.svg"), QSize(), QIcon::Normal, QIcon::Off);
        return icon;
    }();
    return *own;
}

// The reset picture of one path, looked up when it is first drawn: a hidden
// reset button (the default) costs no file access. The forms of a path share
// it. While it does without the host's picture it looks again each time it
// is drawn: a host that provides the picture later, or a change of the
// desktop theme, shows at the next repaint.
class ResetPictureEngine : public QIconEngine
{
public:
    explicit ResetPictureEngine(const QString& path)
        : m_path(path)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        picture().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return picture().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return picture().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return picture().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return picture().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new ResetPictureEngine(*this); }
    QString key() const override { return QStringLiteral("ZalCoordWidget::ResetPictureEngine"); }
    // The library's own picture is always there.
    bool isNull() override { return false; }

private:
    const QIcon& picture()
    {
        if (!m_bHost)
            m_picture = resolveResetPicture(m_path, &m_bHost);
        return m_picture;
    }

    QString m_path;
    QIcon m_picture;
    bool m_bHost = false;
};

// The reset picture of a form (path as in the .ui), one per path and process.
// Never freed: the icons would outlive the icon engine's plugin.
QIcon formPicture(const QString& path)
{
    static auto* const pictures = new QHash<QString, QIcon>;
    auto it = pictures->find(path);
    if (it == pictures->end())
        it = pictures->insert(path, QIcon(new ResetPictureEngine(path)));
    return *it;
}

// Which lists a box takes into a model of names of its own.
enum class SquareList {
    Form, // the defaults and the squares added for a position: they stay in
          // the box's own model, cheaper to have than to replace for every form
    Host, // a host's list, of any length: replaced in one piece from then on
};

// Hands a whole list, sorted and each name once, to the grid-square box in
// one step. A host's list, and any list once the box has had one, goes to a
// model of names whose exact lookups (squareIndex, QComboBox::findText) are
// binary searches, replaced at once instead of item by item. The box then
// makes the first name current (none for an empty list).
void setSquareList(QComboBox* cbx, const QStringList& names, SquareList kind)
{
    auto* model = dynamic_cast<SortedSquareModel*>(cbx->model());
    if (!model && kind == SquareList::Host) {
        model = new SortedSquareModel(cbx);
        cbx->setModel(model); // deletes the box's own model
    }
    if (model) {
        model->setSortedStringList(names);
        return;
    }
    cbx->clear();
    cbx->addItems(names);
}

// The row of the square name in the grid-square box, -1 when it is not
// listed: a bisection of the names model's sorted names, with no QVariant per
// row; the box's own model holds only a few names.
int squareIndex(const QComboBox* cbx, const QString& name)
{
    if (const auto* model = dynamic_cast<const SortedSquareModel*>(cbx->model()); model && model->isSorted())
        return indexOfSquare(model->stringList(), name);
    return cbx->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

} // namespace

// --- ZalCoordInputWidgetHandler --------------------------------------------

ZalCoordInputWidgetHandler::ZalCoordInputWidgetHandler(QObject* parent)
    : QObject(parent)
{
}

ZalCoordInputWidgetHandler::~ZalCoordInputWidgetHandler() = default;

void ZalCoordInputWidgetHandler::requestReport()
{
    emitReport(coordinate());
}

void ZalCoordInputWidgetHandler::emitReport(const QPointF& pos)
{
    if (pos.isNull())
        Q_EMIT invalidCoordinate();
    else
        Q_EMIT coordinateChanged(pos);
}

QString ZalCoordInputWidgetHandler::mgrs5(const QPointF& pos) const
{
    return ZalCoordTrans::mgrsFromGeographic(pos.x(), pos.y(), 5, true);
}

void ZalCoordInputWidgetHandler::showPastedCoordinate(const QPointF& geoCoord, int)
{
    setCoordinate(geoCoord); // reports nothing itself
    onCoordinateDataChanged();
}

// --- FormEditor ------------------------------------------------------------

// Watches the application's input while the user has an unfinished edit or
// a pick in the popup list waits for its report: a shortcut (a button's
// mnemonic, a QAction's key) acts elsewhere without taking the focus from the
// field, and the popup's pick is reported only once the popup's own event is
// over. Either is reported before the next input reaches anyone.
FormEditor::FormEditor(QWidget* host, const NotationDefinition& notation)
    : ZalCoordInputWidgetHandler(host)
    , m_host(host)
    , m_notation(&notation)
    , m_text(this, notation.notation, notation.precision)
    , m_bHostUnnamed(host->objectName().isEmpty())
{
    setUpFormFile(notation.formFile, host);
    const auto control = [host](const QString& name) {
        return name.isEmpty() ? nullptr : host->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    };
    for (const QString& name : notation.dropped)
        delete control(name);
    auto* reset = qobject_cast<QToolButton*>(control(QStringLiteral("tbReset")));
    Q_ASSERT(reset);
    const FormControl* resetControl = notation.file().control(u"tbReset");
    reset->setIcon(formPicture(resetControl ? resetControl->text(u"icon") : QString()));
    setFieldDescriptions(notation.descriptions());
    for (int i = 0; i < notation.fields.size(); ++i) {
        const FieldDefinition& f = notation.fields.at(i);
        QWidget* field = control(f.control);
        Q_ASSERT_X(field, "FormEditor", qPrintable(f.control));
        if (f.description)
            field->setAccessibleDescription(f.description());
        // A unit sign is as wide as its sign: the parts stay together.
        if (QWidget* unit = control(f.unit))
            unit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        addField(field);
    }
    if (notation.wrapAt > 0) {
        // The row in two parts in a narrow panel: from the second part's
        // label (or its first field) on under the first part.
        auto* row = qobject_cast<FormRow*>(host->layout());
        const FieldDefinition& second = notation.fields.at(notation.wrapAt);
        QWidget* first = control(second.label);
        if (!first)
            first = control(second.control);
        if (row)
            row->wrapAt(row->indexOf(first), notation.bWrapEndStretch);
    }
    finishSetUp(reset, notation.bRowLeftToRight, notation.formName);
}

FormEditor::~FormEditor() = default;

int FormEditor::indexOf(const QObject* watched) const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].widget == watched || (m_fields[i].edit && m_fields[i].edit == watched))
            return i;
    }
    return -1;
}

void FormEditor::setFieldDescriptions(const QList<FieldDescription>& descs)
{
    m_descriptions = descs;
    m_fields.reserve(descs.size());
}

void FormEditor::addField(QWidget* field)
{
    const int i = int(m_fields.size());
    Q_ASSERT(i < m_descriptions.size());
    m_fields.append(Field {&std::as_const(m_descriptions)[i], field, nullptr, field->accessibleDescription()});
    if (!m_fields[i].desc->accessibleName.isEmpty())
        field->setAccessibleName(m_fields[i].desc->accessibleName);
    if (m_fields[i].desc->inputHints != Qt::ImhNone)
        field->setInputMethodHints(m_fields[i].desc->inputHints);
    field->installEventFilter(this);
    if (auto* box = qobject_cast<QComboBox*>(field)) {
        // A box without a line edit takes drops only through the filter.
        box->setAcceptDrops(true);
        connect(box, &QComboBox::currentIndexChanged, this, [this, i] { choiceChanged(i); });
    }
    attachLineEdit(i);
}

void FormEditor::attachLineEdit(int i)
{
    Field& f = m_fields[i];
    QLineEdit* le = qobject_cast<QLineEdit*>(f.widget);
    if (auto* box = qobject_cast<QComboBox*>(f.widget))
        le = box->lineEdit();
    if (le == f.edit)
        return;
    f.edit = le;
    if (!le)
        return;
    if (le != f.widget)
        le->installEventFilter(this);
    le->setMaxLength(f.desc->maxLength);
    le->setReadOnly(m_bReadOnly);
    if (f.desc->makeValidator && !le->validator())
        le->setValidator(f.desc->makeValidator(le));
    f.bEditWatched = false;
}

void FormEditor::watchEdit(int i)
{
    // Until the user reaches the field, its line edit's signals would say
    // nothing the editor does not know: only the program writes its text
    // (writeField sets what onTextChanged would), and there is no user text,
    // refusal, mark or finished edit yet. Every user edit comes with an event
    // to the field or its box first (focus, key, input method, mouse, drop,
    // context menu), and the filter connects them at that event.
    Field& f = m_fields[i];
    if (f.bEditWatched || !f.edit)
        return;
    f.bEditWatched = true;
    QLineEdit* le = f.edit;
    connect(le, &QLineEdit::textEdited, this, [this, i] { onTextEdited(i); });
    connect(le, &QLineEdit::textChanged, this, [this, i] { onTextChanged(i); });
    connect(le, &QLineEdit::editingFinished, this, [this, i] { onEditingFinished(i); });
    connect(le, &QLineEdit::inputRejected, this, [this, i] {
        // Refused visibly: marked, and the reason is the field's description.
        // The line edit still holds the refused key here: the text it had
        // before is what later typing grows from.
        m_session.refuseKey(i, m_fields[i].textBeforeKey);
        setMarked(i, true);
        setRefusal(i, m_fields[i].desc->refusedDescription);
    });
}

void FormEditor::finishSetUp(QToolButton* reset, bool bRowLeftToRight, const QString& formName)
{
    // The form file's row is the host's layout, its controls the host's children.
    m_layout = m_host->layout();
    m_reset = reset;
    m_session.reset(int(m_fields.size())); // one session over all fields
    m_session.setCellRule(m_notation->cell);
    reset->installEventFilter(this);
    // setupUi names an unnamed host after the form file's top widget; a
    // form that shares its file with another (DDM) names it its own way.
    if (m_bHostUnnamed)
        m_host->setObjectName(formName);
    applyLook(bRowLeftToRight);
}

void FormEditor::applyLook(bool bRowLeftToRight)
{
    auto* row = qobject_cast<QBoxLayout*>(m_layout.data());
    bool bAnyStretch = false, bAnyFixed = false;
    for (const Field& f : std::as_const(m_fields)) {
        auto* le = qobject_cast<QLineEdit*>(f.widget);
        if (le && f.desc->longestText)
            fitToLongest(le, f.desc->longestText, f.desc->bFixedWidth);
        if (row && f.desc->bStretch)
            row->setStretchFactor(f.widget, 1);
        bAnyStretch = bAnyStretch || f.desc->bStretch;
        bAnyFixed = bAnyFixed || f.desc->bFixedWidth;
    }
    // Parts of fixed width stay together; the row's extra width goes after them.
    if (row && bAnyFixed && !bAnyStretch)
        row->addStretch(1);
    m_direction.setUp(m_host, m_reset, bRowLeftToRight);
    m_host->installEventFilter(this);
}

void FormEditor::cleanup()
{
    // The fields are about to be deleted; a focused one gets its focus-out
    // while it is half destroyed, which must reach no code of the editor.
    m_bRetired = true;
    delete m_shortcutWatch;
    m_host->removeEventFilter(this);
    for (Field& f : m_fields) {
        f.widget->removeEventFilter(this);
        if (f.edit)
            f.edit->removeEventFilter(this);
    }
    // The form's controls are the widgets of its row. The row goes first,
    // so that no layout item is left with a deleted control.
    QList<QPointer<QWidget>> controls;
    if (m_layout) {
        for (int k = 0; k < m_layout->count(); ++k) {
            if (QWidget* w = m_layout->itemAt(k)->widget())
                controls.append(w);
        }
    }
    delete m_layout;
    for (const QPointer<QWidget>& w : std::as_const(controls))
        delete w.data();
    m_fields.clear();
}

void FormEditor::setCoordinate(const QPointF& geoCoord)
{
    writePosition(geoCoord);
    // The fields now show what the program put there: their marks, earlier
    // user changes and a report still due are void.
    unmarkAll();
    m_session.programWroteAll();
}

void FormEditor::clear()
{
    clearFields();
    unmarkAll();
    m_session.programWroteAll();
}

void FormEditor::unmarkAll()
{
    for (int i = 0; i < m_fields.size(); ++i)
        setMarked(i, false);
}

void FormEditor::setReadOnly(bool bReadOnly)
{
    m_bReadOnly = bReadOnly;
    // The line edits keep their selection, copy and context menu; the boxes'
    // choices are kept by the event filter.
    for (const Field& f : std::as_const(m_fields)) {
        if (f.edit)
            f.edit->setReadOnly(bReadOnly);
    }
    if (m_reset)
        m_reset->setEnabled(!bReadOnly);
}

void FormEditor::showPastedCoordinate(const QPointF& geoCoord, int cellMetres)
{
    setCoordinate(geoCoord);
    m_session.setPastedCell(cellMetres);
    m_session.requestReport();
    requestReport();
}

void FormEditor::writeField(int i, const QString& text)
{
    QLineEdit* le = m_fields[i].edit;
    const bool bSameText = le && le->text() == text;
    if (le)
        le->setText(text);
    setMarked(i, false);
    m_session.programWrote(i, bSameText);
}

void FormEditor::setRefusal(int i, const QString& reason)
{
    m_session.setRefusal(i, reason);
    describe(i);
}

void FormEditor::requestReport()
{
    m_session.requestReport();
    if (!m_session.inEvent())
        deliverReport();
}

void FormEditor::deliverReport()
{
    if (m_bRetired || !m_session.takeReport())
        return;
    // A window being destroyed hides its children and takes the focus from
    // them; its destructor has taken it out of its children's focus chain by
    // then. Nothing is reported from a window that goes.
    const QWidget* win = m_host->window();
    if (win != m_host && (!win->nextInFocusChain() || win->nextInFocusChain() == win))
        return;
    // Reading completes the digit fields; then the marks answer the edit, and
    // the fields show what the report says before it goes out.
    const QPointF pos = m_session.reportedPosition(coordinate());
    markAfterReport(pos);
    m_session.answered();
    emitReport(pos); // may delete this editor
}

void FormEditor::finishPendingEdit()
{
    if (m_bRetired)
        return;
    if (!m_session.inEvent() && m_session.takeDeferredReport()) {
        const QPointer<FormEditor> self(this);
        deliverReport();
        if (!self)
            return;
    }
    const bool bDue = m_session.finishPending([this](int i) { return acceptsText(i); },
                                              [this](int i) { userFinished(i); },
                                              [this](int i) { setMarked(i, true); });
    if (bDue && !m_session.inEvent())
        deliverReport();
}

void FormEditor::filterAppEvent(QObject* watched, QEvent* event)
{
    if (m_session.inEvent() || m_bRetired)
        return;
    // The popup's own events (to its window, its frame, its list) belong to the pick.
    const auto* w = qobject_cast<const QWidget*>(watched);
    for (const QObject* o : std::as_const(m_popupObjects)) {
        const QWidget* popup = static_cast<const QWidget*>(o)->window();
        if ((w && w->window() == popup) || watched == popup->windowHandle())
            return;
    }
    const QPointer<FormEditor> self(this);
    if (m_session.takeDeferredReport()) {
        deliverReport();
        if (!self)
            return;
    }
    if (event->type() == QEvent::Shortcut && m_session.hasUnfinishedChanges())
        finishPendingEdit();
    if (self && !m_session.isReportDeferred() && !m_session.hasUnfinishedChanges())
        delete m_shortcutWatch; // back when the user changes a field again
}

void FormEditor::watchShortcuts()
{
    if (!m_shortcutWatch && qobject_cast<QApplication*>(QCoreApplication::instance()))
        m_shortcutWatch = new NextActionWatch(this, [this](QObject* watched, QEvent* event) {
            filterAppEvent(watched, event); // may delete the editor and this watch
        });
}

void FormEditor::onTextEdited(int i)
{
    m_fields[i].bEditing = true;
    m_fields[i].bRefusedBefore = m_session.isRefusedKey(i);
    m_session.userChanged(i, m_fields[i].edit->text());
    // Typing on after a refused key: the refusal holds, and so do its mark and reason.
    if (m_session.isRefusedKey(i))
        m_fields[i].bRefusedBefore = false;
    watchShortcuts();
}

void FormEditor::onTextChanged(int i)
{
    const bool bUser = m_fields[i].bEditing;
    m_fields[i].bEditing = false;
    const bool bRefusedBefore = std::exchange(m_fields[i].bRefusedBefore, false);
    m_session.setUserText(i, bUser);
    if (bUser && m_session.isRefusedKey(i))
        return;
    m_session.setRefusal(i, QString());
    // Text set by the program never carries the mark; the user's loses it
    // once acceptable, and the mark of a refused key with the user's next
    // change of the field.
    if (m_session.isMarked(i) && (!bUser || bRefusedBefore || isAcceptable(i)))
        setMarked(i, false);
    else
        describe(i);
}

void FormEditor::onEditingFinished(int i)
{
    if (m_bRetired || m_bMoving || !m_session.isChanged(i))
        return;
    userFinished(i);
    m_session.finish(i);
    if (!m_session.inEvent())
        deliverReport();
}

void FormEditor::choiceChanged(int i)
{
    if (m_bWritingChoice || m_bRetired)
        return;
    // A pick replaces whatever was typed into an editable box.
    m_fields[i].bEditing = false;
    m_session.userChanged(i);
    m_session.finish(i);
    if (!m_session.inEvent())
        deliverReport();
}

void FormEditor::finishRefused(int i, QEvent* event, bool bReturn)
{
    // Unfinished text ends no edit that a dialog could accept: the key stays
    // here, and the fields, which describe no position, are reported as such.
    // Text the user never touched (an empty field tabbed through) is no entry.
    if (bReturn)
        event->accept();
    if (m_session.isUserText(i))
        setMarked(i, true);
    m_session.finish(i);
}

bool FormEditor::isAcceptable(int i) const
{
    const QLineEdit* le = m_fields[i].edit;
    const QValidator* v = le ? le->validator() : nullptr;
    if (!v)
        return true;
    QString text = le->text();
    int pos = int(text.size());
    return v->validate(text, pos) == QValidator::Acceptable;
}

bool FormEditor::acceptsText(int i) const
{
    return isAcceptable(i);
}

void FormEditor::markAfterReport(const QPointF& pos)
{
    const auto lineEdit = [this](int i) { return qobject_cast<QLineEdit*>(m_fields[i].widget); };
    const QList<int> marks = marksAfterReport(
        m_session, pos, int(m_fields.size()),
        {[&](int i) { return lineEdit(i) != nullptr; }, [&](int i) { return lineEdit(i)->text().isEmpty(); },
         [this](int i) { return isAcceptable(i); }});
    for (int i = 0; i < marks.size(); ++i) {
        if (marks.at(i) >= 0)
            setMarked(i, marks.at(i) == 1);
    }
}

void FormEditor::setMarked(int i, bool bMarked)
{
    auto* le = qobject_cast<QLineEdit*>(m_fields[i].widget);
    if (!le)
        return;
    const bool bChanged = bMarked != m_session.isMarked(i);
    m_session.setMarked(i, bMarked);
    describe(i);
    if (bChanged)
        showInvalidMark(le, bMarked);
}

void FormEditor::describe(int i)
{
    // The one writer of each field's accessible description: a refusal
    // first, then the mark, else the form file's description.
    const Field& f = m_fields[i];
    QString text = m_session.refusal(i);
    if (text.isEmpty())
        text = m_session.isMarked(i) && f.edit ? f.desc->invalidDescription.arg(isolatedIn(f.edit->text(), m_host->layoutDirection()))
                                               : f.description;
    if (text != f.widget->accessibleDescription())
        f.widget->setAccessibleDescription(text);
}

void FormEditor::watchPopup(QAbstractItemView* view)
{
    // The popup's own filters (installed when the view was made) close the
    // popup and set the current item; ours runs first and wraps them.
    for (QWidget* w : {static_cast<QWidget*>(view), view->viewport()}) {
        m_popupObjects.append(w);
        w->installEventFilter(this);
    }
}

// Whether event would change a box's choice or open its popup: what a
// read-only form keeps from its boxes. Keys go on to the box's parents (a
// dialog's Return and Escape); Tab, the copy keys and the context menu stay.
bool FormEditor::changesChoice(QWidget* box, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(event);
        switch (ke->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_F4:
        case Qt::Key_Space:
        case Qt::Key_Select:
            break;
        default:
            // Typed letters pick the item they start (keyboard search).
            if (ke->text().isEmpty() || !ke->text().at(0).isPrint()
                || (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
                return false;
        }
        ke->ignore();
        return true;
    }
    case QEvent::Wheel:
        event->ignore(); // scrolls what holds the widget
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        if (box->focusPolicy() & Qt::ClickFocus)
            box->setFocus(Qt::MouseFocusReason);
        event->accept();
        return true;
    default:
        return false;
    }
}

// The events that the filter's handling below acts on, in a field, its box's
// line edit, the reset button or the popup list: the text arriving as a whole
// and the copy keys (PositionText::handleEvent), the keys of a typed position,
// the choices a read-only box keeps (changesChoice), and the events that can
// finish an edit or click (the wrapped ones).
namespace {

bool isEditorInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::FocusOut:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace

// Every event of a field, in one order. A finished edit (Return, Tab, a
// square picked by key, wheel or popup) happens inside the field's own event
// handler, and Qt's code goes on using the field after the signal; a host
// handler that deletes or rebuilds the widget would pull the field away under
// it. So the field handles the event first, and the report follows once the
// outermost event of the form is handled, still inside the same delivery:
// before anything the user does next.
bool FormEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (m_bRetired)
        return false;
    if (watched == m_host)
        return hostEvent(event);
    const int i = indexOf(watched);
    if (i >= 0 && !m_fields[i].bEditWatched)
        firstEvent(i, event->type());
    if (i >= 0 && event->type() == QEvent::FocusIn && !m_bMoving)
        m_session.enteredAnew(i);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LocaleChange:
        fitField(i, watched);
        return false;
    case QEvent::ChildPolished:
        boxPolished(i, watched);
        return false;
    default:
        break;
    }
    // What follows acts only on input that can paste, copy, refuse, pick or
    // finish an edit; the many other events of building, showing and painting
    // a form (polish, show, move, resize, paint, enter, leave, ...) go their
    // way without the guards and the bracket of the edit session.
    if (!isEditorInput(event->type()) || m_redispatched.contains(event))
        return false;
    return inputEvent(i, watched, event);
}

bool FormEditor::hostEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        m_direction.apply();
    return false;
}

void FormEditor::firstEvent(int i, QEvent::Type type)
{
    switch (type) {
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::TouchBegin:
        watchEdit(i);
        break;
    default:
        break;
    }
}

void FormEditor::fitField(int i, QObject* watched)
{
    // A field's width follows its font, style and locale.
    auto* le = i >= 0 ? qobject_cast<QLineEdit*>(m_fields[i].widget) : nullptr;
    if (le && le == watched && m_fields[i].desc->longestText)
        fitToLongest(le, m_fields[i].desc->longestText, m_fields[i].desc->bFixedWidth);
}

void FormEditor::boxPolished(int i, QObject* watched)
{
    // The box makes its popup list on first use, and making it costs more
    // than the rest of a form: it is watched once it is polished.
    if (i < 0 || !qobject_cast<QComboBox*>(m_fields[i].widget))
        return;
    auto* view = watched->findChild<QAbstractItemView*>();
    if (view && !m_popupObjects.contains(view))
        watchPopup(view);
}

bool FormEditor::inputEvent(int i, QObject* watched, QEvent* event)
{
    if (m_bReadOnly && i >= 0 && watched == m_fields[i].widget && qobject_cast<QComboBox*>(watched)
        && changesChoice(static_cast<QWidget*>(watched), event))
        return true;
    const bool bPopup = m_popupObjects.contains(watched);
    const QPointer<QObject> target(watched);
    const QPointer<FormEditor> self(this);
    m_session.enterEvent();
    // 1. Text that arrives in a field as a whole, the copy keys, the keys of
    // a typed position.
    bool bTaken = i >= 0 && takeInput(i, watched, event);
    if (!self)
        return gone(event);
    // 2. The control's own handling of what can finish an edit, and 3. the
    // validation and marks it calls for.
    if (!bTaken && isWrapped(event->type(), bPopup)) {
        bTaken = true;
        if (!handleInControl(i, watched, event, bPopup))
            return gone(event);
    }
    m_session.leaveEvent();
    // 4. The report, once no field's code is on the stack; only events that
    // can end an edit report.
    if (bTaken && !m_session.inEvent() && m_session.isReportDue())
        reportAfterEvent(bPopup, target, event);
    return bTaken || !target;
}

bool FormEditor::gone(QEvent* event)
{
    // A host's handler deleted the editor (and with it the field) meanwhile.
    event->accept();
    return true;
}

bool FormEditor::takeInput(int i, QObject* watched, QEvent* event)
{
    const QPointer<FormEditor> self(this);
    if (event->type() == QEvent::KeyPress && m_fields[i].edit) {
        m_fields[i].textBeforeKey = m_fields[i].edit->text();
        m_session.erasingKey(i, static_cast<QKeyEvent*>(event)->key());
    }
    // A key ends the reason of the last refusal, unless the refusal holds
    // (typing goes on after a refused key).
    if (event->type() == QEvent::KeyPress && !m_session.refusal(i).isEmpty() && !m_session.isRefusedKey(i)) {
        m_session.setRefusal(i, QString());
        describe(i);
    }
    if (m_text.handleEvent(i, static_cast<QWidget*>(watched), event))
        return true;
    // Separators, hemisphere letters and Backspace of a typed position; a
    // host that reacts to the focus moving on may delete the widget.
    if (self && event->type() == QEvent::KeyPress && m_fields[i].desc->bSeparatorsAdvance)
        return typeAsWritten(i, static_cast<QKeyEvent*>(event));
    return false;
}

bool FormEditor::isWrapped(QEvent::Type type, bool bPopup)
{
    // What can finish an edit; buttons click on the release of a mouse button
    // or key; the popup list picks on Return already at the shortcut check
    // before the key press.
    return type == QEvent::FocusOut || type == QEvent::KeyPress || type == QEvent::Wheel
        || type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease
        || (bPopup && type == QEvent::ShortcutOverride);
}

bool FormEditor::handleInControl(int i, QObject* watched, QEvent* event, bool bPopup)
{
    const QPointer<FormEditor> self(this);
    const QPointer<QObject> target(watched);
    const QString textBefore = i >= 0 && m_fields[i].edit ? m_fields[i].edit->text() : QString();
    if (bPopup) {
        // Through the popup's own filters.
        m_redispatched.append(event);
        QCoreApplication::sendEvent(watched, event);
        if (self)
            m_redispatched.removeOne(event);
    } else {
        watched->event(event); // the field's own handling, without this filter
    }
    if (!self)
        return false;
    // None while the focus moves on within a position being typed.
    const bool bFinishing = event->type() == QEvent::FocusOut || event->type() == QEvent::KeyPress;
    if (i >= 0 && target && bFinishing && !m_bMoving)
        finishAfterControl(i, event, textBefore);
    return bool(self);
}

void FormEditor::finishAfterControl(int i, QEvent* event, const QString& textBefore)
{
    const auto* ke = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    const bool bReturn = ke && (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter);
    const bool bLeaving =
        event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
    if (m_fields[i].edit) {
        if ((bReturn || bLeaving) && !acceptsText(i))
            finishRefused(i, event, bReturn);
        else if (ke && m_fields[i].desc->bSeparatorsAdvance)
            moveOnWhenFull(i, textBefore);
    } else if ((bReturn || bLeaving) && m_session.isChanged(i)) {
        // A choice that a typed position changed (its hemisphere) finishes
        // as a line edit does.
        m_session.finish(i);
    }
}

void FormEditor::reportAfterEvent(bool bPopup, const QPointer<QObject>& target, QEvent* event)
{
    if (!bPopup) {
        m_session.takeDeferredReport();
        deliverReport(); // may delete this editor and the field
        if (!target)
            event->accept();
        return;
    }
    // The popup is a window of its own, still handling its event (Qt goes on
    // using it after the pick): its pick is reported right after, from the
    // event loop, or before the next input if that comes first.
    m_session.deferReport();
    watchShortcuts();
    // Queued to the application object: a handler may delete this editor.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [editor = QPointer<FormEditor>(this)] {
            if (editor && editor->m_session.takeDeferredReport())
                editor->deliverReport();
        },
        Qt::QueuedConnection);
}

QList<FieldDescription> FormEditor::descriptions() const
{
    // The fields were added in the descriptions' order, one each.
    return m_fields.size() == m_descriptions.size() ? m_descriptions : m_descriptions.mid(0, m_fields.size());
}

bool FormEditor::typeAsWritten(int i, const QKeyEvent* event)
{
    QLineEdit* le = m_fields[i].edit;
    TypedPart part;
    if (le) {
        part.text = le->text();
        part.cursor = le->cursorPosition();
        part.selectionLength = int(le->selectedText().size());
        part.validator = le->validator();
        part.bUserText = m_session.isTypedSinceEntered(i);
    } else {
        part.bChoice = true;
        part.current = qobject_cast<QComboBox*>(m_fields[i].widget)->currentIndex();
    }
    const TypingStep step =
        typingStep(descriptions(), i, part, {event->key(), event->text(), event->modifiers()},
                                      [this](int b) {
                                          QStringList items;
                                          if (const auto* cbx = qobject_cast<const QComboBox*>(m_fields[b].widget)) {
                                              for (int k = 0; k < cbx->count(); ++k)
                                                  items << cbx->itemText(k);
                                          }
                                          return items;
                                      });
    if (step.bReplace) {
        le->selectAll(); // the key takes the text's place
        return false;
    }
    if (step.hemisphere >= 0 && !step.bHemisphereAfterMove)
        setHemisphere(step.hemisphere, step.hemisphereItem, i);
    if (step.moveTo >= 0 && !moveTo(i, step.moveTo, step.bSelectAll))
        return true;
    if (step.hemisphere >= 0 && step.bHemisphereAfterMove)
        setHemisphere(step.hemisphere, step.hemisphereItem, step.moveTo);
    if (step.bRetype) {
        // The same key, pressed in the part typing went on to.
        QKeyEvent again(QEvent::KeyPress, event->key(), event->modifiers(), event->text());
        QCoreApplication::sendEvent(m_fields[step.moveTo].widget, &again);
    }
    return step.bTaken;
}

void FormEditor::moveOnWhenFull(int i, const QString& before)
{
    QLineEdit* le = m_fields[i].edit;
    const int to = partAfterKey(descriptions(), i, before, le->text(), le->cursorPosition(), [this](int k) {
        return m_fields[k].edit ? m_fields[k].edit->text() : QString();
    });
    if (to >= 0)
        moveTo(i, to, true);
}

bool FormEditor::moveTo(int from, int to, bool bSelectAll)
{
    m_session.moveEdit(from, to);
    watchShortcuts();
    QWidget* target = m_fields[to].widget;
    const QPointer<FormEditor> self(this);
    // Set and reset by hand, not by a scoped guard: a host's focusChanged
    // handler may delete the editor while the focus moves, and a guard
    // would then write into it on the way out.
    m_bMoving = true;
    target->setFocus(Qt::OtherFocusReason);
    if (!self)
        return false;
    m_bMoving = false;
    if (QLineEdit* le = m_fields[to].edit) {
        if (bSelectAll)
            le->selectAll();
        else
            le->end(false);
    }
    return true;
}

void FormEditor::setHemisphere(int box, int item, int typedIn)
{
    auto* cbx = qobject_cast<QComboBox*>(m_fields[box].widget);
    if (!cbx || cbx->currentIndex() == item)
        return;
    {
        const QScopedValueRollback<bool> writing(m_bWritingChoice, true);
        cbx->setCurrentIndex(item);
    }
    m_session.carryChange(typedIn);
    watchShortcuts();
}

// --- MgrsEdit --------------------------------------------------------------

MgrsEdit::MgrsEdit(int precision, QWidget* widget)
    : FormEditor(widget, mgrsDefinition(precision))
    , m_precision(qBound(0, precision, 11))
    , m_bWithSurroundingSquares(false)
{
    const QScopedValueRollback<bool> writing(m_bWritingChoice, true);
    setDefaultMgrsSquares();
}

MgrsEdit::~MgrsEdit() = default;

QComboBox* MgrsEdit::box() const
{
    return static_cast<QComboBox*>(fieldWidget(Square));
}

QString MgrsEdit::squareText() const
{
    return box()->currentIndex() >= 0 ? box()->currentText() : QString();
}

bool MgrsEdit::isValid()
{
    return lineEdit(East)->text().size() == m_precision && lineEdit(North)->text().size() == m_precision
        && box()->currentIndex() >= 0 && !box()->currentText().isEmpty();
}

void MgrsEdit::writePosition(const QPointF& geoCoord)
{
    const MgrsTexts texts = mgrsTexts(geoCoord, m_precision);
    m_writtenPosition = geoCoord;
    m_writtenMgrs5 = m_precision == 5 && !texts.square.isEmpty()
        ? texts.square + QLatin1Char(' ') + texts.east + QLatin1Char(' ') + texts.north
        : QString();
    const QComboBox* cbx = box();
    const bool bSameSquare =
        !texts.square.isEmpty() && cbx->currentIndex() >= 0 && cbx->itemText(cbx->currentIndex()) == texts.square;
    // When the square changes the digits go first, so that no square is ever
    // paired with the old ones; within the square each digit field is
    // written once.
    if (!bSameSquare) {
        writeField(East, QString());
        writeField(North, QString());
    }
    if (texts.square.isEmpty())
        return;
    selectSquare(texts.square);
    writeField(East, texts.east);
    writeField(North, texts.north);
}

void MgrsEdit::selectSquare(const QString& name)
{
    QComboBox* cbx = box();
    {
        const QScopedValueRollback<bool> writing(m_bWritingChoice, true);
        int index = squareIndex(cbx, name);
        if (index < 0) {
            addMgrsSquare(name);
            index = squareIndex(cbx, name);
        }
        cbx->setCurrentIndex(index);
    }
    if (cbx->lineEdit())
        writeField(Square, name);
    else
        session().programWrote(Square);
}

QString MgrsEdit::mgrs5(const QPointF& pos) const
{
    // Exactly that position (QPointF's == is fuzzy): its reference is at hand.
    if (pos.x() == m_writtenPosition.x() && pos.y() == m_writtenPosition.y() && !m_writtenMgrs5.isEmpty())
        return m_writtenMgrs5;
    return FormEditor::mgrs5(pos);
}

void MgrsEdit::clearFields()
{
    const QScopedValueRollback<bool> writing(m_bWritingChoice, true);
    box()->clear();
    writeField(East, QString());
    writeField(North, QString());
    setDefaultMgrsSquares();
}

void MgrsEdit::setSquaresEditable(bool bEditable)
{
    QComboBox* box = this->box();
    if (box->isEditable() == bEditable)
        return;
    // The fields keep describing what they described: a typed name that is a
    // square becomes the current item, any other typed text none.
    const QString typed = box->lineEdit() ? box->lineEdit()->text() : QString();
    const bool bTyped = box->lineEdit() && typed != box->itemText(box->currentIndex());
    {
        const QScopedValueRollback<bool> writing(m_bWritingChoice, true);
        box->setEditable(bEditable);
    }
    attachLineEdit(Square);
    if (bEditable) {
        // Only square names enter the list, and only when finished: the box
        // itself inserts nothing.
        box->setInsertPolicy(QComboBox::NoInsert);
        return;
    }
    if (bTyped) {
        const QString name = finishedSquareName(typed);
        if (!name.isEmpty()) {
            selectSquare(name);
        } else {
            const QScopedValueRollback<bool> writing(m_bWritingChoice, true);
            box->setCurrentIndex(-1);
        }
    }
    session().programWrote(Square);
}

void MgrsEdit::userFinished(int i)
{
    QComboBox* box = this->box();
    if (i != Square || !box->lineEdit())
        return;
    // A typed square name enters the list in the list's spelling ("05Q KB")
    // and becomes current; anything else stays as typed and makes no position.
    const QString name = finishedSquareName(box->lineEdit()->text());
    if (name.isEmpty())
        return;
    {
        const QScopedValueRollback<bool> writing(m_bWritingChoice, true);
        int index = squareIndex(box, name);
        auto* model = dynamic_cast<SortedSquareModel*>(box->model());
        if (index < 0 && model && model->isSorted()) {
            index = model->insertSorted(name);
        } else if (index < 0) {
            QStringList items;
            for (int k = 0; k < box->count(); ++k)
                items << box->itemText(k);
            index = sortedIndexFor(items, name);
            box->insertItem(index, name);
        }
        box->setCurrentIndex(index);
    }
    if (box->lineEdit()->text() != name)
        box->lineEdit()->setText(name);
}

bool MgrsEdit::acceptsText(int i) const
{
    if (i == Square)
        return !box()->isEditable() || isSquareName(box()->currentText());
    return FormEditor::acceptsText(i);
}

void MgrsEdit::setWithSurroundingSquares(bool bEnabled)
{
    m_bWithSurroundingSquares = bEnabled;
}

void MgrsEdit::setMgrsSquares(const QList<ZalCoordTrans::UtmCoordinate>& geoCoords)
{
    const QStringList names = sortedSquareNames(geoCoords);
    if (names.isEmpty())
        return;
    // The square shown stays current when the new list has it, and with it
    // the position and whatever the user has typed; otherwise the fields show
    // no position.
    QComboBox* cbx = box();
    const QString square = squareText();
    const int index = square.isEmpty() ? -1 : indexOfSquare(names, square);
    QLineEdit* typed = cbx->lineEdit();
    const bool bKeepTyped = typed && session().isChanged(Square);
    const QString typedText = bKeepTyped ? typed->text() : QString();
    {
        const QScopedValueRollback<bool> writing(m_bWritingChoice, true);
        if (index < 0) {
            writeField(East, QString());
            writeField(North, QString());
        }
        setSquareList(cbx, names, SquareList::Host);
        if (index >= 0)
            cbx->setCurrentIndex(index);
    }
    if (bKeepTyped && typed->text() != typedText)
        typed->setText(typedText); // still the user's entry, still unfinished
    else if (index < 0)
        session().programWrote(Square);
}

void MgrsEdit::setDefaultMgrsSquares()
{
    QComboBox* cbx = box();
    if (cbx->count() == 0)
        setSquareList(cbx, defaultSquareNames(), SquareList::Form);
    else
        cbx->addItems(defaultSquareNames());
    cbx->setCurrentIndex(squareIndex(cbx, preferredSquareName()));
}

void MgrsEdit::addMgrsSquare(const QString& newMgrsSquare)
{
    setSquareList(box(), squareListWith(newMgrsSquare, m_bWithSurroundingSquares), SquareList::Form);
}

// --- every form's values -----------------------------------------------------

FieldValues FormEditor::values() const
{
    FieldValues values;
    values.reserve(m_fields.size());
    for (int i = 0; i < m_fields.size(); ++i) {
        const Field& f = m_fields.at(i);
        if (auto* box = qobject_cast<QComboBox*>(f.widget); box && m_notation->fields.at(i).kind != FieldKind::Text)
            values.append({box->currentIndex() >= 0 ? box->currentText() : QString(), box->currentIndex()});
        else
            values.append({f.edit ? f.edit->text() : QString(), -1});
    }
    return values;
}

QPointF FormEditor::peekCoordinate() const
{
    return m_notation->read(values());
}

QPointF FormEditor::coordinate() const
{
    // Reading shows the texts the position is made of: a notation may
    // rewrite an acceptable entry (MGRS digits completed with zeros). The
    // user's change of a field stays: the text means what the user typed.
    if (m_notation->finished) {
        for (int i = 0; i < m_fields.size(); ++i) {
            QLineEdit* le = m_fields.at(i).edit;
            if (!le || m_notation->fields.at(i).kind != FieldKind::Text)
                continue;
            const QString text = m_notation->finished(i, le->text());
            if (text != le->text())
                le->setText(text);
        }
    }
    return peekCoordinate();
}

bool FormEditor::isValid()
{
    return !peekCoordinate().isNull();
}

void FormEditor::writePosition(const QPointF& geoCoord)
{
    const FieldValues values = m_notation->write(geoCoord);
    const QScopedValueRollback<bool> writing(m_bWritingChoice, true);
    for (int i = 0; i < m_fields.size(); ++i) {
        auto* box = qobject_cast<QComboBox*>(m_fields.at(i).widget);
        if (box && m_notation->fields.at(i).kind == FieldKind::Choice) {
            box->setCurrentIndex(values.at(i).current);
            m_session.programWrote(i);
        } else {
            writeField(i, values.at(i).text);
        }
    }
}

void FormEditor::clearFields()
{
    writePosition(QPointF());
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

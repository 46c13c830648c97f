// SPDX-License-Identifier: MIT
#include "zal_coord_item_delegate.h"

#include "zal_coord_trans.h"
#include "zal_coord_widget_p.h"

#include <QApplication>

#include <cmath>

namespace ZalCoordWidget {

namespace {

bool isPosition(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<QPointF>();
}

// A value the widget can show: finite, |latitude| <= pi/2.
bool isShowable(const QPointF& pos)
{
    return std::isfinite(pos.x()) && std::isfinite(pos.y()) && std::fabs(pos.y()) <= ZalCoordTrans::pi() / 2;
}

// The nearest of w and its parents (across windows, as popups of the fields
// are windows of their own) that is in editors, or null.
QWidget* editorHolding(QWidget* w, const QSet<QWidget*>& editors)
{
    for (; w; w = w->parentWidget()) {
        if (editors.contains(w))
            return w;
    }
    return nullptr;
}

bool holds(const QWidget* editor, const QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if (w == editor)
            return true;
    }
    return false;
}

} // namespace

ZalCoordItemDelegate::ZalCoordItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_displayType(ZalCoordWidget::DisplayType::MGRS5)
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        m_lastFocus = QApplication::focusWidget();
        connect(app, &QApplication::focusChanged, this, &ZalCoordItemDelegate::onFocusChanged);
    }
}

ZalCoordItemDelegate::~ZalCoordItemDelegate() = default;

ZalCoordWidget::DisplayType ZalCoordItemDelegate::displayType() const
{
    return m_displayType;
}

void ZalCoordItemDelegate::setDisplayType(ZalCoordWidget::DisplayType dt)
{
    m_displayType = dt;
}

QString ZalCoordItemDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    if (!isPosition(value))
        return QStyledItemDelegate::displayText(value, locale);
    const QPointF pos = value.toPointF();
    // Non-finite or out-of-range values are no position either.
    if (pos.isNull() || !isShowable(pos))
        return {};
    // A reference or a written position in the notation's own text, as its
    // form copies it (an MGRS reference with blanks), in its own order in
    // right-to-left views too.
    const NotationDefinition* notation = notationDefinition(int(m_displayType));
    if (notation && notation->bCopies && notation->notation != ZalCoordTrans::TextNotation::DecimalDegrees) {
        const QString text =
            ZalCoordTrans::textFromGeographic(pos.x(), pos.y(), notation->notation, notation->precision);
        if (!text.isEmpty())
            return leftToRightIsolated(text);
    }
    // Latitude first, as the WGS84 fields show them; 6 decimals are 0.1 m.
    // The text keeps its order in right-to-left views, latitude on the left;
    // each number is a run of its own, as a locale's direction marks in its
    // minus sign (Arabic) would otherwise turn the pair around.
    return leftToRightIsolated(QStringLiteral("%1 / %2").arg(
        leftToRightIsolated(locale.toString(pos.y() * ZalCoordTrans::rad2deg(), 'f', 6)),
        leftToRightIsolated(locale.toString(pos.x() * ZalCoordTrans::rad2deg(), 'f', 6))));
}

QWidget* ZalCoordItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    if (!isPosition(index.data(Qt::EditRole)))
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* editor = new ZalCoordWidget(m_displayType, parent);
    // Between and around the fields the cell's text would show through.
    editor->setAutoFillBackground(true);
    // Views open editors of cells that take no edit too (persistent editors).
    editor->setReadOnly(!(index.flags() & Qt::ItemIsEditable));
    return editor;
}

void ZalCoordItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* coord = qobject_cast<ZalCoordWidget*>(editor); coord && coord->isReadOnly())
        return;
    QStyledItemDelegate::setModelData(editor, model, index);
}

void ZalCoordItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* coord = qobject_cast<ZalCoordWidget*>(editor);
    const QVariant value = index.data(Qt::EditRole);
    if (!coord || !isPosition(value)) {
        QStyledItemDelegate::setEditorData(editor, index);
        if (!coord)
            return;
    } else {
        // A view filling its editor is no host position: the editor shows the
        // model's value, which becomes its default, and announces nothing
        // (a handler would run inside the view's own code).
        ZalCoordWidgetPrivate::get(coord)->show(value.toPointF(), true);
        ZalCoordWidgetPrivate::get(coord)->updateAccessibleDescription();
    }
    if (m_editors.contains(editor))
        return;
    m_editors.insert(editor);
    connect(editor, &QObject::destroyed, this, [this, editor] { m_editors.remove(editor); });
}

void ZalCoordItemDelegate::onFocusChanged(QWidget* old, QWidget* now)
{
    // A handler of the field's report on leaving it may have deleted the
    // field (and the view); Qt then still names it here. Only the widget
    // that had the focus last time, if it still exists, is looked at.
    const QPointer<QWidget> last = m_lastFocus;
    m_lastFocus = now;
    if (old != last.data())
        return;
    QWidget* editor = editorHolding(old, m_editors);
    // Focus on the editor itself is QStyledItemDelegate's case; a hidden
    // editor is being closed already (the focus leaves it because it hides).
    if (!editor || editor == old || !editor->isVisible() || holds(editor, now))
        return;
    // An editor being destroyed (its fields go with it, and the focus with
    // them) has nothing to commit: its position is no longer what the user
    // sees. Past its own destructor it is no ZalCoordWidget any more.
    auto* coord = qobject_cast<ZalCoordWidget*>(editor);
    if (!coord || ZalCoordWidgetPrivate::get(coord)->m_bDestroying)
        return;
    Q_EMIT commitData(editor);
    Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
}

} // namespace ZalCoordWidget

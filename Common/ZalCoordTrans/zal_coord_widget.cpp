// SPDX-License-Identifier: MIT
#include "zal_coord_widget.h"
#include "zal_coord_widget_look_p.h"
#include "zal_coord_widget_p.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QToolButton>

#include <cmath>

namespace ZalCoordWidget {

namespace {

// Known by name from the moment the library is loaded (scripts, QVariant by name).
[[maybe_unused]] const int s_displayTypeId = qRegisterMetaType<ZalCoordWidget::DisplayType>();

// The first control of a form that takes the focus by Tab, in the row's
// order (the form file's row is the widget's layout).
QWidget* firstTabStop(QLayout* layout, bool bShow)
{
    if (!layout)
        return nullptr;
    QWidget* first = nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        QWidget* w = item->widget();
        QWidget* found = nullptr;
        if (!w) {
            found = firstTabStop(item->layout(), bShow);
        } else {
            // On a shown widget the layout shows new controls only from the
            // event loop; until then they could take no focus.
            if (bShow && !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
                w->show();
            found = (w->focusPolicy() & Qt::TabFocus) ? w : firstTabStop(w->layout(), bShow);
        }
        if (!first)
            first = found;
    }
    return first;
}

} // namespace

ZalCoordWidgetPrivate::ZalCoordWidgetPrivate(ZalCoordWidget* widget, ZalCoordWidget::DisplayType dt)
    : q(widget)
    , m_displayType(dt)
{
}

ZalCoordEditSignals::~ZalCoordEditSignals() = default;

ZalCoordWidget::ZalCoordWidget(DisplayType dt, QWidget* parent)
    : ZalCoordEditSignals(parent)
    , d(std::make_unique<ZalCoordWidgetPrivate>(this, dt))
{
    installAccessibleGroup();
    setAccessibleName(positionName());
    d->rebuildUi();
}

ZalCoordWidget::~ZalCoordWidget()
{
    // The editor goes first. QWidget's destructor takes the focus away from a
    // focused field, whose editingFinished would otherwise reach the editor and
    // make it emit through this half-destroyed widget. The fields themselves
    // go with the children. While they go, the widget is no editor whose
    // position anyone may take (an item delegate committing on the focus
    // change of a destroyed field).
    d->m_bDestroying = true;
    if (d->m_inputWidgetHandler)
        d->m_inputWidgetHandler->cleanup();
    delete d->m_inputWidgetHandler;
    d->m_inputWidgetHandler = nullptr;
}

ZalCoordWidget::DisplayType ZalCoordWidget::displayType() const
{
    return d->m_displayType;
}

bool ZalCoordWidget::withResetButton() const
{
    return d->m_bWithResetButton;
}

bool ZalCoordWidget::showToolTip() const
{
    return d->m_bShowToolTip;
}

bool ZalCoordWidget::mgrsSquareEditable() const
{
    return d->m_bMgrsSquareEditable;
}

QPointF ZalCoordWidget::coordinate() const
{
    return d->m_inputWidgetHandler ? d->m_inputWidgetHandler->coordinate() : QPointF();
}

bool ZalCoordWidget::isReadOnly() const
{
    return d->m_bReadOnly;
}

bool ZalCoordWidget::hasAcceptableInput() const
{
    return d->m_inputWidgetHandler && !d->m_inputWidgetHandler->peekCoordinate().isNull();
}

void ZalCoordWidget::setReadOnly(bool bReadOnly)
{
    if (bReadOnly == d->m_bReadOnly)
        return;
    d->m_bReadOnly = bReadOnly;
    if (d->m_inputWidgetHandler)
        d->m_inputWidgetHandler->setReadOnly(bReadOnly);
}

bool ZalCoordWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        d->updateToolTip();
    else if (event->type() == QEvent::LayoutDirectionChange)
        d->updateAccessibleDescription(); // isolated in right-to-left layouts only
    return QWidget::event(event);
}

void ZalCoordWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (d->m_inputWidgetHandler)
        d->m_inputWidgetHandler->finishPendingEdit(); // may delete this widget
}

bool ZalCoordWidgetPrivate::show(const QPointF& geoCoord, bool bUseAsDefaultValue, QPointF* shown)
{
    const double pi = ZalCoordTrans::pi();
    double lon = geoCoord.x();
    const double lat = geoCoord.y();
    // No notation shows such a value; it would be announced as a position
    // that the fields then cannot hold.
    if (!std::isfinite(lon) || !std::isfinite(lat) || std::fabs(lat) > pi / 2)
        return false;
    // Longitudes beyond (-pi, pi] name the place of their normalised value.
    if (lon > pi || lon <= -pi) {
        lon = std::remainder(lon, 2 * pi);
        if (lon <= -pi)
            lon += 2 * pi;
    }
    const QPointF pos(lon, lat);
    if (bUseAsDefaultValue)
        m_defaultCoordinate = pos;
    if (m_inputWidgetHandler)
        m_inputWidgetHandler->setCoordinate(pos);
    if (shown)
        *shown = pos;
    return true;
}

void ZalCoordWidget::setCoordinate(const QPointF& geoCoord, bool bUseAsDefaultValue)
{
    QPointF pos;
    if (!d->show(geoCoord, bUseAsDefaultValue, &pos))
        return;
    // The fields are read once, for the report and for the description.
    const QPointF shown = d->m_inputWidgetHandler ? d->m_inputWidgetHandler->peekCoordinate() : QPointF();
    // Every real position the host sets is announced, also one the fields
    // already show (see the README); the null point (as QPointF compares it)
    // is not. The report keeps the accessible description current; without
    // one it is updated here.
    if (pos == QPointF()) {
        d->updateAccessibleDescription(shown);
        return;
    }
    // A position that the fields cannot show is announced as no position.
    const bool bShown = !d->m_inputWidgetHandler || !shown.isNull();
    d->report(bShown ? pos : QPointF(), false, shown);
}

void ZalCoordWidget::setCoordinate(double lon, double lat, bool bUseAsDefaultValue)
{
    setCoordinate(QPointF(lon, lat), bUseAsDefaultValue);
}

void ZalCoordWidget::setDisplayType(DisplayType dt)
{
    if (dt == d->m_displayType)
        return;
    d->m_displayType = dt;
    d->rebuildUi();
}

void ZalCoordWidget::setWithResetButton(bool bWith)
{
    if (bWith == d->m_bWithResetButton)
        return;
    d->m_bWithResetButton = bWith;
    if (d->m_inputWidgetHandler)
        d->m_inputWidgetHandler->resetButton()->setVisible(bWith);
}

void ZalCoordWidget::setShowToolTip(bool bShow)
{
    if (bShow == d->m_bShowToolTip)
        return;
    d->m_bShowToolTip = bShow;
    d->updateToolTip();
}

void ZalCoordWidget::setMgrsSquareEditable(bool bEditable)
{
    if (bEditable == d->m_bMgrsSquareEditable)
        return;
    d->m_bMgrsSquareEditable = bEditable;
    if (d->m_inputWidgetHandler)
        d->m_inputWidgetHandler->setSquaresEditable(bEditable);
    d->updateAccessibleDescription();
}

void ZalCoordWidget::setWithSurroundingMgrsSquares(bool bEnable)
{
    if (d->m_inputWidgetHandler)
        d->m_inputWidgetHandler->setWithSurroundingSquares(bEnable);
}

void ZalCoordWidget::setMgrsSquares(const QList<ZalCoordTrans::UtmCoordinate>& geoCoords)
{
    if (d->m_inputWidgetHandler)
        d->m_inputWidgetHandler->setMgrsSquares(geoCoords);
    d->updateAccessibleDescription(); // the fields may show no position now
}

void ZalCoordWidget::clear()
{
    if (d->m_inputWidgetHandler) {
        d->m_inputWidgetHandler->clear();
        d->m_inputWidgetHandler->unmarkAll();
    }
    d->updateAccessibleDescription();
}

void ZalCoordWidget::onResetToDefaultCoordinate()
{
    ZalCoordInputWidgetHandler* editor = d->m_inputWidgetHandler;
    if (!editor || d->m_bReadOnly)
        return;
    if (d->m_defaultCoordinate.isNull()) {
        editor->clear();
        editor->unmarkAll();
    } else {
        editor->setCoordinate(d->m_defaultCoordinate);
    }
    // What the fields now show (for MGRS the centre of the cell, no position
    // without a default), as after any other user action, once the button
    // has handled its click.
    editor->reportUserEdit();
}

void ZalCoordWidgetPrivate::report(const QPointF& pos, bool bUser, const QPointF& shown)
{
    // Screen readers read the shown position as the widget's description.
    updateAccessibleDescription(shown);
    const QPointer<ZalCoordWidget> alive(q);
    if (pos.isNull())
        Q_EMIT q->invalidCoordinate();
    else
        Q_EMIT q->coordinateChanged(pos);
    // A handler may have deleted the widget.
    if (bUser && alive)
        Q_EMIT q->coordinateEdited(pos);
}

void ZalCoordWidgetPrivate::rebuildUi()
{
    // The new fields take the focus if one of the old ones had it, and the
    // old fields' place in the window's tab chain: right after the last
    // focusable widget before this one.
    const bool bHadFocus = q->isAncestorOf(QApplication::focusWidget());
    QPointer<QWidget> before;
    {
        QWidget* w = q->previousInFocusChain();
        while (w != q && (q->isAncestorOf(w) || w->focusPolicy() == Qt::NoFocus))
            w = w->previousInFocusChain();
        if (w != q)
            before = w;
    }
    if (m_inputWidgetHandler) {
        q->setFocusProxy(nullptr);
        if (bHadFocus)
            q->setFocus(Qt::OtherFocusReason); // away from the fields that go now
        m_inputWidgetHandler->cleanup();
        delete m_inputWidgetHandler;
        m_inputWidgetHandler = nullptr;
        delete q->layout();
    }

    m_inputWidgetHandler = createEditor(m_displayType, q);
    // Without fields (an editor factory that makes none) the widget would be
    // a tab stop where typing goes nowhere.
    q->setFocusPolicy(m_inputWidgetHandler ? Qt::StrongFocus : Qt::NoFocus);
    if (!m_inputWidgetHandler) {
        updateAccessibleDescription();
        return;
    }

    m_inputWidgetHandler->setSquaresEditable(m_bMgrsSquareEditable);
    m_inputWidgetHandler->setReadOnly(m_bReadOnly);
    QToolButton* reset = m_inputWidgetHandler->resetButton();
    reset->setVisible(m_bWithResetButton);
    QObject::connect(reset, &QToolButton::clicked, q, &ZalCoordWidget::onResetToDefaultCoordinate);
    // An editor reports the position its fields describe: the one shown.
    QObject::connect(m_inputWidgetHandler, &ZalCoordInputWidgetHandler::coordinateChanged, q,
                     [this](const QPointF& pos) { report(pos, true, pos); });
    QObject::connect(m_inputWidgetHandler, &ZalCoordInputWidgetHandler::invalidCoordinate, q,
                     // The fields may still show a position (a key they refused made it none).
                     [this] { report(QPointF(), true, shownPosition()); });

    if (!m_defaultCoordinate.isNull())
        m_inputWidgetHandler->setCoordinate(m_defaultCoordinate);
    updateAccessibleDescription();

    // The first field takes the focus given to the widget (Tab, setFocus, a
    // label's mnemonic): the widget is no tab stop of its own. Setting the
    // proxy puts the widget right before its first child in the chain, where
    // the new fields follow in the form's order; the whole group then moves
    // to the old fields' place.
    // On a shown widget the new controls are shown at once, so that Tab and
    // the focus reach them right away, but laid out only from the event loop,
    // before the next frame: showing a control lays its parents out at once,
    // and a form replaced again before then (a host stepping through display
    // types) needs no layout.
    QList<QLayout*> held;
    if (q->isVisible()) {
        held = q->findChildren<QLayout*>(); // the widget's row and the form's
        for (QLayout* l : std::as_const(held))
            l->setEnabled(false);
    }
    QWidget* first = firstTabStop(q->layout(), q->isVisible());
    for (QLayout* l : std::as_const(held))
        l->setEnabled(true);
    q->setFocusProxy(first);
    if (first && before && before->window() == q->window())
        QWidget::setTabOrder(before, q);
    if (bHadFocus && first)
        first->setFocus(Qt::OtherFocusReason);
}

void ZalCoordWidgetPrivate::updateToolTip()
{
    q->setToolTip(m_bShowToolTip ? positionText() : QString());
}

QPointF ZalCoordWidgetPrivate::shownPosition() const
{
    // Read without completing the fields: the user may be typing.
    return m_inputWidgetHandler ? m_inputWidgetHandler->peekCoordinate() : QPointF();
}

QString ZalCoordWidgetPrivate::positionText() const
{
    return positionText(shownPosition());
}

QString ZalCoordWidgetPrivate::positionText(const QPointF& pos) const
{
    if (pos.isNull())
        return {};
    return ::ZalCoordWidget::positionText(pos, m_inputWidgetHandler ? m_inputWidgetHandler->mgrs5(pos) : QString(),
                                          q->layoutDirection(),
                                          m_inputWidgetHandler ? m_inputWidgetHandler->entryCellMetres() : 0);
}

void ZalCoordWidgetPrivate::updateAccessibleDescription()
{
    updateAccessibleDescription(shownPosition());
}

void ZalCoordWidgetPrivate::updateAccessibleDescription(const QPointF& shown)
{
    const QString text =
        positionDescription(shown, shown.isNull() || !m_inputWidgetHandler ? QString() : m_inputWidgetHandler->mgrs5(shown),
                            q->layoutDirection(), m_inputWidgetHandler ? m_inputWidgetHandler->entryCellMetres() : 0);
    if (text != q->accessibleDescription())
        q->setAccessibleDescription(text);
}

} // namespace ZalCoordWidget

// SPDX-License-Identifier: MIT
#include "zal_coord_widget.h"
#include "zal_coord_widget_look_p.h"
#include "zal_coord_widget_p.h"

#include <QApplication>
#include <QEvent>
#include <QIntValidator>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

#include <cmath>

namespace ZalCoordWidget {

namespace {

// Known by name from the moment the library is loaded (scripts, QVariant by name).
[[maybe_unused]] const int s_displayTypeId = qRegisterMetaType<ZalCoordWidget::DisplayType>();

} // namespace

ZalCoordWidget::ZalCoordWidget(DisplayType dt, QWidget* parent)
    : QWidget(parent)
    , m_bWithResetButton(false)
    , m_bShowToolTip(true)
    , m_bMgrsSquareEditable(false)
    , m_displayType(dt)
    , m_inputWidgetHandler(nullptr)
{
    installAccessibleGroup();
    setAccessibleName(tr("Position"));
    rebuildUi();
}

ZalCoordWidget::~ZalCoordWidget()
{
    // The editor goes first. QWidget's destructor takes the focus away from a
    // focused field, whose editingFinished would otherwise reach the editor and
    // make it emit through this half-destroyed widget. The fields themselves
    // go with the children.
    delete m_inputWidgetHandler;
}

ZalCoordWidget::DisplayType ZalCoordWidget::displayType() const
{
    return m_displayType;
}

bool ZalCoordWidget::withResetButton() const
{
    return m_bWithResetButton;
}

bool ZalCoordWidget::showToolTip() const
{
    return m_bShowToolTip;
}

bool ZalCoordWidget::mgrsSquareEditable() const
{
    return m_bMgrsSquareEditable;
}

QPointF ZalCoordWidget::coordinate() const
{
    return m_inputWidgetHandler ? m_inputWidgetHandler->coordinate() : QPointF();
}

bool ZalCoordWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        updateToolTip();
    return QWidget::event(event);
}

void ZalCoordWidget::setCoordinate(const QPointF& geoCoord, bool bUseAsDefaultValue)
{
    const double pi = ZalCoordTrans::pi();
    double lon = geoCoord.x();
    const double lat = geoCoord.y();
    // No notation shows such a value; it would be announced as a position
    // that the fields then cannot hold.
    if (!std::isfinite(lon) || !std::isfinite(lat) || std::fabs(lat) > pi / 2)
        return;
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
    // m_coordinate stays the null point: every real position the host sets is
    // announced, also one the fields already show (see the README). The
    // report keeps the accessible description current; without one it is
    // updated here.
    if (pos == m_coordinate) {
        updateAccessibleDescription();
        return;
    }
    // A position that the fields cannot show (MGRS in the polar regions) is
    // announced as no position.
    const bool bShown = !m_inputWidgetHandler || !m_inputWidgetHandler->coordinate().isNull();
    report(bShown ? pos : QPointF());
}

void ZalCoordWidget::setCoordinate(double lon, double lat, bool bUseAsDefaultValue)
{
    setCoordinate(QPointF(lon, lat), bUseAsDefaultValue);
}

void ZalCoordWidget::setDisplayType(DisplayType dt)
{
    if (dt == m_displayType)
        return;
    m_displayType = dt;
    rebuildUi();
}

void ZalCoordWidget::setWithResetButton(bool bWith)
{
    if (bWith == m_bWithResetButton)
        return;
    m_bWithResetButton = bWith;
    if (m_inputWidgetHandler)
        m_inputWidgetHandler->resetButton()->setVisible(bWith);
}

void ZalCoordWidget::setShowToolTip(bool bShow)
{
    if (bShow == m_bShowToolTip)
        return;
    m_bShowToolTip = bShow;
    updateToolTip();
}

void ZalCoordWidget::setMgrsSquareEditable(bool bEditable)
{
    if (bEditable == m_bMgrsSquareEditable)
        return;
    m_bMgrsSquareEditable = bEditable;
    if (m_inputWidgetHandler)
        m_inputWidgetHandler->setSquaresEditable(bEditable);
}

void ZalCoordWidget::setWithSurroundingMgrsSquares(bool bEnable)
{
    if (m_inputWidgetHandler)
        m_inputWidgetHandler->setWithSurroundingSquares(bEnable);
}

void ZalCoordWidget::setMgrsSquares(const QList<ZalCoordTrans::UtmCoordinate>& geoCoords)
{
    if (m_inputWidgetHandler)
        m_inputWidgetHandler->setMgrsSquares(geoCoords);
    updateAccessibleDescription(); // the fields may show no position now
}

void ZalCoordWidget::clear()
{
    if (m_inputWidgetHandler)
        m_inputWidgetHandler->clear();
    unmarkEntries(this);
    updateAccessibleDescription();
}

void ZalCoordWidget::onResetToDefaultCoordinate()
{
    if (!m_inputWidgetHandler)
        return;
    if (m_defaultCoordinate.isNull()) {
        m_inputWidgetHandler->clear();
        unmarkEntries(this);
    } else {
        m_inputWidgetHandler->setCoordinate(m_defaultCoordinate);
    }
    // What the fields now show (for MGRS the centre of the cell, no position
    // without a default), as after any other user action, and like those
    // once the button has handled its click.
    m_inputWidgetHandler->reportUserEdit();
}

void ZalCoordWidget::report(const QPointF& pos)
{
    if (m_reportDepth > 0) {
        m_bReportPending = true;
        m_pendingReport = pos;
        return;
    }
    const QPointer<ZalCoordWidget> self(this);
    ++m_reportDepth;
    QPointF next = pos;
    for (;;) {
        // Screen readers read the shown position as the widget's description.
        updateAccessibleDescription();
        if (next.isNull())
            Q_EMIT invalidCoordinate();
        else
            Q_EMIT coordinateChanged(next);
        if (!self)
            return; // deleted by a handler
        if (!m_bReportPending)
            break;
        m_bReportPending = false;
        next = m_pendingReport;
    }
    --m_reportDepth;
}

void ZalCoordWidget::rebuildUi()
{
    // The new fields take the focus if one of the old ones had it, and the
    // old fields' place in the window's tab chain: right after the last
    // focusable widget before this one.
    const bool bHadFocus = isAncestorOf(QApplication::focusWidget());
    QPointer<QWidget> before;
    {
        QWidget* w = previousInFocusChain();
        while (w != this && (isAncestorOf(w) || w->focusPolicy() == Qt::NoFocus))
            w = w->previousInFocusChain();
        if (w != this)
            before = w;
    }
    if (m_inputWidgetHandler) {
        setFocusProxy(nullptr);
        if (bHadFocus)
            setFocus(Qt::OtherFocusReason); // away from the fields that go now
        m_inputWidgetHandler->cleanup();
        delete m_inputWidgetHandler;
        m_inputWidgetHandler = nullptr;
        delete layout();
    }

    m_inputWidgetHandler = createEditor(m_displayType, this);
    // Without fields (UTM) the widget would be a tab stop where typing goes
    // nowhere.
    setFocusPolicy(m_inputWidgetHandler ? Qt::StrongFocus : Qt::NoFocus);
    if (!m_inputWidgetHandler) {
        updateAccessibleDescription();
        return;
    }

    m_inputWidgetHandler->setSquaresEditable(m_bMgrsSquareEditable);
    QToolButton* reset = m_inputWidgetHandler->resetButton();
    reset->setVisible(m_bWithResetButton);
    connect(reset, &QToolButton::clicked, this, &ZalCoordWidget::onResetToDefaultCoordinate);
    connect(m_inputWidgetHandler, &ZalCoordInputWidgetHandler::coordinateChanged, this,
            &ZalCoordWidget::report);
    connect(m_inputWidgetHandler, &ZalCoordInputWidgetHandler::invalidCoordinate, this,
            [this] { report(QPointF()); });
    const auto* digits = findChild<QLineEdit*>(QStringLiteral("leEast"), Qt::FindDirectChildrenOnly);
    const auto* digitRange = digits ? qobject_cast<const QIntValidator*>(digits->validator()) : nullptr;
    setUpFormLook(this, digitRange ? int(QString::number(digitRange->top()).size()) : 0);

    if (!m_defaultCoordinate.isNull())
        m_inputWidgetHandler->setCoordinate(m_defaultCoordinate);
    updateAccessibleDescription();

    // The first field takes the focus given to the widget (Tab, setFocus, a
    // label's mnemonic): the widget is no tab stop of its own. Setting the
    // proxy puts the widget right before its first child in the chain, where
    // the new fields follow in the form's order; the whole group then moves
    // to the old fields' place.
    QWidget* first = nullptr;
    if (QLayout* form = layout()) {
        for (int i = 0; i < form->count(); ++i) {
            QWidget* field = form->itemAt(i)->widget();
            if (!field)
                continue;
            // On a shown widget the layout shows new fields only from the
            // event loop; until then they could take no focus.
            if (isVisible() && !field->testAttribute(Qt::WA_WState_ExplicitShowHide))
                field->show();
            if (!first && (field->focusPolicy() & Qt::TabFocus))
                first = field;
        }
    }
    setFocusProxy(first);
    if (first && before && before->window() == window())
        QWidget::setTabOrder(before, this);
    if (bHadFocus && first)
        first->setFocus(Qt::OtherFocusReason);
}

void ZalCoordWidget::updateToolTip()
{
    setToolTip(m_bShowToolTip ? positionText() : QString());
}

QString ZalCoordWidget::positionText() const
{
    const QPointF pos = coordinate();
    if (pos.isNull())
        return {};
    const QString mgrs = ZalCoordTrans::mgrsFromGeographic(pos.x(), pos.y(), 5, true);
    const double latDeg = pos.y() * ZalCoordTrans::rad2deg();
    const double lonDeg = pos.x() * ZalCoordTrans::rad2deg();
    return tr("MGRS: %1\nlat/lon: %2/%3").arg(mgrs).arg(latDeg, 0, 'f', 10).arg(lonDeg, 0, 'f', 10);
}

void ZalCoordWidget::updateAccessibleDescription()
{
    QString text = positionText();
    if (text.isEmpty())
        text = tr("No position");
    if (text != accessibleDescription())
        setAccessibleDescription(text);
}

} // namespace ZalCoordWidget

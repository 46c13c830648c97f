#include "zal_coord_widget.h"
#include "zal_coord_widget_look_p.h"
#include "zal_coord_widget_p.h"

#include <QEvent>
#include <QIntValidator>
#include <QLayout>
#include <QLineEdit>
#include <QToolButton>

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
    setFocusPolicy(Qt::StrongFocus);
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
    // m_coordinate stays the null point: every real position the host sets is
    // announced, also one the fields already show (see the README).
    if (geoCoord != m_coordinate)
        Q_EMIT coordinateChanged(geoCoord);
    if (bUseAsDefaultValue)
        m_defaultCoordinate = geoCoord;
    if (m_inputWidgetHandler)
        m_inputWidgetHandler->setCoordinate(geoCoord);
    updateAccessibleDescription();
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
        m_inputWidgetHandler->setWithSurroundingSquare(bEnable);
}

void ZalCoordWidget::setMgrsSquares(const QList<ZalCoordTrans::UtmCoordinate>& geoCoords)
{
    if (m_inputWidgetHandler)
        m_inputWidgetHandler->setMgrsSquares(geoCoords);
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
    updateAccessibleDescription();
}

void ZalCoordWidget::rebuildUi()
{
    if (m_inputWidgetHandler) {
        m_inputWidgetHandler->cleanup();
        delete m_inputWidgetHandler;
        m_inputWidgetHandler = nullptr;
        delete layout();
    }

    m_inputWidgetHandler = createEditor(m_displayType, this);
    if (!m_inputWidgetHandler) {
        updateAccessibleDescription();
        return;
    }

    m_inputWidgetHandler->setSquaresEditable(m_bMgrsSquareEditable);
    QToolButton* reset = m_inputWidgetHandler->resetButton();
    reset->setVisible(m_bWithResetButton);
    connect(reset, &QToolButton::clicked, this, &ZalCoordWidget::onResetToDefaultCoordinate);
    connect(m_inputWidgetHandler, &ZalCoordInputWidgetHandler::coordinateChanged, this,
            &ZalCoordWidget::coordinateChanged);
    connect(m_inputWidgetHandler, &ZalCoordInputWidgetHandler::invalidCoordinate, this,
            &ZalCoordWidget::invalidCoordinate);
    // Every finished edit is reported, so the reports keep the description current.
    connect(m_inputWidgetHandler, &ZalCoordInputWidgetHandler::coordinateChanged, this,
            &ZalCoordWidget::updateAccessibleDescription);
    connect(m_inputWidgetHandler, &ZalCoordInputWidgetHandler::invalidCoordinate, this,
            &ZalCoordWidget::updateAccessibleDescription);
    const auto* digits = findChild<QLineEdit*>(QStringLiteral("leEast"), Qt::FindDirectChildrenOnly);
    const auto* digitRange = digits ? qobject_cast<const QIntValidator*>(digits->validator()) : nullptr;
    setUpFormLook(this, digitRange ? int(QString::number(digitRange->top()).size()) : 0);

    if (!m_defaultCoordinate.isNull())
        m_inputWidgetHandler->setCoordinate(m_defaultCoordinate);
    updateAccessibleDescription();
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

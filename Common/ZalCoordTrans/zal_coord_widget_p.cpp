#include "zal_coord_widget_p.h"

namespace ZalCoordWidget {

namespace {

EditorFactory s_editorFactory = nullptr;

ZalCoordInputWidgetHandler* createBuiltInEditor(ZalCoordWidget::DisplayType dt, QWidget* host)
{
    Q_UNUSED(dt)
    Q_UNUSED(host)
    return nullptr;
}

} // namespace

ZalCoordInputWidgetHandler::ZalCoordInputWidgetHandler(QObject* parent)
    : QObject(parent)
{
}

ZalCoordInputWidgetHandler::~ZalCoordInputWidgetHandler() = default;

void ZalCoordInputWidgetHandler::onCoordinateDataChanged()
{
    const QPointF pos = coordinate();
    if (pos.x() == 0.0 && pos.y() == 0.0)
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

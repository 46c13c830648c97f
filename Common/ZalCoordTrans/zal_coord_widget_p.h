// Internal to libzalCoordWidget: not part of the public API, not installed.
//
// The input editors that the coordinate widget builds on itself, and the
// validator of the WGS84 fields.

#pragma once

#include "zal_coord_trans.h"
#include "zal_coord_widget.h"

#include <QObject>
#include <QPointF>

class QToolButton;
class QWidget;

namespace ZalCoordWidget {

// Abstract editor: sets a form up on the coordinate widget, turns its content
// into a position and back, and reports each finished edit.
class ZalCoordInputWidgetHandler : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZalCoordInputWidgetHandler)

public:
    explicit ZalCoordInputWidgetHandler(QObject* parent);
    ~ZalCoordInputWidgetHandler() override;

    // Whether the fields are filled in as the editor requires.
    virtual bool isValid() = 0;
    // Shows geoCoord (radians) in the fields.
    virtual void setCoordinate(const QPointF& geoCoord) = 0;
    // The position the fields describe, or the null point.
    virtual QPointF coordinate() const = 0;
    // The form's reset button; never null while the editor exists.
    virtual QToolButton* resetButton() = 0;
    // Deletes every widget and the layout the editor built; called once,
    // right before the editor is deleted.
    virtual void cleanup() = 0;
    // Empties the fields.
    virtual void clear() = 0;
    // Grid-square operations; editors without grid squares ignore them.
    virtual void setSquaresEditable(bool bEditable) = 0;
    virtual void setWithSurroundingSquare(bool bEnabled) = 0;
    virtual void setMgrsSquares(const QList<ZalCoordTrans::UtmCoordinate>& geoCoords) = 0;

Q_SIGNALS:
    void coordinateChanged(const QPointF& newGeoCoord);
    void invalidCoordinate();

protected Q_SLOTS:
    // Reports the finished edit: invalidCoordinate() for the null point,
    // coordinateChanged() otherwise.
    void onCoordinateDataChanged();
};

// Builds the editor for a display type on host (null for types without one).
// Tests replace it to drive the widget through an editor of their own.
using EditorFactory = ZalCoordInputWidgetHandler* (*)(ZalCoordWidget::DisplayType dt, QWidget* host);
ZalCoordInputWidgetHandler* createEditor(ZalCoordWidget::DisplayType dt, QWidget* host);
void setEditorFactory(EditorFactory factory);

} // namespace ZalCoordWidget

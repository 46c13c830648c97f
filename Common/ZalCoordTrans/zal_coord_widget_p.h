// SPDX-License-Identifier: MIT
// Internal to libzalCoordWidget: not part of the public API, not installed.
//
// The input editors that the coordinate widget builds on itself, and the
// validator of the WGS84 fields.

#pragma once

#include "zal_coord_trans.h"
#include "zal_coord_widget.h"

#include <QDoubleValidator>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QSet>
#include <QStringList>

class QAbstractItemView;
class QComboBox;
class QEvent;
class QToolButton;
class QWidget;

namespace Ui {
class Mgrs;
class Wgs84;
} // namespace Ui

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
    virtual void setWithSurroundingSquares(bool bEnabled) = 0;
    virtual void setMgrsSquares(const QList<ZalCoordTrans::UtmCoordinate>& geoCoords) = 0;

    // Reports the fields as a finished edit of the user's (the reset button);
    // within an event of a watched control only once that event is handled.
    void reportUserEdit() { onCoordinateDataChanged(); }
    // Shows a position pasted or dropped as text and reports it as one
    // finished edit (the position the fields then describe).
    void showPastedCoordinate(const QPointF& geoCoord);

Q_SIGNALS:
    void coordinateChanged(const QPointF& newGeoCoord);
    void invalidCoordinate();

protected Q_SLOTS:
    // Reports the finished edit: invalidCoordinate() for the null point,
    // coordinateChanged() otherwise. Nothing while the editor changes its own
    // fields (Quiet). Within an event of a watched field the report waits
    // until the field has handled the event completely, so that a handler may
    // delete or rebuild anything (see eventFilter).
    void onCoordinateDataChanged();

protected:
    // Marks changes that the editor makes itself: they report nothing and
    // leave no field marked as changed by the user.
    class Quiet
    {
    public:
        explicit Quiet(ZalCoordInputWidgetHandler* editor);
        ~Quiet();
        Q_DISABLE_COPY_MOVE(Quiet)

    private:
        ZalCoordInputWidgetHandler* m_editor;
    };
    bool isQuiet() const { return m_quiet > 0; }

    // Routes the control's key, focus, mouse and wheel events through eventFilter.
    // Its textEdited signal (line edits) marks it as changed by the user.
    void watchField(QWidget* field);
    // The same for the popup list of a grid-square box, once the box has made
    // it: its reports always arrive after the popup has closed.
    void watchPopupOf(QComboBox* box);
    void markChanged(QObject* field);
    // Whether the user changed the field since its last finished edit; forgets it.
    bool takeChanged(QObject* field);
    void forgetChanges();
    // Called first by cleanup(): from then on the editor neither watches nor reports.
    void retire();
    // A finished edit of a line edit (editingFinished): reported when the user
    // changed the field, so that leaving an untouched field reports nothing.
    void onFieldFinished();
    // Whether a field holds text that can finish an edit. The default asks
    // the line edit's validator.
    virtual bool acceptsText(QWidget* field) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchPopup(QAbstractItemView* view);
    void emitReport();
    void queueReport();

    bool m_bRetired = false;
    int m_quiet = 0;
    int m_hold = 0;              // depth of watched events being handled
    bool m_bPending = false;     // a report waits for the end of the event
    bool m_bDeferPending = false; // ... and is delivered from the event loop
    quint64 m_queuedReport = 0;  // generation of the queued report, 0 for none
    quint64 m_generation = 0;
    QSet<const QObject*> m_changed;
    QSet<const QObject*> m_popupObjects;
    QSet<const QObject*> m_popupOwners;
    QList<const QEvent*> m_redispatched;
};

// MGRS editor: grid square from the box cbxZone, easting and northing digits
// in leEast and leNorth, precision digits per axis.
class MgrsEdit : public ZalCoordInputWidgetHandler
{
    Q_OBJECT

public:
    // precision: digits per axis, clamped to 0..11; widget: the coordinate
    // widget, parent of the editor and host of the form.
    MgrsEdit(int precision, QWidget* widget);
    ~MgrsEdit() override;

    bool isValid() override;
    void setCoordinate(const QPointF& geoCoord) override;
    QPointF coordinate() const override;
    QToolButton* resetButton() override;
    void cleanup() override;
    void clear() override;
    void setSquaresEditable(bool bEditable) override;
    void setWithSurroundingSquares(bool bEnabled) override;
    void setMgrsSquares(const QList<ZalCoordTrans::UtmCoordinate>& geoCoords) override;

private:
    // One square name per record, in the records' order.
    QStringList utmCoordsToList(const QList<ZalCoordTrans::UtmCoordinate>& coords);
    // Appends the default names and selects the preferred square.
    void setDefaultMgrsSquares();
    // Rebuilds the list from the defaults plus newMgrsSquare (and the
    // surrounding squares when switched on).
    void addMgrsSquare(const QString& newMgrsSquare);
    // The current square changed: a pick by the user unless the editor made it.
    void onSquareChanged();
    // The text of an editable box was finished (Return, leaving it).
    void onSquareTextFinished();
    bool acceptsText(QWidget* field) const override;

    int m_precision;
    bool m_bWithSurroundingSquares;
    Ui::Mgrs* m_ui;
};

// WGS84 editor: latitude and longitude in decimal degrees of the default locale.
class Wgs84Edit : public ZalCoordInputWidgetHandler
{
    Q_OBJECT

public:
    explicit Wgs84Edit(QWidget* parent);
    ~Wgs84Edit() override;

    bool isValid() override;
    void setCoordinate(const QPointF& geoCoord) override;
    QPointF coordinate() const override;
    QToolButton* resetButton() override;
    void cleanup() override;
    void clear() override;
    void setSquaresEditable(bool bEditable) override;
    void setWithSurroundingSquares(bool bEnabled) override;
    void setMgrsSquares(const QList<ZalCoordTrans::UtmCoordinate>& geoCoords) override;

private:
    Ui::Wgs84* m_ui;
};

// QDoubleValidator that also refuses acceptable text holding the default
// locale's group separator: users type degrees without digit grouping. For
// the same reason a full stop or comma right before the cursor, the one just
// typed (keypad included), can only mean the decimal point: validate makes it
// the default locale's before checking.
class DoubleValidator : public QDoubleValidator
{
    Q_OBJECT

public:
    DoubleValidator(double bottom, double top, int decimals, QObject* parent);

    QValidator::State validate(QString& input, int& pos) const override;
};

// Builds the editor for a display type on host (null for types without one).
// Tests replace it to drive the widget through an editor of their own.
using EditorFactory = ZalCoordInputWidgetHandler* (*)(ZalCoordWidget::DisplayType dt, QWidget* host);
ZalCoordInputWidgetHandler* createEditor(ZalCoordWidget::DisplayType dt, QWidget* host);
void setEditorFactory(EditorFactory factory);

} // namespace ZalCoordWidget

// SPDX-License-Identifier: MIT
// Internal to libzalCoordWidget: not part of the public API, not installed.
//
// The input editors that the coordinate widget builds on itself: the
// abstract editor, the form engine that runs any form described as data
// (fields, reading and writing of the position) on the edit core, and the
// MGRS and WGS84 forms.

#pragma once

#include "zal_coord_edit_p.h"
#include "zal_coord_forms_p.h"
#include "zal_coord_paste_p.h"
#include "zal_coord_trans.h"
#include "zal_coord_widget_look_p.h"
#include "zal_coord_widget.h"

#include <QList>
#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QStringList>

#include <memory>

class QAbstractItemView;
class QComboBox;
class QKeyEvent;
class QLayout;
class QLineEdit;
class QToolButton;
class QWidget;

namespace ZalCoordWidget {

// The edit core's names are the editors' own.
using namespace ZalCoordEdit;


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
    // Fields that show and copy the position but take no edit (the widget's readOnly).
    virtual void setReadOnly(bool bReadOnly) { Q_UNUSED(bReadOnly) }
    virtual bool isReadOnly() const { return false; }

    // The position the fields describe, read without rewriting any field
    // (the widget's tooltip and description while the user types).
    virtual QPointF peekCoordinate() const { return coordinate(); }
    // The MGRS reference of pos at 5 digits with blanks, as
    // ZalCoordTrans::mgrsFromGeographic writes it (the widget's tooltip and
    // description).
    virtual QString mgrs5(const QPointF& pos) const;
    // Reports the fields as a finished edit of the user's (the reset button).
    void reportUserEdit() { onCoordinateDataChanged(); }
    // Shows a position pasted or dropped as text and reports it as one
    // finished edit (the position the fields then describe).
    virtual void showPastedCoordinate(const QPointF& geoCoord, int cellMetres = 0);
    // The side in metres of the cell the user's entry names when coarser
    // than a metre (a short MGRS reference), for the tooltip; else 0.
    virtual int entryCellMetres() const { return 0; }
    // The widget loses its user (hidden, closed, a shortcut elsewhere): an
    // edit the user has not finished is finished and reported now.
    virtual void finishPendingEdit() {}
    // Takes the marks of unfinished entries from every field.
    virtual void unmarkAll() {}

Q_SIGNALS:
    void coordinateChanged(const QPointF& newGeoCoord);
    void invalidCoordinate();

protected Q_SLOTS:
    // A finished edit: reported as invalidCoordinate() for the null point,
    // coordinateChanged() otherwise (see requestReport).
    void onCoordinateDataChanged() { requestReport(); }

protected:
    // A report of the fields is due. The base reports at once.
    virtual void requestReport();
    // Reports what the fields describe. Nothing may touch the editor after
    // it: a handler can delete it.
    void emitReport(const QPointF& pos);
};

// Runs the form of a notation (NotationDefinition): its form file set up on
// the host, its fields, the position written into them and read from them,
// on one edit session. Every event of a field goes through one filter, in one order: the
// text that arrives as a whole position (paste, drop) and the copy keys;
// then the field's own handling; then validation and the marks of unfinished
// entries; then, once the outermost event is handled, the report. The form
// file is set up on the host itself: its row is the host's layout and its
// controls the host's children.
class FormEditor : public ZalCoordInputWidgetHandler
{
    Q_OBJECT

public:
    // Sets notation's form file up on host (the coordinate widget) and runs
    // its fields; notation outlives the editor (the registry's).
    FormEditor(QWidget* host, const NotationDefinition& notation);
    ~FormEditor() override;

    bool isValid() override;
    QPointF coordinate() const override;
    QPointF peekCoordinate() const override;
    void setSquaresEditable(bool) override {}
    void setWithSurroundingSquares(bool) override {}
    void setMgrsSquares(const QList<ZalCoordTrans::UtmCoordinate>&) override {}
    QToolButton* resetButton() override { return m_reset; }
    void cleanup() override;
    void setCoordinate(const QPointF& geoCoord) override;
    void clear() override;
    void showPastedCoordinate(const QPointF& geoCoord, int cellMetres = 0) override;
    int entryCellMetres() const override { return m_session.cellMetres(); }
    void finishPendingEdit() override;
    void unmarkAll() override;
    void setReadOnly(bool bReadOnly) override;
    bool isReadOnly() const override { return m_bReadOnly; }

    // The form's fields, in the order of the row.
    int fieldCount() const { return int(m_fields.size()); }
    QWidget* fieldWidget(int i) const { return m_fields.at(i).widget; }
    int indexOf(const QObject* watched) const;
    // Why a key or paste in a field was refused (PositionText's reasons).
    void setRefusal(int i, const QString& reason);

protected:
    // The coordinate widget: the form file is set up on it.
    QWidget* host() const { return m_host; }
    const NotationDefinition& notation() const { return *m_notation; }
    // The fields' values as the notation reads them.
    FieldValues values() const;

    // Writes how the fields show geoCoord (the null point: no position).
    virtual void writePosition(const QPointF& geoCoord);
    // Empties the fields.
    virtual void clearFields();
    // Whether field i holds text that can finish an edit. The default asks
    // the line edit's validator.
    virtual bool acceptsText(int i) const;
    // The user finished field i with acceptable text (before the report);
    // a form may normalise it (the typed grid square).
    virtual void userFinished(int i) { Q_UNUSED(i) }

    // The program writes text into field i: the user's change and mark of it are void.
    void writeField(int i, const QString& text);
    QLineEdit* lineEdit(int i) const { return m_fields.at(i).edit; }
    EditSession& session() { return m_session; }
    const EditSession& session() const { return m_session; }
    // A line edit appeared or went in field i (the box became editable).
    void attachLineEdit(int i);
    // A choice field changed its current item; a change the user made
    // finishes that field's edit.
    void choiceChanged(int i);
    // While set, changes of choice fields are the program's own.
    bool m_bWritingChoice = false;

    void requestReport() override;

private:
    struct Field
    {
        const FieldDescription* desc; // in m_descriptions
        QWidget* widget = nullptr;
        QLineEdit* edit = nullptr;
        QString description; // the form file's accessible description
        bool bEditing = false; // a textEdited comes before its textChanged
        bool bRefusedBefore = false; // the field had refused a key before this edit
        QString textBeforeKey = {}; // the text when the last key was pressed in it
        bool bEditWatched = false; // the line edit's signals are connected
    };

    // The form's fields as data, before the first addField: descs[i]
    // describes field i. The list is kept as it is, shared by every form of
    // the kind (see mgrsFieldDescriptions), and room for the fields is made once.
    void setFieldDescriptions(const QList<FieldDescription>& descs);
    // Adds the next field of the form file (a line edit, or a box whose choice is
    // the field; an editable box's line edit goes with it).
    void addField(QWidget* field);
    // Called once the fields are added: the reset button, whether the row
    // keeps its order in right-to-left layouts, and the form's name, which
    // the host takes while it has none.
    void finishSetUp(QToolButton* reset, bool bRowLeftToRight, const QString& formName);

    // Events of the host, a field's first event of the user's, the changes
    // that set a field's width, a box's polished popup, and the input that
    // can paste, copy, refuse, pick or finish an edit.
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool hostEvent(QEvent* event);
    void firstEvent(int i, QEvent::Type type);
    void fitField(int i, QObject* watched);
    void boxPolished(int i, QObject* watched);
    bool inputEvent(int i, QObject* watched, QEvent* event);
    static bool gone(QEvent* event);
    // Text arriving as a whole, the copy keys, the keys of a typed position
    // in field i; true when taken.
    bool takeInput(int i, QObject* watched, QEvent* event);
    static bool isWrapped(QEvent::Type type, bool bPopup);
    // The control's own handling of the event, then what finishing asks
    // (validation, marks, moving on); false when the editor went meanwhile.
    bool handleInControl(int i, QObject* watched, QEvent* event, bool bPopup);
    void finishAfterControl(int i, QEvent* event, const QString& textBefore);
    void reportAfterEvent(bool bPopup, const QPointer<QObject>& target, QEvent* event);
    void filterAppEvent(QObject* watched, QEvent* event);
    void deliverReport();
    // Connects the signals of field i's line edit, at the first event of the
    // user's that reaches the field.
    void watchEdit(int i);
    void onTextEdited(int i);
    void onTextChanged(int i);
    void onEditingFinished(int i);
    void finishRefused(int i, QEvent* event, bool bReturn);
    void markAfterReport(const QPointF& pos);
    void setMarked(int i, bool bMarked);
    void describe(int i);
    bool isAcceptable(int i) const;
    static bool changesChoice(QWidget* box, QEvent* event);
    // Typing a position as it is written (FieldDescription::bSeparatorsAdvance):
    // takes the key press when it moves on, goes back or sets a hemisphere.
    bool typeAsWritten(int i, const QKeyEvent* event);
    // After a key press that the field took: moves on from a full part.
    void moveOnWhenFull(int i, const QString& before);
    // Moves the focus, and an unfinished change with it, from field from to
    // to. False when the editor went meanwhile (a host deleted the widget).
    bool moveTo(int from, int to, bool bSelectAll);
    // Picks item of the hemisphere choice box, a change of the edit in field typedIn.
    void setHemisphere(int box, int item, int typedIn);
    // The descriptions of the fields, in the order of the row.
    QList<FieldDescription> descriptions() const;
    void watchPopup(QAbstractItemView* view);
    void watchShortcuts();
    void applyLook(bool bRowLeftToRight);

    QWidget* m_host;
    const NotationDefinition* m_notation;
    QPointer<QLayout> m_layout; // the form file's row, the host's layout
    QToolButton* m_reset = nullptr;
    QList<FieldDescription> m_descriptions; // never written: shared, fields refer into it
    QList<Field> m_fields;
    EditSession m_session;
    PositionText m_text;
    DirectionKeeper m_direction;
    QList<QObject*> m_popupObjects;
    QList<const QEvent*> m_redispatched;
    QPointer<QObject> m_shortcutWatch;
    bool m_bHostUnnamed; // before the form file was set up on it
    bool m_bRetired = false;
    bool m_bReadOnly = false;
    bool m_bMoving = false; // the focus moves on within a typed position
};

// MGRS editor: grid square from the box cbxZone, easting and northing digits
// in leEast and leNorth, precision digits per axis.
class MgrsEdit : public FormEditor
{
    Q_OBJECT

public:
    // precision: digits per axis, clamped to 0..11; widget: the coordinate
    // widget, parent of the editor and host of the form.
    MgrsEdit(int precision, QWidget* widget);
    ~MgrsEdit() override;

    bool isValid() override;
    QString mgrs5(const QPointF& pos) const override;
    void setSquaresEditable(bool bEditable) override;
    void setWithSurroundingSquares(bool bEnabled) override;
    void setMgrsSquares(const QList<ZalCoordTrans::UtmCoordinate>& geoCoords) override;

protected:
    void writePosition(const QPointF& geoCoord) override;
    void clearFields() override;
    bool acceptsText(int i) const override;
    void userFinished(int i) override;

private:
    enum Field { Square, East, North };
    // Appends the default names and selects the preferred square.
    void setDefaultMgrsSquares();
    // Rebuilds the list from the defaults plus newMgrsSquare (and the
    // surrounding squares when switched on).
    void addMgrsSquare(const QString& newMgrsSquare);
    // Makes the square current, listing it first where it is missing.
    void selectSquare(const QString& name);
    QString squareText() const;
    QComboBox* box() const;

    int m_precision;
    bool m_bWithSurroundingSquares;
    // The position last written into the fields and, at 5 digits, its
    // reference as mgrs5 writes it: a paste reports and describes exactly
    // that position.
    QPointF m_writtenPosition;
    QString m_writtenMgrs5;
};

// The coordinate widget's state, behind its d-pointer.
class ZalCoordWidgetPrivate
{
public:
    explicit ZalCoordWidgetPrivate(ZalCoordWidget* q, ZalCoordWidget::DisplayType dt);

    static ZalCoordWidgetPrivate* get(ZalCoordWidget* w) { return w->d.get(); }

    // Shows pos (normalised, finite) and makes it the default unless
    // bUseAsDefaultValue is false; reports nothing. False for values no
    // notation shows (NaN, infinities, |latitude| > pi/2).
    bool show(const QPointF& geoCoord, bool bUseAsDefaultValue, QPointF* shown = nullptr);
    void rebuildUi();
    void updateToolTip();
    // Emits coordinateChanged(pos), or invalidCoordinate() for the null
    // point, at once (also inside a handler of another report); then, for a
    // user action (bUser), coordinateEdited(pos). shown: what the fields
    // describe, read by the caller, for the description.
    void report(const QPointF& pos, bool bUser, const QPointF& shown);
    // The position the fields describe, read without completing them; the
    // null point without one.
    QPointF shownPosition() const;
    // The shown position (or pos) in both notations, empty without one.
    QString positionText() const;
    QString positionText(const QPointF& pos) const;
    // Screen readers read the shown position as the widget's description;
    // shown: that position when the caller has just read it.
    void updateAccessibleDescription();
    void updateAccessibleDescription(const QPointF& shown);

    ZalCoordWidget* q;
    bool m_bWithResetButton = false;
    bool m_bShowToolTip = true;
    bool m_bMgrsSquareEditable = false;
    bool m_bReadOnly = false;
    // Set first thing in the widget's destructor: its fields are going.
    bool m_bDestroying = false;
    ZalCoordWidget::DisplayType m_displayType;
    ZalCoordInputWidgetHandler* m_inputWidgetHandler = nullptr;
    QPointF m_defaultCoordinate;
};

// Builds the editor for a display type on host (null for types without one).
// Tests replace it to drive the widget through an editor of their own.
using EditorFactory = ZalCoordInputWidgetHandler* (*)(ZalCoordWidget::DisplayType dt, QWidget* host);
ZalCoordInputWidgetHandler* createEditor(ZalCoordWidget::DisplayType dt, QWidget* host);
void setEditorFactory(EditorFactory factory);

} // namespace ZalCoordWidget

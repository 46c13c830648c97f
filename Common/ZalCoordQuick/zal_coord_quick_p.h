// SPDX-License-Identifier: MIT
// Internal to the QML module ZalCoord: not part of the C++ API, not installed.
//
// CoordinateField is split as Qt Quick Controls split theirs: this C++
// control (QML type AbstractCoordinateField, a Control) owns the state and
// the behaviour: the form of the display type (its fields as data, and how
// it reads and writes the position), the fields' texts and choices, the edit
// session of the edit core, the keys, Return, copy and paste, the menu's
// entries, the focus moves and the reports. CoordinateField.qml, the style,
// only lays the parts out from the model `fields` and draws them; each part
// registers itself, and this control connects to it by typed signals.

#pragma once

#include "zal_coord_edit_p.h"
#include "zal_coord_forms_p.h"
#include "zal_coord_trans.h"

#include <QAbstractListModel>
#include <QColor>
#include <QGeoCoordinate>
#include <QPointer>
#include <QPointF>
#include <QQuickItem>
#include <QtQuickTemplates2/private/qquickcontrol_p.h>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QKeyEvent;
class QQuickComboBox;
class QQuickTextInput;
class QQuickWindow;
class QTimer;
class QValidator;

namespace ZalCoordQuick {

class AbstractCoordinateField;

// One field of a form as the QML side shows it.
struct QuickField
{
    enum Kind { Text, Choice, Square };
    Kind kind = Text;
    ZalCoordEdit::FieldDescription desc;
    QString name;        // accessible name
    QString description; // accessible description of an unmarked field
    QString label;       // shown before the field ("Lat:")
    QString unit;        // shown after the field ("°")
    QString longestText; // the longest text the field shows, for its width
    QString text;        // a text field's text; an editable square box's typed text
    QStringList items;   // the items of a choice
    int current = -1;    // the current item of a choice
    QValidator* validator = nullptr;
};

// The fields of the current form, one row each; the roles are the field's
// parts (QuickField).
class FieldModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        LookRole = Qt::UserRole + 1,
        TextRole,
        ItemsRole,
        CurrentRole,
        EditableRole,
        NameRole,
        DescriptionRole,
        MarkedRole,
        LabelRole,
        UnitRole,
        LongestTextRole,
        StretchRole,
        InputHintsRole,
    };

    explicit FieldModel(AbstractCoordinateField* editor);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The editor tells the views what changed.
    void reset(const std::function<void()>& change);
    // All of a row's parts changed, or only roles.
    void changed(int row, const QList<int>& roles = {});

private:
    AbstractCoordinateField* m_editor;
};

// The control of CoordinateField (CoordinateField.qml is its style).
class AbstractCoordinateField : public QQuickControl
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QGeoCoordinate coordinate READ coordinate WRITE setCoordinate NOTIFY coordinateChanged)
    Q_PROPERTY(QGeoCoordinate defaultCoordinate READ defaultCoordinate WRITE setDefaultCoordinate NOTIFY
                   defaultCoordinateChanged)
    Q_PROPERTY(DisplayType displayType READ displayType WRITE setDisplayType NOTIFY displayTypeChanged)
    // The keys of the display types, in the order of their values ("MGRS5", ...).
    Q_PROPERTY(QStringList displayTypeNames READ displayTypeNames CONSTANT)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly NOTIFY readOnlyChanged)
    // Whether positionTextDue follows the fields (the item's tooltip shows).
    Q_PROPERTY(bool followed READ isFollowed WRITE setFollowed NOTIFY followedChanged)
    // Whether the fields describe a position; told when that changes.
    Q_PROPERTY(bool acceptableInput READ acceptableInput NOTIFY acceptableInputChanged)
    Q_PROPERTY(bool squaresEditable READ squaresEditable WRITE setSquaresEditable NOTIFY squaresEditableChanged)
    Q_PROPERTY(bool withSurroundingSquares READ withSurroundingSquares WRITE setWithSurroundingSquares NOTIFY
                   withSurroundingSquaresChanged)
    Q_PROPERTY(QVariantList mgrsSquares READ mgrsSquares WRITE setMgrsSquares NOTIFY mgrsSquaresChanged)
    Q_PROPERTY(QAbstractItemModel* fields READ fields CONSTANT)
    Q_PROPERTY(bool rowLeftToRight READ rowLeftToRight NOTIFY formChanged)
    Q_PROPERTY(int wrapAt READ wrapAt NOTIFY formChanged)
    // Whether extra width of the row goes to fields of the form.
    Q_PROPERTY(bool stretches READ stretches NOTIFY formChanged)
    Q_PROPERTY(QString resetName READ resetName NOTIFY formChanged)
    Q_PROPERTY(QString resetDescription READ resetDescription NOTIFY formChanged)
    Q_PROPERTY(QString resetToolTip READ resetToolTip NOTIFY formChanged)
    // The accessible name and description of the whole item: the shown
    // position in both notations ("No position"), kept current on host
    // positions and finished edits.
    Q_PROPERTY(QString positionName READ positionName CONSTANT)
    Q_PROPERTY(QString positionDescription READ positionDescription NOTIFY positionDescriptionChanged)
    // Whether the item is laid out right to left: the texts that tell a
    // position isolate its values there only.
    Q_PROPERTY(bool rightToLeft READ rightToLeft WRITE setRightToLeft NOTIFY rightToLeftChanged)
    // The colour of a field's mark for the application's palette (the
    // edit core's contrast rule); the style's writable markColor defaults to it.
    Q_PROPERTY(QColor paletteMarkColor READ markColor NOTIFY markColorChanged)

public:
    // The keys and values of ZalCoordWidget::ZalCoordWidget::DisplayType,
    // MGRS the other name of MGRS5, in QML as CoordinateField.DMS and so on
    // (this library has no Qt Widgets to take the widget's own; the tests
    // hold the two and the notation registry equal). Any int is a value of
    // it, so that a host's value outside it is refused, not undefined.
    enum DisplayType : int {
        MGRS5 = 0,
        MGRS7 = 1,
        UTM = 2,
        WGS84 = 3,
        MGRS = MGRS5,
        DMS = 4,
        DDM = 5,
    };
    Q_ENUM(DisplayType)
    enum Kind { Text = QuickField::Text, Choice = QuickField::Choice, Square = QuickField::Square };
    Q_ENUM(Kind)
    // How the item shows a field (the model's role "look"): the item picks
    // the field's delegate by it.
    enum Look { PlainText, LabelledText, Box };
    Q_ENUM(Look)

    explicit AbstractCoordinateField(QQuickItem* parent = nullptr);
    ~AbstractCoordinateField() override;

    QGeoCoordinate coordinate() const;
    void setCoordinate(const QGeoCoordinate& coordinate);
    QGeoCoordinate defaultCoordinate() const;
    void setDefaultCoordinate(const QGeoCoordinate& coordinate);
    DisplayType displayType() const { return DisplayType(m_displayType); }
    void setDisplayType(DisplayType displayType);
    static QStringList displayTypeNames();
    bool isReadOnly() const { return m_bReadOnly; }
    bool isFollowed() const { return m_bFollowed; }
    void setFollowed(bool bFollowed);
    void setReadOnly(bool bReadOnly);
    bool acceptableInput() const;
    bool squaresEditable() const { return m_bSquaresEditable; }
    void setSquaresEditable(bool bEditable);
    bool withSurroundingSquares() const { return m_bWithSurroundingSquares; }
    void setWithSurroundingSquares(bool bEnabled);
    QVariantList mgrsSquares() const { return m_mgrsSquares; }
    // Each entry a coordinate or an MGRS reference naming its square.
    void setMgrsSquares(const QVariantList& squares);
    QAbstractItemModel* fields() const;
    bool rowLeftToRight() const { return m_form->bRowLeftToRight; }
    int wrapAt() const { return m_form->wrapAt; }
    bool stretches() const;
    QString resetName() const;
    QString resetDescription() const;
    QString resetToolTip() const;
    QString positionName() const;
    QString positionDescription() const;
    bool rightToLeft() const { return m_bRightToLeft; }
    Qt::LayoutDirection direction() const { return m_bRightToLeft ? Qt::RightToLeft : Qt::LeftToRight; }
    void setRightToLeft(bool bRightToLeft);
    QColor markColor() const;
    // The advance of text in font, for a part's width from its longest
    // text: measured once per font and text.
    Q_INVOKABLE qreal textAdvance(const QString& text, const QFont& font) const;
    // The tooltip: the position the fields describe (also while the user
    // types) in both notations; empty without one.
    Q_INVOKABLE QString positionText() const;

    // The style's part for field i (a TextField, a ComboBox), as it is made:
    // this control follows its focus and its user's input by typed
    // connections, and sees its keys before the part does (typing a position
    // as it is written, Return, the copy and paste keys, the reason of a
    // refused key).
    Q_INVOKABLE void registerPart(int i, QQuickItem* part);

    // What the user did.
    // Typed or deleted in field i (a text field, an editable square box).
    void edit(int i, const QString& text);
    // Field i lost the focus.
    void finish(int i);
    // Return or Enter in field i; false when the field's text ends no edit
    // (the key is not the host's then). accepted() follows otherwise.
    bool finishWithReturn(int i);
    // Picked item index of choice i.
    Q_INVOKABLE void pick(int i, int index);
    // Pasted text into field i, whose text has the selection (or the cursor,
    // length 0) at start: a whole position is shown and reported (returns
    // an empty string); a piece of the field is returned for the field to
    // insert; anything else changes nothing and says why in the field's
    // accessible description.
    Q_INVOKABLE QString pasteText(int i, const QString& text, int start, int length);
    // The same with the clipboard's text.
    Q_INVOKABLE QString paste(int i, int start, int length);
    // The clipboard's text into field i (Ctrl+V, the menu's Paste): a whole
    // position is shown and reported, a piece of the field goes in at the
    // cursor of its text input (a text field's, an editable box's).
    Q_INVOKABLE void pasteInto(int i);
    // Copies the shown position as text in the form's notation.
    Q_INVOKABLE void copyPosition() const;
    // The fields' context menu: its entries that copy the position the
    // fields describe, each {name, label, enabled}; copyAs(k) copies what
    // entry k names. canPaste: whether its Paste entry can take the clipboard.
    Q_INVOKABLE QVariantList copyEntries() const;
    Q_INVOKABLE void copyAs(int entry) const;
    Q_INVOKABLE bool canPaste() const;
    // The reset button: shows the default position (none: empty fields) as a user's edit.
    Q_INVOKABLE void resetToDefault();
    // Finishes every field the user changed (the user's next action is elsewhere).
    Q_INVOKABLE void finishAll();

    // For the model.
    const QList<QuickField>& formFields() const { return m_fields; }
    bool isMarked(int i) const { return m_session.isMarked(i); }
    QString accessibleDescription(int i) const;

Q_SIGNALS:
    void coordinateChanged();
    void defaultCoordinateChanged();
    void displayTypeChanged();
    void readOnlyChanged();
    void acceptableInputChanged();
    void squaresEditableChanged();
    void withSurroundingSquaresChanged();
    void mgrsSquaresChanged();
    void formChanged();
    void positionDescriptionChanged();
    void rightToLeftChanged();
    void markColorChanged();
    // A finished edit of the user's: the position (coordinate) or none;
    // editingFinished after either.
    void edited();
    // Return or Enter in a field whose entry is acceptable.
    void accepted();
    void invalidCoordinate();
    void editingFinished();
    void followedChanged();
    // While followed (the pointer is on the item): once it has rested there
    // for the tooltip's delay, and again once the fields' texts or choices
    // have stopped changing for a moment: the tooltip tells the position
    // they now hold.
    void positionTextDue();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void buildForm();
    QuickField makeField(int i, const ZalCoordEdit::FieldDescription& desc);
    // The fields' values, the position they describe, and the fields
    // showing a position, as the notation's definition reads and writes them.
    ZalCoordEdit::FieldValues values() const;
    QPointF read() const;
    void write(const QPointF& pos);
    // The user finished field i with acceptable text: the notation may
    // rewrite it (digits completed with zeros), a typed square enters the list.
    void normalise(int i);

    // The program writes field i.
    void writeText(int i, const QString& text);
    void writeChoice(int i, int current);
    // The MGRS square list.
    QString squareText() const;
    void selectSquare(const QString& name);
    void showDefaultSquares();
    void applyHostSquares();

    void show(const QPointF& pos);
    // Finishes the changed field i whose entry is (not) acceptable.
    void finishChanged(int i, bool bAcceptable);
    const QList<ZalCoordEdit::FieldDescription>& descriptions() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The user's key changed the text of text field i: edit(i, text); from
    // a full part of a written position typing goes on in the next.
    void onTextEdited(int i, const QQuickTextInput* input);
    // The program's text for field i, shown at once.
    void setText(int i, const QString& text);
    // A new text part for field i: its validator, length, input hints,
    // read-only state and text.
    void setUpTextPart(int i, QQuickTextInput* input);
    // Part i took or lost the active focus.
    void onPartFocus(int i, bool bActive);
    // Return or Enter in part i: whether the part keeps the key.
    bool takeReturn(int i);
    // The text input of part i: a text field, an editable box's; null for none.
    QQuickTextInput* textInput(int i) const;
    QQuickComboBox* box(int i) const;
    int controlIndex(const QObject* control) const;
    // A key pressed in field i before its control gets it; true when the form takes it.
    bool takeKey(int i, const QKeyEvent* event);
    // The control of field i in the item; null for none.
    QQuickItem* control(int i) const;
    // Typing goes on in field to: its text selected, or the cursor at its end.
    void moveTyping(int to, bool bSelectAll);
    // Picks item of hemisphere choice box, a change of the edit of field typedIn.
    void setHemisphere(int box, int item, int typedIn);
    void setRefusal(int i, const QString& reason);
    bool isAcceptable(int i) const;
    void deliverReport();
    void markAfterReport(const QPointF& pos);
    void setMarked(int i, bool bMarked);
    // The fields changed: acceptableInput may have.
    // Tells a change of acceptableInput, only when it changes.
    void updateAcceptable();
    void watchWindow(QQuickWindow* window);
    void watchNextAction();
    void onNextAction(QObject* target, QEvent* event);
    // Whether the item lies in a popup (a Dialog) that Escape closes.
    bool inPopupClosingOnEscape() const;
    // The fields changed: positionTextDue once they rest, while followed.
    void fieldTextsChanged();

    std::unique_ptr<FieldModel> m_model;
    const ZalCoordEdit::NotationDefinition* m_form = nullptr; // never null once built
    QList<QuickField> m_fields;
    QList<ZalCoordEdit::FieldDescription> m_descriptions; // of the form's fields, in their order
    ZalCoordEdit::EditSession m_session;
    QList<QObject*> m_validators;
    QPointer<QObject> m_watch;
    QPointer<QQuickWindow> m_window; // the item's, watched for palette changes, closing and hiding
    bool m_bRightToLeft = false;
    QList<QPointer<QQuickItem>> m_controls; // by field
    int m_displayType = 0; // the first notation, MGRS5
    int m_squareField = -1;
    bool m_bReadOnly = false;
    bool m_bTypingMove = false; // the focus moves on by typing (moveTyping)
    bool m_bSquaresEditable = false;
    bool m_bWithSurroundingSquares = false;
    QPointF m_coordinate;
    // The altitude the host gave with its coordinate: shown nowhere, kept
    // through the user's edits and returned with the position.
    double m_altitude = qQNaN();
    bool m_bAcceptable = false;
    bool m_bFollowed = false;
    QTimer* m_followTimer = nullptr; // made when first followed
    mutable QColor m_markColor;      // for the application's palette; invalid: not yet known
    QPointF m_defaultCoordinate;
    QVariantList m_mgrsSquares;
    QList<ZalCoordTrans::UtmCoordinate> m_hostSquares;
};

} // namespace ZalCoordQuick

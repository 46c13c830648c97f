// SPDX-License-Identifier: MIT
// Internal to libzalCoordWidget: not part of the public API, not installed.
//
// Positions as text in the editors' fields: a whole position pasted or
// dropped into any field is shown and reported as one finished edit; the
// shown position is copied out as text.

#pragma once

#include "zal_coord_trans.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

class QComboBox;
class QContextMenuEvent;
class QLineEdit;
class QMenu;
class QWidget;

namespace ZalCoordWidget {

class FormEditor;

// The text part of an editor's event handling, called first for every input
// event of a field (keys, mouse buttons, context menu, drag and drop; see
// isEditorInput in the editor's filter). It catches the ways text arrives in a
// field (Ctrl+V and Shift+Insert, the context menu's Paste, the X11 selection
// on a middle click, a drop) and decides, for each text:
//  - a whole position (geographicFromText reads it): shown by the editor and
//    reported once; the field itself takes nothing;
//  - a part of the field: a text the field takes at the cursor (its validator
//    does not refuse it; for the typed grid square: letters, digits and
//    blanks no longer than a square name), one lone number, or in the MGRS
//    form digits and blanks only: left to the line edit as before, only
//    without surrounding blanks and line breaks;
//  - anything else looks like a position that cannot be read: nothing
//    changes, nothing is reported, and the reason is shown at the field and
//    becomes its accessible description (through the editor, its one writer).
// The fields' context menus also get the "Copy position as ..." entries, and
// Ctrl+Shift+C copies the shown position in the form's own notation.
// A plain part of its editor (no QObject of its own): the context menu's
// entries are connected with the editor as their context.
class PositionText
{
    Q_DECLARE_TR_FUNCTIONS(ZalCoordWidget::PositionText)

public:
    // editor: parent, shows and reports pasted positions; notation and
    // precision: what Ctrl+Shift+C writes.
    PositionText(FormEditor* editor, ZalCoordTrans::TextNotation notation, int precision);

    // An event of field i of the editor, delivered to watched (the field or
    // its box's line edit); true when the event is taken here.
    bool handleEvent(int i, QWidget* watched, QEvent* event);

private:
    // Deals with text arriving in field; false when the line edit is to take
    // it as it would without this filter.
    bool takeText(int i, QWidget* field, const QString& text);
    void showReason(int i, QWidget* field, const QString& reason);
    void showContextMenu(int i, QWidget* field, QContextMenuEvent* event);
    void copy(ZalCoordTrans::TextNotation notation, int precision);

    FormEditor* m_editor;
    ZalCoordTrans::TextNotation m_notation;
    int m_precision;
};

} // namespace ZalCoordWidget

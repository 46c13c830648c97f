// SPDX-License-Identifier: MIT
// Internal to libzalCoordWidget: not part of the public API, not installed.
//
// The notations a front end shows, one definition each, in one registry
// keyed by display type: the form file whose controls hold the fields, the
// fields (what each holds and takes, FieldDescription; its kind; the
// controls labelling it), how the notation writes a position into the
// fields' values and reads one from them, what it copies, and how its row is
// laid out. The texts of the fields (accessible names and descriptions,
// labels, unit signs, choices, the reset button's) are the form files' own:
// the widget sets the files up, and every other front end reads the same
// texts from them here, in the same translation contexts.

#pragma once

#include "zal_coord_edit_p.h"
#include "zal_coord_trans.h"

#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace ZalCoordEdit {

// --- the form files ----------------------------------------------------------

// One control of a form file, with its texts as the file gives them.
struct FormControl
{
    QString className; // "QLineEdit"
    QString name;      // object name, "leEast"
    // The control's text properties (accessibleName, accessibleDescription,
    // toolTip, text), translated in the form file's context; "icon": the
    // path of its picture.
    QString text(QStringView property) const;
    // A box's items, translated.
    QStringList items() const;

    struct Text
    {
        QString property; // empty for an item of a box
        QString source;
        QString disambiguation;
        bool bTranslated = true;
    };
    QList<Text> texts; // in the file's order
    QString context;   // the form file's class, the translation context
};

// A form file (.ui) of the library, as read from the library's own copy.
struct FormFile
{
    QString className;   // "Mgrs": the top widget's class and the translation context
    QString widgetName;  // the top widget's object name
    QSize size;          // the top widget's geometry; empty when the file gives none
    QString layoutClass; // the row's class ("QHBoxLayout")
    QString layoutName;  // "horizontalLayout"
    QList<FormControl> controls; // the row's controls, in order
    const FormControl* control(QStringView name) const;
};
// Every form file of the library; parsed once.
const QList<FormFile>& formFiles();
// The form file of that class; null for none.
const FormFile* formFile(QStringView className);

// --- the notations -----------------------------------------------------------

// How a front end shows a field.
enum class FieldKind {
    Text,   // a text field
    Choice, // a choice of fixed items (a hemisphere)
    Square, // the grid-square list, editable on demand
};

// One field of a notation.
struct FieldDefinition
{
    QString control;     // the form file's control holding it
    FieldKind kind = FieldKind::Text;
    QString label = QString(); // the control shown before it ("lblLat"); empty for none
    QString unit = QString();  // the sign shown after it ("lblLatDeg"); empty for none
    // The field's accessible description where the notation has its own
    // (DDM's minutes); empty: the form file's.
    std::function<QString()> description = {};
};

// What a field holds, neutral to front ends: a text field's (or an editable
// square box's) text, a choice's current item.
struct FieldValue
{
    QString text;
    int current = -1;
};
using FieldValues = QList<FieldValue>;

// One notation, as every front end shows it.
struct NotationDefinition
{
    int displayType = 0; // ZalCoordWidget::DisplayType's value
    const char* key = ""; // and its key ("MGRS5")
    QString formFile;    // the class of the form file holding its controls
    QString formName;    // the name an unnamed widget takes
    QList<FieldDefinition> fields; // in the order of the row
    // Controls of the form file this notation has not (DDM: no seconds).
    QStringList dropped;
    // The fields as data (role, validator, widths, typing), translated once.
    std::function<QList<FieldDescription>()> descriptions;
    // What the fields' context menu and the copy key copy; a notation
    // without a text form copies in none of its own (bCopies false).
    bool bCopies = true;
    ZalCoordTrans::TextNotation notation = ZalCoordTrans::TextNotation::MGRS;
    int precision = 0;
    // Whether the row keeps its order in right-to-left layouts (references
    // and written positions do).
    bool bRowLeftToRight = true;
    // The first field of the row's second part, which goes under the first
    // in a panel too narrow for one line; 0: the row never wraps. With
    // bWrapEndStretch each part keeps its extra width after it.
    int wrapAt = 0;
    bool bWrapEndStretch = false;
    // The fields' values showing a position (the null point: none). A
    // square field's value is the square's name.
    std::function<FieldValues(const QPointF&)> write;
    // The position the values describe, or the null point.
    std::function<QPointF(const FieldValues&)> read;
    // The text field i shows once the user finished it with acceptable
    // text (digits completed with zeros); the text itself when it stays.
    std::function<QString(int, const QString&)> finished;
    // How coarse the user's text of field i is: the side in metres of the
    // cell it names when coarser than a metre ("123" in an MGRS field:
    // 100), 0 otherwise; none for a notation whose texts are never coarse.
    std::function<int(int, const QString&)> cell;

    // Texts of field i from the form file (and the notation's own where it
    // has them): accessible name and description, label, unit sign, items.
    QString fieldName(int i) const;
    QString fieldDescription(int i) const;
    QString fieldLabel(int i) const;
    QString fieldUnit(int i) const;
    QStringList fieldItems(int i) const;
    // A text of the reset button (tbReset) of the form file.
    QString resetText(QStringView property) const;
    int squareField() const; // -1 without one
    const FormFile& file() const;
};

// Every notation, in the order of the display types' values.
const QList<NotationDefinition>& notationDefinitions();
// The notation of a display type's value; null for a value outside them.
const NotationDefinition* notationDefinition(int displayType);
// The MGRS notation at precision digits per axis (0..11; MGRS5 and MGRS7
// are registered, the others kept once made).
const NotationDefinition& mgrsDefinition(int precision);

} // namespace ZalCoordEdit

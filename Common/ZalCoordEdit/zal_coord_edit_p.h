// SPDX-License-Identifier: MIT
// Internal to libzalCoordWidget: not part of the public API, not installed.
//
// The edit core without widgets: what a form's fields are (their
// descriptions), how each notation reads a position from the fields' texts
// and writes it into them, the validators of the fields, and the state of one
// edit with the rules of its reports. The widgets (and any other front end)
// feed it what the user did and ask it what to report. No QtWidgets header
// may be included here.

#pragma once

#include "zal_coord_trans.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <utility>

class QEvent;
class QKeyEvent;
class QColor;
class QFontMetrics;
class QPalette;

namespace ZalCoordEdit {

// What a field holds.
enum class FieldRole {
    GridSquare, // the grid-square choice (zone, band, square letters)
    Easting,    // MGRS easting digits
    Northing,   // MGRS northing digits
    Latitude,   // degrees
    Longitude,  // degrees
    Minutes,    // minutes of an angle (DMS, DDM)
    Seconds,    // seconds of an angle (DMS)
    Hemisphere, // the hemisphere choice of an axis (N/S, E/W)
    Zone,       // UTM zone number, or UPS
    UtmEasting, // metres
    UtmNorthing,
};

// One field of a form, as data: its role, how it is told to assistive
// technology, what it takes and how wide it must be.
struct FieldDescription
{
    FieldRole role;
    // Accessible name; empty keeps the one the form file gives.
    QString accessibleName;
    // Accessible description of a marked field; %1 is the field's text.
    QString invalidDescription;
    // Accessible description after a key or paste the field refused.
    QString refusedDescription;
    // The most characters the notation can use in the field.
    int maxLength = 32767;
    // The field's validator, made as a child of the field; none when empty.
    std::function<QValidator*(QObject* parent)> makeValidator;
    // The longest text the field shows, for its minimum width; none when empty.
    std::function<QString(const QFontMetrics&)> longestText;
    // Whether extra width of the row goes to this field.
    bool bStretch = false;

    // Typing a position as it is written (forms whose fields are the parts
    // of a written position): a separator key (blank, degree, minute and
    // second signs, colon, comma) in a part that holds something moves on to
    // the next part and is ignored in an empty one; Backspace in an empty
    // part goes back; a hemisphere letter sets its axis's hemisphere.
    bool bSeparatorsAdvance = false;
    // A part this long is full and moves on by itself; 0: never.
    int fullLength = 0;
    // Where the full length depends on what is typed in the form (UTM: the
    // zone decides the easting's digits): called with a field's text by
    // index; overrides fullLength.
    std::function<int(const std::function<QString(int)>& textOf)> fullLengthIn = {};
    // The hemisphere choice of this field's axis (the index of that field,
    // its own index for the choice itself); -1: none.
    int hemisphereField = -1;
    // For a hemisphere choice: the letters of its two items ("NS", "EW"),
    // taken besides the first letters of the items' own texts.
    QString hemisphereLetters = QString();
    // A minus sign typed in this part picks the second hemisphere (S, W).
    bool bSignSetsHemisphere = false;
    // The field is exactly as wide as its longest text: the parts of a
    // written position stay together instead of taking the row's width.
    bool bFixedWidth = false;
    // What an input method offers (a number pad for digits on a touch
    // screen), as QLineEdit and TextInput take it.
    Qt::InputMethodHints inputHints = Qt::ImhNone;
};

// The state of one edit of a form with n fields, in one place: which fields
// the user changed since they last finished, whether a report is due, which
// fields are marked as unfinished and why a key or paste was refused. The
// front end tells it what happened, in the order the user did it; it never
// reports by itself.
class EditSession
{
public:
    void reset(int fieldCount);
    // How coarse the user's text of field i is: the side in metres of the
    // cell it names when coarser than a metre (a short MGRS reference), 0
    // otherwise. Read at each change the user makes.
    void setCellRule(std::function<int(int, const QString&)> rule) { m_cellRule = std::move(rule); }
    // The side of the cell the fields name, in metres, when the user's entry
    // (typed, or a pasted position: setPastedCell) is coarser than a metre;
    // 0 otherwise, and after the program writes.
    int cellMetres() const;
    void setPastedCell(int metres) { m_pastedCell = metres; }
    int fieldCount() const { return int(m_fields.size()); }

    // The user changed field i (typed, deleted, picked, pasted a part) to
    // text. A refused key stays refused while typing goes on after it (the
    // text only grows from what it was at the refusal); deleting or
    // replacing answers it.
    void userChanged(int i, const QString& text = QString());
    // The user finished field i (Return, Enter, leaving it). A report is due
    // when the user changed it since it last finished; returns that.
    bool finish(int i);
    // The user changed something that the edit of field i carries (a
    // hemisphere typed while in it), not the field's own text.
    void carryChange(int i);
    // The user typed on from field from into field to: an unfinished change
    // of from goes on as one of to, finished with it.
    void moveEdit(int from, int to);
    // Whether the user changed field i and has not finished it yet.
    bool isChanged(int i) const { return valid(i) && m_fields[i].bChanged; }
    bool hasUnfinishedChanges() const;
    // Finishes every changed field (the widget loses its user: hidden,
    // closed, a shortcut elsewhere); returns whether a report is due.
    bool finishAll();
    // The same, with what finishing asks of each changed field first: an
    // acceptable entry is normalised (normalise(i): digits completed, a
    // typed square listed), an entry of the user's that is not is marked
    // (mark(i)).
    bool finishPending(const std::function<bool(int)>& isAcceptable, const std::function<void(int)>& normalise,
                       const std::function<void(int)>& mark);

    // A whole new position came from the user (a pick, a paste, the reset).
    void requestReport() { m_bReportDue = true; }
    // Whether a report is due; forgets it. A report answers every change the
    // fields hold: they count as finished (for the marks) and changed no more.
    bool takeReport();
    bool isReportDue() const { return m_bReportDue; }
    // A report that waits until an event of another window is over (a pick
    // in a popup list, whose window Qt goes on using after the pick): it is
    // delivered from the event loop, or before the user's next input.
    void deferReport() { m_bReportDeferred = true; }
    // Whether a deferred report waits; forgets it.
    bool takeDeferredReport() { return std::exchange(m_bReportDeferred, false); }
    bool isReportDeferred() const { return m_bReportDeferred; }
    // Fields finished since the last report (for the marks that answer it).
    bool wasFinished(int i) const { return valid(i) && m_fields[i].bFinished; }
    void answered();

    // The program wrote field i: the user's change, mark and reasons of it
    // are void. Text the program leaves as it was (bSameText) stays whoever's
    // it was: the user's entry is still the user's.
    void programWrote(int i, bool bSameText = false);
    // The program has written the fields: no change of the user's is
    // unfinished and no report is due any more.
    void programWroteAll();
    // The focus came into field i from elsewhere (a click, Tab), not by
    // typing moving on. Until the user changes it, text typed in an edit
    // that has finished there is to typing like the program's: a key typed
    // after it starts it anew.
    void enteredAnew(int i);
    // Whether field i holds text the user typed since the focus came in.
    bool isTypedSinceEntered(int i) const { return isUserText(i) && !m_fields[i].bEnteredAnew; }
    // Whether field i holds text the user typed (not the program's).
    bool isUserText(int i) const { return valid(i) && m_fields[i].bUserText; }
    void setUserText(int i, bool bUser);

    bool isMarked(int i) const { return valid(i) && m_fields[i].bMarked; }
    void setMarked(int i, bool bMarked);
    // The field refused a key the user typed (a digit beyond its length, a
    // number its part cannot hold): the keys name no place the fields can
    // show, so the edit's report is of no position and the field is marked,
    // until the user deletes or replaces text in the field or the program
    // writes it. text: the field's text when it refused the key.
    void refuseKey(int i, const QString& text);
    bool isRefusedKey(int i) const { return valid(i) && m_fields[i].bRefusedKey; }
    // A key that erases (Backspace, Delete) pressed in field i: the user
    // takes back a refused key there, which the field never took; the
    // field's next change answers the refusal.
    void erasingKey(int i, int key);
    bool hasRefusedKeys() const;
    // What a report of fields that describe shown gives: no position while a
    // field refused a key (the keys named no place the fields show).
    QPointF reportedPosition(const QPointF& shown) const { return hasRefusedKeys() ? QPointF() : shown; }
    // Why the last key or paste in field i was refused; empty for none.
    QString refusal(int i) const { return valid(i) ? m_fields[i].refusal : QString(); }
    void setRefusal(int i, const QString& reason);

    // Depth of the user events that the fields are handling. Reports wait
    // until the outermost one is handled, so that no field's code is on the
    // stack when a host handler runs.
    void enterEvent() { ++m_eventDepth; }
    void leaveEvent() { --m_eventDepth; }
    bool inEvent() const { return m_eventDepth > 0; }

private:
    struct Field
    {
        bool bChanged = false;
        bool bFinished = false;
        bool bUserText = false;
        bool bMarked = false;
        bool bRefusedKey = false;
        QString refusedText; // the field's text at the refused key
        bool bErased = false; // an erasing key since: the next change answers the refusal
        bool bEnteredAnew = false; // entered from elsewhere, unchanged since
        int cellMetres = 0; // how coarse the user's text is (setCellRule)
        QString refusal;
    };
    bool valid(int i) const { return i >= 0 && i < m_fields.size(); }

    QList<Field> m_fields;
    bool m_bReportDue = false;
    std::function<int(int, const QString&)> m_cellRule;
    int m_pastedCell = 0;
    bool m_bReportDeferred = false;
    int m_eventDepth = 0;
};

// What a front end tells of its fields for the marks after a report: whether
// field i is a text field (only those are marked), holds no text, and holds
// text that could finish an edit. The last is asked only where the rule needs
// it: validating costs more than the rest of a report.
struct FieldStates
{
    std::function<bool(int)> isText;
    std::function<bool(int)> isEmpty;
    std::function<bool(int)> isAcceptable;
};
// The marks after a report of pos (the null point: no position) of fieldCount
// fields: for each, 1 to mark it, 0 to take its mark, -1 to leave it. A
// position takes every acceptable field's mark; no position marks the fields
// finished since the last report whose entry is acceptable on its own, yet
// with the other text fields, all filled and acceptable, makes no position.
QList<int> marksAfterReport(const EditSession& session, const QPointF& pos, int fieldCount, const FieldStates& fields);

// --- positions shown as text -------------------------------------------------

// text as one left-to-right run in any paragraph, between the Unicode
// isolates LRI (U+2066) and PDI (U+2069): a position, a reference or a
// field's text keeps its own order also in right-to-left layouts and
// translations. Empty text stays empty. Copied text never carries them.
QString leftToRightIsolated(const QString& text);
// text as a front end of layout direction shows it: isolated as one
// left-to-right run in right-to-left layouts, as it stands in left-to-right
// ones (where it needs no isolate, and readers and hosts get plain text).
QString isolatedIn(const QString& text, Qt::LayoutDirection direction);
// The position in both notations, as the tooltip and the accessible
// description of a front end tell it ("MGRS: ...\nlat/lon: .../...");
// empty for the null point. In right-to-left layouts each value is a
// left-to-right run (isolatedIn). mgrs5: the position's 5-digit MGRS
// reference with blanks when the caller has it. cellMetres: the entry is
// coarser than a metre (EditSession::cellMetres), told on a line of its own.
QString positionText(const QPointF& geoCoord, const QString& mgrs5 = QString(),
                     Qt::LayoutDirection direction = Qt::LeftToRight, int cellMetres = 0);
// The accessible description of a front end showing geoCoord:
// positionText, or "No position".
QString positionDescription(const QPointF& geoCoord, const QString& mgrs5 = QString(),
                            Qt::LayoutDirection direction = Qt::LeftToRight, int cellMetres = 0);
// The accessible name of a front end: "Position".
QString positionName();

// One of the fields' context menu entries that copy the shown position.
struct CopyEntry
{
    QString name;  // object name of the entry ("copyAsMgrs")
    QString label; // "Copy position as MGRS"
    QString text;  // what it copies; empty (the entry disabled) without a position
};
// The copy entries of a form in notation with precision showing geoCoord:
// MGRS (at the form's precision, 5 digits in the other forms), decimal
// degrees, degrees-minutes-seconds, degrees and decimal minutes, UTM.
QList<CopyEntry> copyEntries(const QPointF& geoCoord, ZalCoordTrans::TextNotation notation, int precision);

// The colour of the mark of a field whose finished entry makes no position:
// the most vivid red that reads at 4.5:1 or more against the palette's base
// (darker on light backgrounds, lighter on dark ones); the palette's text
// colour where no red does. Every front end marks in it.
QColor markColour(const QPalette& palette);

// --- MGRS field texts --------------------------------------------------------

// "32 U M A": the longest square name a user types, blanks between every part.
constexpr int kSquareNameMaxLength = 8;

// Whether a grid-square text (typed into an editable box) is a square name:
// zone number, band letter, two square letters, blanks allowed between them.
bool isSquareName(QStringView text);
// A square name as the list writes it: two-digit zone, upper case, one blank
// ("5qkb" -> "05Q KB"); empty for text that is no square name.
QString listedSquareName(QStringView typed);
// A typed square name as it enters the list once the user finished it: the
// list's spelling of a name that names a square of the grid; empty for
// anything else, which stays as typed and makes no position.
QString finishedSquareName(QStringView typed);
// Where name goes in a list sorted by name (names before it, then it).
int sortedIndexFor(const QStringList& names, const QString& name);

// The digits of a digit field's text as ASCII, read as the field's validator
// reads them in locale (a plus sign, group separators, the locale's own
// digits); empty when the text is no non-negative integer of that locale.
QString plainDigits(const QString& text, const QLocale& locale);
// Completes one digit field's text: a shorter entry is the leading part of
// the reference and gets zeros on the right ("123" -> "12300"); leading zeros
// beyond the precision are dropped ("0012345" -> "12345"). Empty for an empty
// text and for text that is no number within the precision.
QString completedDigits(const QString& text, const QLocale& locale, int precision);
// The position of square + easting + northing texts, or the null point.
QPointF mgrsFromTexts(const QString& square, const QString& east, const QString& north, const QLocale& locale,
                      int precision);
// The square name, easting and northing digits of a position; empty
// strings when the position has no reference at that precision.
struct MgrsTexts
{
    QString square;
    QString east;
    QString north;
};
MgrsTexts mgrsTexts(const QPointF& geoCoord, int precision);

// --- WGS84 field texts -------------------------------------------------------

// Range of the WGS84 fields, in degrees.
constexpr double kMaxLonDeg = 180.0;
constexpr double kMaxLatDeg = 90.0;
// Decimals of the WGS84 fields (and of their copy): 9 are about 0.1 mm.
constexpr int kWgs84Decimals = 9;

// Degrees as the fields show them in locale, kWgs84Decimals decimals.
QString degreesText(const QLocale& locale, double deg);
// The position of the latitude and longitude texts read in locale, or the null point.
QPointF wgs84FromTexts(const QString& latText, const QString& lonText, const QLocale& locale);

// --- degrees, minutes, seconds field texts -----------------------------------

// The parts of one axis as the DMS and DDM fields show them, in ASCII and
// independent of the locale, as GeoConvert writes them: degrees with two
// (latitude) or three (longitude) digits, minutes with two digits (DDM: and
// four decimals), seconds with two digits and two decimals (DMS only);
// bSecondHemisphere for S or W.
struct AngleTexts
{
    QString degrees;
    QString minutes;
    QString seconds;
    bool bSecondHemisphere = false;
};
struct LatLonTexts
{
    AngleTexts lat;
    AngleTexts lon;
};
// Decimals of the seconds (DMS) and of the minutes (DDM) the fields show.
constexpr int kDmsSecondDecimals = 2;
constexpr int kDdmMinuteDecimals = 4;
// The field texts of a position, rounded with the carry into minutes and
// degrees (59.995" is the next minute); empty texts for the null point.
// bSeconds: DMS, else DDM.
LatLonTexts angleTexts(const QPointF& geoCoord, bool bSeconds);
// The position of the field texts, or the null point for empty or
// out-of-range parts.
QPointF geographicFromAngleTexts(const LatLonTexts& texts, bool bSeconds);

// --- UTM field texts ---------------------------------------------------------

// Zone ("32", "UPS"), easting and northing to the metre as GeoConvert -u
// writes them; empty texts for the null point.
struct UtmTexts
{
    QString zone;
    bool bNorth = true;
    QString easting;
    QString northing;
};
UtmTexts utmTexts(const QPointF& geoCoord);
// The zone text as a zone number: 1..60, 0 for UPS ("UPS", "0"); -1 for none.
int zoneNumber(const QString& zoneText);
// The position of the texts taken in the zone typed, or the null point.
QPointF geographicFromUtmTexts(const UtmTexts& texts);

// --- the forms' fields --------------------------------------------------------

// The widest of the ASCII digits in fm, count times, with a decimal point
// before the last decimals digits.
QString widestNumber(const QFontMetrics& fm, int count, int decimals);

// The fields of each form, in the order of its row; every front end builds
// its form from them. MGRS: grid square, easting, northing (precision digits
// per axis).
QList<FieldDescription> mgrsFieldDescriptions(int precision);
// WGS84: latitude, longitude in decimal degrees of the default locale.
QList<FieldDescription> wgs84FieldDescriptions();
// DMS (bSeconds) or DDM, typed as such positions are written: latitude
// degrees, minutes, (seconds,) hemisphere, then the same of the longitude.
QList<FieldDescription> angleFieldDescriptions(bool bSeconds);
// The accessible description of a DDM minutes field (latitude or longitude).
QString ddmMinutesDescription(bool bLat);
// UTM: zone (or UPS), hemisphere, easting, northing in metres.
QList<FieldDescription> utmFieldDescriptions();

// --- how coarse an entry is ---------------------------------------------------

// The side in metres of the cell of MGRS digits typed into a field of a form
// with precision digits ("123": 100), when coarser than a metre; else 0.
int typedMgrsCell(const QString& text, int precision);
// The same for a pasted text that is an MGRS reference as GeographicLib
// reads it ("32U MA 123 456": 100); 0 for any other text.
int pastedMgrsCell(const QString& text);
// The line the position's tooltip and description add for an entry
// coarser than a metre ("100 m square"); empty for 0.
QString cellNote(int metres);

// --- text arriving in a field ----------------------------------------------

// Ctrl+Shift+C: copies the shown position in the form's notation.
bool isCopyKey(const QKeyEvent* ke);
// The paste keys of the platform. A key that types a character without
// Ctrl, Alt or Meta pastes on no platform: typed digits skip the look-up of
// the platform's key bindings, which builds a list of key sequences each time.
bool isPasteKey(const QKeyEvent* ke);

// Whether a field holding current (selected: the part from start, length
// characters long, or the cursor at start with length 0) takes piece there as
// typed text: no longer than maxLength, and its validator does not refuse
// the result; a field without one (the typed grid square) takes letters,
// digits and blanks up to a square name.
bool fieldTakesText(const QString& current, int start, int length, int maxLength, const QValidator* validator,
                    const QString& piece);

// What a text pasted or dropped into a field is.
struct ArrivingText
{
    enum Kind {
        Position, // a whole position (geographicFromText reads it): shown and reported, the field takes nothing
        Piece,    // a part of the field: the field takes piece (trimmed text) at its cursor
        Refused,  // looks like a position that cannot be read: reason says why; nothing changes
        Empty,    // blanks only: nothing changes
    };
    Kind kind = Empty;
    QPointF position;
    QString piece;
    QString reason;
    int cellMetres = 0; // a Position's cell when coarser than a metre (pastedMgrsCell)
};
// Reads text arriving in a field. fieldTakes: whether the field takes a
// piece at its cursor (fieldTakesText); bDigitGroups: digits and blanks are
// the field's own (the MGRS form: "77269 50953" is never a position).
// One lone number belongs to the field even where the field refuses it.
ArrivingText readArrivingText(const QString& text, const std::function<bool(const QString&)>& fieldTakes,
                              bool bDigitGroups);

// --- typing a position as it is written -------------------------------------

// The part of a written position a key is typed in, as the front end shows it.
struct TypedPart
{
    bool bChoice = false;  // a hemisphere choice, else a text part
    QString text;          // a text part's text
    int cursor = 0;        // a text part's cursor
    int selectionLength = 0;
    int current = -1;      // a choice's current item
    const QValidator* validator = nullptr;
    bool bUserText = false; // the text is the user's, typed since the focus came in (not the program's)
};
// A key pressed, as the front end got it.
struct TypedKey
{
    int key = 0;           // Qt::Key
    QString text;          // what it types
    Qt::KeyboardModifiers modifiers;
};
// What the form does with a key typed in a part (FieldDescription::bSeparatorsAdvance).
struct TypingStep
{
    // The form takes the key: the part does not get it.
    bool bTaken = false;
    // Picks item hemisphereItem of the hemisphere choice hemisphere (-1: none),
    // a change of the edit of the part typing is in: set before the move,
    // or after it (bHemisphereAfterMove, a letter of another axis).
    int hemisphere = -1;
    int hemisphereItem = -1;
    bool bHemisphereAfterMove = false;
    // Typing goes on in this part (-1: stays), its text selected or the
    // cursor at its end (going back).
    int moveTo = -1;
    bool bSelectAll = true;
    // The key is typed again in part moveTo, as if pressed there (a digit or
    // sign typed in a hemisphere choice starts the next part).
    bool bRetype = false;
    // The part's text goes before the key takes its place: the program's
    // text that the key cannot extend (typing a position into a shown part
    // whose text the user did not select) starts anew.
    bool bReplace = false;
};
// The step of key typed in part i of fields, whose choices have the items
// choiceItems(index) (their own letters come before hemisphereLetters).
TypingStep typingStep(const QList<FieldDescription>& fields, int i, const TypedPart& part, const TypedKey& key,
                         const std::function<QStringList(int)>& choiceItems);
// After a key changed part i's text from before to after, the cursor at
// cursor: the part typing moves on to (the next one, from a full part with
// the cursor at its end), or -1. textOf gives a part's text by index.
int partAfterKey(const QList<FieldDescription>& fields, int i, const QString& before, const QString& after,
                 int cursor, const std::function<QString(int)>& textOf);

// --- the user's next action --------------------------------------------------

// While it exists, watches the application for the user's next action
// elsewhere (a shortcut, a key press, a click, a wheel turn) and calls
// onAction(target, event) before that action is delivered, so that an edit
// the user has not finished is reported first. onAction may delete the
// watch; an event whose target went meanwhile is not delivered.
class NextActionWatch : public QObject
{
public:
    NextActionWatch(QObject* parent, std::function<void(QObject* target, QEvent* event)> onAction);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QObject*, QEvent*)> m_onAction;
};

// --- validators --------------------------------------------------------------

// One part of a written position: ASCII digits, up to intDigits before and
// decimals after a full stop, the value no more than limit (below it when
// bBelowLimit: minutes and seconds). word, when given, is taken too, in any
// case (the zone "UPS"). Text beyond that is refused as it is typed.
class PartValidator : public QValidator
{
    Q_OBJECT

public:
    PartValidator(int intDigits, int decimals, double limit, bool bBelowLimit, QObject* parent,
                  const QString& word = QString());

    QValidator::State validate(QString& input, int& pos) const override;

private:
    int m_intDigits;
    int m_decimals;
    double m_limit;
    bool m_bBelowLimit;
    QString m_word;
};


// Digits of an MGRS axis: 0 to 10^digits - 1, in the default locale of the
// moment of validation (as the field is read).
class DigitValidator : public QIntValidator
{
    Q_OBJECT

public:
    DigitValidator(int digits, QObject* parent);

    QValidator::State validate(QString& input, int& pos) const override;
};

} // namespace ZalCoordEdit

namespace ZalCoordWidget {

// QDoubleValidator in the default locale of the moment of validation that
// also refuses acceptable text holding the locale's group separator: users
// type degrees without digit grouping. For the same reason a full stop or
// comma right before the cursor, the one just typed (keypad included), can
// only mean the decimal point: validate makes it the locale's before checking.
// The WGS84 fields' validator keeps the widget's namespace and meta-object
// name ("ZalCoordWidget::DoubleValidator").
class DoubleValidator : public QDoubleValidator
{
    Q_OBJECT

public:
    DoubleValidator(double bottom, double top, int decimals, QObject* parent);

    QValidator::State validate(QString& input, int& pos) const override;
};

} // namespace ZalCoordWidget

namespace ZalCoordEdit {
using ZalCoordWidget::DoubleValidator;
} // namespace ZalCoordEdit

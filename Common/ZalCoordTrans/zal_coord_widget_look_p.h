// SPDX-License-Identifier: MIT
//
// Internal to libzalCoordWidget: not part of the public API, not installed.
//
// What the forms look like and tell assistive technology beyond what the
// .ui files set: accessible names that depend on the digit count, the mark of
// unfinished entries, minimum widths that fit the numbers, the row order and
// reset picture in right-to-left layouts, and the widget's accessible group.

#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QFontMetrics;
class QLineEdit;
class QToolButton;
class QWidget;

namespace ZalCoordWidget {

class ZalCoordWidget;

// Marks a field whose text is no finished entry: dynamic property "invalid"
// (style sheets: QLineEdit[invalid="true"]), a frame in a colour taken from
// the field's palette, and an accessible description naming the problem.
// Set when the user leaves the field or presses Return with text that the
// validator does not accept, or when the finished edit gave no position while
// the other fields hold complete entries; cleared as soon as the text is
// acceptable again or is set by the program. A key or paste that the
// validator refused is told through the accessible description until the
// next change of the text. Only observes: consumes nothing.
class EntryMarker : public QObject
{
    Q_OBJECT

public:
    // invalidDescription: accessible description of the marked field, %1 the
    // field's text; refusedDescription: that after refused input. The marker
    // is a child of le and connects to widget's reports.
    EntryMarker(QLineEdit* le, ZalCoordWidget* widget, const QString& invalidDescription,
                const QString& refusedDescription);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // The program emptied or replaced the fields, possibly with the same text.
    void unmark() { setMarked(false); }

private:
    void onTextChanged();
    void setMarked(bool bMarked);
    void restoreDescription();
    bool isAcceptable() const;
    bool othersComplete() const;

    QLineEdit* m_le;
    QString m_invalidDescription;
    QString m_refusedDescription;
    QString m_description;
    bool m_bMarked = false;
    bool m_bFinished = false; // the user finished the text; no report answered yet
    bool m_bEdited = false; // the coming textChanged is the user's edit
    bool m_bUserText = false; // the text is the user's, not the program's
};

// Keeps a field's minimum width at the width of its longest text in the
// field's current font and style, frame and margins included; recomputed when
// font, style or locale change.
class WidthKeeper : public QObject
{
    Q_OBJECT

public:
    using LongestText = std::function<QString(const QFontMetrics&)>;
    WidthKeeper(QLineEdit* le, LongestText longestText);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The width a line edit needs to show text without scrolling.
    static int widthFor(const QLineEdit* le, const QString& text);

private:
    void apply();

    QLineEdit* m_le;
    LongestText m_longestText;
};

// Follows the host widget's layout direction: mirrors the reset picture in
// right-to-left layouts and, for rows that are always written left to right
// (grid references), keeps the row's order left to right.
class DirectionKeeper : public QObject
{
    Q_OBJECT

public:
    // The keeper is a child of the row's layout, so it goes with the form.
    DirectionKeeper(QWidget* host, QToolButton* reset, bool bRowLeftToRight);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    QWidget* m_host;
    QPointer<QToolButton> m_reset;
    QIcon m_icon;
    bool m_bRowLeftToRight;
    bool m_bMirrored = false;
};

// Applied to a form right after its editor set it up on the widget, so that
// the markers' event filters, installed last, see each key and focus change
// before any filter of the editor's (filters installed later run first).
// Finds the controls by object name; a form without them (another editor's)
// is left alone.
void setUpFormLook(ZalCoordWidget* widget, int mgrsDigits);

// Takes the mark from every field of the widget's form.
void unmarkEntries(ZalCoordWidget* widget);

// Lets assistive technology see the coordinate widget as a group (installed once).
void installAccessibleGroup();

} // namespace ZalCoordWidget

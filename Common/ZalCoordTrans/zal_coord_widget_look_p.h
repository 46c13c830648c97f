// SPDX-License-Identifier: MIT
//
// Internal to libzalCoordWidget: not part of the public API, not installed.
//
// What the forms look like beyond what the .ui files set: the mark of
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

// Marks a field whose text is no finished entry, or takes the mark: dynamic
// property "invalid" (style sheets: QLineEdit[invalid="true"]) and a frame in
// a colour taken from the field's palette. The form engine decides when.
void showInvalidMark(QLineEdit* le, bool bMarked);

// Keeps a field's minimum width at the width of its longest text in the
// field's current font and style, frame and margins included; recomputed when
// font, style or locale change.
class WidthKeeper : public QObject
{
    Q_OBJECT

public:
    using LongestText = std::function<QString(const QFontMetrics&)>;
    // bFixed: the field is exactly that wide (a part of a written position).
    WidthKeeper(QLineEdit* le, LongestText longestText, bool bFixed = false);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The width a line edit needs to show text without scrolling.
    static int widthFor(const QLineEdit* le, const QString& text);

private:
    void apply();

    QLineEdit* m_le;
    LongestText m_longestText;
    bool m_bFixed;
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

// Lets assistive technology see the coordinate widget as a group (installed once).
void installAccessibleGroup();

} // namespace ZalCoordWidget

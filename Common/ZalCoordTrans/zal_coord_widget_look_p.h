// SPDX-License-Identifier: MIT
//
// Internal to libzalCoordWidget: not part of the public API, not installed.
//
// What the forms look like beyond what the .ui files set: the mark of
// unfinished entries, minimum widths that fit the numbers, the row order and
// reset picture in right-to-left layouts, and the widget's accessible group.

#pragma once

#include <QIcon>
#include <QLayout>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QBoxLayout;
class QFontMetrics;
class QLineEdit;
class QToolButton;
class QWidget;

namespace ZalCoordWidget {

// Marks a field whose text is no finished entry, or takes the mark: dynamic
// property "invalid" (style sheets: QLineEdit[invalid="true"]) and a frame in
// a colour taken from the field's palette. The form engine decides when.
void showInvalidMark(QLineEdit* le, bool bMarked);

// Sets a field's minimum width to the width of its longest text in the
// field's current font and style, frame and margins included; exactly that
// wide when bFixed (a part of a written position). The form engine applies it
// again when font, style or locale change.
void fitToLongest(QLineEdit* le, const std::function<QString(const QFontMetrics&)>& longestText, bool bFixed);

// The width a line edit needs to show text without scrolling.
int lineEditWidthFor(const QLineEdit* le, const QString& text);

// Follows the host widget's layout direction: mirrors the reset picture in
// right-to-left layouts and, for rows that are always written left to right
// (grid references), keeps the row's order left to right. A plain member of
// the form engine, which passes on the host's LayoutDirectionChange.
class DirectionKeeper
{
public:
    void setUp(QWidget* host, QToolButton* reset, bool bRowLeftToRight);
    void apply();

private:
    QWidget* m_host = nullptr;
    QPointer<QToolButton> m_reset;
    QIcon m_icon;
    bool m_bRowLeftToRight = false;
    bool m_bMirrored = false;
};

// Two parts of a form's row side by side while the width holds both, the
// second under the first when it does not (height for width): in a panel
// narrower than the row the fields stand one above the other instead of
// forcing the panel wider. Set on parent; the parts become its children.
// Its minimum width is that of the wider part.
class WrappingRow : public QLayout
{
    Q_OBJECT

public:
    WrappingRow(QWidget* parent, QBoxLayout* first, QBoxLayout* second);
    ~WrappingRow() override;

    // Parts of a written reference keep their order left to right in
    // right-to-left layouts too (the degree forms); off by default.
    void setKeepLeftToRight(bool bKeep) { m_bKeepLeftToRight = bKeep; }

    // The two parts are the only items.
    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_parts.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

    // Whether the parts stand side by side at this width of the layout.
    bool isOneRow(int width) const;

private:
    int gap() const;
    int twoRowHeight() const;

    QList<QLayoutItem*> m_parts;
    // Whether the parts stand one above the other at the present width. The
    // minimum height follows it: parents that do not ask for the height at a
    // width (windows, main-window docks) still give the second row its room.
    bool m_bWrapped = false;
    bool m_bKeepLeftToRight = false;
};

// Lets assistive technology see the coordinate widget as a group (installed once).
void installAccessibleGroup();

} // namespace ZalCoordWidget

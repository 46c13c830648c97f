// SPDX-License-Identifier: MIT
//
// Internal to libzalCoordWidget: not part of the public API, not installed.
//
// What the forms look like beyond what the .ui files set: the mark of
// unfinished entries, minimum widths that fit the numbers, the row order and
// reset picture in right-to-left layouts, and the widget's accessible group.

#pragma once

#include <QHBoxLayout>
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

// The row of a form (the form file's horizontalLayout): a QHBoxLayout that
// holds the form's controls in the form file's order and, once told where
// its row wraps (wrapAt), lays them out as two parts: side by side while the
// width holds both, the second under the first when it does not (height for
// width). In a panel narrower than the row the fields then stand one above
// the other instead of forcing the panel wider. Its minimum width is that of
// the wider part. Without a wrap point it is a plain QHBoxLayout.
class FormRow : public QHBoxLayout
{
    Q_OBJECT

public:
    explicit FormRow(QWidget* parent = nullptr);
    ~FormRow() override;

    // The items from index first on make the second part; each item keeps
    // the row's stretch factor in its part, and with bEndStretch each part
    // gets extra width after its items. Items added later are not in the
    // parts.
    void wrapAt(int first, bool bEndStretch);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    int minimumHeightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;

    // Whether the parts stand side by side at this width of the layout.
    bool isOneRow(int width) const;

private:
    int gap() const;
    int twoRowHeight() const;
    void clearParts();
    void syncParts() const;

    int m_wrapAt = -1;
    // The two parts: layouts of no widget, whose items stand for the row's
    // items (they lay out the same widgets) and never outlive them.
    QHBoxLayout* m_parts[2] = {nullptr, nullptr};
    // Whether the parts stand one above the other at the present width. The
    // minimum height follows it: parents that do not ask for the height at a
    // width (windows, main-window docks) still give the second row its room.
    bool m_bWrapped = false;
};

// Lets assistive technology see the coordinate widget as a group (installed once).
void installAccessibleGroup();

} // namespace ZalCoordWidget

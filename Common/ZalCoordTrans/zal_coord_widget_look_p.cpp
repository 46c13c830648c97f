// SPDX-License-Identifier: MIT

#include "zal_coord_widget_look_p.h"

#include "zal_coord_edit_p.h"
#include "zal_coord_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsEffect>
#include <QHash>
#include <QHBoxLayout>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ZalCoordWidget {

using ZalCoordEdit::markColour;

namespace {

// QLineEdit's own margins around the text (qlineedit_p.h): 2 px on each side,
// and the cursor's pixel after the text.
constexpr int kLineEditHorizontalMargin = 2;
constexpr int kCursorWidth = 1;

// Draws the field and a frame of the mark's colour inside its edges.
class InvalidFrameEffect : public QGraphicsEffect
{
public:
    explicit InvalidFrameEffect(QWidget* field)
        : QGraphicsEffect(field)
        , m_field(field)
    {
    }

protected:
    void draw(QPainter* painter) override
    {
        drawSource(painter);
        const QRectF r = sourceBoundingRect(Qt::LogicalCoordinates);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        const qreal w = 2.0;
        painter->setPen(QPen(markColour(m_field->palette()), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r.adjusted(w / 2, w / 2, -w / 2, -w / 2));
        painter->restore();
    }

private:
    QWidget* m_field;
};

// The reset picture flipped left to right, at every size and scale.
class MirroredIconEngine : public QIconEngine
{
public:
    explicit MirroredIconEngine(const QIcon& icon)
        : m_icon(icon)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->save();
        painter->translate(rect.x() + rect.width(), rect.y());
        painter->scale(-1.0, 1.0);
        m_icon.paint(painter, QRect(0, 0, rect.width(), rect.height()), Qt::AlignCenter, mode, state);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return mirrored(m_icon.pixmap(size, mode, state));
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return mirrored(m_icon.pixmap(size, scale, mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.availableSizes(mode, state);
    }

    QIconEngine* clone() const override { return new MirroredIconEngine(m_icon); }
    QString key() const override { return QStringLiteral("ZalCoordWidget::MirroredIconEngine"); }
    bool isNull() override { return m_icon.isNull(); }

private:
    static QPixmap mirrored(const QPixmap& pm)
    {
        if (pm.isNull())
            return pm;
        QPixmap flipped = QPixmap::fromImage(pm.toImage().mirrored(true, false));
        flipped.setDevicePixelRatio(pm.devicePixelRatio());
        return flipped;
    }

    QIcon m_icon;
};

// The advance of text in font: shaping a number costs more than the rest of
// a form's set-up, and every form shows the same few numbers in the same few
// fonts. Looked up by comparing fonts (shared fonts compare by pointer), not
// by QFont::key(), which writes out every attribute as text.
int textAdvance(const QFontMetrics& fm, const QFont& font, const QString& text)
{
    struct Advance
    {
        QFont font;
        QString text;
        int advance;
    };
    static std::vector<Advance> s_advances; // GUI thread only
    for (const Advance& a : s_advances) {
        if (a.text == text && a.font == font)
            return a.advance;
    }
    if (s_advances.size() >= 64)
        s_advances.clear();
    s_advances.push_back({font, text, fm.horizontalAdvance(text)});
    return s_advances.back().advance;
}

QAccessibleInterface* groupFactory(const QString& key, QObject* object)
{
    if (object && object->isWidgetType() && key == QLatin1String(ZalCoordWidget::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}

} // namespace

// --- marks ---------------------------------------------------------------

void showInvalidMark(QLineEdit* le, bool bMarked)
{
    le->setProperty("invalid", bMarked);
    le->setGraphicsEffect(bMarked ? new InvalidFrameEffect(le) : nullptr);
    // Style sheets select on the property only after a new polish.
    le->style()->unpolish(le);
    le->style()->polish(le);
    le->update();
}

// --- widths ---------------------------------------------------------------

int lineEditWidthFor(const QLineEdit* le, const QString& text)
{
    // The sum QLineEdit's own size hint and paint event use: text, cursor and
    // bearings, its inner margins, text and contents margins, then the frame
    // through the style.
    const QFontMetrics fm = le->fontMetrics();
    const QMargins tm = le->textMargins();
    const QMargins cm = le->contentsMargins();
    const int w = textAdvance(fm, le->font(), text) + kCursorWidth + std::max(0, -fm.minLeftBearing())
        + std::max(0, -fm.minRightBearing()) + 2 * kLineEditHorizontalMargin + tm.left() + tm.right() + cm.left()
        + cm.right();
    QStyleOptionFrame opt;
    opt.initFrom(le);
    opt.rect = le->contentsRect();
    opt.lineWidth = le->hasFrame() ? le->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, le) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (le->isReadOnly())
        opt.state |= QStyle::State_ReadOnly;
    opt.features = QStyleOptionFrame::None;
    return le->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(w, fm.height()), le).width();
}

void fitToLongest(QLineEdit* le, const std::function<QString(const QFontMetrics&)>& longestText, bool bFixed)
{
    const int width = lineEditWidthFor(le, longestText(le->fontMetrics()));
    if (bFixed)
        le->setFixedWidth(width);
    else
        le->setMinimumWidth(width);
}

// --- DirectionKeeper -------------------------------------------------------

void DirectionKeeper::setUp(QWidget* host, QToolButton* reset, bool bRowLeftToRight)
{
    m_host = host;
    m_reset = reset;
    m_icon = reset->icon();
    m_bRowLeftToRight = bRowLeftToRight;
    apply();
}

void DirectionKeeper::apply()
{
    const bool rtl = m_host->isRightToLeft();
    // A box layout mirrors its direction in a right-to-left widget; asking
    // for right to left there gives left to right on screen.
    if (m_bRowLeftToRight) {
        // The row, or the parts of a row that wraps.
        QList<QBoxLayout*> rows = m_host->findChildren<QBoxLayout*>();
        if (auto* row = qobject_cast<QBoxLayout*>(m_host->layout()))
            rows.append(row);
        for (QBoxLayout* row : rows)
            row->setDirection(rtl ? QBoxLayout::RightToLeft : QBoxLayout::LeftToRight);
    }
    if (m_reset && rtl != m_bMirrored) {
        m_bMirrored = rtl;
        m_reset->setIcon(rtl ? QIcon(new MirroredIconEngine(m_icon)) : m_icon);
    }
}

// --- FormRow ---------------------------------------------------------------

namespace {

// An item of a part of a form's row: lays out one widget of the row while
// that widget exists (a part is no child of any widget and hears of no
// widget going).
class PartItem : public QWidgetItem
{
public:
    explicit PartItem(QWidget* w)
        : QWidgetItem(w)
        , m_widget(w)
    {
    }

    QSize sizeHint() const override { return m_widget ? QWidgetItem::sizeHint() : QSize(0, 0); }
    QSize minimumSize() const override { return m_widget ? QWidgetItem::minimumSize() : QSize(0, 0); }
    QSize maximumSize() const override { return m_widget ? QWidgetItem::maximumSize() : QSize(0, 0); }
    Qt::Orientations expandingDirections() const override
    {
        return m_widget ? QWidgetItem::expandingDirections() : Qt::Orientations();
    }
    bool isEmpty() const override { return !m_widget || QWidgetItem::isEmpty(); }
    void setGeometry(const QRect& rect) override
    {
        if (m_widget)
            QWidgetItem::setGeometry(rect);
    }
    QRect geometry() const override { return m_widget ? QWidgetItem::geometry() : QRect(); }
    QWidget* widget() const override { return m_widget; }
    bool hasHeightForWidth() const override { return m_widget && QWidgetItem::hasHeightForWidth(); }
    int heightForWidth(int width) const override { return m_widget ? QWidgetItem::heightForWidth(width) : -1; }
    QSizePolicy::ControlTypes controlTypes() const override
    {
        return m_widget ? QWidgetItem::controlTypes() : QSizePolicy::DefaultType;
    }

private:
    QPointer<QWidget> m_widget;
};

} // namespace

FormRow::FormRow(QWidget* parent)
    : QHBoxLayout(parent)
{
}

FormRow::~FormRow()
{
    clearParts();
}

void FormRow::clearParts()
{
    for (QHBoxLayout*& part : m_parts) {
        delete part; // its items, not the widgets
        part = nullptr;
    }
}

void FormRow::wrapAt(int first, bool bEndStretch)
{
    clearParts();
    m_wrapAt = first;
    for (int p = 0; p < 2; ++p) {
        auto* part = new QHBoxLayout;
        part->setContentsMargins(0, 0, 0, 0);
        const int from = p == 0 ? 0 : first, to = p == 0 ? first : count();
        for (int i = from; i < to; ++i) {
            if (QWidget* w = itemAt(i)->widget())
                part->addItem(new PartItem(w));
        }
        if (bEndStretch)
            part->addStretch(1);
        m_parts[p] = part;
    }
    invalidate();
}

void FormRow::syncParts() const
{
    // The parts follow the row: its spacing, its stretch factors, and the
    // direction it takes on screen (a box layout mirrors in a right-to-left
    // widget; the parts have no widget and take the mirrored direction).
    QBoxLayout::Direction visual = direction();
    if (parentWidget() && parentWidget()->isRightToLeft())
        visual = visual == QBoxLayout::LeftToRight ? QBoxLayout::RightToLeft : QBoxLayout::LeftToRight;
    const int g = gap();
    for (QHBoxLayout* part : m_parts) {
        if (part->direction() != visual)
            part->setDirection(visual);
        if (part->spacing() != g)
            part->setSpacing(g);
        for (int k = 0; k < part->count(); ++k) {
            QWidget* w = part->itemAt(k)->widget();
            const int i = w ? indexOf(w) : -1;
            if (i >= 0 && part->stretch(k) != stretch(i))
                part->setStretch(k, stretch(i));
        }
    }
}

void FormRow::invalidate()
{
    QHBoxLayout::invalidate();
    for (QHBoxLayout* part : m_parts) {
        if (part)
            part->invalidate();
    }
}

int FormRow::gap() const
{
    const int s = spacing();
    if (s >= 0)
        return s;
    const QWidget* w = parentWidget();
    return w ? w->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, w) : 6;
}

QSize FormRow::sizeHint() const
{
    if (m_wrapAt < 0)
        return QHBoxLayout::sizeHint();
    syncParts();
    // One row, as wide as both parts want.
    int width = gap(), height = 0;
    for (const QHBoxLayout* part : m_parts) {
        const QSize hint = part->sizeHint();
        width += hint.width();
        height = qMax(height, hint.height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

QSize FormRow::minimumSize() const
{
    if (m_wrapAt < 0)
        return QHBoxLayout::minimumSize();
    syncParts();
    // As narrow as the wider part; as high as the rows at the present width.
    int width = 0, height = 0;
    for (const QHBoxLayout* part : m_parts) {
        const QSize min = part->minimumSize();
        width = qMax(width, min.width());
        height = qMax(height, min.height());
    }
    const QMargins m = contentsMargins();
    if (m_bWrapped)
        height = qMax(height, twoRowHeight());
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

Qt::Orientations FormRow::expandingDirections() const
{
    return m_wrapAt < 0 ? QHBoxLayout::expandingDirections() : Qt::Horizontal;
}

bool FormRow::hasHeightForWidth() const
{
    return m_wrapAt >= 0 || QHBoxLayout::hasHeightForWidth();
}

int FormRow::twoRowHeight() const
{
    return gap() + m_parts[0]->sizeHint().height() + m_parts[1]->sizeHint().height();
}

bool FormRow::isOneRow(int width) const
{
    if (m_wrapAt < 0)
        return true;
    syncParts();
    const QMargins m = contentsMargins();
    const int needed = m.left() + m.right() + gap() + m_parts[0]->minimumSize().width()
        + m_parts[1]->minimumSize().width();
    return width >= needed;
}

int FormRow::heightForWidth(int width) const
{
    if (m_wrapAt < 0)
        return QHBoxLayout::heightForWidth(width);
    const QMargins m = contentsMargins();
    if (!isOneRow(width))
        return twoRowHeight() + m.top() + m.bottom();
    return qMax(m_parts[0]->sizeHint().height(), m_parts[1]->sizeHint().height()) + m.top() + m.bottom();
}

int FormRow::minimumHeightForWidth(int width) const
{
    // QBoxLayout's own reads what its own height-for-width pass computed.
    return m_wrapAt < 0 ? QHBoxLayout::minimumHeightForWidth(width) : heightForWidth(width);
}

void FormRow::setGeometry(const QRect& rect)
{
    if (m_wrapAt < 0) {
        QHBoxLayout::setGeometry(rect);
        return;
    }
    QLayout::setGeometry(rect); // the row's own rectangle; the parts place the items
    syncParts();
    const QRect r = contentsRect();
    QHBoxLayout* first = m_parts[0];
    QHBoxLayout* second = m_parts[1];
    const bool bWrapped = !isOneRow(rect.width());
    if (bWrapped != m_bWrapped) {
        m_bWrapped = bWrapped;
        // The minimum height changed: the parents lay out again, from the
        // event loop (not inside their own layout pass).
        QMetaObject::invokeMethod(
            this,
            [this] {
                invalidate();
                if (QWidget* w = parentWidget())
                    w->updateGeometry();
            },
            Qt::QueuedConnection);
    }
    if (bWrapped) {
        const int h1 = first->sizeHint().height();
        first->setGeometry(QRect(r.x(), r.y(), r.width(), h1));
        second->setGeometry(QRect(r.x(), r.y() + h1 + gap(), r.width(), second->sizeHint().height()));
        return;
    }
    // Side by side: each part gets its preferred width while the row has it,
    // then what is left beyond the minimums is shared out equally.
    const int room = r.width() - gap();
    const int min1 = first->minimumSize().width(), min2 = second->minimumSize().width();
    const int hint1 = first->sizeHint().width(), hint2 = second->sizeHint().width();
    int w1 = 0;
    if (room >= hint1 + hint2)
        w1 = hint1 + (room - hint1 - hint2) / 2;
    else
        w1 = min1 + (room - min1 - min2) / 2;
    const Qt::LayoutDirection dir = first->direction() == QBoxLayout::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    const QRect left(r.x(), r.y(), w1, r.height());
    const QRect right(r.x() + w1 + gap(), r.y(), r.width() - w1 - gap(), r.height());
    first->setGeometry(QStyle::visualRect(dir, r, left));
    second->setGeometry(QStyle::visualRect(dir, r, right));
}

// --- accessibility -------------------------------------------------------

void installAccessibleGroup()
{
    // Removed again when the library is unloaded (Designer unloads plugins).
    struct Registration
    {
        Registration() { QAccessible::installFactory(groupFactory); }
        ~Registration() { QAccessible::removeFactory(groupFactory); }
    };
    static const Registration registration;
}

} // namespace ZalCoordWidget

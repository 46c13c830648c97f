// SPDX-License-Identifier: MIT
// ZalCoordWidget::ZalCoordItemDelegate: edits positions (QPointF values) in
// item views and form mappers with ZalCoordWidget, and shows them as text.

#pragma once

#include "zal_coord_widget.h"
#include "zal_coord_widget_export.h"

#include <QPointer>
#include <QSet>
#include <QStyledItemDelegate>

/// \file zal_coord_item_delegate.h
/// \brief ZalCoordWidget::ZalCoordItemDelegate, the item delegate of
/// position columns.

namespace ZalCoordWidget {

/// \brief A QStyledItemDelegate for position columns.
///
/// Values of type QPointF
/// (x = longitude, y = latitude, radians; the null point is "no position")
/// are edited with a ZalCoordWidget of the delegate's display type and shown
/// as an MGRS reference (MGRS5, MGRS7) or as latitude and longitude in
/// decimal degrees (WGS84, UTM); other values are left to QStyledItemDelegate.
///
/// Besides Return (commit) and Escape (discard), which reach the delegate from
/// every field of the widget, the delegate commits the shown position when the
/// focus leaves the widget's fields for anything outside it, and then closes
/// the editor, as Qt's delegates do for single-field editors. It does so for
/// every ZalCoordWidget whose data it set: the editors it created for a view
/// and the widgets of a QDataWidgetMapper that uses it.
class ZALCOORDWIDGET_EXPORT ZalCoordItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    /// A delegate with the display type MGRS5, owned by \a parent.
    explicit ZalCoordItemDelegate(QObject* parent = nullptr);
    /// Destroys the delegate.
    ~ZalCoordItemDelegate() override;

    /// Notation of the editors created from now on and of the shown text;
    /// MGRS5 at first.
    ZalCoordWidget::DisplayType displayType() const;
    /// Sets the notation of the editors created from now on and of the shown
    /// text to \a dt; see displayType().
    void setDisplayType(ZalCoordWidget::DisplayType dt);

    /// The text shown for \a value: for a QPointF an MGRS reference (MGRS5,
    /// MGRS7; decimal degrees where there is none, near the poles) or
    /// "latitude / longitude" in decimal degrees of \a locale with 6 decimals
    /// (WGS84, UTM), empty for the null point; other values as
    /// QStyledItemDelegate shows them. A position's text is one
    /// left-to-right run between the Unicode isolates U+2066 and U+2069, so
    /// that it keeps its order in right-to-left views.
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    /// For a QPointF value a ZalCoordWidget of the delegate's display type
    /// with a filled background, child of \a parent, read-only (see
    /// ZalCoordWidget::readOnly) when \a index is not editable (a persistent
    /// editor of a read-only cell); otherwise QStyledItemDelegate's editor.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// Shows the value of \a index in \a editor, as QStyledItemDelegate does
    /// (for a ZalCoordWidget through its USER property \c coordinate); from
    /// then on the delegate commits a ZalCoordWidget's shown position and
    /// closes it when the focus leaves its fields for anything outside it.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    /// Writes the shown position of \a editor to \a index of \a model, as
    /// QStyledItemDelegate does; a read-only ZalCoordWidget (its own or a
    /// QDataWidgetMapper's) writes nothing.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    void onFocusChanged(QWidget* old, QWidget* now);

    ZalCoordWidget::DisplayType m_displayType;
    // The coordinate widgets whose data this delegate set, while they exist.
    mutable QSet<QWidget*> m_editors;
    // The widget that has the focus, as the last focus change named it.
    QPointer<QWidget> m_lastFocus;
};

} // namespace ZalCoordWidget

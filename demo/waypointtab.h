// SPDX-License-Identifier: MIT
// The demo's second tab: a table of waypoints whose positions are edited in
// place with the coordinate widget, and a form (QDataWidgetMapper) bound to
// the same model that edits the selected row.

#pragma once

#include "zal_coord_widget.h"

#include <QWidget>

class QComboBox;
class QDataWidgetMapper;
class QStandardItemModel;
class QTableView;

namespace ZalCoordWidget {
class ZalCoordItemDelegate;
}

class WaypointTab : public QWidget
{
    Q_OBJECT

public:
    explicit WaypointTab(QWidget* parent = nullptr);

private:
    void onDisplayTypeChosen();
    void addWaypoint();

    QStandardItemModel* m_model;
    QTableView* m_view;
    ZalCoordWidget::ZalCoordItemDelegate* m_viewDelegate;
    QDataWidgetMapper* m_mapper;
    ZalCoordWidget::ZalCoordWidget* m_formCoord;
    QComboBox* m_displayType;
};

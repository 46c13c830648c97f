// SPDX-License-Identifier: MIT
#include "waypointtab.h"

#include "demowindow.h"
#include "zal_coord_item_delegate.h"
#include "zal_coord_trans.h"

#include <QComboBox>
#include <QDataWidgetMapper>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using DisplayType = ZalCoordWidget::ZalCoordWidget::DisplayType;

// Keeps a list of named positions in one model and lets a table and a form edit it, each through
// its own delegate. The table's current row drives the mapper, and the mapper's index drives the
// table's selection, so both show the same row. Choosing a notation changes only how positions are
// displayed and typed; the model keeps radians throughout. The constructor depends on its order:
// models are set before selection or mappings are used, and signals are connected before the first
// row is chosen.
WaypointTab::WaypointTab(QWidget* parent)
    : QWidget(parent)
{
    // One model: column 0 the name, column 1 the position as QPointF
    // (x = longitude, y = latitude, radians).
    m_model = new QStandardItemModel(0, 2, this);
    m_model->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Position")});
    for (const DemoPlace& p : DemoWindow::places()) {
        auto* position = new QStandardItem;
        // Longitude goes first: latitude 45, longitude 90 is stored as about (1.5708, 0.7854).
        position->setData(QPointF(p.lonDeg * ZalCoordTrans::deg2rad(), p.latDeg * ZalCoordTrans::deg2rad()),
                          Qt::EditRole);
        m_model->appendRow({new QStandardItem(p.name), position});
    }

    m_displayType = new QComboBox;
    for (const auto& [type, key] : displayTypeChoices())
        m_displayType->addItem(key, QVariant::fromValue(type));
    // Connected only after the items are in: the first addItem changes the current index, and the
    // slot would then use m_viewDelegate and m_formCoord before they are set.
    connect(m_displayType, &QComboBox::currentIndexChanged, this, &WaypointTab::onDisplayTypeChosen);
    auto* addButton = new QPushButton(QStringLiteral("Add waypoint"));
    connect(addButton, &QPushButton::clicked, this, &WaypointTab::addWaypoint);

    // --- the table: positions edited in place -----------------------------
    m_view = new QTableView;
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_viewDelegate = new ZalCoordWidget::ZalCoordItemDelegate(m_view);
    // The view does not take ownership of a delegate, so its parent keeps it alive. Column 0 stays
    // with the default text editor.
    m_view->setItemDelegateForColumn(1, m_viewDelegate);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->verticalHeader()->hide();
    // Rows and column big enough for the editor's fields.
    const QSize editorSize = ZalCoordWidget::ZalCoordWidget(DisplayType::MGRS7, nullptr).sizeHint();
    // With a default height of 30 and an editor 40 high, rows become 42.
    m_view->verticalHeader()->setDefaultSectionSize(
        qMax(m_view->verticalHeader()->defaultSectionSize(), editorSize.height() + 2));
    m_view->setColumnWidth(0, 220);
    m_view->setMinimumWidth(220 + editorSize.width() + 24);

    // --- the form: the selected row through a mapper -----------------------
    auto* formName = new QLineEdit;
    m_formCoord = new ZalCoordWidget::ZalCoordWidget(DisplayType::MGRS5, nullptr);
    m_mapper = new QDataWidgetMapper(this);
    // Must precede addMapping, since setting a model clears the existing mappings.
    m_mapper->setModel(m_model);
    // Commits when the focus leaves the coordinate widget's fields, too.
    m_mapper->setItemDelegate(new ZalCoordWidget::ZalCoordItemDelegate(m_mapper));
    m_mapper->addMapping(formName, 0);
    m_mapper->addMapping(m_formCoord, 1);
    // The two connections do not loop: selecting the row that is already current emits no further
    // currentRowChanged.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, m_mapper,
            [this](const QModelIndex& current) { m_mapper->setCurrentIndex(current.row()); });
    connect(m_mapper, &QDataWidgetMapper::currentIndexChanged, this, [this](int row) { m_view->selectRow(row); });
    m_mapper->toFirst();

    auto* formBox = new QGroupBox(QStringLiteral("Selected waypoint (QDataWidgetMapper)"));
    auto* form = new QFormLayout(formBox);
    form->addRow(QStringLiteral("Name:"), formName);
    form->addRow(QStringLiteral("Position:"), m_formCoord);

    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel(QStringLiteral("Notation:")));
    controls->addWidget(m_displayType);
    controls->addStretch();
    controls->addWidget(addButton);

    auto* top = new QVBoxLayout(this);
    top->addLayout(controls);
    auto* hint = new QLabel(QStringLiteral("Double-click a position to edit it in place: Return or a click "
                                           "elsewhere keeps it, Escape discards it."));
    hint->setWordWrap(true);
    top->addWidget(hint);
    top->addWidget(m_view, 1);
    top->addWidget(formBox);
}

void WaypointTab::onDisplayTypeChosen()
{
    const auto dt = m_displayType->currentData().value<DisplayType>();
    m_viewDelegate->setDisplayType(dt);
    // The model's data has not changed, so nothing else asks the cells to repaint in the new
    // notation.
    m_view->viewport()->update();
    m_formCoord->setDisplayType(dt);
    // The new fields show the default position: bring back the row's own.
    m_mapper->revert();
}

void WaypointTab::addWaypoint()
{
    auto* position = new QStandardItem;
    position->setData(QPointF(), Qt::EditRole);
    // The count is taken before the row is appended: with three rows the new one is "Waypoint 4",
    // at index 3.
    m_model->appendRow({new QStandardItem(QStringLiteral("Waypoint %1").arg(m_model->rowCount() + 1)), position});
    // Changing the current row also moves the form to the new waypoint.
    m_view->setCurrentIndex(m_model->index(m_model->rowCount() - 1, 1));
    m_view->edit(m_view->currentIndex());
}

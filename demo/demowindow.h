// SPDX-License-Identifier: MIT
// The demo's main window: one coordinate widget, a control for each setting
// that a host can make, and a log of everything the widget reports.

#pragma once

#include <QList>
#include <QString>

#include <utility>

#include "zal_coord_widget.h"

#include <QList>
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

// A place to show: latitude and longitude in degrees (north and east positive).
struct DemoPlace
{
    QString name;
    double latDeg;
    double lonDeg;
};

// Each display type once, as the enumeration lists them, with its key
// (MGRS is MGRS5's other name): the demo's notation choices.
QList<std::pair<ZalCoordWidget::ZalCoordWidget::DisplayType, QString>> displayTypeChoices();

class DemoWindow : public QWidget
{
    Q_OBJECT

public:
    using DisplayType = ZalCoordWidget::ZalCoordWidget::DisplayType;

    explicit DemoWindow(DisplayType dt, QWidget* parent = nullptr);

    // Appends one line to the log view.
    void log(const QString& line);

    // Shows the place selected in the list, with setCoordinate(position, bUseAsDefaultValue).
    void showSelectedPlace(bool bUseAsDefaultValue);

    static QList<DemoPlace> places();

private:
    void onCoordinateChanged(const QPointF& geoCoord);
    void onInvalidCoordinate();
    void onDisplayTypeChosen();
    void setHostSquares();
    void readCoordinate();
    // Example texts to copy and paste into the fields.
    QWidget* createPasteBox();
    QString describe(const QPointF& geoCoord) const;

    ZalCoordWidget::ZalCoordWidget* m_coord;
    QComboBox* m_displayType;
    QCheckBox* m_surrounding;
    QComboBox* m_places;
    QPlainTextEdit* m_log;
    int m_reportCount = 0;
};

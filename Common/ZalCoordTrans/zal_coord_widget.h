// SPDX-License-Identifier: MIT
// ZalCoordWidget::ZalCoordWidget: entry, editing and display of one
// geographic position, as an MGRS grid reference, UTM (UPS at the poles),
// WGS84 decimal degrees, or degrees, minutes (and seconds) per axis.
//
// Positions are QPointF with x = longitude and y = latitude, in radians. The
// null point (0, 0) means "no position".

#pragma once

#include "zal_coord_trans.h"
#include "zal_coord_widget_export.h"

#include <QList>
#include <QPointF>
#include <QWidget>

#include <memory>

namespace ZalCoordWidget {

class ZalCoordWidgetPrivate;

// The signal of the user's own edits, declared by a base class of the
// widget's own: moc lists a class's signals before its slots, and the
// widget's meta-methods keep the indices they always had.
class ZALCOORDWIDGET_EXPORT ZalCoordEditSignals : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    ~ZalCoordEditSignals() override;

Q_SIGNALS:
    // Right after the coordinateChanged or invalidCoordinate that a user
    // action caused (a finished edit, a pick, a paste, the reset): the
    // position the fields then describe, or the null point. Never for
    // setCoordinate.
    void coordinateEdited(const QPointF& geoCoord);
};

class ZALCOORDWIDGET_EXPORT ZalCoordWidget : public ZalCoordEditSignals
{
    Q_OBJECT
    Q_PROPERTY(DisplayType displayType READ displayType WRITE setDisplayType)
    Q_PROPERTY(bool withResetButton READ withResetButton WRITE setWithResetButton)
    Q_PROPERTY(bool showToolTip READ showToolTip WRITE setShowToolTip)
    Q_PROPERTY(bool mgrsSquareEditable READ mgrsSquareEditable WRITE setMgrsSquareEditable)
    // The widget's value for form mappers and item delegates. Writing it is
    // setCoordinate(p): p also becomes the default position.
    Q_PROPERTY(QPointF coordinate READ coordinate WRITE setCoordinate NOTIFY coordinateChanged USER true)
    // Fields that show the position and let it be selected and copied, but
    // take no edit, pick, paste or reset.
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)

public:
    // Notation of the fields.
    enum class DisplayType : int {
        MGRS5 = 0, // MGRS, 5 digits per axis (1 m)
        MGRS7 = 1, // MGRS, 7 digits per axis (1 cm)
        UTM = 2,   // UTM zone, hemisphere, easting and northing in metres (UPS at the poles)
        WGS84 = 3, // latitude and longitude in decimal degrees
        MGRS = MGRS5,
        DMS = 4, // degrees, minutes, seconds and hemisphere per axis
        DDM = 5, // degrees, decimal minutes and hemisphere per axis
    };
    Q_ENUM(DisplayType)
    // The keys once more at class scope: Qt Designer saves an enumeration
    // value as "ZalCoordWidget::ZalCoordWidget::WGS84", which uic writes into
    // the generated code as it stands.
    static constexpr DisplayType MGRS5 = DisplayType::MGRS5;
    static constexpr DisplayType MGRS7 = DisplayType::MGRS7;
    static constexpr DisplayType UTM = DisplayType::UTM;
    static constexpr DisplayType WGS84 = DisplayType::WGS84;
    static constexpr DisplayType MGRS = DisplayType::MGRS;
    static constexpr DisplayType DMS = DisplayType::DMS;
    static constexpr DisplayType DDM = DisplayType::DDM;

    explicit ZalCoordWidget(DisplayType dt, QWidget* parent);
    explicit ZalCoordWidget(QWidget* parent = nullptr)
        : ZalCoordWidget(DisplayType::MGRS5, parent)
    {
    }
    ~ZalCoordWidget() override;

    DisplayType displayType() const;
    bool withResetButton() const;
    bool showToolTip() const;
    bool mgrsSquareEditable() const;

    // The position the fields describe, or the null point (also without fields).
    // Reading an MGRS position completes partly typed digit fields with zeros.
    QPointF coordinate() const;

    bool isReadOnly() const;
    // Whether the fields describe a complete position (coordinate() is no
    // null point); reads them without completing any field.
    bool hasAcceptableInput() const;
    // Keeps the fields from taking edits; kept across setDisplayType.
    void setReadOnly(bool bReadOnly);

    // Rebuilds the position tooltip whenever Qt asks for it.
    bool event(QEvent* event) override;

public Q_SLOTS:
    // Stores geoCoord as the default position (the reset button's target)
    // unless bUseAsDefaultValue is false, shows it in the fields, then
    // announces it: coordinateChanged(geoCoord), or invalidCoordinate() when
    // the fields cannot show it. The null point
    // empties the fields and is not announced. Longitudes are normalised to
    // (-pi, pi]; NaN, infinities and |latitude| > pi/2 are refused (nothing
    // changes, nothing is reported).
    void setCoordinate(const QPointF& geoCoord, bool bUseAsDefaultValue = true);
    void setCoordinate(double lon, double lat, bool bUseAsDefaultValue = true);
    // Replaces the fields; the new ones show the default position or nothing.
    void setDisplayType(ZalCoordWidget::DisplayType dt);
    void setWithResetButton(bool bWith);
    void setShowToolTip(bool bShow);
    // Lets the user type a grid square instead of only picking one (MGRS).
    void setMgrsSquareEditable(bool bEditable);
    // Offer the squares around the home square whenever a square is added for
    // a shown position (MGRS). Not kept over a change of display type.
    void setWithSurroundingMgrsSquares(bool bEnable);
    // Replaces the grid squares offered; an empty list changes nothing (MGRS).
    // Not kept over a change of display type.
    void setMgrsSquares(const QList<ZalCoordTrans::UtmCoordinate>& geoCoords);
    // Empties the fields; the default position stays.
    void clear();

Q_SIGNALS:
    // An edit finished with a position, or the host set one.
    void coordinateChanged(const QPointF& newGeoCoord);
    // An edit finished and the fields describe no position.
    void invalidCoordinate();

protected:
    // An edit the user has not finished is finished and reported when the
    // widget hides (its window closes, a page changes).
    void hideEvent(QHideEvent* event) override;

private Q_SLOTS:
    void onResetToDefaultCoordinate();

private:
    friend class ZalCoordWidgetPrivate;
    const std::unique_ptr<ZalCoordWidgetPrivate> d;
};

} // namespace ZalCoordWidget

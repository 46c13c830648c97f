// SPDX-License-Identifier: MIT
#include "zalcoordwidgetplugin.h"

#include "zal_coord_widget.h"

#include <QDir>
#include <QFile>
#include <QIcon>

namespace {

// The forms take the reset picture from ":/style/arrow_back.svg" (a resource
// of this plugin) and "icon:arrow_back.svg"; the plugin names its resource
// directory on the "icon" search path unless Designer already serves it.
void provideResetPicture()
{
    if (!QFile::exists(QStringLiteral("icon:arrow_back.svg")))
        QDir::addSearchPath(QStringLiteral("icon"), QStringLiteral(":/style"));
}

} // namespace

ZalCoordWidgetPlugin::ZalCoordWidgetPlugin(QObject* parent)
    : QObject(parent)
{
}

QString ZalCoordWidgetPlugin::name() const
{
    // The class name as uic writes it into generated code.
    return QStringLiteral("ZalCoordWidget::ZalCoordWidget");
}

QString ZalCoordWidgetPlugin::group() const
{
    return QStringLiteral("Input Widgets");
}

QString ZalCoordWidgetPlugin::toolTip() const
{
    return QStringLiteral("Geographic position (MGRS, UTM, WGS84 degrees, DMS or DDM)");
}

QString ZalCoordWidgetPlugin::whatsThis() const
{
    return QStringLiteral("Entry of one geographic position as an MGRS grid reference (5 or 7 digits per axis), "
                          "as UTM zone, hemisphere, easting and northing, as WGS84 latitude and longitude in "
                          "decimal degrees, or in degrees, minutes and seconds (DMS) or degrees and decimal "
                          "minutes (DDM).");
}

QString ZalCoordWidgetPlugin::includeFile() const
{
    return QStringLiteral("zal_coord_widget.h");
}

QIcon ZalCoordWidgetPlugin::icon() const
{
    return QIcon(QStringLiteral(":/zalcoordwidgetplugin/zalcoordwidget.svg"));
}

bool ZalCoordWidgetPlugin::isContainer() const
{
    return false;
}

QWidget* ZalCoordWidgetPlugin::createWidget(QWidget* parent)
{
    provideResetPicture();
    return new ZalCoordWidget::ZalCoordWidget(parent);
}

bool ZalCoordWidgetPlugin::isInitialized() const
{
    return m_initialized;
}

void ZalCoordWidgetPlugin::initialize(QDesignerFormEditorInterface*)
{
    m_initialized = true;
}

QString ZalCoordWidgetPlugin::domXml() const
{
    // What Designer puts into a form when the widget is dropped: an object
    // name and the class with its header, so that uic includes it.
    return QStringLiteral(R"(<ui language="c++">
 <widget class="ZalCoordWidget::ZalCoordWidget" name="coordWidget"/>
 <customwidgets>
  <customwidget>
   <class>ZalCoordWidget::ZalCoordWidget</class>
   <extends>QWidget</extends>
   <header>zal_coord_widget.h</header>
  </customwidget>
 </customwidgets>
</ui>
)");
}

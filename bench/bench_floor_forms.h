// SPDX-License-Identifier: MIT
// The floors' bare forms: the rows of the coordinate widget's forms built from
// bare Qt widgets and filled by GeographicLib directly (bench_floor_forms.cpp).

#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <string>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace ZalBench {

// The home position (radians, x = longitude) the widget starts from.
QPointF floorHome();

// "32U MA" of a compact reference "32UMA...".
QString squareName(const std::string& compact);
// Compact MGRS reference of a position in degrees: one encode.
std::string encode(double latDeg, double lonDeg, int prec);
// Position in degrees of a compact reference: one decode.
void decode(const std::string& compact, double& latDeg, double& lonDeg);
// The nine default square names around floorHome(), sorted; preferred (if
// given) gets the home square's name.
QStringList floorDefaultNames(QString* preferred);

// The accessible name (if given) and description of w, translated in context.
void describe(QWidget* w, const char* context, const char* name, const char* description);
// A minimum width that fits longest, measured once per process and text.
void fitWidth(QLineEdit* le, const QString& longest);
void describeReset(QToolButton* reset, const char* context);
// The host's description: the shown position (radians) in both notations,
// mgrs its compact reference; describePosition sets it on host.
QString positionDescription(const std::string& mgrs, const QPointF& pos);
void describePosition(QWidget* host, const std::string& mgrs, const QPointF& pos);

// The receiver of the bare forms' signals, and what it counts.
void touch();
extern int g_sink;

// The MGRS row built from bare Qt widgets: what a switch must create, fill,
// connect and later delete.
struct BareMgrs
{
    QHBoxLayout* layout;
    QComboBox* cbx;
    QLineEdit* east;
    QLineEdit* north;
    QToolButton* reset;
};

struct BareWgs84
{
    QHBoxLayout* layout;
    QLabel* lblLat;
    QLineEdit* lat;
    QLabel* lblLon;
    QLineEdit* lon;
    QToolButton* reset;
};

// The DMS row built from bare Qt widgets: six parts, their signs, two
// hemisphere boxes, the reset button; the texts from one DMS::Encode per axis.
struct BareDms
{
    QHBoxLayout* layout;
    QList<QWidget*> widgets;
};

// Each builds its row on host showing pos (radians); deleteBare deletes it.
// The reset button is hidden, as the widget's is by default, and has no
// picture: a hidden button draws none.
BareMgrs buildBareMgrs(QWidget* host, const QPointF& pos);
BareWgs84 buildBareWgs84(QWidget* host, const QPointF& pos);
BareDms buildBareDms(QWidget* host, const QPointF& pos);
// The texts of a position in degrees in the parts and boxes of a bare DMS row.
void fillBareDms(const BareDms& f, double latDeg, double lonDeg);
void deleteBare(const BareMgrs& f);
void deleteBare(const BareWgs84& f);
void deleteBare(const BareDms& f);

} // namespace ZalBench

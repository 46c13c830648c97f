// SPDX-License-Identifier: MIT
// The Qt Quick tests of CoordinateField (tst_*.qml in this directory), with
// the module from the build tree and a helper for the clipboard and the
// MGRS texts of positions.
#include "zal_coord_trans.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

class TestHelper : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void setClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    Q_INVOKABLE QString clipboard() const { return QGuiApplication::clipboard()->text(); }
    // The MGRS reference of a position in degrees, with blanks.
    Q_INVOKABLE QString mgrs(double lat, double lon, int precision) const
    {
        return ZalCoordTrans::mgrsFromGeographic(lon * ZalCoordTrans::deg2rad(), lat * ZalCoordTrans::deg2rad(),
                                                 precision, true);
    }
};

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral(ZAL_QML_IMPORT_DIR));
        engine->rootContext()->setContextProperty(QStringLiteral("helper"), new TestHelper(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_coordinatefield, Setup)

#include "tst_coordinatefield.moc"

// SPDX-License-Identifier: MIT
// A QML host against the installed package: the module ZalCoord is imported
// from the directory the CMake package names (ZAL_QML_IMPORT_PATH), and only
// from there.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QVariant>

#include <cstdio>
#include <memory>

namespace {

const QByteArray kHost = QByteArrayLiteral(
    "import QtPositioning\n"
    "import ZalCoord\n"
    "CoordinateField { displayType: CoordinateField.WGS84; coordinate: QtPositioning.coordinate(52.5, 13.25) }\n");

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    {
        // Without the package's directory the module is not found.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(kHost, QUrl());
        if (!component.isError()) {
            std::fprintf(stderr, "ZalCoord was found without the package's import directory\n");
            return 2;
        }
    }
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZAL_QML_IMPORT_PATH));
    QQmlComponent component(&engine);
    component.setData(kHost, QUrl());
    std::unique_ptr<QObject> field(component.create());
    if (!field) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 3;
    }
    QVariant latitude;
    QMetaObject::invokeMethod(field.get(), "field", Q_RETURN_ARG(QVariant, latitude), Q_ARG(QVariant, 0));
    const QString text = latitude.value<QObject*>() ? latitude.value<QObject*>()->property("text").toString() : QString();
    if (field->property("fieldCount").toInt() != 2 || text != QStringLiteral("52.500000000")) {
        std::fprintf(stderr, "unexpected fields: %d, latitude '%s'\n", field->property("fieldCount").toInt(),
                     qPrintable(text));
        return 4;
    }
    return 0;
}

// SPDX-License-Identifier: MIT
// zalcoordquickdemo: a Qt Quick host of CoordinateField (import ZalCoord).
//
//   zalcoordquickdemo [--display-type MGRS5|MGRS7|WGS84|UTM|DMS|DDM] [--lang CODE] [--screenshot FILE]
//                     [--dark] [--rtl]
//
// It finds the QML module relative to the program (the build tree mirrors
// the installed layout), installs the library's translation for the chosen
// language before the item is created, and logs what the item reports.
#include "demo_options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

namespace {

QString fromProgram(const char* relative)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(relative));
}

} // namespace

int main(int argc, char* argv[])
{
    // A screenshot or the help needs no display: the offscreen platform and
    // Qt Quick's software renderer, unless the caller chose a platform.
    if (takesOffscreenPlatform(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zalcoordquickdemo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Qt Quick demo of CoordinateField (import ZalCoord)"));
    parser.addHelpOption();
    const DemoOptions options;
    options.addTo(parser);
    parser.process(app);

    const QStringList types {QStringLiteral("MGRS5"), QStringLiteral("MGRS7"), QStringLiteral("UTM"),
                             QStringLiteral("WGS84"), QStringLiteral("DMS"),   QStringLiteral("DDM")};
    const int displayType = int(types.indexOf(parser.value(options.displayType).toUpper()));
    if (displayType < 0) {
        std::fprintf(stderr, "zalcoordquickdemo: unknown display type '%s' (MGRS5, MGRS7, WGS84, UTM, DMS or DDM)\n",
                     qPrintable(parser.value(options.displayType)));
        return 2;
    }

    // Fusion unless the user chose a style (QT_QUICK_CONTROLS_STYLE=Material, ...).
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE"))
        QQuickStyle::setStyle(QStringLiteral("Fusion"));
    if (parser.isSet(options.rtl))
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);

    // The fields read and write numbers in the default locale, so a chosen
    // language also sets it.
    QLocale locale = QLocale::system();
    if (parser.isSet(options.lang)) {
        locale = QLocale(parser.value(options.lang));
        QLocale::setDefault(locale);
    }
    QTranslator translator;
    const bool bTranslated = translator.load(locale, QStringLiteral("zalcoordwidget"), QStringLiteral("_"),
                                             fromProgram(ZAL_DATA_FROM_BIN "/translations"));
    if (bTranslated)
        QCoreApplication::installTranslator(&translator);

    QQmlApplicationEngine engine;
    engine.addImportPath(fromProgram(ZAL_QML_FROM_BIN));
    engine.setInitialProperties({
        {QStringLiteral("displayType"), displayType},
        {QStringLiteral("dark"), parser.isSet(options.dark)},
        {QStringLiteral("translationNote"),
         bTranslated ? QStringLiteral("Texts from %1").arg(QFileInfo(translator.filePath()).fileName())
                     : QStringLiteral("No translation for the locale %1: English texts").arg(locale.name())},
    });
    engine.load(QUrl(QStringLiteral("qrc:/ZalCoordQuickDemo/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return 1;

    if (parser.isSet(options.screenshot)) {
        const QString file = parser.value(options.screenshot);
        int status = 1;
        // The first frame that has been rendered is the one saved.
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
            if (window->grabWindow().save(file, "PNG")) {
                std::printf("%s\n", qPrintable(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())));
                status = 0;
            } else {
                std::fprintf(stderr, "zalcoordquickdemo: cannot write %s\n", qPrintable(file));
            }
            QCoreApplication::exit(status);
        }, Qt::SingleShotConnection);
        window->show();
        return app.exec() == 0 ? status : 1;
    }
    window->show();
    return app.exec();
}

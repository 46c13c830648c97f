// SPDX-License-Identifier: MIT
// zalcoorddemo: shows the coordinate widget the way a host application uses it.
//
//   zalcoorddemo [--display-type MGRS5|MGRS7|WGS84|UTM|DMS|DDM] [--lang CODE] [--screenshot FILE]
//                [--dark] [--rtl] [--width PIXELS]
//
// What a host must provide, and this program does:
// - the reset picture at the resource path ":/style/arrow_back.svg" (MGRS
//   form) and as "arrow_back.svg" on the "icon" search path (the other forms);
// - the library's translation for the user's language, installed before the
//   widget is created (the forms translate their texts once, when set up).

#include "demo_options.h"
#include "demowindow.h"
#include "waypointtab.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLocale>
#include <QMetaEnum>
#include <QPalette>
#include <QPixmap>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTranslator>

#include <cstdio>

namespace {

// Where the library's translations are: installed under <prefix>/share, and
// in the build tree at the same place relative to the program.
QString translationsDir()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath()
                           + QStringLiteral("/" ZAL_DATA_FROM_BIN "/translations"));
}

// The dark Fusion palette that applications commonly set.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(53, 53, 53), base(42, 42, 42);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    return p;
}

} // namespace

int main(int argc, char** argv)
{
    // A screenshot or the help needs no display. This has to happen before
    // the application starts.
    if (takesOffscreenPlatform(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zalcoorddemo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Demo host of the ZalCoordWidget coordinate widget"));
    parser.addHelpOption();
    const DemoOptions options;
    options.addTo(parser);
    const QCommandLineOption widthOption(
        QStringLiteral("width"),
        QStringLiteral("Show the widget alone in a dialog this many pixels wide (as narrow as its layout allows)."),
        QStringLiteral("pixels"));
    parser.addOption(widthOption);
    parser.process(app);
    if (parser.isSet(options.dark)) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }
    if (parser.isSet(options.rtl))
        QApplication::setLayoutDirection(Qt::RightToLeft);

    const QMetaEnum displayTypes = QMetaEnum::fromType<DemoWindow::DisplayType>();
    bool known = false;
    const int dtValue = displayTypes.keyToValue(parser.value(options.displayType).toUpper().toLatin1(), &known);
    if (!known) {
        QStringList keys;
        for (const auto& choice : displayTypeChoices())
            keys << choice.second;
        std::fprintf(stderr, "zalcoorddemo: unknown display type '%s' (%s)\n",
                     qPrintable(parser.value(options.displayType)), qPrintable(keys.join(QLatin1String(", "))));
        return 2;
    }

    // The WGS84 fields read and write numbers in the default locale, so a
    // chosen language also sets it.
    QLocale locale = QLocale::system();
    if (parser.isSet(options.lang)) {
        locale = QLocale(parser.value(options.lang));
        QLocale::setDefault(locale);
    }
    QTranslator translator;
    const bool translated =
        translator.load(locale, QStringLiteral("zalcoordwidget"), QStringLiteral("_"), translationsDir());
    if (translated)
        QCoreApplication::installTranslator(&translator);

    // One compiled-in file serves both forms: the resource directory that holds
    // it is also the "icon" search path.
    QDir::addSearchPath(QStringLiteral("icon"), QStringLiteral(":/style"));

    // Declared first, so that it goes last: the tabs are its children.
    QTabWidget tabs;
    DemoWindow window(static_cast<DemoWindow::DisplayType>(dtValue));
    tabs.setWindowTitle(window.windowTitle());
    tabs.addTab(&window, QStringLiteral("Widget"));
    tabs.addTab(new WaypointTab, QStringLiteral("Waypoints"));
    tabs.resize(tabs.sizeHint().expandedTo(QSize(660, 0)));
    window.log(translated
                   ? QStringLiteral("Widget texts from %1").arg(QFileInfo(translator.filePath()).fileName())
                   : QStringLiteral("No widget translation for the locale %1: English texts").arg(locale.name()));
    // Start like a host that knows where the user is: the first place becomes
    // the default position, which the reset button returns to.
    window.showSelectedPlace(true);

    // A host dialog with one row: how the fields fare when space is short.
    QWidget dialog;
    dialog.setWindowTitle(QStringLiteral("ZalCoordWidget in a dialog"));
    auto* coord = new ZalCoordWidget::ZalCoordWidget(static_cast<DemoWindow::DisplayType>(dtValue), nullptr);
    coord->setWithResetButton(true);
    const DemoPlace place = DemoWindow::places().constFirst();
    coord->setCoordinate(QPointF(place.lonDeg * ZalCoordTrans::deg2rad(), place.latDeg * ZalCoordTrans::deg2rad()));
    auto* form = new QFormLayout(&dialog);
    // As in a narrow side panel: the label goes above the fields when they do
    // not fit beside it, and the WGS84 fields wrap onto two rows.
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->addRow(QStringLiteral("Position:"), coord);
    QWidget* shown = &tabs;
    if (parser.isSet(widthOption)) {
        const int width = qMax(parser.value(widthOption).toInt(), dialog.minimumSizeHint().width());
        dialog.resize(width, dialog.hasHeightForWidth() ? dialog.heightForWidth(width) : dialog.sizeHint().height());
        shown = &dialog;
    }

    if (parser.isSet(options.screenshot)) {
        const QString file = parser.value(options.screenshot);
        shown->show();
        // Layouts that change with the width settle in more than one pass.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        if (!shown->grab().save(file, "PNG")) {
            std::fprintf(stderr, "zalcoorddemo: cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())));
        return 0;
    }

    shown->show();
    return app.exec();
}

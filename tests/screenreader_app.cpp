// SPDX-License-Identifier: MIT
// The program that tests/screenreader.py reads as a screen reader does: a
// dialog with a WGS84 and an MGRS5 widget (both with the reset button), a
// read-only WGS84 widget and a line edit. Commands on standard input, one a line:
//   clip <text>   puts <text> on the clipboard (this program owns it)
//   quit          ends the program
// Each command is answered with "ok" on standard output once it is done.

#include "zal_coord_trans.h"
#include "zal_coord_widget.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QLineEdit>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zalscreenreaderapp"));
    QWidget dialog;
    dialog.setWindowTitle(QStringLiteral("Screen reader check"));
    auto* form = new QFormLayout(&dialog);
    using CoordWidget = ZalCoordWidget::ZalCoordWidget;
    auto* wgs84 = new CoordWidget(CoordWidget::DisplayType::WGS84, &dialog);
    auto* mgrs = new CoordWidget(CoordWidget::DisplayType::MGRS5, &dialog);
    for (CoordWidget* w : {wgs84, mgrs}) {
        w->setWithResetButton(true);
        w->setCoordinate(QPointF(8.6821 * ZalCoordTrans::deg2rad(), 50.1109 * ZalCoordTrans::deg2rad()));
    }
    form->addRow(QStringLiteral("WGS84:"), wgs84);
    form->addRow(QStringLiteral("MGRS:"), mgrs);
    auto* shown = new CoordWidget(CoordWidget::DisplayType::WGS84, &dialog);
    shown->setObjectName(QStringLiteral("readOnly"));
    shown->setWithResetButton(true);
    shown->setCoordinate(QPointF(2.2945 * ZalCoordTrans::deg2rad(), 48.8584 * ZalCoordTrans::deg2rad()));
    shown->setReadOnly(true);
    form->addRow(QStringLiteral("Shown:"), shown);
    form->addRow(QStringLiteral("Note:"), new QLineEdit);
    dialog.resize(700, 200);
    dialog.show();

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char line[4096];
        const ssize_t n = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (n <= 0) {
            app.quit();
            return;
        }
        line[n] = '\0';
        for (const QString& command : QString::fromUtf8(line).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (command.startsWith(QLatin1String("clip ")))
                QGuiApplication::clipboard()->setText(command.mid(5));
            else if (command == QLatin1String("quit"))
                app.quit();
            std::printf("ok\n");
            std::fflush(stdout);
        }
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

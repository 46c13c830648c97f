// SPDX-License-Identifier: MIT
// The command-line options that both demos take.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QtGlobal>

#include <cstring>

// Holds the parser options as ready-made objects, so the same member that registers an option is
// later used to query it. addTo() has to run before the parser processes the arguments; after that
// a program asks isSet() or value() with these members. An option with a value name takes a value,
// while dark and rtl have none and act as plain switches.
struct DemoOptions
{
    // The last argument is the default, so value() gives MGRS5 when the option is absent.
    QCommandLineOption displayType {QStringLiteral("display-type"),
                                    QStringLiteral("Notation to start with: MGRS5, MGRS7, WGS84, UTM, DMS or DDM."),
                                    QStringLiteral("type"), QStringLiteral("MGRS5")};
    QCommandLineOption lang {QStringLiteral("lang"),
                             QStringLiteral("Language and locale, e.g. de or fr (default: the system's)."),
                             QStringLiteral("code")};
    QCommandLineOption screenshot {QStringLiteral("screenshot"),
                                   QStringLiteral("Render the window into a PNG file and exit (no display needed)."),
                                   QStringLiteral("file")};
    QCommandLineOption dark {QStringLiteral("dark"), QStringLiteral("Fusion style with a dark palette.")};
    QCommandLineOption rtl {QStringLiteral("rtl"), QStringLiteral("Right-to-left layout.")};

    void addTo(QCommandLineParser& parser) const { parser.addOptions({displayType, lang, screenshot, dark, rtl}); }
};

// Whether the demo takes the offscreen platform: the command line asks for
// something that needs no display (a screenshot, the help or the version)
// and the caller chose no platform. Asked before the application starts.
inline bool takesOffscreenPlatform(int argc, char** argv)
{
    const char* const offscreen[] = {"--screenshot", "--help", "-h", "--help-all", "--version", "-v"};
    for (int i = 1; i < argc; ++i) {
        for (const char* option : offscreen) {
            if (std::strcmp(argv[i], option) == 0)
                return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
        }
    }
    return false;
}

// SPDX-License-Identifier: MIT
// The offscreen application of the widget fuzz targets.

#pragma once

#include "zal_test_support.h"

#include <QApplication>
#include <QFontDatabase>

namespace fuzz {

// Creates the one QApplication of a widget target, on the offscreen platform.
// Qt's own diagnostics (missing fonts, platform notes) are dropped: a finding
// is an abort, not a message.
inline void startApplication()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ZalTest::filterMessages(ZalTest::Messages::ErrorsOnly);
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    // The font database fills on first use, and fontconfig keeps some of what
    // it reads then for good: filled here, before any input, that is no leak
    // of the input that first makes a line edit.
    QFontDatabase::families();
}

// Deletes the objects that deleteLater() left for the event loop: a target
// runs no event loop of its own, and the widgets' deferred deletes (a box
// drops its line edit that way when it stops being editable) would pile up
// over millions of inputs. Called at the start of each input.
inline void deleteDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace fuzz

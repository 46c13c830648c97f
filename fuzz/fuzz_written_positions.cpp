// SPDX-License-Identifier: MIT
// Positions written as people write them, typed key by key into the widget's
// forms: the input's bytes make the choices of the writer (the place, how its
// parts, letters and separators are written) and of the start (the first
// part empty, selected, or showing a position entered by a click or by Tab).
//
// Input: byte 0 picks the display type, byte 1 the start, the rest are the
// writer's choices (read in turn, zero once used up), the last eight bytes
// also the position shown before.
//
// Checked: every run ends in one report, made by Return, of the written
// place within the notation's last digit, or of no position with a field
// that shows why; none before Return.

#include "fuzz_application.h"
#include "fuzz_support.h"

#include "zal_coord_widget.h"
#include "zal_display_types.h"
#include "zal_written_positions.h"

#include <QHash>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <cstddef>
#include <cstdint>

using Widget = ZalCoordWidget::ZalCoordWidget;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::deleteDeferred();
    if (size < 2)
        return 0;
    static const QList<ZalTest::DisplayTypeKey> types = ZalTest::displayTypes();
    const auto type = types.at(data[0] % types.size()).type;
    const auto start = ZalTest::Start(data[1] % 4);
    size_t next = 2;
    const ZalTest::Pick pick = [&](unsigned n) {
        unsigned value = 0;
        // Three bytes for a wide choice (a latitude in millionths).
        for (int k = 0; k < (n > 256 ? 3 : 1); ++k)
            value = value * 256 + (next < size ? data[next++] : 0);
        return value % n;
    };
    ZalTest::WrittenPosition written;
    FUZZ_CHECK(ZalTest::writePosition(type, pick, &written), QStringLiteral("a display type without a writer"));
    const QPointF shown = ZalTest::degrees(double(pick(358000)) / 1000.0 - 179.0, double(pick(178000)) / 1000.0 - 89.0);

    // One window per display type for the whole run, after a line edit
    // that Tab comes from.
    struct Form
    {
        QWidget* window = nullptr;
        QLineEdit* before = nullptr;
        Widget* widget = nullptr;
    };
    static QHash<int, Form> forms;
    Form& f = forms[int(type)];
    if (!f.window) {
        f.window = new QWidget;
        auto* layout = new QVBoxLayout(f.window);
        f.before = new QLineEdit(f.window);
        f.widget = new Widget(type, f.window);
        layout->addWidget(f.before);
        layout->addWidget(f.widget);
        f.window->resize(800, 100);
    }
    if (!ZalTest::showActive(*f.window))
        return 0; // the platform did not activate the window: no typing reaches it
    ZalTest::Outcome out = ZalTest::typeIntoWidget(f.widget, f.before, start, shown, written);
    if (written.mgrsPrecision > 0)
        ZalTest::placeInSquare(out.square, &written);
    const QString fault = ZalTest::writtenOutcomeFault(out, written, start);
    FUZZ_CHECK(fault.isEmpty(), fault + QStringLiteral(": typed ") + fuzz::quoted(written.text) + QStringLiteral(" (")
                                    + written.style + QStringLiteral(") from ") + QLatin1String(ZalTest::startName(start))
                                    + QStringLiteral(", fields ") + out.texts);
    return 0;
}

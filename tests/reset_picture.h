// SPDX-License-Identifier: MIT
// Shared by the reset-button rendering tests: finds the reset button of a
// coordinate widget and counts the pixels that show the reset picture's
// colour (the blue stroke of icons/arrow_back.svg), which no part of the
// widget style paints into a tool button.

#pragma once

#include "zal_coord_widget.h"

#include <QColor>
#include <QImage>
#include <QToolButton>

inline QToolButton* resetButtonOf(ZalCoordWidget::ZalCoordWidget& w)
{
    return w.findChild<QToolButton*>(QStringLiteral("tbReset"));
}

// Pixels of the reset button's area in a grab of the whole widget w that are
// clearly blue; antialiased edges of the stroke count as well.
inline int resetPicturePixels(ZalCoordWidget::ZalCoordWidget& w)
{
    const QToolButton* tb = resetButtonOf(w);
    const QImage grabbed = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage button = grabbed.copy(tb->geometry());
    int count = 0;
    for (int y = 0; y < button.height(); ++y) {
        for (int x = 0; x < button.width(); ++x) {
            const QColor c = button.pixelColor(x, y);
            if (c.blue() > 120 && c.blue() - c.red() > 60)
                ++count;
        }
    }
    return count;
}

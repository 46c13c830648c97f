// SPDX-License-Identifier: MIT
// Shared by the reset-button rendering tests: finds the reset button of a
// coordinate widget and counts the pixels that show a picture's colour (the
// blue stroke of icons/arrow_back.svg, or the colour of a test's own
// picture), which no part of the widget style paints into a tool button.

#pragma once

#include "zal_coord_widget.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QToolButton>

inline QToolButton* resetButtonOf(ZalCoordWidget::ZalCoordWidget& w)
{
    return w.findChild<QToolButton*>(QStringLiteral("tbReset"));
}

// Pixels of the reset button's area in a grab of the whole widget w for
// which isPicture(colour) holds. A row that wraps at the widget's width (a
// window of the form file's size) grows the widget from the event loop: the
// grab is made once that is done.
template <typename Pred>
int buttonPixels(ZalCoordWidget::ZalCoordWidget& w, Pred isPicture)
{
    const QToolButton* tb = resetButtonOf(w);
    for (int k = 0; k < 10 && !w.rect().contains(QRect(tb->mapTo(&w, QPoint(0, 0)), tb->size())); ++k)
        QTest::qWait(10);
    const QImage grabbed = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage button = grabbed.copy(QRect(tb->mapTo(&w, QPoint(0, 0)), tb->size()));
    int count = 0;
    for (int y = 0; y < button.height(); ++y) {
        for (int x = 0; x < button.width(); ++x) {
            if (isPicture(button.pixelColor(x, y)))
                ++count;
        }
    }
    return count;
}

// Pixels of the reset button's area that are clearly blue; antialiased edges
// of the stroke count as well.
inline int resetPicturePixels(ZalCoordWidget::ZalCoordWidget& w)
{
    return buttonPixels(w, [](const QColor& c) { return c.blue() > 120 && c.blue() - c.red() > 60; });
}

// A square picture filled with colour.
inline QByteArray squareSvg(const char* colour)
{
    return QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24">)"
                      R"(<rect x="2" y="2" width="20" height="20" fill=")")
        + colour + R"("/></svg>)";
}

inline bool writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

inline bool isGreen(const QColor& c)
{
    return c.green() > 100 && c.green() - c.red() > 60 && c.green() - c.blue() > 60;
}

inline bool isRed(const QColor& c)
{
    return c.red() > 150 && c.red() - c.green() > 80 && c.red() - c.blue() > 80;
}

// Makes a desktop theme "zaltest" in dir whose "edit-undo" is a green square
// the current theme; true when Qt finds the icon in it.
inline bool useGreenTheme(const QString& dir)
{
    const QString theme = dir + QStringLiteral("/zaltest");
    if (!QDir().mkpath(theme + QStringLiteral("/scalable/actions"))
        || !writeFile(theme + QStringLiteral("/index.theme"),
                      "[Icon Theme]\nName=zaltest\nDirectories=scalable/actions\n\n"
                      "[scalable/actions]\nSize=16\nMinSize=8\nMaxSize=512\nType=Scalable\n")
        || !writeFile(theme + QStringLiteral("/scalable/actions/edit-undo.svg"), squareSvg("#00c000")))
        return false;
    QIcon::setThemeSearchPaths({dir});
    QIcon::setThemeName(QStringLiteral("zaltest"));
    return !QIcon::fromTheme(QStringLiteral("edit-undo")).isNull();
}

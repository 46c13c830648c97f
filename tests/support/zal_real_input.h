// SPDX-License-Identifier: MIT
// Real input through a real X server (Xvfb): xdotool types and clicks, so
// that presses and releases arrive as the server sends them and the focus
// follows the window system. For the tests run under xvfb-run.

#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPoint>
#include <QProcess>
#include <QStringList>

namespace ZalTest {

// Runs xdotool with args and waits for it.
inline bool xdotool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Lets the X server's events arrive and be handled.
inline void settle(int ms = 150)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Moves the pointer to the global position at and clicks (press and release at once).
inline bool clickAt(const QPoint& at)
{
    // Without --sync, which waits for a movement that never comes when the
    // pointer is there already.
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

// Presses keys ("Tab", "ctrl+a") with the modifiers held now released.
inline bool key(const QString& keys)
{
    return xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
}

// Types text key by key.
inline bool typeText(const QString& text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

} // namespace ZalTest

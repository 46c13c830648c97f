// SPDX-License-Identifier: MIT
// Shared by the test programs, the fuzz targets and the benchmark program: the
// helpers they all need and the oracles of the widget's documented reading
// rules, each rule written here once.

#pragma once

#include "zal_coord_trans.h"

#include <QApplication>
#include <QHelpEvent>
#include <QList>
#include <QLineEdit>
#include <QLocale>
#include <QPointF>
#include <QRegularExpression>
#include <QString>
#include <QLayout>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ZalTest {

// Whether a field of w carries the mark of an entry that makes no position
// (its "invalid" property, which style sheets select).
inline bool hasMarkedField(const QWidget& w)
{
    const QList<QLineEdit*> edits = w.findChildren<QLineEdit*>();
    return std::any_of(edits.cbegin(), edits.cend(), [](const QLineEdit* le) { return le->property("invalid").toBool(); });
}

// A position given in degrees, as the library takes it: QPointF(lon, lat) in radians.
inline QPointF degrees(double lonDeg, double latDeg)
{
    return QPointF(lonDeg * ZalCoordTrans::deg2rad(), latDeg * ZalCoordTrans::deg2rad());
}

// Delivers the help event that a mouse rest on the widget sends, as QWidget
// then shows the tip it holds; returns that tip.
inline QString requestToolTip(QWidget& w)
{
    QHelpEvent ev(QEvent::ToolTip, QPoint(1, 1), w.mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(&w, &ev);
    return w.toolTip();
}

// Sends c as a key click to target (a widget or a window): '\b' is
// Backspace, '\n' Return; any other character types itself.
template<typename Target>
inline void clickKey(Target* target, QChar c)
{
    if (c == QLatin1Char('\b'))
        return QTest::keyClick(target, Qt::Key_Backspace);
    if (c == QLatin1Char('\n'))
        return QTest::keyClick(target, Qt::Key_Return);
    // Qt's key codes of Latin-1 characters are their upper-case code points.
    const Qt::Key key = c.unicode() < 0x100 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Press, target, key, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, target, key, QString(c), Qt::NoModifier);
}

// Types text into a field as a user does (empty: deletes its text) and
// finishes the edit with Return, or with Tab when bReturn is false.
inline void enter(QLineEdit* le, const QString& text, bool bReturn = true)
{
    le->setFocus();
    le->selectAll();
    if (text.isEmpty())
        QTest::keyClick(le, Qt::Key_Delete);
    else
        QTest::keyClicks(le, text);
    QTest::keyClick(le, bReturn ? Qt::Key_Return : Qt::Key_Tab);
}

// The controls of the widget's form: the widget's direct children, in the
// order of its row (the widget's layout).
inline QList<QWidget*> formControls(QWidget& w)
{
    QList<QWidget*> controls;
    if (QLayout* row = w.layout()) {
        for (int k = 0; k < row->count(); ++k) {
            if (QWidget* c = row->itemAt(k)->widget())
                controls.append(c);
        }
    }
    return controls;
}

// Shows the widget as the active window, so that focus changes end edits.
inline bool showActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

// Which of Qt's messages a program lets through to the handler that was in
// force before (Qt Test's, or Qt's default one that prints them).
enum class Messages {
    // All but the offscreen platform's notes of what it cannot do ("This plugin
    // does not support raise()", ... grab the keyboard ...), which it gives each
    // time a popup or tooltip window opens.
    AllButPlatformNotes,
    // Critical and fatal messages only.
    ErrorsOnly,
};

namespace detail {
inline QtMessageHandler s_forwardTo = nullptr;
inline Messages s_kept = Messages::AllButPlatformNotes;

inline void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support ")))
        return;
    if (s_kept == Messages::ErrorsOnly && type != QtCriticalMsg && type != QtFatalMsg)
        return;
    s_forwardTo(type, context, message);
}
} // namespace detail

// Puts the filter in front of the handler in force; returns that handler, for
// qInstallMessageHandler to put back.
inline QtMessageHandler filterMessages(Messages kept)
{
    detail::s_kept = kept;
    detail::s_forwardTo = qInstallMessageHandler(detail::filterMessage);
    return detail::s_forwardTo;
}

// Text for messages, in double quotes: printable ASCII as is, everything else
// (quotes and backslashes too) as \uXXXX.
inline QString quoted(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char('"') && c != QLatin1Char('\\'))
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out + QLatin1Char('"');
}

// The default locales the fields are tried in: the C locale, a full stop, a
// comma and a narrow-blank group locale, and one with its own digits.
inline const QList<QLocale>& locales()
{
    static const QList<QLocale> list = {
        QLocale::c(),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Arabic, QLocale::Egypt),
    };
    return list;
}

// --- the documented reading rules -------------------------------------------

// Every position the library gives is finite, with |longitude| <= pi and
// |latitude| <= pi/2 (the limits as the library computes them from 180 and 90
// degrees, never above pi and pi/2 by more).
inline bool inRange(const QPointF& p)
{
    static const double lonLimit = std::max(ZalCoordTrans::pi(), 180.0 * ZalCoordTrans::deg2rad());
    static const double latLimit = std::max(ZalCoordTrans::pi() / 2, 90.0 * ZalCoordTrans::deg2rad());
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::fabs(p.x()) <= lonLimit && std::fabs(p.y()) <= latLimit;
}

// WGS84 fields are read as numbers of the default locale (QLocale()); texts
// that are no number, and degrees beyond +-180 (longitude) or +-90
// (latitude), give no position. The position the two texts show, in degrees,
// QPointF(lon, lat); the null point when they show none.
inline QPointF wgs84FieldsDegrees(const QString& lonText, const QString& latText)
{
    const QLocale locale;
    bool lonOk = false, latOk = false;
    const double lon = locale.toDouble(lonText, &lonOk);
    const double lat = locale.toDouble(latText, &latOk);
    if (!lonOk || !latOk || !(std::fabs(lon) <= 180.0) || !(std::fabs(lat) <= 90.0))
        return {};
    return QPointF(lon, lat);
}

// MGRS digit fields are read as they show: a shorter entry is the leading part
// of the reference, completed with zeros on the right ("123" -> "12300"), and
// surplus leading zeros are dropped ("0012345" -> "12345"). The digits a field
// of plain ASCII digits stands for; empty when the text is no plain digit
// string within the precision.
inline QString completedDigits(const QString& text, int precision)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (!digits.match(text).hasMatch())
        return {};
    QString d = text;
    while (d.size() > precision && d.startsWith(QLatin1Char('0')))
        d.remove(0, 1);
    if (d.size() > precision)
        return {};
    return d.leftJustified(precision, QLatin1Char('0'));
}

// A digit field as reading leaves it: exactly the digits of the reference,
// precision plain ASCII digits.
inline bool isCompletedField(const QString& text, int precision)
{
    return text.size() == precision && completedDigits(text, precision) == text;
}

// A grid square's name: zone, band and two square letters, upper or lower
// case, blanks aside (as the conversion reads it): "32U MA", "32uma", "32 U M A";
// in the polar regions the band A, B, Y or Z without a zone: "Z AC", "zac".
inline bool isSquareName(const QString& text)
{
    static const QRegularExpression name(QStringLiteral("^([0-9]{1,2}[A-Za-z]|[ABYZabyz])[A-Za-z]{2}$"));
    return name.match(QString(text).remove(QLatin1Char(' '))).hasMatch();
}

// A square name in its usual forms, upper or lower case: "32U MA", "32UMA".
inline bool isPlainSquareName(const QString& text)
{
    static const QRegularExpression name(QStringLiteral("^([0-9]{1,2}[A-Za-z]|[ABYZabyz]) ?[A-Za-z]{2}$"));
    return name.match(text).hasMatch();
}

} // namespace ZalTest

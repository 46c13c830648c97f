// SPDX-License-Identifier: MIT
// Shared by the fuzz targets: the locales the inputs choose from, the range
// of a position, input decoding and the check that turns a broken invariant
// into a finding.

#pragma once

#include "zal_coord_trans.h"
#include "zal_test_support.h"

#include <QList>
#include <QLocale>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// Reports a broken invariant with the values involved and aborts, so that
// libFuzzer keeps the input as a crash artifact.
[[noreturn]] inline void fail(const char* file, int line, const char* condition, const QString& detail)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n    %s\n", file, line, condition, qUtf8Printable(detail));
    std::fflush(stderr);
    std::abort();
}

#define FUZZ_CHECK(condition, detail)                                                                                  \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            ::fuzz::fail(__FILE__, __LINE__, #condition, (detail));                                                    \
    } while (false)

// The default locales an input chooses from (ZalTest::locales()).
using ZalTest::locales;

// A selector byte picks a locale; '0' to '4' pick them in the order above.
inline int localeIndex(uint8_t selector)
{
    return int((selector + 2) % locales().size());
}

// Finite and within +-pi, +-pi/2 (ZalTest::inRange).
using ZalTest::inRange;

using ZalTest::quoted;

inline QString describe(const QPointF& p)
{
    return QStringLiteral("(%1, %2) rad = (%3, %4) deg")
        .arg(p.x(), 0, 'g', 17)
        .arg(p.y(), 0, 'g', 17)
        .arg(p.x() * ZalCoordTrans::rad2deg(), 0, 'g', 17)
        .arg(p.y() * ZalCoordTrans::rad2deg(), 0, 'g', 17);
}

// Splits decoded input text into at most n lines (the last one keeps any
// further line breaks).
inline QStringList lines(const QString& text, int n)
{
    QStringList out;
    qsizetype from = 0;
    while (out.size() < n - 1) {
        const qsizetype at = text.indexOf(QLatin1Char('\n'), from);
        if (at < 0)
            break;
        out << text.mid(from, at - from);
        from = at + 1;
    }
    out << text.mid(from);
    while (out.size() < n)
        out << QString();
    return out;
}

// Decodes bytes as UTF-8 (replacement characters for broken sequences) or,
// with utf16, as raw little-endian UTF-16 code units, lone surrogates included.
inline QString decode(const uint8_t* data, size_t size, bool utf16)
{
    if (!utf16)
        return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QString out;
    out.reserve(qsizetype(size / 2));
    for (size_t i = 0; i + 1 < size; i += 2)
        out += QChar(char16_t(data[i] | (data[i + 1] << 8)));
    return out;
}

// The text of a fuzz input whose first byte picks the encoding of the rest:
// UTF-8, raw UTF-16 or Latin-1. Empty input gives a null string.
inline QString inputText(const uint8_t* data, size_t size)
{
    if (size == 0)
        return {};
    const int mode = data[0] % 3;
    if (mode == 2)
        return QString::fromLatin1(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    return decode(data + 1, size - 1, mode == 1);
}

} // namespace fuzz

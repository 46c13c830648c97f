// SPDX-License-Identifier: MIT
// geographicFromText on arbitrary text, and textFromGeographic of what it reads.
//
// Input: one mode byte, then the text. Mode % 3: 0 UTF-8, 1 raw UTF-16 (lone
// surrogates and NULs included), 2 Latin-1.
//
// Checked for every text: no crash and no escaping exception; the result is
// the null point with a reason, or a finite position with |lon| <= pi and
// |lat| <= pi/2 and no reason; a position written as decimal degrees, as
// degrees, minutes and seconds, in degrees and decimal minutes, as UTM, as
// MGRS and as a plus code reads back to the
// same place (within half a unit of the last written decimal, within the MGRS
// cell, within half the plus code's area). Only a position within half a
// unit of the twelfth decimal of 0°/0° may be written as zeros that read as
// no position.

#include "fuzz_support.h"

#include "zal_coord_trans.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>

using namespace ZalCoordTrans;

namespace {

void checkReadBack(const QString& text, const QPointF& p, TextNotation notation, int precision, double unitDeg,
                   double finestUnitDeg)
{
    const QString written = textFromGeographic(p.x(), p.y(), notation, precision);
    FUZZ_CHECK(!written.isEmpty(), fuzz::quoted(text) + QStringLiteral(" -> ") + fuzz::describe(p) + " not written");
    // Both coordinates written as zero even with the most decimals are the
    // null point, which reads as none.
    const double half = (0.5 * finestUnitDeg + 1e-18) * deg2rad();
    if (std::fabs(p.x()) < half && std::fabs(p.y()) < half)
        return;
    QString reason;
    const QPointF back = geographicFromText(written, &reason);
    const double tol = (0.5 * unitDeg + 1e-9) * deg2rad();
    FUZZ_CHECK(!back.isNull() && std::fabs(back.x() - p.x()) <= tol && std::fabs(back.y() - p.y()) <= tol,
               fuzz::quoted(text) + QStringLiteral(" -> ") + fuzz::describe(p) + QStringLiteral(" -> ")
                   + fuzz::quoted(written) + QStringLiteral(" -> ") + fuzz::describe(back) + QLatin1Char(' ') + reason);
}

void check(const QString& text)
{
    QString reason = QStringLiteral("stale");
    const QPointF p = geographicFromText(text, &reason);
    if (p.isNull()) {
        FUZZ_CHECK(!reason.isEmpty() && reason != QStringLiteral("stale"),
                   fuzz::quoted(text) + " refused without reason");
        return;
    }
    FUZZ_CHECK(fuzz::inRange(p), fuzz::quoted(text) + QStringLiteral(" -> ") + fuzz::describe(p));
    FUZZ_CHECK(reason.isEmpty(), fuzz::quoted(text) + QStringLiteral(" read with reason ") + reason);

    checkReadBack(text, p, TextNotation::DecimalDegrees, 9, 1e-9, 1e-12);
    checkReadBack(text, p, TextNotation::DegreesMinutesSeconds, 4, 1e-4 / 3600.0, 1e-12 / 3600.0);
    checkReadBack(text, p, TextNotation::DegreesDecimalMinutes, 4, 1e-4 / 60.0, 1e-10 / 60.0);

    // UTM (UPS beyond its limits) in whole metres: within the rounding, on the sphere.
    const QString utm = textFromGeographic(p.x(), p.y(), TextNotation::UTM, 0);
    const QPointF fromUtm = geographicFromText(utm, &reason);
    {
        const double dLat = fromUtm.y() - p.y();
        const double dLonUtm = std::remainder(fromUtm.x() - p.x(), 2 * pi());
        const double h = std::pow(std::sin(dLat / 2), 2)
            + std::cos(p.y()) * std::cos(fromUtm.y()) * std::pow(std::sin(dLonUtm / 2), 2);
        const double metres = 2 * 6371008.8 * std::asin(std::sqrt(std::min(1.0, h)));
        FUZZ_CHECK(!fromUtm.isNull() && metres <= 0.75,
                   fuzz::quoted(text) + QStringLiteral(" -> ") + fuzz::describe(p) + QStringLiteral(" -> ") + utm
                       + QStringLiteral(" -> ") + fuzz::describe(fromUtm) + QLatin1Char(' ') + reason);
    }

    // Plus code of 10 digits: the centre of a cell of 0.000125°.
    const QString plus = textFromGeographic(p.x(), p.y(), TextNotation::PlusCode, 10);
    const QPointF fromPlus = geographicFromText(plus, &reason);
    const double dLon = std::remainder(fromPlus.x() - p.x(), 2 * pi());
    const double halfCell = (0.5 * 0.000125 + 1e-9) * deg2rad();
    FUZZ_CHECK(!fromPlus.isNull() && std::fabs(dLon) <= halfCell && std::fabs(fromPlus.y() - p.y()) <= halfCell,
               fuzz::quoted(text) + QStringLiteral(" -> ") + fuzz::describe(p) + QStringLiteral(" -> ") + plus
                   + QStringLiteral(" -> ") + fuzz::describe(fromPlus) + QLatin1Char(' ') + reason);

    // MGRS (UTM and UPS): the centre of the written 1 m cell, within the
    // cell in the zone of the position.
    const QString mgrs = textFromGeographic(p.x(), p.y(), TextNotation::MGRS, 5);
    if (mgrs.isEmpty())
        return;
    const QPointF back = geographicFromText(mgrs, &reason);
    const UtmCoordinate a = UtmCoordinate::fromGeographic(p);
    bool bSameCell = false;
    if (a.isValid()) {
        const UtmCoordinate b = UtmCoordinate::fromGeographic(back, a.zone);
        bSameCell = b.isValid() && std::fabs(a.x - b.x) <= 1.0 && std::fabs(a.y - b.y) <= 1.0;
    } else {
        // Polar (UPS): within the 1 m cell on the sphere; at the poles the
        // longitude names no place of its own.
        const double dLat = back.y() - p.y();
        const double dLon = std::remainder(back.x() - p.x(), 2 * ZalCoordTrans::pi());
        const double h = std::pow(std::sin(dLat / 2), 2)
            + std::cos(p.y()) * std::cos(back.y()) * std::pow(std::sin(dLon / 2), 2);
        bSameCell = 2 * 6371008.8 * std::asin(std::sqrt(std::min(1.0, h))) <= 1.5;
    }
    FUZZ_CHECK(!back.isNull() && bSameCell,
               fuzz::quoted(text) + QStringLiteral(" -> ") + fuzz::describe(p) + QStringLiteral(" -> ") + mgrs
                   + QStringLiteral(" -> ") + fuzz::describe(back) + QLatin1Char(' ') + reason);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QString text = fuzz::inputText(data, size);
    try {
        check(text);
    } catch (const std::exception& e) {
        FUZZ_CHECK(false, fuzz::quoted(text) + QStringLiteral(" threw ") + QString::fromLocal8Bit(e.what()));
    }
    return 0;
}

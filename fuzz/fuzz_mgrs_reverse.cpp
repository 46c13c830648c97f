// SPDX-License-Identifier: MIT
// geographicFromMgrs and UtmCoordinate::fromMgrs on arbitrary text.
//
// Input: one mode byte, then the text. Mode % 3: 0 UTF-8, 1 raw UTF-16 (lone
// surrogates and NULs included), 2 Latin-1.
//
// Checked for every text: no crash and no escaping exception; the result is
// the null point or a finite position in range; a position comes only from
// text that, without its blanks, is a reference in ASCII (zone 1..60 and band
// C..X, or a polar band A, B, Y or Z without zone, then nothing or two square
// letters and an even number of at most 22 digits);
// ASCII case does not matter; the position lies in the cell that the text
// names; fromMgrs is valid exactly when a position in the UTM domain comes out.

#include "fuzz_support.h"

#include "zal_coord_trans.h"

#include <QRegularExpression>

#include <cstddef>
#include <cstdint>

using namespace ZalCoordTrans;

namespace {

// zone and band (polar: the band alone), column letter, row letter, digits;
// I and O are no MGRS letters. The zone and band alone (the grid zone) name
// the centre of that grid zone.
const QRegularExpression& referenceShape()
{
    static const QRegularExpression re(QStringLiteral(
        "^([0-9]{1,2}[C-HJ-NP-X]|[ABYZ])(?:([A-HJ-NP-Z][A-HJ-NP-Z])((?:[0-9]{2}){0,11}))?$"));
    return re;
}

QString withoutBlanks(const QString& text)
{
    QString out = text;
    out.remove(QLatin1Char(' '));
    return out;
}

bool isAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0x7f)
            return false;
    return true;
}

QString asciiUpper(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return out;
}

void check(const QString& text)
{
    const QPointF p = geographicFromMgrs(text);
    FUZZ_CHECK(p.isNull() || fuzz::inRange(p), fuzz::quoted(text) + QStringLiteral(" -> ") + fuzz::describe(p));

    // The record is the standard-zone UTM record of that position: there is
    // none for the centres beyond the UTM domain that squares of bands C and
    // X reaching over 80 S and 84 N have.
    const UtmCoordinate rec = UtmCoordinate::fromMgrs(text);
    const double latDeg = p.y() * rad2deg();
    const bool inUtmDomain = !p.isNull() && latDeg >= -80.0 && latDeg < 84.0;
    FUZZ_CHECK(rec.isValid() == inUtmDomain, fuzz::quoted(text) + QStringLiteral(" -> ") + fuzz::describe(p));
    if (rec.isValid()) {
        const QPointF g = rec.geographic();
        FUZZ_CHECK(fuzz::inRange(g) && !g.isNull(),
                   fuzz::quoted(text) + QStringLiteral(" record -> ") + fuzz::describe(g));
    }

    if (isAscii(text)) {
        const QPointF upper = geographicFromMgrs(asciiUpper(text));
        FUZZ_CHECK(upper.x() == p.x() && upper.y() == p.y(),
                   fuzz::quoted(text) + QStringLiteral(" differs from its upper case"));
    }

    if (p.isNull())
        return;

    const QString compact = asciiUpper(withoutBlanks(text));
    FUZZ_CHECK(isAscii(text), fuzz::quoted(text) + QStringLiteral(" is not ASCII yet converts"));
    const QRegularExpressionMatch m = referenceShape().match(compact);
    FUZZ_CHECK(m.hasMatch(),
               fuzz::quoted(text) + QStringLiteral(" is no reference yet converts to ") + fuzz::describe(p));
    const QString head = m.captured(1);
    const bool polar = head.size() == 1;
    const int zone = polar ? 0 : head.left(head.size() - 1).toInt();
    FUZZ_CHECK(polar || (zone >= 1 && zone <= 60), fuzz::quoted(text));

    // The position is the centre of the named cell: where its standard zone is
    // the named one (the polar regions: the same band), the forward conversion
    // at the same precision gives the same square letters and digits back (the
    // band letter may name the neighbouring band for cells that reach over a
    // band border).
    const int prec = int(m.captured(3).size() / 2);
    const QString forward = mgrsFromGeographic(p.x(), p.y(), prec, false);
    const QString zone2 = QStringLiteral("%1").arg(zone, 2, 10, QLatin1Char('0'));
    const bool sameZone = polar ? forward.left(1) == head : forward.left(2) == zone2;
    if (m.hasCaptured(2) && sameZone) {
        FUZZ_CHECK(forward.mid(head.size() == 1 ? 1 : 3) == m.captured(2) + m.captured(3),
                   fuzz::quoted(text) + QStringLiteral(" -> ") + fuzz::describe(p) + QStringLiteral(" -> ") + forward);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QString text = fuzz::inputText(data, size);
    check(text);
    return 0;
}

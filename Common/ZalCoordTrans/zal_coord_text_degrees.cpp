// SPDX-License-Identifier: MIT
// The text reader of one notation: degrees.

#include "zal_coord_text_p.h"

#include "zal_coord_trans.h"

#include <GeographicLib/DMS.hpp>
#include <GeographicLib/MGRS.hpp>
#include <GeographicLib/UTMUPS.hpp>

#include <QCoreApplication>
#include <QList>
#include <QUrl>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

using GeographicLib::DMS;
using GeographicLib::MGRS;
using GeographicLib::UTMUPS;


namespace ZalCoordTrans::TextReading {

// --- degrees -------------------------------------------------------------------

enum class Kind : char { Number, Unit, Letter, Label, Separator };

// The tokens refer to the text instead of copying it: a number is its digits
// and its decimal mark (a full stop, or a comma read as decimal comma) in the
// text, the sign before it kept apart.
// Positions are int: the text is at most kMaxTextLength long.
struct Token
{
    Kind kind;
    char sign = 0; // Number: '-' or '+', or 0
    char unit = 0; // Unit: 0 degrees, 1 minutes, 2 seconds
    char letter = 0; // Letter: N, S, E or W; Label: N for latitude, E for longitude
    int start = 0; // where the token starts in the text, a number's sign included
    int end = 0; // where it ends
    int begin = 0; // Number: where its digits start in the text
    int size = 0; // Number: digits and decimal mark
    bool wordUnit = false; // Unit: written as a word or letter ("m", "min")
    bool colon = false; // Unit: a colon ("40:26:46")
    bool dotted = false; // Number: a part of D.M.S written with full stops
    bool spaced = false; // Number: a blank after its full stop ("47. 648883")
};

// Room for every common notation without a heap allocation.
using Tokens = QVarLengthArray<Token, 32>;

// Tokens [begin, end) of one coordinate.
struct TokenRange
{
    qsizetype begin = 0;
    qsizetype end = 0;
};
using Ranges = QVarLengthArray<TokenRange, 4>;

bool isDecimalMark(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',');
}

// Where the decimal mark of a number's text is, or -1.
qsizetype decimalMarkAt(QStringView number)
{
    for (qsizetype i = 0; i < number.size(); ++i)
        if (isDecimalMark(number[i]))
            return i;
    return -1;
}

// A comma between two digits: a decimal comma or a separator without blank.
bool isInnerComma(QStringView t, qsizetype i)
{
    return i > 0 && i + 1 < t.size() && isDigit(t[i - 1]) && isDigit(t[i + 1]);
}

// Whether the commas between digits are decimal commas: not unless the text
// leaves no doubt (another separator or a blank separates the two numbers, no
// full stop anywhere). Returns a reason for commas that could be read either
// way.
const char* classifyCommas(QStringView t, bool& bDecimalComma)
{
    bDecimalComma = false;
    // Most texts have no comma: one quick scan instead of the classification.
    if (!t.contains(QLatin1Char(',')))
        return nullptr;
    bool hasDot = false, hasSeparator = false, hasBlank = false, hasInner = false, hasOuter = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        switch (c.unicode()) {
        case '.':
            hasDot = true;
            break;
        case ';':
        case '|':
        case '/':
        case '&':
        case 0x00b7:
            hasSeparator = true;
            break;
        case ',':
            if (isInnerComma(t, i))
                hasInner = true;
            else
                hasOuter = true;
            break;
        default:
            if (c.isSpace())
                hasBlank = true;
        }
    }
    if (!hasInner)
        return nullptr;
    if (hasSeparator || hasOuter) {
        if (hasDot)
            return kComma;
        bDecimalComma = true; // "50,1109; 8,6821", "50,1109, 8,6821"
    } else if (hasDot) {
        bDecimalComma = false; // "50.1109,8.6821"
    } else if (hasBlank) {
        bDecimalComma = true; // "50,1109 8,6821"
    } else {
        return kComma; // "50,8": 50.8 or 50 and 8
    }
    return nullptr;
}

// Words of degree text: hemispheres (h), units (u) and labels (l), in
// English, German and French. german marks the words that only German has;
// they decide that O is east (Ost).
struct Word
{
    const char* text; // Latin-1, lower case
    char kind;
    char value; // h: N, S, E, W or O; u: 0, 1, 2; l: N latitude, E longitude
    bool german;
};

const Word kWords[] = {
    {"north", 'h', 'N', false},    {"nord", 'h', 'N', false},      {"n\xf6rdlich", 'h', 'N', true},
    {"noerdlich", 'h', 'N', true}, {"south", 'h', 'S', false},     {"sud", 'h', 'S', false},
    {"s\374d", 'h', 'S', true},    {"sued", 'h', 'S', true},       {"s\374dlich", 'h', 'S', true},
    {"suedlich", 'h', 'S', true},  {"east", 'h', 'E', false},      {"est", 'h', 'E', false},
    {"ost", 'h', 'E', true},       {"\xf6stlich", 'h', 'E', true}, {"oestlich", 'h', 'E', true},
    {"west", 'h', 'W', false},     {"ouest", 'h', 'W', false},     {"westlich", 'h', 'W', true},
    {"deg", 'u', 0, false},        {"degs", 'u', 0, false},        {"degree", 'u', 0, false},
    {"degrees", 'u', 0, false},    {"degr\xe9", 'u', 0, false},    {"degr\xe9s", 'u', 0, false},
    {"grad", 'u', 0, true},        {"min", 'u', 1, false},         {"mins", 'u', 1, false},
    {"minute", 'u', 1, false},     {"minutes", 'u', 1, false},     {"minuten", 'u', 1, true},
    {"sec", 'u', 2, false},        {"secs", 'u', 2, false},        {"second", 'u', 2, false},
    {"seconds", 'u', 2, false},    {"seconde", 'u', 2, false},     {"secondes", 'u', 2, false},
    {"sek", 'u', 2, true},         {"sekunden", 'u', 2, true},     {"lat", 'l', 'N', false},
    {"latitude", 'l', 'N', false}, {"breite", 'l', 'N', true},     {"lon", 'l', 'E', false},
    {"long", 'l', 'E', false},     {"lng", 'l', 'E', false},       {"longitude", 'l', 'E', false},
    {"l\xe4nge", 'l', 'E', true},  {"laenge", 'l', 'E', true},
};

// The word of degree text that w is; single letters are the hemispheres
// N, S, E, W and O and the units d and m.
const Word* findWord(QStringView w)
{
    static const Word letters[] = {{"n", 'h', 'N', false}, {"s", 'h', 'S', false}, {"e", 'h', 'E', false},
                                   {"w", 'h', 'W', false}, {"o", 'h', 'O', false}, {"d", 'u', 0, false},
                                   {"m", 'u', 1, false}};
    if (w.size() == 1) {
        const char16_t u = upper(w[0]).unicode();
        for (const Word& l : letters)
            if (l.text[0] - 'a' + 'A' == u)
                return &l;
        return nullptr;
    }
    for (const Word& word : kWords)
        if (w.compare(QLatin1String(word.text), Qt::CaseInsensitive) == 0)
            return &word;
    return nullptr;
}

// Whether the text has a word that only German has.
bool isGermanText(QStringView t)
{
    for (qsizetype i = 0; i < t.size();) {
        if (!t[i].isLetter()) {
            ++i;
            continue;
        }
        qsizetype e = i;
        while (e < t.size() && t[e].isLetter())
            ++e;
        const Word* w = findWord(t.mid(i, e - i));
        if (w && w->german)
            return true;
        i = e;
    }
    return false;
}

Token unitToken(int unit, qsizetype start, qsizetype end)
{
    Token tok {Kind::Unit};
    tok.unit = unit;
    tok.start = start;
    tok.end = end;
    return tok;
}

// Splits degree text into tokens; a reason for characters no notation has and
// for forms that could be read more than one way.
const char* tokenize(QStringView t, Tokens& tokens)
{
    bool bDecimalComma = false;
    if (const char* reason = classifyCommas(t, bDecimalComma))
        return reason;
    const qsizetype n = t.size();
    int german = -1; // not looked at yet
    for (qsizetype i = 0; i < n;) {
        const QChar c = t[i];
        const char16_t u = c.unicode();
        if (c.isSpace()) {
            ++i;
            continue;
        }
        const bool signChar = u == '-' || u == '+' || u == 0x2212;
        if (isDigit(c) || (signChar && i + 1 < n && isDigit(t[i + 1]))) {
            // "34-31" could be two numbers or one from 34 to 31.
            if (signChar && i > 0 && isDigit(t[i - 1]))
                return kHyphen;
            Token tok {Kind::Number};
            tok.start = i;
            if (signChar) {
                tok.sign = u == '+' ? '+' : '-';
                ++i;
            }
            tok.begin = i;
            bool dot = false;
            qsizetype firstDot = -1;
            while (i < n) {
                const QChar d = t[i];
                if (isDigit(d)) {
                    // part of the number
                } else if ((d == QLatin1Char('.') || (d == QLatin1Char(',') && bDecimalComma && isInnerComma(t, i)))
                           && !dot && i + 1 < n && isDigit(t[i + 1])) {
                    dot = true;
                    firstDot = i;
                } else if (d == QLatin1Char('.') && !dot && i + 2 < n && t[i + 1] == QLatin1Char(' ')
                           && isDigit(t[i + 2])) {
                    dot = true;
                    tok.spaced = true;
                    ++i;
                } else {
                    break;
                }
                ++i;
            }
            if (firstDot >= 0 && t[firstDot] == QLatin1Char('.') && i + 1 < n && t[i] == QLatin1Char('.')
                && isDigit(t[i + 1])) {
                // "27.15.45": degrees, minutes and seconds between full stops.
                Token part = tok;
                part.dotted = true;
                part.size = firstDot - tok.begin;
                part.end = firstDot;
                tokens.append(part);
                tokens.append(unitToken(0, firstDot, firstDot + 1));
                part = Token {Kind::Number};
                part.dotted = true;
                part.start = part.begin = firstDot + 1;
                part.size = i - part.begin;
                part.end = i;
                tokens.append(part);
                tokens.append(unitToken(1, i, i + 1));
                ++i;
                part.start = part.begin = i;
                while (i < n && isDigit(t[i]))
                    ++i;
                part.size = i - part.begin;
                part.end = i;
                tokens.append(part);
                if (i < n && t[i] == QLatin1Char('.'))
                    return kUnknown;
                continue;
            }
            tok.size = i - tok.begin;
            tok.end = i;
            tokens.append(tok);
            continue;
        }
        if (u == 0x00b0 || u == 0x00ba || u == '*') {
            tokens.append(unitToken(0, i, i + 1));
            ++i;
            continue;
        }
        if (u == '\'' || u == 0x2032 || u == 0x2019 || u == 0x00b4) {
            // A doubled minute mark is the seconds mark: '' ′′ ’’.
            const bool doubled = i + 1 < n && t[i + 1] == c;
            tokens.append(unitToken(doubled ? 2 : 1, i, i + (doubled ? 2 : 1)));
            i += doubled ? 2 : 1;
            continue;
        }
        if (u == '"' || u == 0x2033 || u == 0x201d) {
            tokens.append(unitToken(2, i, i + 1));
            ++i;
            continue;
        }
        if (u == ':' && !tokens.isEmpty() && tokens.last().kind == Kind::Number && tokens.last().end == i && i + 1 < n
            && isDigit(t[i + 1])) {
            // "40:26:46": the first colon ends the degrees, the second the minutes.
            const qsizetype k = tokens.size() - 2;
            const bool second = k >= 0 && tokens[k].kind == Kind::Unit && tokens[k].colon && tokens[k].unit == 0;
            Token tok = unitToken(second ? 1 : 0, i, i + 1);
            tok.colon = true;
            tokens.append(tok);
            ++i;
            continue;
        }
        if (c.isLetter()) {
            qsizetype e = i;
            while (e < n && t[e].isLetter())
                ++e;
            const QStringView text = t.mid(i, e - i);
            const Word* word = findWord(text);
            if (!word)
                return kUnknown;
            const bool afterNumber = !tokens.isEmpty() && tokens.last().kind == Kind::Number;
            // s is seconds after minutes written as m or min ("39.2s"), else south.
            const qsizetype k = tokens.size() - 2;
            const bool seconds = word->value == 'S' && text.size() == 1 && afterNumber && k >= 0
                && tokens[k].kind == Kind::Unit && tokens[k].unit == 1 && tokens[k].wordUnit;
            if (word->kind == 'u' || seconds) {
                // Minutes and seconds as words follow degrees and minutes:
                // "8.6821 m" is no coordinate of minutes alone.
                const int unit = seconds ? 2 : word->value;
                if (!afterNumber
                    || (unit > 0 && !(k >= 0 && tokens[k].kind == Kind::Unit && tokens[k].unit == unit - 1)))
                    return kUnknown;
                Token tok = unitToken(unit, i, e);
                tok.wordUnit = true;
                tokens.append(tok);
            } else if (word->kind == 'l') {
                Token tok {Kind::Label};
                tok.letter = word->value;
                tok.start = i;
                if (e < n && (t[e] == QLatin1Char(':') || t[e] == QLatin1Char('=')))
                    ++e;
                tok.end = e;
                tokens.append(tok);
            } else {
                char h = word->value;
                if (h == 'E' && text.size() == 1 && afterNumber && e + 1 < n
                    && (t[e] == QLatin1Char('-') || t[e] == QLatin1Char('+') || t[e].unicode() == 0x2212)
                    && isDigit(t[e + 1]))
                    return kExponent;
                if (h == 'O') {
                    if (german < 0)
                        german = isGermanText(t) ? 1 : 0;
                    if (!german)
                        return kLetterO;
                    h = 'E';
                }
                Token tok {Kind::Letter};
                tok.letter = h;
                tok.start = i;
                tok.end = e;
                tokens.append(tok);
            }
            i = e;
            continue;
        }
        if (u == ';' || u == ',' || u == '|' || u == '/' || u == '&' || u == 0x00b7) {
            Token tok {Kind::Separator};
            tok.start = i;
            tok.end = i + 1;
            tokens.append(tok);
            ++i;
            continue;
        }
        return kUnknown;
    }
    return nullptr;
}

bool isLatLetter(char h)
{
    return h == 'N' || h == 'S';
}

// Whether minutes or seconds (digits, at most one decimal mark) come to 60 or
// more as a double. Only 59 with decimals needs the number itself: it can
// round up to 60 ("59.99999999999999999").
bool atLeastSixty(QStringView number)
{
    const qsizetype mark = decimalMarkAt(number);
    const QStringView whole = mark < 0 ? number : number.left(mark);
    int value = 0;
    int significant = 0;
    for (const QChar c : whole) {
        if (value == 0 && c == QLatin1Char('0'))
            continue;
        value = value * 10 + (c.unicode() - '0');
        if (++significant > 2)
            return true;
    }
    if (value != 59 || mark < 0)
        return value >= 60;
    QString text = number.toString();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text.toDouble() >= 60.0;
}

// The number of digits before the decimal mark.
qsizetype wholeDigits(QStringView t, const Token& number)
{
    const qsizetype mark = decimalMarkAt(t.mid(number.begin, number.size));
    return mark < 0 ? number.size : mark;
}

// A list of at most N items on the stack, without QVarLengthArray's checks
// for growing: a coordinate has at most three numbers.
template <typename T, int N>
struct FixedList
{
    T items[N];
    int count = 0;

    bool append(const T& item)
    {
        if (count == N)
            return false;
        items[count++] = item;
        return true;
    }
    bool isEmpty() const { return count == 0; }
    int size() const { return count; }
    T& first() { return items[0]; }
    T& last() { return items[count - 1]; }
    T& operator[](qsizetype k) { return items[k]; }
};

// One coordinate as GeographicLib's DMS text ("50d06'39.2\"N"), from its
// tokens: an optional label first, an optional hemisphere letter before or
// after, one to three numbers with or without unit signs, or the packed form
// ("500639N", "4007.38N").
const char* coordinateText(QStringView t, const Tokens& tokens, TokenRange range, std::string& dms, char& letter,
                           char& label)
{
    letter = 0;
    label = 0;
    bool dotted = false, spaced = false;
    FixedList<const Token*, 4> numbers;
    FixedList<int, 4> units;
    int lastUnit = -1;
    for (qsizetype k = range.begin; k < range.end; ++k) {
        const Token& tok = tokens[k];
        switch (tok.kind) {
        case Kind::Label:
            if (label || k != range.begin)
                return kSplit;
            label = tok.letter;
            break;
        case Kind::Letter:
            if (letter || (k != range.begin && k != range.end - 1 && !(label && k == range.begin + 1)))
                return kSplit;
            letter = tok.letter;
            break;
        case Kind::Number:
            if (tok.sign && !numbers.isEmpty())
                return kUnknown;
            if (!numbers.append(&tok))
                return kSplit;
            units.append(-1);
            dotted = dotted || tok.dotted;
            spaced = spaced || tok.spaced;
            break;
        case Kind::Unit:
            if (numbers.isEmpty() || units.last() >= 0 || tok.unit <= lastUnit)
                return kUnknown;
            units.last() = tok.unit;
            lastUnit = tok.unit;
            break;
        case Kind::Separator:
            return kSplit;
        }
    }
    if (numbers.isEmpty() || numbers.size() > 3)
        return numbers.isEmpty() ? kUnknown : kSplit;
    if (letter && numbers.first()->sign)
        return kSignAndLetter;
    if (label && letter && isLatLetter(letter) != (label == 'N'))
        return kLabelLetter;
    if (dotted && !letter)
        return kDotted;
    // A blank after the full stop only in a plain decimal number.
    if (spaced && (numbers.size() > 1 || units.first() >= 0))
        return kUnknown;

    // Degrees, minutes and seconds as places in the text, with their rank
    // (0 degrees, 1 minutes, 2 seconds).
    struct Part
    {
        qsizetype begin;
        qsizetype size;
        int rank;
    };
    FixedList<Part, 3> parts;
    const Token& first = *numbers.first();
    const qsizetype intDigits = wholeDigits(t, first);
    if (numbers.size() == 1 && units.first() < 0 && letter && intDigits >= 4 && !spaced) {
        // Packed: DDMM[SS] or DMM[SS] for latitudes, DDDMM[SS] or DDMM[SS]
        // for longitudes, told apart by the number of digits.
        const QStringView d = t.mid(first.begin, intDigits);
        const auto twoDigits = [&d](qsizetype at) {
            return (d[at].unicode() - '0') * 10 + (d[at + 1].unicode() - '0');
        };
        qsizetype degDigits = 0;
        bool withSeconds = false;
        if (isLatLetter(letter)) {
            if (intDigits > 6)
                return kUnknown;
            degDigits = intDigits == 5 ? 1 : 2;
            withSeconds = intDigits > 4;
        } else if (intDigits == 5) {
            // DDDMM as aviation pads it, or DMMSS.
            const bool padded =
                (d[0] == QLatin1Char('0') || (d[0].unicode() - '0') * 100 + twoDigits(1) <= 180) && twoDigits(3) < 60;
            const bool unpadded = d[0] != QLatin1Char('0') && twoDigits(1) < 60 && twoDigits(3) < 60;
            if (padded && unpadded)
                return kPacked;
            degDigits = unpadded ? 1 : 3;
            withSeconds = unpadded;
        } else {
            if (intDigits > 7)
                return kUnknown;
            degDigits = intDigits == 7 ? 3 : 2;
            withSeconds = intDigits > 4;
        }
        parts.append(Part {first.begin, degDigits, 0});
        parts.append(Part {first.begin + degDigits, withSeconds ? 2 : first.size - degDigits, 1});
        if (withSeconds)
            parts.append(Part {first.begin + degDigits + 2, first.size - degDigits - 2, 2});
    } else {
        int rank = -1;
        for (qsizetype k = 0; k < numbers.size(); ++k) {
            const int r = units[k] >= 0 ? units[k] : rank + 1;
            if (r <= rank || r > 2)
                return kUnknown;
            rank = r;
            parts.append(Part {numbers[k]->begin, numbers[k]->size, r});
        }
    }
    static const char designators[] = {'d', '\'', '"'};
    // The parts' characters come from the text: with the sign, a designator
    // per part and the letter they fit in the text's length and a few more.
    char buffer[kMaxTextLength + 8];
    size_t n = 0;
    if (first.sign)
        buffer[n++] = first.sign;
    for (qsizetype k = 0; k < parts.size(); ++k) {
        const QStringView part = t.mid(parts[k].begin, parts[k].size);
        // Only the last part may have decimals; minutes and seconds stay below 60.
        if (k + 1 < parts.size() && decimalMarkAt(part) >= 0)
            return kUnknown;
        if (parts[k].rank > 0 && atLeastSixty(part))
            return kMinSec;
        for (const QChar c : part)
            if (c != QLatin1Char(' '))
                buffer[n++] = isDecimalMark(c) ? '.' : char(c.unicode());
        buffer[n++] = designators[parts[k].rank];
    }
    if (letter)
        buffer[n++] = letter;
    dms.assign(buffer, n);
    return nullptr;
}

bool isLetterToken(const Token& tok)
{
    return tok.kind == Kind::Letter || tok.kind == Kind::Label;
}

// Adds token k to the last coordinate.
void addToken(Ranges& coords, qsizetype k)
{
    TokenRange& last = coords.last();
    if (last.begin == last.end)
        last.begin = k;
    last.end = k + 1;
}

bool lastIsEmpty(const Ranges& coords)
{
    return coords.last().begin == coords.last().end;
}

// Cuts tokens [from, to) without letters into coordinates where a unit sign
// follows a number that already belongs to a coordinate, or the number's
// rank would not rise.
void cutAtUnits(const Tokens& tokens, qsizetype from, qsizetype to, Ranges& coords)
{
    int lastUnit = -1;
    bool open = false; // the coordinate's last number still waits for its unit
    for (qsizetype k = from; k < to; ++k) {
        const Token& tok = tokens[k];
        if (tok.kind == Kind::Number) {
            const bool nextIsUnit = k + 1 < to && tokens[k + 1].kind == Kind::Unit;
            const int unit = nextIsUnit ? tokens[k + 1].unit : lastUnit + 1;
            if (!lastIsEmpty(coords) && (unit <= lastUnit || unit > 2 || open)) {
                coords.append(TokenRange());
                lastUnit = -1;
            }
            open = !nextIsUnit;
            lastUnit = nextIsUnit ? tokens[k + 1].unit : lastUnit + 1;
        } else if (tok.kind == Kind::Unit) {
            open = false;
        }
        addToken(coords, k);
    }
}

// Whether the first number of tokens [from, to) has three or more digits of
// degrees: a longitude then, never a latitude.
bool threeDigitDegrees(QStringView t, const Tokens& tokens, qsizetype from, qsizetype to)
{
    for (qsizetype k = from; k < to; ++k)
        if (tokens[k].kind == Kind::Number)
            return wholeDigits(t, tokens[k]) >= 3;
    return false;
}

// Cuts text with hemisphere letters or labels into coordinates. A letter
// comes before its number (prefix) or after it (suffix): first and last
// letters and labels are clear, a letter written against one number only
// belongs to it, and the others follow the clear ones if those agree.
const char* cutAtLetters(QStringView t, const Tokens& tokens, Ranges& coords)
{
    // The letters and labels in order, with their role: 1 prefix, -1 suffix,
    // 0 not known yet.
    struct Mark
    {
        qsizetype k;
        int role;
    };
    // Two coordinates have at most two letters and two labels.
    constexpr int kMaxMarks = 4;
    Mark marks[kMaxMarks];
    int markCount = 0;
    const qsizetype n = tokens.size();
    int prefixes = 0, suffixes = 0, unknown = 0;
    qsizetype lone = -1;
    for (qsizetype k = 0; k < n; ++k) {
        const Token& tok = tokens[k];
        if (tok.kind != Kind::Letter && tok.kind != Kind::Label)
            continue;
        if (markCount == kMaxMarks)
            return kSplit;
        if (tok.kind == Kind::Label) {
            marks[markCount++] = Mark {k, 1};
            continue;
        }
        int role = 0;
        if (k == 0 || tokens[k - 1].kind == Kind::Label) {
            role = 1;
        } else if (k == n - 1 || tokens[k + 1].kind == Kind::Label) {
            role = -1;
        } else {
            const bool prev = tokens[k - 1].end == tok.start && tokens[k - 1].kind != Kind::Separator;
            const bool next = tok.end == tokens[k + 1].start && tokens[k + 1].kind == Kind::Number;
            role = prev == next ? 0 : prev ? -1 : 1;
        }
        prefixes += role > 0;
        suffixes += role < 0;
        if (role == 0) {
            ++unknown;
            lone = k;
        }
        marks[markCount++] = Mark {k, role};
    }
    if (unknown > 0) {
        int fill = 0;
        if (prefixes > 0 && suffixes == 0) {
            fill = 1;
        } else if (suffixes > 0 && prefixes == 0) {
            fill = -1;
        } else if (unknown == 1 && prefixes == 0 && suffixes == 0) {
            // One letter between the numbers ("1.5 E 2.5"): as a suffix the
            // numbers before take its axis, as a prefix those after. Three
            // digits of degrees, a longitude, may leave only one of the two.
            const bool bLat = isLatLetter(tokens[lone].letter);
            const bool before = threeDigitDegrees(t, tokens, 0, lone);
            const bool after = threeDigitDegrees(t, tokens, lone + 1, n);
            const bool suffixFits = bLat ? !before : !after;
            const bool prefixFits = bLat ? !after : !before;
            if (suffixFits == prefixFits)
                return kLetterBetween;
            fill = suffixFits ? -1 : 1;
        } else {
            return kLetterBetween;
        }
        for (int m = 0; m < markCount; ++m)
            if (marks[m].role == 0)
                marks[m].role = fill;
    }
    int m = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const int role = m < markCount && marks[m].k == k ? marks[m++].role : 0;
        if (role > 0 && !lastIsEmpty(coords) && !(k > 0 && tokens[k - 1].kind == Kind::Label))
            coords.append(TokenRange());
        addToken(coords, k);
        if (role < 0)
            coords.append(TokenRange());
    }
    if (lastIsEmpty(coords))
        coords.removeLast();
    // A letter before the first number and one after the last ("S5.4232
    // 4.30W"): the numbers between are cut by their units, or are two.
    if (coords.size() == 1 && marks[0].k == 0 && marks[0].role > 0 && marks[markCount - 1].k == n - 1
        && marks[markCount - 1].role < 0) {
        const TokenRange whole = coords[0];
        qsizetype from = whole.begin + 1;
        if (from < whole.end && tokens[from].kind == Kind::Letter && tokens[whole.begin].kind == Kind::Label)
            ++from;
        const qsizetype to = whole.end - 1;
        Ranges inner(1);
        bool anyUnit = false;
        for (qsizetype k = from; k < to; ++k)
            anyUnit = anyUnit || tokens[k].kind == Kind::Unit;
        if (anyUnit)
            cutAtUnits(tokens, from, to, inner);
        else if (to - from == 2 && tokens[from].kind == Kind::Number && tokens[from + 1].kind == Kind::Number)
            inner = Ranges {TokenRange {from, from + 1}, TokenRange {from + 1, to}};
        if (inner.size() != 2)
            return kSplit;
        coords = Ranges {TokenRange {whole.begin, inner[0].end}, TokenRange {inner[1].begin, whole.end}};
    }
    return nullptr;
}

// The axis a coordinate's letter or label gives: N latitude, E longitude, 0 none.
char axisOf(char letter, char label)
{
    if (label)
        return label;
    if (letter)
        return isLatLetter(letter) ? 'N' : 'E';
    return 0;
}

// The position of degree text: two coordinates, latitude first unless the
// hemisphere letters or labels say otherwise.
Reading readDegrees(QStringView t)
{
    Tokens tokens;
    if (const char* reason = tokenize(t, tokens))
        return refused(reason);

    // Cut into the two coordinates: at the one separator; else at the
    // hemisphere letters and labels; else where a unit sign follows a number
    // that already belongs to a coordinate; else two plain numbers. Each
    // coordinate is a run of tokens.
    Ranges coords(1);
    qsizetype separators = 0, letters = 0, numbers = 0;
    bool anyUnit = false;
    for (const Token& tok : tokens) {
        separators += tok.kind == Kind::Separator;
        letters += isLetterToken(tok);
        numbers += tok.kind == Kind::Number;
        anyUnit = anyUnit || tok.kind == Kind::Unit;
    }
    if (numbers == 0)
        return refused(kUnknown);
    if (separators > 1)
        return refused(kSplit);
    if (separators == 1) {
        for (qsizetype k = 0; k < tokens.size(); ++k) {
            if (tokens[k].kind == Kind::Separator)
                coords.append(TokenRange());
            else
                addToken(coords, k);
        }
    } else if (letters > 0) {
        if (const char* reason = cutAtLetters(t, tokens, coords))
            return refused(reason);
    } else if (anyUnit) {
        cutAtUnits(tokens, 0, tokens.size(), coords);
    } else {
        if (numbers == 1)
            return refused(kSingle);
        if (numbers != 2)
            return refused(kSplit);
        coords.last() = TokenRange {0, 1};
        coords.append(TokenRange {1, 2});
    }
    std::string a, b;
    char letterA = 0, letterB = 0, labelA = 0, labelB = 0;
    if (coords.size() == 1)
        return refused(coordinateText(t, tokens, coords[0], a, letterA, labelA) ? kSplit : kSingle);
    if (coords.size() != 2)
        return refused(kSplit);
    if (const char* reason = coordinateText(t, tokens, coords[0], a, letterA, labelA))
        return refused(reason);
    if (const char* reason = coordinateText(t, tokens, coords[1], b, letterB, labelB))
        return refused(reason);
    const char axisA = axisOf(letterA, labelA);
    const char axisB = axisOf(letterB, labelB);
    if (axisA && axisA == axisB)
        return refused(kSameAxis);
    // Latitude first: DecodeLatLon orders by letters, labels give no letter.
    if (axisA == 'E' || axisB == 'N')
        std::swap(a, b);
    try {
        double lat = 0, lon = 0;
        DMS::DecodeLatLon(a, b, lat, lon, false);
        return inDegrees(lat, lon);
    } catch (const std::exception&) {
        // Tell a latitude beyond 90 degrees from other failures.
        try {
            DMS::flag ind;
            if (std::fabs(DMS::Decode(a, ind)) > 90.0)
                return refused(kLatRange);
        } catch (const std::exception&) {
        }
        return refused(kUnknown);
    }
}

} // namespace ZalCoordTrans::TextReading

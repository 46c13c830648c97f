// SPDX-License-Identifier: MIT
// The text reader of one notation: links.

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

// --- links -------------------------------------------------------------------

// "lat" and "lon" read as plain numbers, blanks around them ignored.
Reading readPair(QStringView lat, QStringView lon)
{
    double latDeg = 0, lonDeg = 0;
    if (!parseNumber(lat.trimmed(), latDeg) || !parseNumber(lon.trimmed(), lonDeg))
        return refused(kLink);
    return inDegrees(latDeg, lonDeg);
}

// "a<sep>b" as latitude and longitude, or longitude and latitude.
Reading readPairText(QStringView pair, QChar sep, bool bLonFirst)
{
    const qsizetype at = pair.indexOf(sep);
    if (at < 0)
        return refused(kLink);
    const QStringView a = pair.left(at);
    const QStringView b = pair.mid(at + 1);
    return bLonFirst ? readPair(b, a) : readPair(a, b);
}

// The value of key=value in a URL's query or fragment, up to '&', '#' or ';'.
QStringView urlValue(QStringView url, const char* key)
{
    const QLatin1String k(key);
    qsizetype at = 0;
    while ((at = url.indexOf(k, at, Qt::CaseInsensitive)) >= 0) {
        const QChar before = at > 0 ? url[at - 1] : QChar();
        at += k.size();
        if (before == QLatin1Char('?') || before == QLatin1Char('&') || before == QLatin1Char('#')
            || before == QLatin1Char(';')) {
            qsizetype end = at;
            while (end < url.size() && url[end] != QLatin1Char('&') && url[end] != QLatin1Char('#')
                   && url[end] != QLatin1Char(';'))
                ++end;
            return url.mid(at, end - at);
        }
    }
    return {};
}

// Whether host is domain or one of its subdomains ("www.openstreetmap.org").
bool hostIs(QStringView host, const char* domain)
{
    const QLatin1String d(domain);
    if (!host.endsWith(d, Qt::CaseInsensitive))
        return false;
    return host.size() == d.size() || host[host.size() - d.size() - 1] == QLatin1Char('.');
}

// Whether host belongs to a service under any top-level domain: "yandex."
// in "yandex.ru", "maps.yandex.com.tr".
bool hostHas(QStringView host, const char* name)
{
    const QLatin1String n(name);
    const qsizetype at = host.indexOf(n, 0, Qt::CaseInsensitive);
    return at >= 0 && (at == 0 || host[at - 1] == QLatin1Char('.'));
}

// The position of an OpenStreetMap short link's code ("0GAjIv8h--"): the
// bits of longitude and latitude interleaved, six to a character; each '-'
// only lowers the zoom.
Reading readOsmShortLink(QStringView code)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_~";
    std::uint64_t x = 0, y = 0;
    int bits = 0;
    for (const QChar c : code) {
        if (c == QLatin1Char('?') || c == QLatin1Char('#'))
            break;
        if (c == QLatin1Char('-'))
            continue;
        // '@' stands for '~' in older links.
        const char16_t u = c == QLatin1Char('@') ? char16_t('~') : c.unicode();
        int value = -1;
        for (int k = 0; k < 64; ++k)
            if (alphabet[k] == u)
                value = k;
        if (value < 0 || bits + 3 > 32)
            return refused(kLink);
        for (int k = 0; k < 3; ++k) {
            x = (x << 1) | ((value >> 5) & 1);
            value <<= 1;
            y = (y << 1) | ((value >> 5) & 1);
            value <<= 1;
        }
        bits += 3;
    }
    if (bits == 0)
        return refused(kLink);
    x <<= 32 - bits;
    y <<= 32 - bits;
    constexpr double kFull = 4294967296.0;
    return inDegrees(double(y) * 180.0 / kFull - 90.0, double(x) * 360.0 / kFull - 180.0);
}

// geo: URIs (RFC 5870, and Android's "geo:0,0?q=lat,lon").
Reading readGeoUri(QStringView body)
{
    QStringView query;
    const qsizetype q = body.indexOf(QLatin1Char('?'));
    if (q >= 0) {
        query = body.mid(q);
        body = body.left(q);
    }
    const qsizetype params = body.indexOf(QLatin1Char(';'));
    if (params >= 0)
        body = body.left(params);
    const QList<QStringView> parts = body.split(QLatin1Char(','));
    double altitude = 0;
    if (parts.size() < 2 || parts.size() > 3 || (parts.size() == 3 && !parseNumber(parts[2].trimmed(), altitude)))
        return refused(kLink);
    Reading r = readPair(parts[0], parts[1]);
    if (!r.reason && r.latDeg == 0.0 && r.lonDeg == 0.0 && !query.isEmpty()) {
        // The position is in the query, followed by an optional label: "q=50.1,8.6(Römer)".
        QStringView value = urlValue(query, "q=");
        const qsizetype label = value.indexOf(QLatin1Char('('));
        if (label >= 0)
            value = value.left(label);
        r = readPairText(value, QLatin1Char(','), false);
    }
    return r;
}

// geo: URIs and the addresses of common web maps, with or without scheme,
// percent-encoded or not. Returns false for text that is no link at all.
bool readLink(QStringView text, Reading& out)
{
    QString decoded;
    QStringView t = text;
    if (t.contains(QLatin1Char('%'))) {
        decoded = QUrl::fromPercentEncoding(t.toUtf8());
        t = decoded;
    }
    if (startsWithNoCase(t, "geo:")) {
        out = readGeoUri(t.mid(4));
        return true;
    }
    const qsizetype scheme = t.indexOf(QLatin1String("://"));
    const bool bScheme = startsWithNoCase(t, "http://") || startsWithNoCase(t, "https://");
    if (!bScheme && scheme >= 0)
        return false;
    const qsizetype from = bScheme ? scheme + 3 : 0;
    qsizetype hostEnd = from;
    while (hostEnd < t.size() && t[hostEnd] != QLatin1Char('/') && t[hostEnd] != QLatin1Char('?')
           && t[hostEnd] != QLatin1Char('#'))
        ++hostEnd;
    const QStringView host = t.mid(from, hostEnd - from);
    const QStringView rest = t.mid(hostEnd);
    const bool bOsm = hostIs(host, "openstreetmap.org") || hostIs(host, "osm.org");
    const bool bGoogle =
        hostHas(host, "google.") && (rest.startsWith(QLatin1String("/maps")) || hostHas(host, "maps.google."));
    const bool bApple = hostIs(host, "maps.apple.com");
    const bool bBing = hostIs(host, "bing.com") && rest.startsWith(QLatin1String("/maps"));
    const bool bYandex = hostHas(host, "yandex.") || hostIs(host, "ya.ru");
    const bool bTwoGis = hostHas(host, "2gis.");
    // Without a scheme only the addresses of the maps read here are links.
    if (!bScheme
        && ((!startsWithNoCase(t, "www.") && !(bOsm || bGoogle || bApple || bBing || bYandex || bTwoGis))
            || host.isEmpty() || !(isLetter(host[0]) || isDigit(host[0]))))
        return false;
    out = refused(kLink);
    for (const QChar c : t)
        if (c.isSpace())
            return true;
    if (bOsm) {
        if (rest.startsWith(QLatin1String("/go/"))) {
            out = readOsmShortLink(rest.mid(4));
            return true;
        }
        // The marker (mlat, mlon) is the position; the map centre only without one.
        for (const auto& keys : {std::pair("mlat=", "mlon="), std::pair("lat=", "lon=")}) {
            const QStringView lat = urlValue(rest, keys.first);
            const QStringView lon = urlValue(rest, keys.second);
            if (!lat.isEmpty() || !lon.isEmpty()) {
                out = readPair(lat, lon);
                return true;
            }
        }
        const QStringView map = urlValue(rest, "map=");
        const QList<QStringView> parts = map.split(QLatin1Char('/'));
        double zoom = 0;
        if (parts.size() == 3 && parseNumber(parts[0], zoom))
            out = readPair(parts[1], parts[2]);
        return true;
    }
    if (bGoogle) {
        const qsizetype at = rest.indexOf(QLatin1Char('@'));
        if (at >= 0) {
            QStringView view = rest.mid(at + 1);
            const qsizetype end = view.indexOf(QLatin1Char('/'));
            if (end >= 0)
                view = view.left(end);
            const QList<QStringView> parts = view.split(QLatin1Char(','));
            if (parts.size() >= 2 && parts.size() <= 3)
                out = readPair(parts[0], parts[1]);
            return true;
        }
        for (const char* key : {"q=", "query=", "ll=", "center="}) {
            const QStringView value = urlValue(rest, key);
            if (!value.isEmpty()) {
                out = readPairText(value, QLatin1Char(','), false);
                return true;
            }
        }
        // A position as the place or search of the path: ".../maps/place/50.1,8.6".
        for (const char* path : {"/maps/place/", "/maps/search/"}) {
            if (rest.startsWith(QLatin1String(path))) {
                QStringView value = rest.mid(qsizetype(qstrlen(path)));
                const qsizetype end = value.indexOf(QLatin1Char('/'));
                if (end >= 0)
                    value = value.left(end);
                out = readPairText(value, QLatin1Char(','), false);
                return true;
            }
        }
        return true;
    }
    if (bApple) {
        // The pin (ll) before the search text (q), which may be a place name.
        for (const char* key : {"ll=", "q="}) {
            const Reading r = readPairText(urlValue(rest, key), QLatin1Char(','), false);
            if (!r.reason) {
                out = r;
                return true;
            }
        }
        return true;
    }
    if (bBing) {
        out = readPairText(urlValue(rest, "cp="), QLatin1Char('~'), false);
        return true;
    }
    if (bYandex) {
        // Yandex writes longitude first: the point (pt) before the map centre (ll).
        for (const char* key : {"pt=", "ll="}) {
            const QStringView value = urlValue(rest, key);
            if (!value.isEmpty()) {
                out = readPairText(value, QLatin1Char(','), true);
                return true;
            }
        }
        return true;
    }
    if (bTwoGis) {
        // 2GIS writes longitude first: ".../geo/lon,lat" or "?m=lon,lat/zoom".
        QStringView value = urlValue(rest, "m=");
        if (value.isEmpty()) {
            const qsizetype geo = rest.indexOf(QLatin1String("/geo/"));
            if (geo >= 0)
                value = rest.mid(geo + 5);
        }
        const qsizetype end = value.indexOf(QLatin1Char('/'));
        if (end >= 0)
            value = value.left(end);
        out = readPairText(value, QLatin1Char(','), true);
        return true;
    }
    return true;
}

} // namespace ZalCoordTrans::TextReading

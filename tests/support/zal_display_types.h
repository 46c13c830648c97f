// SPDX-License-Identifier: MIT
// Every display type of the coordinate widget, as the enumeration lists
// them: the tests that run a row for each notation take their rows from
// here, so that a new notation gets every row by being registered.

#pragma once

#include "zal_coord_widget.h"

#include <QByteArray>
#include <QList>
#include <QMetaEnum>

#include <algorithm>

namespace ZalTest {

struct DisplayTypeKey
{
    ZalCoordWidget::ZalCoordWidget::DisplayType type;
    QByteArray key; // "MGRS5"
};

// Each value once, by its first key (MGRS is MGRS5's other name).
inline QList<DisplayTypeKey> displayTypes()
{
    const QMetaEnum types = QMetaEnum::fromType<ZalCoordWidget::ZalCoordWidget::DisplayType>();
    QList<DisplayTypeKey> result;
    for (int k = 0; k < types.keyCount(); ++k) {
        const auto type = ZalCoordWidget::ZalCoordWidget::DisplayType(types.value(k));
        const bool bSeen = std::any_of(result.cbegin(), result.cend(), [type](const auto& t) { return t.type == type; });
        if (!bSeen)
            result.append({type, QByteArray(types.key(k))});
    }
    return result;
}

} // namespace ZalTest

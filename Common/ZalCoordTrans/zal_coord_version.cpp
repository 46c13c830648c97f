// SPDX-License-Identifier: MIT
// The version that the library was built with.

#include "zal_coord_version.h"

namespace ZalCoordTrans {

const char* libraryVersion()
{
    return ZALCOORDWIDGET_VERSION_STRING;
}

} // namespace ZalCoordTrans

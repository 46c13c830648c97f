// SPDX-License-Identifier: MIT
// A host's use of the module as its tooling sees it: qmllint resolves the
// type, its properties, enumeration and signals from the module installed
// (or built) beside the qmldir.
import QtQuick
import ZalCoord

Item {
    CoordinateField {
        id: field
        displayType: CoordinateField.DMS
        withResetButton: true
        onEdited: console.log(field.coordinate.latitude)
        onInvalidCoordinate: console.log(field.acceptableInput)
    }
}

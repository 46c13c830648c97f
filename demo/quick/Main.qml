// SPDX-License-Identifier: MIT
// The window of zalcoordquickdemo: a CoordinateField with its reset button,
// the host's controls beside it, and a log of what the item reports.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtPositioning
import ZalCoord

ApplicationWindow {
    id: window
    required property int displayType
    required property string translationNote
    required property bool dark

    width: 720
    height: 420
    title: "CoordinateField (import ZalCoord)"
    // The dark palette of the widget demo.
    palette.window: dark ? "#353535" : undefined
    palette.windowText: dark ? "white" : undefined
    palette.base: dark ? "#2a2a2a" : undefined
    palette.alternateBase: dark ? "#353535" : undefined
    palette.text: dark ? "white" : undefined
    palette.button: dark ? "#353535" : undefined
    palette.buttonText: dark ? "white" : undefined
    palette.highlight: dark ? "#2a82da" : undefined
    palette.highlightedText: dark ? "black" : undefined
    palette.placeholderText: dark ? "#a0a0a0" : undefined
    palette.toolTipBase: dark ? "#353535" : undefined
    palette.toolTipText: dark ? "white" : undefined
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    // A few real places: the host shows them, the first is the default.
    readonly property var places: [
        {name: "Berlin", coordinate: QtPositioning.coordinate(52.520008, 13.404954)},
        {name: "Sydney", coordinate: QtPositioning.coordinate(-33.8688197, 151.2092955)},
        {name: "Quito", coordinate: QtPositioning.coordinate(-0.180653, -78.467834)},
        {name: "Longyearbyen", coordinate: QtPositioning.coordinate(78.2232, 15.6267)},
    ]

    function log(text) {
        logModel.append({line: text})
        logView.positionViewAtEnd()
    }
    function describe(c) {
        return c.isValid ? c.latitude.toFixed(6) + ", " + c.longitude.toFixed(6) : "no position"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Label {
            text: "Position"
            font.bold: true
        }
        CoordinateField {
            id: field
            Layout.fillWidth: true
            displayType: window.displayType
            withResetButton: true
            defaultCoordinate: window.places[0].coordinate
            coordinate: window.places[0].coordinate
            onEdited: window.log("edited: " + window.describe(coordinate))
            onInvalidCoordinate: window.log("invalidCoordinate")
            onAccepted: window.log("accepted (Return)")
        }
        RowLayout {
            spacing: 8
            ComboBox {
                id: notation
                model: field.displayTypeNames
                currentIndex: field.displayType
                onActivated: (index) => {
                    field.displayType = index
                    window.log("> displayType = " + model[index])
                }
            }
            ComboBox {
                id: place
                model: window.places.map((p) => p.name)
                onActivated: (index) => {
                    field.coordinate = window.places[index].coordinate
                    window.log("> coordinate = " + window.places[index].name)
                }
            }
            CheckBox {
                text: "Editable square"
                onToggled: field.squaresEditable = checked
            }
            CheckBox {
                text: "Host squares"
                onToggled: {
                    field.mgrsSquares = checked ? window.places.map((p) => p.coordinate) : []
                    window.log("> mgrsSquares = " + (checked ? "the places' squares" : "none"))
                }
            }
        }
        RowLayout {
            spacing: 8
            Button {
                text: "OK"
                onClicked: window.log("OK sees " + window.describe(field.coordinate))
            }
            Button {
                text: "Copy position"
                onClicked: field.copyPosition()
            }
            Label {
                text: window.translationNote
                opacity: 0.7
            }
        }
        Frame {
            Layout.fillWidth: true
            Layout.fillHeight: true
            ListView {
                id: logView
                anchors.fill: parent
                clip: true
                model: ListModel { id: logModel }
                delegate: Label {
                    required property string line
                    text: line
                }
            }
        }
    }

    // A host shortcut: it sees the position typed right before it.
    Shortcut {
        sequence: "Ctrl+S"
        onActivated: window.log("Ctrl+S sees " + window.describe(field.coordinate))
    }
}

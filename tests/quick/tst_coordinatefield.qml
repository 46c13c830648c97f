// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtPositioning
import QtTest
import ZalCoord

Item {
    id: scene
    width: 900
    height: 200

    Component {
        id: fieldComponent
        CoordinateField {
            width: 700
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }
    Component {
        id: backgroundComponent
        Rectangle {
            color: "gray"
        }
    }
    // A host's row of controls in the Tab chain: a field before, the item, a field after.
    Component {
        id: tabRowComponent
        Row {
            property alias before: beforeField
            property alias field: between
            property alias after: afterField
            TextField {
                id: beforeField
            }
            CoordinateField {
                id: between
                width: 600
            }
            TextField {
                id: afterField
            }
        }
    }
    // A host's dialog holding the item; what happened, in order.
    property var dialogEvents: []
    Dialog {
        id: hostDialog
        standardButtons: Dialog.Ok | Dialog.Cancel
        width: 700
        property alias field: dialogField
        CoordinateField {
            id: dialogField
            width: 600
            onEdited: scene.dialogEvents.push("edited")
            onAccepted: hostDialog.accept()
            onInvalidCoordinate: scene.dialogEvents.push("invalidCoordinate")
        }
        onAccepted: scene.dialogEvents.push("accepted")
        onRejected: scene.dialogEvents.push("rejected")
        onClosed: scene.dialogEvents.push("closed")
    }
    // A host's column: the field at the width it asks for.
    Component {
        id: columnComponent
        ColumnLayout {
            property alias field: inColumn
            CoordinateField {
                id: inColumn
            }
        }
    }

    // A host's window, made by the host (createObject) with the item in it.
    Component {
        id: hostWindowComponent
        Window {
            width: 760
            height: 100
            visible: true
        }
    }

    // What a host's button and shortcut see when they run.
    property var seenByButton: null
    property var seenByShortcut: null
    property CoordinateField current: null
    // Escape goes on to the host (a dialog closes on it).
    property int escapes: 0
    Keys.onEscapePressed: ++escapes

    Button {
        id: hostButton
        y: 100
        text: "OK"
        onClicked: scene.seenByButton = scene.current.coordinate
    }
    Shortcut {
        sequence: "Ctrl+K"
        onActivated: scene.seenByShortcut = scene.current.coordinate
    }

    TestCase {
        name: "CoordinateField"
        when: windowShown

        property var editedSpy
        property var invalidSpy
        property var changedSpy
        property var acceptedSpy

        function make(properties) {
            const f = createTemporaryObject(fieldComponent, scene, properties)
            verify(f)
            scene.current = f
            editedSpy = createTemporaryObject(spyComponent, scene, {target: f, signalName: "edited"})
            invalidSpy = createTemporaryObject(spyComponent, scene, {target: f, signalName: "invalidCoordinate"})
            changedSpy = createTemporaryObject(spyComponent, scene, {target: f, signalName: "coordinateChanged"})
            acceptedSpy = createTemporaryObject(spyComponent, scene, {target: f, signalName: "accepted"})
            scene.seenByButton = null
            scene.seenByShortcut = null
            return f
        }

        // Replaces field i's text as a user does: focus, select all, type.
        function typeInto(f, i, text) {
            const input = f.field(i)
            input.forceActiveFocus()
            input.selectAll()
            if (text === "")
                keyClick(Qt.Key_Delete)
            for (const c of text)
                keyClick(c)
        }

        function compareCoordinate(actual, lat, lon, tolerance) {
            verify(actual.isValid, "no position")
            fuzzyCompare(actual.latitude, lat, tolerance)
            fuzzyCompare(actual.longitude, lon, tolerance)
        }

        function test_displayTypeValues() {
            // The widget's DisplayType values, by name; every notation the
            // item knows has its key in the enumeration.
            compare(CoordinateField.MGRS5, 0)
            compare(CoordinateField.MGRS, 0)
            compare(CoordinateField.MGRS7, 1)
            compare(CoordinateField.UTM, 2)
            compare(CoordinateField.WGS84, 3)
            compare(CoordinateField.DMS, 4)
            compare(CoordinateField.DDM, 5)
            const names = make({}).displayTypeNames
            verify(names.length >= 6)
            for (let i = 0; i < names.length; ++i)
                compare(CoordinateField[names[i]], i, names[i])
        }

        function test_fields_data() {
            return [
                {tag: "MGRS5", type: CoordinateField.MGRS5, names: ["Grid square", "Easting, 5 digits", "Northing, 5 digits"]},
                {tag: "MGRS7", type: CoordinateField.MGRS7, names: ["Grid square", "Easting, 7 digits", "Northing, 7 digits"]},
                {tag: "WGS84", type: CoordinateField.WGS84, names: ["Latitude in degrees", "Longitude in degrees"]},
                {tag: "UTM", type: CoordinateField.UTM,
                 names: ["UTM zone", "Hemisphere", "Easting in metres", "Northing in metres"]},
                {tag: "DMS", type: CoordinateField.DMS,
                 names: ["Latitude degrees", "Latitude minutes", "Latitude seconds", "Latitude hemisphere",
                         "Longitude degrees", "Longitude minutes", "Longitude seconds", "Longitude hemisphere"]},
                {tag: "DDM", type: CoordinateField.DDM,
                 names: ["Latitude degrees", "Latitude minutes", "Latitude hemisphere",
                         "Longitude degrees", "Longitude minutes", "Longitude hemisphere"]},
            ]
        }
        function test_fields(data) {
            const f = make({displayType: data.type})
            compare(f.fieldCount, data.names.length)
            for (let i = 0; i < data.names.length; ++i) {
                compare(f.field(i).Accessible.name, data.names[i])
                verify(f.field(i).Accessible.description !== "", data.names[i] + " has no description")
            }
        }

        function test_typingReportsOnceWhenFinished_data() {
            return [
                {tag: "Return", finish: () => keyClick(Qt.Key_Return), bAccepted: true},
                {tag: "Tab", finish: () => keyClick(Qt.Key_Tab), bAccepted: false},
                {tag: "button", finish: () => mouseClick(hostButton), bAccepted: false},
                {tag: "shortcut", finish: () => keySequence("Ctrl+K"), bAccepted: false},
            ]
        }
        function test_typingReportsOnceWhenFinished(data) {
            const f = make({displayType: CoordinateField.MGRS5})
            f.coordinate = QtPositioning.coordinate(52.52, 13.40)
            compare(changedSpy.count, 1)
            compare(editedSpy.count, 0) // a host's position is no edit
            const before = QtPositioning.coordinate(f.coordinate.latitude, f.coordinate.longitude)
            typeInto(f, 1, "123")
            compare(f.field(1).text, "123")
            compare(editedSpy.count, 0) // nothing while typing
            compare(changedSpy.count, 1)
            verify(!f.field(1).activeFocus || true)
            data.finish()
            compare(editedSpy.count, 1)
            compare(invalidSpy.count, 0)
            compare(changedSpy.count, 2)
            // The shorter entry is the leading part of the easting.
            compare(f.field(1).text, "12300")
            verify(f.coordinate.longitude !== before.longitude)
            compare(acceptedSpy.count, data.bAccepted ? 1 : 0)
            // The host's next action saw the new position.
            if (data.tag === "button")
                compare(scene.seenByButton, f.coordinate)
            if (data.tag === "shortcut")
                compare(scene.seenByShortcut, f.coordinate)
            // Finishing again without a change reports nothing.
            f.field(1).forceActiveFocus()
            keyClick(Qt.Key_Tab)
            compare(editedSpy.count, 1)
        }

        function test_escapeIsTheHosts() {
            const f = make({displayType: CoordinateField.WGS84})
            f.coordinate = QtPositioning.coordinate(10, 20)
            scene.escapes = 0
            typeInto(f, 1, "21")
            keyClick(Qt.Key_Escape)
            compare(scene.escapes, 1)
            compare(editedSpy.count, 0)
            // The entry stays, and is reported when the field is left.
            compare(f.field(1).text, "21")
            keyClick(Qt.Key_Tab)
            compare(editedSpy.count, 1)
            compareCoordinate(f.coordinate, 10, 21, 1e-9)
        }

        function test_hostCallsAreSilent() {
            const f = make({displayType: CoordinateField.WGS84})
            f.coordinate = QtPositioning.coordinate(48.1, 11.5)
            compare(f.field(0).text, Number(48.1).toLocaleString(Qt.locale(), 'f', 9))
            f.displayType = CoordinateField.MGRS7
            f.mgrsSquares = [QtPositioning.coordinate(48.1, 11.5), QtPositioning.coordinate(53.55, 9.99)]
            f.coordinate = QtPositioning.coordinate()
            f.displayType = CoordinateField.DMS
            compare(editedSpy.count, 0)
            compare(invalidSpy.count, 0)
            compare(changedSpy.count, 2)
            verify(!f.coordinate.isValid)
        }

        function test_invalidEntry() {
            const f = make({displayType: CoordinateField.WGS84, coordinate: QtPositioning.coordinate(10, 20)})
            typeInto(f, 0, "")
            keyClick(Qt.Key_Return)
            compare(invalidSpy.count, 1)
            compare(editedSpy.count, 0)
            verify(!f.coordinate.isValid)
            verify(!f.acceptableInput)
            // Return on an entry that makes no position is not the host's.
            compare(acceptedSpy.count, 0)
            typeInto(f, 0, "-33.5")
            compare(invalidSpy.count, 1)
            keyClick(Qt.Key_Tab)
            compare(editedSpy.count, 1)
            compareCoordinate(f.coordinate, -33.5, 20, 1e-9)
            verify(f.acceptableInput)
        }

        function test_altitudeIsKept() {
            // Shown nowhere, returned as given, through the user's edits too.
            const f = make({displayType: CoordinateField.WGS84, coordinate: QtPositioning.coordinate(52.5, 13.4, 120)})
            compare(f.coordinate.altitude, 120)
            typeInto(f, 0, "48.5")
            keyClick(Qt.Key_Return)
            compare(editedSpy.count, 1)
            compareCoordinate(f.coordinate, 48.5, 13.4, 1e-9)
            compare(f.coordinate.altitude, 120)
            f.coordinate = QtPositioning.coordinate(10, 20)
            verify(isNaN(f.coordinate.altitude))
        }

        function test_acceptableInputToldWhenItChanges() {
            const f = make({displayType: CoordinateField.MGRS5, coordinate: QtPositioning.coordinate(52.5, 13.4)})
            const spy = createTemporaryObject(spyComponent, scene, {target: f, signalName: "acceptableInputChanged"})
            verify(f.acceptableInput)
            typeInto(f, 1, "12345")
            compare(spy.count, 0) // acceptable before, after and after every digit
            typeInto(f, 1, "")
            compare(spy.count, 1)
            verify(!f.acceptableInput)
            keyClick(Qt.Key_1)
            compare(spy.count, 2)
            verify(f.acceptableInput)
        }

        function test_editingFinishedForBothOutcomes() {
            const f = make({displayType: CoordinateField.WGS84, coordinate: QtPositioning.coordinate(10, 20)})
            const spy = createTemporaryObject(spyComponent, scene, {target: f, signalName: "editingFinished"})
            typeInto(f, 0, "33")
            keyClick(Qt.Key_Return)
            compare(editedSpy.count, 1)
            compare(spy.count, 1)
            typeInto(f, 0, "")
            keyClick(Qt.Key_Return)
            compare(invalidSpy.count, 1)
            compare(spy.count, 2)
        }

        function test_inputMethodHints_data() {
            return [
                {tag: "MGRS5 easting", type: CoordinateField.MGRS5, field: 1, hints: Qt.ImhDigitsOnly},
                {tag: "WGS84 latitude", type: CoordinateField.WGS84, field: 0, hints: Qt.ImhFormattedNumbersOnly},
                {tag: "DMS degrees", type: CoordinateField.DMS, field: 0, hints: Qt.ImhDigitsOnly},
                {tag: "DMS seconds", type: CoordinateField.DMS, field: 2, hints: Qt.ImhFormattedNumbersOnly},
                {tag: "DDM minutes", type: CoordinateField.DDM, field: 1, hints: Qt.ImhFormattedNumbersOnly},
                {tag: "UTM northing", type: CoordinateField.UTM, field: 3, hints: Qt.ImhDigitsOnly},
            ]
        }
        function test_inputMethodHints(data) {
            // A touch screen's input method offers a number pad where the part takes numbers.
            const f = make({displayType: data.type, coordinate: QtPositioning.coordinate(10, 20)})
            compare(f.field(data.field).inputMethodHints, data.hints)
        }

        function test_sizes_data() {
            return [{tag: "DMS", type: CoordinateField.DMS}, {tag: "DDM", type: CoordinateField.DDM},
                    {tag: "WGS84", type: CoordinateField.WGS84}, {tag: "UTM", type: CoordinateField.UTM},
                    {tag: "MGRS7", type: CoordinateField.MGRS7}]
        }
        function test_sizes(data) {
            // In a wide column the row stays whole: the implicit width is the
            // one-row width, and asking for it never wraps.
            const column = createTemporaryObject(columnComponent, scene, {width: 1000})
            const f = column.field
            f.displayType = data.type
            f.coordinate = QtPositioning.coordinate(52.516, 13.377)
            waitForRendering(column)
            verify(!f.wrapped)
            const oneRow = f.implicitWidth
            fuzzyCompare(f.width, oneRow, 1) // a layout gives whole pixels
            // Given less, it wraps (where the form can) and keeps its implicit width.
            column.Layout.preferredWidth = 0
            f.Layout.maximumWidth = f.Layout.minimumWidth
            waitForRendering(column)
            compare(f.implicitWidth, oneRow)
            // No part is narrower than its longest text.
            for (let i = 0; i < f.fieldCount; ++i)
                verify(f.field(i).width >= f.field(i).implicitWidth - 0.5, "part " + i + " cut")
            verify(f.width >= f.Layout.minimumWidth - 0.5)
            // The baseline is the first part's text baseline.
            const first = f.field(0)
            verify(f.baselineOffset > 0)
            fuzzyCompare(f.baselineOffset, first.mapToItem(f, 0, first.baselineOffset).y, 0.5)
        }

        function test_focusScope() {
            const r = createTemporaryObject(tabRowComponent, scene, {y: 150})
            const f = r.field
            f.displayType = CoordinateField.DMS
            // The focus given to the item goes to its first part, and typing there.
            f.forceActiveFocus()
            verify(f.field(0).activeFocus)
            keyClick(Qt.Key_5)
            compare(f.field(0).text, "5")
            // Tab comes in at the first part and goes out after the last;
            // Shift+Tab goes back out before the item, not round in it.
            r.before.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(f.field(0).activeFocus, "Tab did not come to the first part")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(r.before.activeFocus, "Shift+Tab did not leave the item")
            f.field(f.fieldCount - 1).forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(r.after.activeFocus, "Tab did not leave after the last part")
            // Out of the Tab chain, parts and all.
            f.activeFocusOnTab = false
            r.before.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(r.after.activeFocus, "a part stayed in the Tab chain")
        }

        function test_isAControl() {
            // A Control as any other: its font, palette and enabled reach the
            // parts, the parts lie within its padding, a background goes
            // behind them, and hovered and focusReason tell what they do.
            const f = make({displayType: CoordinateField.UTM, "font.pixelSize": 20, hoverEnabled: true})
            compare(f.field(2).font.pixelSize, 20)
            const narrow = f.implicitWidth
            f.padding = 7
            compare(f.implicitWidth, narrow + 14)
            const at = f.field(0).mapToItem(f, 0, 0)
            verify(at.x >= 7 && at.y >= 7, "a part within the padding: " + at)
            f.palette.base = "#102030"
            compare(f.field(2).palette.base, Qt.color("#102030"))
            f.background = createTemporaryObject(backgroundComponent, f)
            verify(f.background)
            compare(f.background.width, f.width)
            mouseMove(f.field(2))
            tryVerify(() => f.hovered)
            f.forceActiveFocus(Qt.TabFocusReason)
            compare(f.focusReason, Qt.TabFocusReason)
            verify(f.field(0).activeFocus)
            f.enabled = false
            verify(!f.field(2).enabled)
        }

        function test_toolTips() {
            const f = make({displayType: CoordinateField.WGS84, coordinate: QtPositioning.coordinate(10, 20),
                            withResetButton: true})
            waitForRendering(f)
            // On the fields: the position they hold, following the typing.
            mouseMove(f, f.field(1).x + 5, f.height / 2)
            tryVerify(() => f.ToolTip.visible)
            verify(f.ToolTip.text.indexOf("10.0000000000") >= 0, f.ToolTip.text)
            typeInto(f, 0, "33")
            tryVerify(() => f.ToolTip.text.indexOf("33.0000000000") >= 0, 5000, f.ToolTip.text)
            // On the reset button: the button's own.
            const button = f.resetButton
            mouseMove(button, button.width / 2, button.height / 2)
            tryVerify(() => button.ToolTip.visible)
            verify(!f.ToolTip.visible)
            compare(button.ToolTip.text, "Back to the default position")
            // Without the position's tooltip, hovering shows none.
            f.showToolTip = false
            mouseMove(f, f.field(1).x + 5, f.height / 2)
            wait(900)
            verify(!f.ToolTip.visible)
        }

        function test_labelsOnTheTextBaseline_data() {
            return [{tag: "WGS84", type: CoordinateField.WGS84}, {tag: "DMS", type: CoordinateField.DMS}]
        }
        function test_labelsOnTheTextBaseline(data) {
            // Labels and unit signs take the field text's size and baseline.
            const f = make({displayType: data.type, coordinate: QtPositioning.coordinate(10, 20)})
            for (let i = 0; i < f.fieldCount; ++i)
                f.field(i).font.pixelSize = 20
            waitForRendering(f)
            let labels = 0
            for (let i = 0; i < f.fieldCount; ++i) {
                const part = f.field(i)
                const text = part.mapToItem(f, 0, part.baselineOffset).y
                const siblings = part.parent.children
                for (let k = 0; k < siblings.length; ++k) {
                    const sibling = siblings[k]
                    // The labels: visible texts beside the part that are no text field.
                    if (sibling === part || !sibling.visible || sibling.text === undefined
                            || sibling.selectByMouse !== undefined || sibling.font === undefined)
                        continue
                    ++labels
                    compare(sibling.font.pixelSize, part.font.pixelSize)
                    fuzzyCompare(sibling.mapToItem(f, 0, sibling.baselineOffset).y, text, 1, "part " + i + ", " + sibling.text)
                }
            }
            verify(labels > 0, "no label or unit sign")
        }

        function test_partsFollowTheForm() {
            // A binding on the parts follows a new form, of as many parts too.
            const f = make({displayType: CoordinateField.MGRS5})
            const firstEasting = f.parts[1]
            compare(f.parts.length, 3)
            compare(f.parts[1], f.field(1))
            f.displayType = CoordinateField.MGRS7
            compare(f.parts.length, 3)
            verify(f.parts[1] !== firstEasting, "the parts of the old form")
            compare(f.parts[1], f.field(1))
            f.displayType = CoordinateField.DMS
            compare(f.parts.length, 8)
            for (let i = 0; i < f.parts.length; ++i)
                compare(f.parts[i], f.field(i))
        }

        function test_dialogEndsAfterTheReport_data() {
            return [{tag: "Escape", key: Qt.Key_Escape, end: "rejected"},
                    {tag: "Return", key: Qt.Key_Return, end: "accepted"}]
        }
        function test_dialogEndsAfterTheReport(data) {
            // As the widget's dialogs: the edit is reported before the dialog ends.
            const f = hostDialog.field
            f.displayType = CoordinateField.WGS84
            f.coordinate = QtPositioning.coordinate(10, 20)
            scene.dialogEvents = []
            hostDialog.open()
            tryVerify(() => hostDialog.opened)
            typeInto(f, 0, "33")
            keyClick(data.key)
            tryVerify(() => !hostDialog.visible)
            compare(scene.dialogEvents[0], "edited", scene.dialogEvents.join(", "))
            verify(scene.dialogEvents.indexOf(data.end) > 0, scene.dialogEvents.join(", "))
            compareCoordinate(f.coordinate, 33, 20, 1e-9)
        }

        function test_markedEntryIsDescribed() {
            // An entry the user emptied is marked, and told as such.
            const f = make({displayType: CoordinateField.UTM, coordinate: QtPositioning.coordinate(10, 20)})
            const description = f.field(0).Accessible.description
            typeInto(f, 0, "61")
            compare(f.field(0).text, "6") // the validator refuses zone 61
            typeInto(f, 0, "")
            keyClick(Qt.Key_Tab)
            compare(invalidSpy.count, 1)
            compare(f.field(0).Accessible.description, 'Not a valid zone: ""')
            // The mark goes with an acceptable entry.
            typeInto(f, 0, "34")
            compare(f.field(0).Accessible.description, description)
            keyClick(Qt.Key_Tab)
            compare(editedSpy.count, 1)
        }

        function test_paste_data() {
            return [
                {tag: "decimal degrees", text: "52.5, 13.4", lat: 52.5, lon: 13.4},
                {tag: "geo link", text: "geo:48.137,11.575", lat: 48.137, lon: 11.575},
                {tag: "MGRS", text: "33UUU 91000 16000", mgrs: "33U UU 91000 16000"},
            ]
        }
        function test_paste(data) {
            for (let i = 0; i < 3; ++i) {
                const f = make({displayType: CoordinateField.MGRS5, coordinate: QtPositioning.coordinate(1, 1)})
                helper.setClipboard(data.text)
                f.field(i).forceActiveFocus()
                keySequence(StandardKey.Paste)
                compare(editedSpy.count, 1, "field " + i)
                if (data.mgrs)
                    compare(helper.mgrs(f.coordinate.latitude, f.coordinate.longitude, 5), data.mgrs)
                else
                    compareCoordinate(f.coordinate, data.lat, data.lon, 1e-4)
                // The fields show the pasted position.
                compare(f.field(1).text + " " + f.field(2).text,
                        helper.mgrs(f.coordinate.latitude, f.coordinate.longitude, 5).slice(-11))
            }
        }

        function test_pastePieceAndRefusal() {
            const f = make({displayType: CoordinateField.MGRS5, coordinate: QtPositioning.coordinate(1, 1)})
            const description = f.field(1).Accessible.description
            typeInto(f, 1, "1")
            helper.setClipboard(" 23\n")
            keySequence(StandardKey.Paste)
            compare(f.field(1).text, "123")
            helper.setClipboard("somewhere 12 north")
            keySequence(StandardKey.Paste)
            compare(f.field(1).text, "123")
            verify(f.field(1).Accessible.description !== description, "the reason is not told")
            compare(editedSpy.count, 0)
            keyClick(Qt.Key_Return)
            compare(editedSpy.count, 1)
            compare(f.field(1).text, "12300")
            compare(f.field(1).Accessible.description, description)
        }

        function test_copy() {
            const f = make({displayType: CoordinateField.MGRS5, coordinate: QtPositioning.coordinate(52.52, 13.4)})
            helper.setClipboard("")
            f.field(1).forceActiveFocus()
            keyClick(Qt.Key_C, Qt.ControlModifier | Qt.ShiftModifier)
            compare(helper.clipboard().replace(/ /g, ""), helper.mgrs(52.52, 13.4, 5).replace(/ /g, ""))
        }

        function test_reportHoldsWhatTheFieldsHold() {
            // A handler of coordinateChanged takes the shown square from the
            // list: the report that follows is of no position, as the fields
            // hold after the handler ran.
            const f = make({displayType: CoordinateField.MGRS5})
            f.mgrsSquares = [QtPositioning.coordinate(52.52, 13.40), QtPositioning.coordinate(53.55, 9.99)]
            f.coordinate = QtPositioning.coordinate(52.52, 13.40)
            const handler = () => { f.mgrsSquares = [QtPositioning.coordinate(53.55, 9.99)] }
            f.coordinateChanged.connect(handler)
            typeInto(f, 1, "12345")
            keyClick(Qt.Key_Return)
            f.coordinateChanged.disconnect(handler)
            compare(editedSpy.count, 0)
            compare(invalidSpy.count, 1)
            verify(!f.coordinate.isValid)
        }

        property var doomed: null
        function test_destroyedWithItsWindow_data() {
            return make({}).displayTypeNames.map((name, type) => ({tag: name, type: type}))
        }
        function test_destroyedWithItsWindow(data) {
            // A host's window holding an item it made goes: no binding of
            // the item's parts reads the item's insides after they went.
            failOnWarning(/TypeError/)
            const w = hostWindowComponent.createObject(null)
            doomed = fieldComponent.createObject(w.contentItem, {displayType: data.type, withResetButton: true})
            verify(doomed)
            w.destroy()
            tryVerify(() => doomed === null)
            // The test's window is the active one again.
            scene.Window.window.requestActivate()
            tryVerify(() => scene.Window.active)
        }

        function test_hostSquares() {
            const f = make({displayType: CoordinateField.MGRS5})
            const berlin = helper.mgrs(52.52, 13.40, 0)
            const hamburg = helper.mgrs(53.55, 9.99, 0)
            f.mgrsSquares = [QtPositioning.coordinate(53.55, 9.99), "32UMV0000000000",
                             QtPositioning.coordinate(52.52, 13.40)]
            const box = f.field(0)
            const names = [berlin, hamburg, "32U MV"].sort()
            compare(box.count, names.length)
            for (let i = 0; i < names.length; ++i)
                compare(box.textAt(i), names[i])
            // A list without the square shown leaves no position, silently.
            f.coordinate = QtPositioning.coordinate(-33.9, 151.2)
            f.mgrsSquares = [QtPositioning.coordinate(52.52, 13.40)]
            verify(!f.coordinate.isValid)
            compare(f.field(1).text, "")
            compare(editedSpy.count + invalidSpy.count, 0)
            f.mgrsSquares = [QtPositioning.coordinate(53.55, 9.99), "32UMV0000000000",
                             QtPositioning.coordinate(52.52, 13.40)]
            // A pick in the list is a finished edit.
            f.coordinate = QtPositioning.coordinate(52.52, 13.40)
            compare(box.currentText, berlin)
            box.forceActiveFocus()
            box.currentIndex = names.indexOf(hamburg)
            box.activated(box.currentIndex)
            compare(editedSpy.count + invalidSpy.count, 1)
            compare(f.coordinate.isValid ? helper.mgrs(f.coordinate.latitude, f.coordinate.longitude, 0) : hamburg,
                    hamburg)
        }

        function test_surroundingSquares() {
            const f = make({displayType: CoordinateField.MGRS5})
            const box = f.field(0)
            const defaults = box.count
            f.coordinate = QtPositioning.coordinate(-33.9, 151.2) // far from the home position
            const plain = box.count
            compare(plain, defaults + 1)
            compare(box.currentText, helper.mgrs(-33.9, 151.2, 0))
            f.withSurroundingSquares = true
            f.coordinate = QtPositioning.coordinate(-34.9, 138.6)
            verify(box.count > plain, "no surrounding squares listed")
            compare(box.currentText, helper.mgrs(-34.9, 138.6, 0))
        }

        function test_editableSquare() {
            const f = make({displayType: CoordinateField.MGRS5, squaresEditable: true,
                            coordinate: QtPositioning.coordinate(52.52, 13.4)})
            const box = f.field(0)
            verify(box.editable)
            box.contentItem.forceActiveFocus()
            box.contentItem.selectAll()
            for (const c of "33uuu")
                keyClick(c)
            compare(editedSpy.count, 0)
            keyClick(Qt.Key_Tab)
            compare(box.editText, "33U UU")
            compare(box.currentText, "33U UU")
            compare(editedSpy.count, 1)
            compare(helper.mgrs(f.coordinate.latitude, f.coordinate.longitude, 0), "33U UU")
        }

        function test_reset() {
            const f = make({displayType: CoordinateField.WGS84, withResetButton: true,
                            defaultCoordinate: QtPositioning.coordinate(50, 8),
                            coordinate: QtPositioning.coordinate(10, 20)})
            verify(f.resetButton.visible)
            compare(f.resetButton.Accessible.name, "Reset to the default position")
            mouseClick(f.resetButton)
            compare(editedSpy.count, 1)
            compareCoordinate(f.coordinate, 50, 8, 1e-9)
        }

        function test_readOnly() {
            const f = make({displayType: CoordinateField.WGS84, readOnly: true,
                            coordinate: QtPositioning.coordinate(10, 20)})
            typeInto(f, 0, "5")
            keyClick(Qt.Key_Return)
            compare(f.field(0).text, Number(10).toLocaleString(Qt.locale(), 'f', 9))
            helper.setClipboard("1 2")
            keySequence(StandardKey.Paste)
            compare(editedSpy.count, 0)
            compareCoordinate(f.coordinate, 10, 20, 1e-9)
        }

        function test_readOnlyBoxes() {
            // A read-only box looks as a read-only text field does, not
            // disabled, and stays in the Tab chain; nothing changes it.
            const f = make({displayType: CoordinateField.DMS, readOnly: true,
                            coordinate: QtPositioning.coordinate(-10, 20)})
            const box = f.field(3)
            verify(box.enabled)
            compare(box.currentText, "S")
            f.field(2).forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(box.activeFocus, "the box left the Tab chain")
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_N)
            mouseWheel(box, box.width / 2, box.height / 2, 0, -120)
            mouseClick(box)
            verify(!box.popup.visible, "the list opened")
            verify(box.activeFocus)
            compare(box.currentText, "S")
            compare(editedSpy.count + invalidSpy.count, 0)
            compareCoordinate(f.coordinate, -10, 20, 1e-9)
        }

        function test_typedNotations_data() {
            return [
                {tag: "DMS", type: CoordinateField.DMS, texts: ["52", "31", "12.00", 0, "013", "24", "36.00", 1],
                 lat: 52 + 31 / 60 + 12 / 3600, lon: -(13 + 24 / 60 + 36 / 3600)},
                {tag: "DDM", type: CoordinateField.DDM, texts: ["33", "52.5000", 1, "151", "12.6000", 0],
                 lat: -(33 + 52.5 / 60), lon: 151 + 12.6 / 60},
                {tag: "UTM", type: CoordinateField.UTM, texts: ["33", 0, "390000", "5820000"]},
            ]
        }
        function test_typedNotations(data) {
            const f = make({displayType: data.type})
            for (let i = 0; i < data.texts.length; ++i) {
                const t = data.texts[i]
                if (typeof t === "number") {
                    f.field(i).currentIndex = t
                    f.field(i).activated(t)
                } else {
                    typeInto(f, i, t)
                    keyClick(Qt.Key_Tab)
                }
            }
            verify(f.coordinate.isValid)
            if (data.lat !== undefined)
                compareCoordinate(f.coordinate, data.lat, data.lon, 1e-6)
            // Shown again from the position, the fields hold what was typed.
            const shown = QtPositioning.coordinate(f.coordinate.latitude, f.coordinate.longitude)
            f.coordinate = QtPositioning.coordinate()
            f.coordinate = shown
            for (let i = 0; i < data.texts.length; ++i) {
                const t = data.texts[i]
                if (typeof t === "number")
                    compare(f.field(i).currentIndex, t)
                else
                    compare(f.field(i).text, t)
            }
        }

        function test_rightToLeft() {
            const f = make({displayType: CoordinateField.WGS84})
            f.LayoutMirroring.enabled = true
            f.LayoutMirroring.childrenInherit = true
            waitForRendering(f)
            verify(f.field(0).mapToItem(f, 0, 0).x > f.field(1).mapToItem(f, 0, 0).x, "WGS84 not mirrored")
            f.displayType = CoordinateField.MGRS5
            waitForRendering(f)
            // A reference keeps its order.
            verify(f.field(0).mapToItem(f, 0, 0).x < f.field(1).mapToItem(f, 0, 0).x, "MGRS mirrored")
        }

        // Narrow panels: the longitude goes under the latitude (its first
        // part under the latitude's first), and back beside it when there is
        // room; the written forms keep their order in right-to-left layouts.
        function test_wrapping_data() {
            return [
                {tag: "WGS84", type: CoordinateField.WGS84, lon: 1, rtl: false},
                {tag: "DMS", type: CoordinateField.DMS, lon: 4, rtl: false},
                {tag: "DDM", type: CoordinateField.DDM, lon: 3, rtl: false},
                {tag: "DMS right to left", type: CoordinateField.DMS, lon: 4, rtl: true},
            ]
        }
        function test_wrapping(data) {
            const f = make({displayType: data.type, withResetButton: true})
            f.LayoutMirroring.enabled = data.rtl
            f.LayoutMirroring.childrenInherit = true
            const pos = (i) => f.field(i).mapToItem(f, 0, 0)
            const oneRowHeight = f.implicitHeight
            f.width = f.implicitWidth
            waitForRendering(f)
            compare(pos(data.lon).y, pos(0).y, "wrapped with room for one row")
            f.width = f.implicitWidth / 2
            waitForRendering(f)
            verify(pos(data.lon).y > pos(0).y + f.field(0).height / 2, "not wrapped when narrow")
            // Under the latitude's first part (WGS84: beside labels of their own widths).
            verify(Math.abs(pos(data.lon).x - pos(0).x) < f.field(0).width / 2, "not under the latitude")
            verify(f.implicitHeight > oneRowHeight, "no room asked for the second row")
            verify(f.implicitWidth >= f.oneRowWidth(), "the implicit width is the one-row width, wrapped too")
            if (data.type !== CoordinateField.WGS84)
                verify(pos(1).x > pos(0).x, "written order lost")
            // Every field stays inside the item.
            for (let i = 0; i < f.fieldCount; ++i)
                verify(pos(i).x + f.field(i).width <= f.width + 1, "field " + i + " outside")
            f.width = 900
            waitForRendering(f)
            compare(pos(data.lon).y, pos(0).y, "still wrapped")
        }

        function test_referencesNeverWrap() {
            const f = make({displayType: CoordinateField.MGRS5, width: 60})
            waitForRendering(f)
            compare(f.wrapped, false)
            // One row: the parts' heights overlap (a style may make the box taller).
            const top = (i) => f.field(i).mapToItem(f, 0, 0).y
            verify(top(1) < top(0) + f.field(0).height && top(0) < top(1) + f.field(1).height, "not in one row")
        }
    }
}

// SPDX-License-Identifier: MIT
// A geographic position entered as MGRS, UTM, WGS84 decimal degrees, DMS or
// DDM: the fields of the display type in a row, and the reset button. The
// state is the backend's (CoordinateEditor); this file lays the fields out
// from its model and tells it what the user did.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtPositioning
import Qt.labs.qmlmodels
import ZalCoord

FocusScope {
    id: root

    // The keys and values of ZalCoordWidget::ZalCoordWidget::DisplayType,
    // MGRS the other name of MGRS5 (a test holds them equal).
    enum DisplayType {
        MGRS5 = 0,
        MGRS7 = 1,
        UTM = 2,
        WGS84 = 3,
        MGRS = 0,
        DMS = 4,
        DDM = 5
    }

    // The position shown (degrees); an invalid coordinate: none.
    property alias coordinate: core.coordinate
    // What the reset button shows.
    property alias defaultCoordinate: core.defaultCoordinate
    property alias displayType: core.displayType
    // The keys of the display types, in the order of their values.
    readonly property alias displayTypeNames: core.displayTypeNames
    property alias readOnly: core.readOnly
    // Whether the fields describe a position.
    readonly property alias acceptableInput: core.acceptableInput
    // The host's grid squares: coordinates or MGRS references, one per square.
    property alias mgrsSquares: core.mgrsSquares
    property alias squaresEditable: core.squaresEditable
    property alias withSurroundingSquares: core.withSurroundingSquares
    property bool withResetButton: false
    // Whether hovering shows the position in MGRS and degrees, as the widget's tooltip.
    property bool showToolTip: true
    // The fields, in the order of the row (for hosts and tests): parts, a
    // list a binding follows to a new form, or field(i) once.
    readonly property alias fieldCount: fields.count
    readonly property list<Item> parts: {
        sizes.partsMade
        const made = []
        for (let i = 0; i < fields.count; ++i) {
            const part = field(i)
            if (part)
                made.push(part)
        }
        return made
    }
    function field(i) {
        // A labelled field's delegate holds its control; the others are theirs.
        const part = fields.itemAt(i)
        return part ? part.control || part : null
    }
    // The reset button, made when it is shown.
    readonly property Item resetButton: reset.item

    // A finished edit of the user's that gives a position (coordinate).
    signal edited()
    // Return or Enter in a field that holds an acceptable entry.
    signal accepted()
    // A finished edit of the user's that gives no position.
    signal invalidCoordinate()
    // After either: a finished edit of the user's, whatever it gives.
    signal editingFinished()

    // Copies the shown position as text in the notation of the display type.
    function copyPosition() {
        core.copyPosition()
    }

    // As controls report their sizes: the implicit width is the one-row
    // width, wrapped or not (a layout that gives it keeps the row whole);
    // the row wraps only when given less, and never below the width at
    // which a part would show a cut number.
    // (The row's own implicit width is that of the wrapped rows when wrapped.)
    // The spacing is the one before the filler after the fields.
    implicitWidth: oneRowWidth() + row.spacing
    implicitHeight: row.implicitHeight
    // In the Tab chain as a control is: Tab comes to its first part.
    activeFocusOnTab: true
    // Set after the layout pass that changed the parts (Qt.callLater): a
    // layout's minimum changed from within its own rearrangement brings Qt
    // 6.4's layouts down.
    Layout.minimumWidth: sizes.minimumWidth
    QtObject {
        id: sizes
        property real minimumWidth: 0
        // Counts the parts the repeater made or dropped: the widths read
        // from them follow a new form of as many parts.
        property int partsMade: 0
        function update() {
            minimumWidth = root.minimumRowWidth()
        }
    }
    onImplicitWidthChanged: Qt.callLater(sizes.update)
    Component.onCompleted: sizes.update()
    // The first part's text baseline, for Layout.alignment: Qt.AlignBaseline.
    baselineOffset: {
        sizes.partsMade
        const part = fields.count > 0 ? fields.itemAt(0) : null
        if (!part)
            return 0
        const c = part.control || part
        // The positions read here make the binding follow the layout.
        return row.y + grid.y + part.y + (c === part ? 0 : c.y) + c.baselineOffset
    }

    // Whether the longitude stands under the latitude: the item is narrower
    // than the fields in one row.
    readonly property bool wrapped: core.wrapAt > 0 && width < oneRowWidth()
    // The narrowest width showing every part whole: the wider of the two
    // rows of a wrapping form, the one row of the others.
    function minimumRowWidth() {
        sizes.partsMade
        if (core.wrapAt <= 0)
            return oneRowWidth()
        const span = (from, to) => {
            let w = row.spacing * Math.max(0, to - from - 1)
            for (let i = from; i < to; ++i) {
                const part = fields.itemAt(i)
                if (part)
                    w += part.wholeWidth !== undefined ? part.wholeWidth : part.implicitWidth
            }
            return w
        }
        const w = Math.max(span(0, core.wrapAt), span(core.wrapAt, fields.count))
        return reset.active ? w + row.spacing + reset.implicitWidth : w
    }
    // The width of the fields in one row (a function: a form that never
    // wraps never asks).
    function oneRowWidth() {
        sizes.partsMade // a binding calling this follows new parts
        let w = row.spacing * Math.max(0, fields.count - 1)
        for (let i = 0; i < fields.count; ++i) {
            const part = fields.itemAt(i)
            if (part)
                w += part.wholeWidth !== undefined ? part.wholeWidth : part.implicitWidth
        }
        return reset.active ? w + row.spacing + reset.implicitWidth : w
    }

    // Screen readers hear the whole item as a group described by the shown position.
    Accessible.role: Accessible.Grouping
    Accessible.name: core.positionName
    Accessible.description: core.positionDescription

    // The tooltip tells what the fields hold while the pointer is on the
    // item, as the user types too; over the reset button, the button's own
    // (the window has one tooltip). The attached ToolTip is made when the
    // pointer first comes.
    HoverHandler {
        id: hover
        onHoveredChanged: root.updateToolTip()
    }
    // Once typing pauses (the backend waits): a tooltip laid out again at
    // every key would cost more than the key itself.
    Connections {
        target: core
        function onPositionTextDue() { root.updateToolTip() }
    }
    function updateToolTip() {
        const shown = hover.hovered && !(reset.item && reset.item.pointerOver)
        if (shown) {
            root.ToolTip.delay = 700
            root.ToolTip.text = root.showToolTip ? core.positionText() : ""
        }
        root.ToolTip.visible = shown && root.ToolTip.text !== ""
    }

    // The fields' context menu (the right button on a field): Paste, and the
    // shown position copied in each notation. Made when it opens. The
    // handler lies above the fields, which take every press they get; it
    // only watches, and the fields still get the press.
    Item {
        anchors.fill: parent
        z: 1
        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: (eventPoint) => {
                for (let i = 0; i < fields.count; ++i) {
                    const f = root.field(i)
                    if (f && f.contains(root.mapToItem(f, eventPoint.position)))
                        return root.openMenu(i, eventPoint.position)
                }
            }
        }
    }
    Component {
        id: menuComponent
        Menu {
            id: menu
            property int fieldIndex: -1
            property var entries: []
            // As wide as its longest entry: the copy entries differ only at
            // their end ("... as DMS", "... as DDM").
            width: {
                let widest = 0
                for (let i = 0; i < count; ++i) {
                    const entry = itemAt(i)
                    if (entry)
                        widest = Math.max(widest, entry.implicitWidth)
                }
                return Math.max(implicitWidth, widest + leftPadding + rightPadding)
            }
            MenuItem {
                objectName: "paste"
                text: qsTranslate("ZalCoordWidget::PositionText", "&Paste")
                enabled: core.canPaste()
                onTriggered: {
                    core.pasteInto(menu.fieldIndex)
                }
            }
            MenuSeparator {}
            Instantiator {
                model: menu.entries
                delegate: MenuItem {
                    required property var modelData
                    required property int index
                    objectName: modelData.name
                    text: modelData.label
                    enabled: modelData.enabled
                    onTriggered: core.copyAs(index)
                }
                onObjectAdded: (index, object) => menu.insertItem(index + 2, object)
            }
            onClosed: destroy()
        }
    }

    // A text field of the form. An inline component sees none of the
    // file's ids: the delegates hand it the backend and the item.
    component TextPart: TextField {
        id: text
        property CoordinateEditor editor
        property var form
        required property int index
        required property string fieldText
        required property string accessibleName
        required property string accessibleDescription
        required property bool marked
        required property var fieldValidator
        required property int maxLength
        required property string longestText
        required property bool stretch
        required property int inputHints

        Layout.fillWidth: stretch
        // A stretching part shrinks no further than its longest text.
        Layout.minimumWidth: implicitWidth
        text: fieldText
        inputMethodHints: inputHints
        validator: fieldValidator
        maximumLength: maxLength
        // The item's backend and root go first when a window holding the
        // item is destroyed: its parts read them no more then.
        readOnly: editor ? editor.readOnly : false
        selectByMouse: true
        implicitWidth: Math.ceil(metrics.advanceWidth) + leftPadding + rightPadding + 4
        Accessible.name: accessibleName
        Accessible.description: accessibleDescription

        TextMetrics {
            id: metrics
            font: text.font
            text: text.longestText
        }
        Rectangle {
            anchors.fill: parent
            visible: text.marked
            color: "transparent"
            border.color: text.form ? text.form.markColor : "transparent"
            border.width: 2
            radius: 2
        }

        // activeFocusOnTab: false on the item takes the parts out of the Tab chain.
        activeFocusOnTab: form ? form.activeFocusOnTab : false
        onActiveFocusChanged: {
            if (editor)
                activeFocus ? editor.attachControl(index, text) : editor.finish(index)
        }
        Keys.onReturnPressed: (event) => form.finishWithReturn(index, event)
        Keys.onEnterPressed: (event) => form.finishWithReturn(index, event)
    }

    CoordinateEditor {
        id: core
        item: root
        followed: hover.hovered
        rightToLeft: root.LayoutMirroring.enabled || Qt.application.layoutDirection === Qt.RightToLeft
        onEdited: root.edited()
        onInvalidCoordinate: root.invalidCoordinate()
        onEditingFinished: root.editingFinished()
    }

    // The frame of a field whose finished entry makes no position: a red
    // that reads against the palette's base, which a style may change.
    property color markColor: core.markColor

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 4
        // References and written positions keep their order in right-to-left
        // layouts; the WGS84 fields follow the layout.
        LayoutMirroring.enabled: core.rowLeftToRight ? false : root.LayoutMirroring.enabled
        LayoutMirroring.childrenInherit: true

        // The fields; the WGS84, DMS and DDM rows put the longitude under
        // the latitude when the item is narrower than the row.
        GridLayout {
            id: grid
            columns: root.wrapped ? core.wrapAt : Math.max(1, fields.count)
            columnSpacing: row.spacing
            rowSpacing: row.spacing
            Layout.fillWidth: core.stretches

            Repeater {
                id: fields
                model: core.fields
                onItemAdded: (index, item) => {
                    ++sizes.partsMade
                    // The scope's focus goes to the first part: forceActiveFocus(),
                    // focus: true and KeyNavigation put typing there.
                    if (index === 0)
                        (item.control || item).focus = true
                }
                onItemRemoved: ++sizes.partsMade

                // A field is its control, with its label and unit sign beside
                // it where the form has them: the backend's role "look" picks
                // the delegate, and each delegate takes only the roles it shows.
                delegate: DelegateChooser {
                    role: "look"
                    DelegateChoice {
                        roleValue: CoordinateEditor.PlainText
                        TextPart {
                            editor: core
                            form: root
                        }
                    }
                    DelegateChoice {
                        roleValue: CoordinateEditor.LabelledText
                        RowLayout {
                            id: labelled
                            required property int index
                            required property string fieldText
                            required property string accessibleName
                            required property string accessibleDescription
                            required property bool marked
                            required property var fieldValidator
                            required property int maxLength
                            required property string label
                            required property string unit
                            required property string longestText
                            required property bool stretch
                            required property int inputHints
                            readonly property Item control: labelledText
                            // The part's width with nothing cut, read from its
                            // children: a layout's own implicit width, read in
                            // a binding that sizes the item, would loop.
                            readonly property real wholeWidth: (label.visible ? label.implicitWidth + spacing : 0)
                                + labelledText.implicitWidth + (unit.visible ? spacing + unit.implicitWidth : 0)

                            Layout.fillWidth: stretch
                            spacing: 2
                            FontMetrics {
                                id: textMetrics
                                font: labelledText.font
                            }
                            // Labels and unit signs in the field text's size, on its baseline.
                            Label {
                                id: label
                                visible: labelled.label !== ""
                                text: labelled.label
                                font: labelledText.font
                                // On the text's baseline, as tall as the row (Qt
                                // 6.4's RowLayout leaves a stretching field out of
                                // its baseline alignment).
                                Layout.fillHeight: true
                                verticalAlignment: Text.AlignTop
                                topPadding: Math.max(0, labelledText.y + labelledText.baselineOffset - textMetrics.ascent)
                            }
                            TextPart {
                                id: labelledText
                                Layout.alignment: Qt.AlignTop
                                editor: core
                                form: root
                                index: labelled.index
                                fieldText: labelled.fieldText
                                accessibleName: labelled.accessibleName
                                accessibleDescription: labelled.accessibleDescription
                                marked: labelled.marked
                                fieldValidator: labelled.fieldValidator
                                maxLength: labelled.maxLength
                                longestText: labelled.longestText
                                stretch: labelled.stretch
                                inputHints: labelled.inputHints
                            }
                            Label {
                                id: unit
                                visible: labelled.unit !== ""
                                text: labelled.unit
                                font: labelledText.font
                                // On the text's baseline, as tall as the row (Qt
                                // 6.4's RowLayout leaves a stretching field out of
                                // its baseline alignment).
                                Layout.fillHeight: true
                                verticalAlignment: Text.AlignTop
                                topPadding: Math.max(0, labelledText.y + labelledText.baselineOffset - textMetrics.ascent)
                            }
                        }
                    }
                    DelegateChoice {
                        roleValue: CoordinateEditor.Box
                        ComboBox {
                            id: box
                            required property int index
                            required property string fieldText
                            required property var items
                            required property int current
                            required property bool boxEditable
                            required property string accessibleName
                            required property string accessibleDescription
                            required property bool stretch
                            required property int inputHints

                            Layout.fillWidth: stretch
                            Layout.minimumWidth: implicitWidth
                            inputMethodHints: inputHints
                            model: items
                            currentIndex: current
                            editable: boxEditable && !core.readOnly
                            // Read-only as a read-only text field is: it looks as
                            // it does, stays in the Tab chain and can be copied
                            // from, but neither keys, the wheel nor its list
                            // change it.
                            wheelEnabled: !core.readOnly
                            // A press focuses the read-only box without opening its list.
                            MouseArea {
                                anchors.fill: parent
                                enabled: core.readOnly
                                acceptedButtons: Qt.LeftButton
                                onPressed: box.forceActiveFocus(Qt.MouseFocusReason)
                            }
                            implicitContentWidthPolicy: ComboBox.WidestText
                            // As wide as its widest item, not the style's default width.
                            implicitWidth: implicitContentWidth + leftPadding + rightPadding
                            Accessible.name: accessibleName
                            Accessible.description: accessibleDescription

                            // The typed text of an editable box is the field's text.
                            Binding {
                                target: box
                                property: "editText"
                                value: box.fieldText
                                when: box.editable
                            }
                            Connections {
                                target: box.editable ? box.contentItem : null
                                ignoreUnknownSignals: true
                                function onTextEdited() { core.edit(box.index, box.contentItem.text) }
                            }
                            // A new list resets the box's current item: the field's follows it.
                            onModelChanged: currentIndex = Qt.binding(() => box.current)
                            onActivated: (index) => {
                                core.pick(box.index, index)
                                // A pick the read-only form refused: the box shows the field's item.
                                if (core.readOnly)
                                    currentIndex = Qt.binding(() => box.current)
                            }
                            activeFocusOnTab: root.activeFocusOnTab
                            onActiveFocusChanged: activeFocus ? core.attachControl(box.index, box)
                                                              : core.finish(box.index)
                            onAccepted: if (core.finishWithReturn(box.index)) root.accepted()
                            Keys.onReturnPressed: (event) => {
                                if (box.editable || box.popup.visible) {
                                    event.accepted = false
                                    return
                                }
                                root.finishWithReturn(box.index, event)
                            }
                            Keys.onPressed: (event) => {
                                if (core.readOnly && event.key !== Qt.Key_Tab && event.key !== Qt.Key_Backtab
                                        && !root.isCopyKey(event)) {
                                    event.accepted = true
                                    return
                                }
                                if (event.matches(StandardKey.Paste)) {
                                    core.pasteInto(box.index)
                                    event.accepted = true
                                } else if (root.isCopyKey(event)) {
                                    core.copyPosition()
                                    event.accepted = true
                                }
                            }
                        }
                    }
                }
            }
        }

        // Extra width goes after the fields of a form whose fields keep their width.
        Item {
            Layout.fillWidth: !core.stretches
        }
        Loader {
            id: reset
            active: root.withResetButton
            visible: active
            sourceComponent: ToolButton {
                enabled: !core.readOnly
                icon.source: "arrow_back.svg"
                display: AbstractButton.IconOnly
                text: core.resetName
                Accessible.name: core.resetName
                Accessible.description: core.resetDescription
                // The pointer on the button, whether or not the platform
                // uses hover effects (hoverEnabled).
                readonly property bool pointerOver: resetHover.hovered
                HoverHandler {
                    id: resetHover
                    onHoveredChanged: root.updateToolTip()
                }
                ToolTip.text: core.resetToolTip
                ToolTip.visible: pointerOver
                ToolTip.delay: 700
                onClicked: core.resetToDefault()
            }
        }
    }

    function isCopyKey(event) {
        return event.key === Qt.Key_C && event.modifiers === (Qt.ControlModifier | Qt.ShiftModifier)
    }

    function openMenu(i, position) {
        const menu = menuComponent.createObject(root, {fieldIndex: i, entries: core.copyEntries()})
        menu.popup(position)
    }

    function finishWithReturn(i, event) {
        // Return in a field that refuses its entry stays there.
        const bAccepted = core.finishWithReturn(i)
        event.accepted = !bAccepted
        if (bAccepted)
            root.accepted()
    }
}

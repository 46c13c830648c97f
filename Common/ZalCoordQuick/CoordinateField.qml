// SPDX-License-Identifier: MIT
// A geographic position entered as MGRS, UTM, WGS84 decimal degrees, DMS or
// DDM: the fields of the display type in a row, and the reset button. This
// file is the style of the control AbstractCoordinateField, which holds the
// state and the behaviour: it lays the parts out from the control's model
// and draws them; each part registers itself with the control.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtPositioning
import Qt.labs.qmlmodels
import ZalCoord

AbstractCoordinateField {
    id: root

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

    // As controls report their sizes: the implicit width is the one-row
    // width, wrapped or not (a layout that gives it keeps the row whole);
    // the row wraps only when given less, and never below the width at
    // which a part would show a cut number.
    // (The row's own implicit width is that of the wrapped rows when wrapped.)
    // The spacing is the one before the filler after the fields.
    implicitWidth: oneRowWidth() + row.spacing + leftPadding + rightPadding
    implicitHeight: row.implicitHeight + topPadding + bottomPadding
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
        // Whether the item's attached ToolTip was made.
        property bool toolTipMade: false
        function update() {
            minimumWidth = root.minimumRowWidth() + root.leftPadding + root.rightPadding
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
    readonly property bool wrapped: root.wrapAt > 0 && availableWidth < oneRowWidth()
    // The narrowest width showing every part whole: the wider of the two
    // rows of a wrapping form, the one row of the others.
    function minimumRowWidth() {
        sizes.partsMade
        if (root.wrapAt <= 0)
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
        const w = Math.max(span(0, root.wrapAt), span(root.wrapAt, fields.count))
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
    Accessible.name: root.positionName
    Accessible.description: root.positionDescription

    // The tooltip tells what the fields hold while the pointer is on the
    // item, as the user types too; over the reset button, the button's own
    // (the window has one tooltip). The control says when it is due (the
    // pointer rested, the fields rest after typing); the attached ToolTip
    // is made then, not when the pointer merely passes.
    HoverHandler {
        id: hover
        onHoveredChanged: if (!hovered) root.updateToolTip()
    }
    onPositionTextDue: updateToolTip()
    function updateToolTip() {
        const shown = hover.hovered && !(reset.item && reset.item.pointerOver)
        if (!shown && !sizes.toolTipMade)
            return
        sizes.toolTipMade = true
        if (shown)
            root.ToolTip.text = root.showToolTip ? root.positionText() : ""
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
                enabled: root.canPaste()
                onTriggered: {
                    root.pasteInto(menu.fieldIndex)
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
                    onTriggered: root.copyAs(index)
                }
                onObjectAdded: (index, object) => menu.insertItem(index + 2, object)
            }
            onClosed: destroy()
        }
    }

    // A text field of the form. An inline component sees none of the
    // file's ids: the delegates hand it the control.
    component TextPart: TextField {
        id: text
        property AbstractCoordinateField form
        required property int index
        required property string accessibleName
        required property string accessibleDescription
        required property bool marked
        required property string longestText
        required property bool stretch

        // The control writes the text, validator, length, input hints and
        // read-only state of its text parts (registerPart).
        Layout.fillWidth: stretch
        // A stretching part shrinks no further than its longest text.
        Layout.minimumWidth: implicitWidth
        selectByMouse: true
        // The longest text measured by the control, once per font and text.
        implicitWidth: Math.ceil(form ? form.textAdvance(longestText, font) : 0) + leftPadding + rightPadding + 4
        Accessible.name: accessibleName
        Accessible.description: accessibleDescription

        // The mark's frame, made when the field is first marked.
        property Item markFrame: null
        function showMark() {
            if (marked && !markFrame && form)
                markFrame = form.markDelegate.createObject(text)
        }
        onMarkedChanged: showMark()

        // activeFocusOnTab: false on the item takes the parts out of the Tab chain.
        activeFocusOnTab: form ? form.activeFocusOnTab : false
        Component.onCompleted: {
            form.registerPart(index, text)
            showMark()
        }
    }

    followed: hover.hovered
    rightToLeft: LayoutMirroring.enabled || Qt.application.layoutDirection === Qt.RightToLeft

    // The frame of a field whose finished entry makes no position: a red
    // that reads against the palette's base, which a style may change.
    property color markColor: paletteMarkColor
    // The frame itself, over the text field it marks (its parent).
    property Component markDelegate: Rectangle {
        anchors.fill: parent
        visible: parent.marked
        color: "transparent"
        border.color: root.markColor
        border.width: 2
        radius: 2
    }

    // The parts lie within the control's padding, as any control's content.
    contentItem: RowLayout {
        id: row
        spacing: 4
        // References and written positions keep their order in right-to-left
        // layouts; the WGS84 fields follow the layout.
        LayoutMirroring.enabled: root.rowLeftToRight ? false : root.LayoutMirroring.enabled
        LayoutMirroring.childrenInherit: true

        // The fields; the WGS84, DMS and DDM rows put the longitude under
        // the latitude when the item is narrower than the row.
        GridLayout {
            id: grid
            columns: root.wrapped ? root.wrapAt : Math.max(1, fields.count)
            columnSpacing: row.spacing
            rowSpacing: row.spacing
            Layout.fillWidth: root.stretches

            Repeater {
                id: fields
                model: root.fields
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
                        roleValue: AbstractCoordinateField.PlainText
                        TextPart {
                            form: root
                        }
                    }
                    DelegateChoice {
                        roleValue: AbstractCoordinateField.LabelledText
                        RowLayout {
                            id: labelled
                            required property int index
                            required property string accessibleName
                            required property string accessibleDescription
                            required property bool marked
                            required property string label
                            required property string unit
                            required property string longestText
                            required property bool stretch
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
                                    form: root
                                index: labelled.index
                                accessibleName: labelled.accessibleName
                                accessibleDescription: labelled.accessibleDescription
                                marked: labelled.marked
                                longestText: labelled.longestText
                                stretch: labelled.stretch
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
                        roleValue: AbstractCoordinateField.Box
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
                            editable: boxEditable && !root.readOnly
                            // Read-only as a read-only text field is: it looks as
                            // it does, stays in the Tab chain and can be copied
                            // from, but neither keys, the wheel nor its list
                            // change it.
                            wheelEnabled: !root.readOnly
                            // A press focuses the read-only box without opening its list.
                            MouseArea {
                                anchors.fill: parent
                                enabled: root.readOnly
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
                            // A new list resets the box's current item: the field's follows it.
                            onModelChanged: currentIndex = Qt.binding(() => box.current)
                            // A pick the read-only control refuses: the box shows the field's item.
                            onActivated: if (root.readOnly) currentIndex = Qt.binding(() => box.current)
                            activeFocusOnTab: root.activeFocusOnTab
                            Component.onCompleted: root.registerPart(index, box)
                        }
                    }
                }
            }
        }

        // Extra width goes after the fields of a form whose fields keep their width.
        Item {
            Layout.fillWidth: !root.stretches
        }
        Loader {
            id: reset
            active: root.withResetButton
            visible: active
            sourceComponent: ToolButton {
                enabled: !root.readOnly
                icon.source: "arrow_back.svg"
                display: AbstractButton.IconOnly
                text: root.resetName
                Accessible.name: root.resetName
                Accessible.description: root.resetDescription
                // The pointer on the button, whether or not the platform
                // uses hover effects (hoverEnabled).
                readonly property bool pointerOver: resetHover.hovered
                HoverHandler {
                    id: resetHover
                    onHoveredChanged: root.updateToolTip()
                }
                ToolTip.text: root.resetToolTip
                ToolTip.visible: pointerOver
                ToolTip.delay: 700
                onClicked: root.resetToDefault()
            }
        }
    }

    function openMenu(i, position) {
        const menu = menuComponent.createObject(root, {fieldIndex: i, entries: root.copyEntries()})
        menu.popup(position)
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import com.quorin.vqframework 1.0
import KZController.controls

// One octave of keys, C to B, each the switch of one note of the pitch correction: a lit key
// is a note the voice is corrected to. The unit lights the notes of the chosen key and scale;
// pressing a key switches its note, and the unit then calls the scale "Custom". A click,
// Space or Return switches the focused key; Tab runs along the keys in pitch order.
Item {
    id: keyboard

    property string deviceID: ""
    property color accent: Theme.micAccent

    // The twelve note switches, C to B, with their places on the keyboard: white keys by
    // their number from the left, black keys over the gap after the white key they follow.
    readonly property var notes: [
        { paramID: VQParamID.MIC1_VT_EFF_CRRT_C, name: "C", black: false, slot: 0 },
        { paramID: VQParamID.MIC1_VT_EFF_CRRT_CS, name: "C#", black: true, slot: 0 },
        { paramID: VQParamID.MIC1_VT_EFF_CRRT_D, name: "D", black: false, slot: 1 },
        { paramID: VQParamID.MIC1_VT_EFF_CRRT_DS, name: "D#", black: true, slot: 1 },
        { paramID: VQParamID.MIC1_VT_EFF_CRRT_E, name: "E", black: false, slot: 2 },
        { paramID: VQParamID.MIC1_VT_EFF_CRRT_F, name: "F", black: false, slot: 3 },
        { paramID: VQParamID.MIC1_VT_EFF_CRRT_FS, name: "F#", black: true, slot: 3 },
        { paramID: VQParamID.MIC1_VT_EFF_CRRT_G, name: "G", black: false, slot: 4 },
        { paramID: VQParamID.MIC1_VT_EFF_CRRT_GS, name: "G#", black: true, slot: 4 },
        { paramID: VQParamID.MIC1_VT_EFF_CRRT_A, name: "A", black: false, slot: 5 },
        { paramID: VQParamID.MIC1_VT_EFF_CRRT_AS, name: "A#", black: true, slot: 5 },
        { paramID: VQParamID.MIC1_VT_EFF_CRRT_B, name: "B", black: false, slot: 6 }
    ]
    readonly property real whiteWidth: Math.floor(width / 7)
    readonly property real blackWidth: Math.round(whiteWidth * 0.62)

    implicitWidth: 7 * 44
    implicitHeight: 118

    Repeater {
        model: keyboard.notes
        delegate: ParameterControl {
            id: key

            required property var modelData
            readonly property bool lit: available && index !== minimumIndex
            readonly property bool black: modelData.black

            function flip() {
                setIndex(lit ? minimumIndex : maximumIndex);
            }

            objectName: "note" + modelData.name.replace("#", "s")
            z: black ? 1 : 0
            x: black ? (modelData.slot + 1) * keyboard.whiteWidth - keyboard.blackWidth / 2
                     : modelData.slot * keyboard.whiteWidth
            width: black ? keyboard.blackWidth : keyboard.whiteWidth - 2
            height: black ? keyboard.height * 0.6 : keyboard.height
            label: qsTr("Note %1").arg(modelData.name)
            Accessible.role: Accessible.CheckBox
            Accessible.checkable: true
            Accessible.checked: lit
            accessor: VQParameterAccessor { deviceID: keyboard.deviceID; paramID: key.modelData.paramID }

            Keys.onSpacePressed: function (event) {
                if (!event.isAutoRepeat)
                    flip();
            }
            Keys.onReturnPressed: flip()
            Keys.onEnterPressed: flip()

            Rectangle {
                anchors.fill: parent
                radius: 3
                border.width: key.activeFocus ? 2 : 1
                border.color: key.activeFocus ? Theme.focus : Theme.hardwareEdge
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: key.lit ? Qt.lighter(keyboard.accent, key.black ? 0.9 : 1.15)
                                       : key.black ? Theme.faceTop : Theme.legend
                    }
                    GradientStop {
                        position: 1
                        color: key.lit ? Qt.darker(keyboard.accent, key.black ? 1.6 : 1.15)
                                       : key.black ? Theme.hardwareEdge : Theme.textDim
                    }
                }
            }
            ThemedText {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 5
                text: key.modelData.name
                color: key.lit || !key.black ? Theme.textOnLit : Theme.legend
                font.pixelSize: Theme.labelSize
                font.bold: true
            }
            MouseArea {
                anchors.fill: parent
                onPressed: key.forceActiveFocus(Qt.MouseFocusReason)
                onClicked: key.flip()
            }
        }
    }
}

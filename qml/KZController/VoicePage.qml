pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// The voice transformer of Mic 1: the harmony voice, one voice effect at a time (its own
// controls shown for the chosen type), and the key and scale both of them correct to, with the
// twelve notes as a keyboard. The unit lights the notes of a key and scale; a note switched by
// hand makes the scale "Custom".
PageFlick {
    id: page

    property string deviceID: CurrentDevice.deviceID
    readonly property color accent: Theme.micAccent

    // Pitch Fix, the fourth voice effect, corrects to the key and scale as the harmony does.
    readonly property int pitchFixType: 3
    readonly property bool correcting: transformer.index === 1
                                       && (harmony.index === 1 || (effect.index === 1 && effectType.index === pitchFixType))

    objectName: "voicePage"
    contentWidth: Math.max(width, grid.implicitWidth + 4 * Theme.spacing)
    contentHeight: grid.implicitHeight + 4 * Theme.spacing
    parts: grid

    ParameterReading {
        id: transformer
        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_ONF }
    }
    ParameterReading {
        id: harmony
        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_VH_ONF }
    }
    ParameterReading {
        id: effect
        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_EFF_ONF }
    }
    ParameterReading {
        id: effectType
        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_EFF_TYPE }
    }

    component Body: ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 46
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.bottomMargin: 12
        spacing: 10
    }
    component Note: ThemedText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        color: Theme.textDim
        font.pixelSize: Theme.labelSize
    }
    component VoiceKnob: LabelledKnob {
        accent: Theme.micAccent
        diameter: 46
    }

    GridLayout {
        id: grid
        x: 2 * Theme.spacing
        y: 2 * Theme.spacing
        width: page.width - 4 * Theme.spacing
        columns: width >= 980 ? 2 : 1
        columnSpacing: 2 * Theme.spacing
        rowSpacing: 2 * Theme.spacing

        Panel {
            objectName: "transformer"
            Layout.columnSpan: grid.columns
            Layout.fillWidth: true
            implicitHeight: 104
            implicitWidth: 460
            title: qsTr("VOICE TRANSFORMER")
            badge: "1"
            accent: page.accent
            tools: PresetsButton {
                categories: PresetCategories.voice
            }
            Body {
                RowLayout {
                    spacing: 16
                    Toggle {
                        objectName: "transformerOn"
                        Layout.preferredWidth: 150
                        Layout.preferredHeight: 36
                        caption: qsTr("ON")
                        label: qsTr("Voice transformer")
                        litColor: page.accent
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_ONF }
                    }
                    Note {
                        text: qsTr("Harmony and the voice effect act on Mic 1 while this is on. Pairing the two mics turns it off.")
                    }
                }
            }
        }

        Panel {
            objectName: "harmony"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            implicitWidth: harmonyKnobs.implicitWidth + 28
            implicitHeight: 212
            title: qsTr("HARMONY")
            accent: page.accent
            tools: Toggle {
                objectName: "harmonyOn"
                width: 64
                height: 24
                caption: qsTr("ON")
                label: qsTr("Harmony")
                litColor: page.accent
                accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_VH_ONF }
            }
            Body {
                Row {
                    id: harmonyKnobs
                    spacing: 14
                    VoiceKnob {
                        knobName: "harmonyTranspose"
                        legend: qsTr("TRANSPOSE")
                        label: qsTr("Harmony transpose, in cents")
                        bipolar: true
                        knob.dragSpan: 480
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_VH_TRANS }
                    }
                    VoiceKnob {
                        legend: qsTr("FORMANT")
                        label: qsTr("Harmony formant")
                        bipolar: true
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_VH_FORMANT }
                    }
                    VoiceKnob {
                        legend: qsTr("LEVEL")
                        label: qsTr("Harmony level")
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_VH_LEVEL }
                    }
                    VoiceKnob {
                        legend: qsTr("CORRECTION")
                        label: qsTr("Harmony pitch correction")
                        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_VH_CRRCT }
                    }
                }
                Note {
                    text: qsTr("Transpose in cents: 1200 is one octave.")
                }
            }
        }

        Panel {
            objectName: "effect"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            implicitWidth: 440
            implicitHeight: 212
            title: qsTr("VOICE EFFECT")
            accent: page.accent
            tools: Toggle {
                objectName: "effectOn"
                width: 64
                height: 24
                caption: qsTr("ON")
                label: qsTr("Voice effect")
                litColor: page.accent
                accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_EFF_ONF }
            }
            Body {
                Selector {
                    objectName: "effectType"
                    Layout.fillWidth: true
                    label: qsTr("Voice effect type")
                    accent: page.accent
                    accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_EFF_TYPE }
                }
                // The chosen type's own controls.
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Row {
                        objectName: "pitchShift"
                        visible: effectType.index === 0
                        spacing: 10
                        VoiceKnob {
                            legend: qsTr("PITCH 1")
                            label: qsTr("Pitch of voice 1, in semitones")
                            bipolar: true
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_EFF_PTCH_PTCH1 }
                        }
                        VoiceKnob {
                            legend: qsTr("FINE 1")
                            label: qsTr("Fine pitch of voice 1")
                            bipolar: true
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_EFF_PTCH_FINE1 }
                        }
                        VoiceKnob {
                            legend: qsTr("LEVEL 1")
                            label: qsTr("Level of voice 1")
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_EFF_PTCH_LVL1 }
                        }
                        Rectangle {
                            width: 1
                            height: 70
                            color: Theme.stripEdge
                        }
                        VoiceKnob {
                            legend: qsTr("PITCH 2")
                            label: qsTr("Pitch of voice 2, in semitones")
                            bipolar: true
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_EFF_PTCH_PTCH2 }
                        }
                        VoiceKnob {
                            legend: qsTr("FINE 2")
                            label: qsTr("Fine pitch of voice 2")
                            bipolar: true
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_EFF_PTCH_FINE2 }
                        }
                        VoiceKnob {
                            legend: qsTr("LEVEL 2")
                            label: qsTr("Level of voice 2")
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_EFF_PTCH_LVL2 }
                        }
                    }

                    Row {
                        objectName: "radioVoice"
                        visible: effectType.index === 1
                        spacing: 14
                        VoiceKnob {
                            legend: qsTr("CUT-OFF")
                            label: qsTr("Radio voice cut-off")
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_EFF_RADIO_COF }
                        }
                        VoiceKnob {
                            legend: qsTr("DRIVE")
                            label: qsTr("Radio voice drive")
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_EFF_RADIO_DRV }
                        }
                        VoiceKnob {
                            legend: qsTr("LOW-PASS")
                            label: qsTr("Radio voice low-pass cut-off")
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_EFF_RADIO_LPF_COF }
                        }
                    }

                    Row {
                        objectName: "tremolo"
                        visible: effectType.index === 2
                        spacing: 14
                        VoiceKnob {
                            legend: qsTr("SPEED")
                            label: qsTr("Tremolo speed")
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_EFF_TRML_SPD }
                        }
                        VoiceKnob {
                            legend: qsTr("DEPTH")
                            label: qsTr("Tremolo depth")
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_EFF_TRML_DPTH }
                        }
                    }

                    RowLayout {
                        objectName: "pitchFix"
                        visible: effectType.index === page.pitchFixType
                        width: parent.width
                        spacing: 14
                        VoiceKnob {
                            Layout.alignment: Qt.AlignTop
                            legend: qsTr("MIX")
                            label: qsTr("Pitch fix mix level")
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_EFF_MIX_LEVEL }
                        }
                        ColumnLayout {
                            Layout.alignment: Qt.AlignTop
                            Layout.fillWidth: true
                            spacing: 4
                            Legend { text: qsTr("CORRECTION") }
                            Selector {
                                objectName: "correctMode"
                                Layout.preferredWidth: 220
                                segmentHeight: 26
                                label: qsTr("Pitch fix correction")
                                accent: page.accent
                                accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_EFF_CRRT_MODE }
                            }
                            Note { text: qsTr("Corrects to the notes lit on the keyboard below.") }
                        }
                    }
                }
            }
        }

        Panel {
            objectName: "keyAndScale"
            Layout.columnSpan: grid.columns
            Layout.fillWidth: true
            Layout.minimumWidth: implicitWidth
            implicitWidth: scaleRow.implicitWidth + 28
            implicitHeight: 226
            title: qsTr("KEY AND SCALE")
            accent: page.accent
            tools: ThemedText {
                objectName: "correctionInUse"
                height: 24
                verticalAlignment: Text.AlignVCenter
                rightPadding: 6
                text: page.correcting ? qsTr("IN USE") : qsTr("USED BY HARMONY AND PITCH FIX")
                color: page.correcting ? page.accent : Theme.textFaint
                font.pixelSize: Theme.legendSize
                font.bold: true
            }
            Body {
                RowLayout {
                    id: scaleRow
                    spacing: 24
                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        spacing: 4
                        Legend { text: qsTr("KEY") }
                        Selector {
                            objectName: "rootKey"
                            Layout.preferredWidth: 12 * 34
                            columns: 12
                            label: qsTr("Key")
                            accent: page.accent
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_EFF_ROOT_KEY }
                        }
                        Item { Layout.preferredHeight: 6 }
                        Legend { text: qsTr("SCALE") }
                        Selector {
                            objectName: "scale"
                            Layout.preferredWidth: 12 * 34
                            columns: 4
                            label: qsTr("Scale")
                            accent: page.accent
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_VT_EFF_SCALE }
                        }
                    }
                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        spacing: 4
                        Legend { text: qsTr("NOTES") }
                        ScaleKeyboard {
                            objectName: "notes"
                            Layout.preferredWidth: 7 * 46
                            Layout.preferredHeight: 116
                            deviceID: page.deviceID
                            accent: page.accent
                        }
                    }
                }
                Note {
                    text: qsTr("A key and scale light their notes. Switching a note by hand makes the scale Custom.")
                }
            }
        }
    }
}

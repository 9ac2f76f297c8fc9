pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import com.quorin.vqframework 1.0
import KZController.controls

// The dynamics of one microphone: the channel's processing switch and link, the compressor or
// one of the two companders (the type chooses the block shown) with its curve and
// gain-reduction meter, and the gate with its own meter. Out gain follows the threshold and
// ratio while make-up is on. While the mics are paired, Mic 2 follows Mic 1: its page says so
// and its controls are shown as derived.
PageFlick {
    id: page

    // 1 or 2.
    property int mic: 1
    property string deviceID: CurrentDevice.deviceID
    readonly property var keys: MicProcessing.mics[mic - 1]
    readonly property bool paired: mic === 2 && pairReading.index > 0
    // 0 Compressor, 1 CompanderH, 2 CompanderS.
    readonly property int compType: Math.max(0, typeSelector.index)
    readonly property bool makeup: makeupToggle.lit
    readonly property color accent: Theme.micAccent

    // A value of a control's parameter, or fallback.
    function valueOf(control, fallback) {
        var value = control.read("current", VQParameterAccessor.Value, fallback);
        return typeof value === "number" ? value : fallback;
    }

    objectName: "mic" + mic + "Dynamics"
    contentWidth: Math.max(width, cards.implicitWidth + 4 * Theme.spacing)
    contentHeight: cards.implicitHeight + 4 * Theme.spacing
    parts: cards

    ParameterReading {
        id: pairReading
        accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: VQParamID.MIC1_PAIR }
    }

    ColumnLayout {
        id: cards
        x: 2 * Theme.spacing
        y: 2 * Theme.spacing
        spacing: 2 * Theme.spacing

        // The channel's processing.
        Panel {
            objectName: "channel"
            Layout.fillWidth: true
            Layout.preferredHeight: 92
            badge: String(page.mic)
            title: qsTr("MIC %1 DYNAMICS").arg(page.mic)
            accent: page.accent
            tools: [
                PresetsButton {
                    categories: page.mic === 1 ? PresetCategories.mic1 : PresetCategories.mic2
                },
                PushButton {
                    objectName: "toEq"
                    text: qsTr("EQ \u203a")
                    Accessible.name: qsTr("Mic %1 EQ").arg(page.mic)
                    onClicked: Navigation.open("mic" + page.mic + "Eq")
                }
            ]

            RowLayout {
                anchors.fill: parent
                anchors.topMargin: 44
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                anchors.bottomMargin: 10
                spacing: 10
                Toggle {
                    objectName: "processing"
                    Layout.preferredWidth: 132
                    Layout.preferredHeight: 30
                    caption: qsTr("DYNAMICS + EQ")
                    label: qsTr("Mic %1 dynamics and EQ").arg(page.mic)
                    litColor: page.accent
                    accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.processing }
                }
                Toggle {
                    objectName: "link"
                    Layout.preferredWidth: 104
                    Layout.preferredHeight: 30
                    caption: qsTr("DYN/EQ LINK")
                    label: qsTr("Mic %1 dynamics and EQ link").arg(page.mic)
                    litColor: Theme.link
                    accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.link }
                }
                ThemedText {
                    objectName: "pairedNotice"
                    Layout.fillWidth: true
                    visible: page.paired
                    wrapMode: Text.Wrap
                    text: qsTr("Mic 2 is paired with Mic 1: its dynamics follow Mic 1 and are read-only here.")
                    color: Theme.link
                    font.pixelSize: Theme.labelSize
                }
                Item {
                    Layout.fillWidth: true
                    visible: !page.paired
                }
            }
        }

        RowLayout {
            spacing: 2 * Theme.spacing

            // Compressor or compander.
            Panel {
                id: compressor
                objectName: "compressor"
                Layout.preferredWidth: compressorRow.implicitWidth + 28
                Layout.preferredHeight: compressorRow.implicitHeight + 60
                Layout.alignment: Qt.AlignTop
                title: [qsTr("COMPRESSOR"), qsTr("COMPANDER H"), qsTr("COMPANDER S")][page.compType]
                accent: page.accent
                tools: Toggle {
                    objectName: "compOn"
                    width: 52
                    height: 24
                    caption: qsTr("ON")
                    label: qsTr("Mic %1 compressor").arg(page.mic)
                    litColor: page.accent
                    derived: page.paired
                    accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.compOn }
                }

                RowLayout {
                    id: compressorRow
                    x: 14
                    y: 48
                    spacing: 12

                    CompGraph {
                        id: compGraph
                        objectName: "compGraph"
                        Layout.preferredWidth: 300
                        Layout.preferredHeight: 300
                        accent: page.accent
                        active: compOnReading.index > 0
                        editable: !page.paired
                        threshold: page.compType === 0 ? page.valueOf(threshold.knob, 0)
                                 : page.compType === 1 ? page.valueOf(thresholdH.knob, 0) : page.valueOf(thresholdS.knob, 0)
                        ratio: page.compType === 0 ? page.valueOf(ratio.knob, 1)
                             : page.compType === 1 ? page.valueOf(ratioH.knob, 1) : page.valueOf(ratioS.knob, 1)
                        hasKnee: page.compType === 0
                        knee: knee.index
                        gain: page.compType === 0 ? page.valueOf(outGain.knob, 0)
                            : page.compType === 1 ? page.valueOf(outGainH.knob, 0) : page.valueOf(outGainS.knob, 0)
                        onThresholdDragged: function (decibel) {
                            var control = page.compType === 0 ? threshold.knob : page.compType === 1 ? thresholdH.knob : thresholdS.knob;
                            if (!control.writable)
                                return;
                            var low = control.read("minimum", VQParameterAccessor.Value, decibel);
                            var high = control.read("maximum", VQParameterAccessor.Value, decibel);
                            control.accessor.setCurrent(Math.round(Math.max(low, Math.min(high, decibel))),
                                                        VQParameterAccessor.Value, true);
                        }
                        ParameterReading {
                            id: compOnReading
                            accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.compOn }
                        }
                    }

                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredHeight: 300
                        spacing: 4
                        Legend {
                            Layout.alignment: Qt.AlignHCenter
                            text: qsTr("GR")
                        }
                        GainReductionMeter {
                            objectName: "compMeter"
                            Layout.fillHeight: true
                            accessor: VQMeterDataAccessor { deviceID: page.deviceID; meterID: page.keys.compMeter }
                        }
                    }

                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        spacing: 14

                        ColumnLayout {
                            spacing: 4
                            Legend { text: qsTr("TYPE") }
                            Selector {
                                id: typeSelector
                                objectName: "compType"
                                Layout.preferredWidth: 330
                                segmentHeight: 28
                                label: qsTr("Mic %1 dynamics type").arg(page.mic)
                                accent: page.accent
                                derived: page.paired
                                accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.compType }
                            }
                        }

                        // Compressor.
                        GridLayout {
                            objectName: "compressorBlock"
                            visible: page.compType === 0
                            columns: 4
                            columnSpacing: 10
                            rowSpacing: 12
                            ProcessingKnob {
                                id: threshold
                                knobName: "compThreshold"
                                caption: qsTr("THRESHOLD")
                                label: qsTr("Mic %1 compressor threshold").arg(page.mic)
                                deviceID: page.deviceID
                                paramID: page.keys.compThreshold
                                derived: page.paired
                            }
                            ProcessingKnob {
                                id: ratio
                                knobName: "compRatio"
                                caption: qsTr("RATIO")
                                label: qsTr("Mic %1 compressor ratio").arg(page.mic)
                                deviceID: page.deviceID
                                paramID: page.keys.compRatio
                                derived: page.paired
                            }
                            ProcessingKnob {
                                knobName: "compAttack"
                                caption: qsTr("ATTACK")
                                label: qsTr("Mic %1 compressor attack").arg(page.mic)
                                deviceID: page.deviceID
                                paramID: page.keys.compAttack
                                derived: page.paired
                            }
                            ProcessingKnob {
                                knobName: "compRelease"
                                caption: qsTr("RELEASE")
                                label: qsTr("Mic %1 compressor release").arg(page.mic)
                                deviceID: page.deviceID
                                paramID: page.keys.compRelease
                                derived: page.paired
                            }
                            ColumnLayout {
                                Layout.columnSpan: 2
                                Layout.alignment: Qt.AlignTop
                                spacing: 4
                                Legend { text: qsTr("KNEE") }
                                Selector {
                                    id: knee
                                    objectName: "compKnee"
                                    Layout.fillWidth: true
                                    segmentHeight: 28
                                    label: qsTr("Mic %1 compressor knee").arg(page.mic)
                                    accent: page.accent
                                    derived: page.paired
                                    accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.compKnee }
                                }
                            }
                            ProcessingKnob {
                                id: outGain
                                knobName: "compOutGain"
                                caption: qsTr("OUT GAIN")
                                label: qsTr("Mic %1 compressor out gain").arg(page.mic)
                                deviceID: page.deviceID
                                paramID: page.keys.compOutGain
                                derived: page.paired || page.makeup
                            }
                            ColumnLayout {
                                Layout.alignment: Qt.AlignTop
                                spacing: 4
                                Legend {
                                    Layout.alignment: Qt.AlignHCenter
                                    text: qsTr("AUTO")
                                }
                                Toggle {
                                    id: makeupToggle
                                    objectName: "compMakeup"
                                    Layout.preferredWidth: 72
                                    Layout.preferredHeight: 28
                                    caption: qsTr("MAKE-UP")
                                    label: qsTr("Mic %1 automatic make-up gain").arg(page.mic)
                                    litColor: page.accent
                                    derived: page.paired
                                    accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.compMakeup }
                                }
                            }
                        }

                        // Compander H.
                        GridLayout {
                            objectName: "companderHBlock"
                            visible: page.compType === 1
                            columns: 4
                            columnSpacing: 10
                            rowSpacing: 12
                            ProcessingKnob {
                                id: thresholdH
                                knobName: "compHThreshold"
                                caption: qsTr("THRESHOLD")
                                label: qsTr("Mic %1 compander H threshold").arg(page.mic)
                                deviceID: page.deviceID
                                paramID: page.keys.compHThreshold
                                derived: page.paired
                            }
                            ProcessingKnob {
                                id: ratioH
                                knobName: "compHRatio"
                                caption: qsTr("RATIO")
                                label: qsTr("Mic %1 compander H ratio").arg(page.mic)
                                deviceID: page.deviceID
                                paramID: page.keys.compHRatio
                                derived: page.paired
                            }
                            ProcessingKnob {
                                knobName: "compHAttack"
                                caption: qsTr("ATTACK")
                                label: qsTr("Mic %1 compander H attack").arg(page.mic)
                                deviceID: page.deviceID
                                paramID: page.keys.compHAttack
                                derived: page.paired
                            }
                            ProcessingKnob {
                                knobName: "compHRelease"
                                caption: qsTr("RELEASE")
                                label: qsTr("Mic %1 compander H release").arg(page.mic)
                                deviceID: page.deviceID
                                paramID: page.keys.compHRelease
                                derived: page.paired
                            }
                            ProcessingKnob {
                                id: outGainH
                                knobName: "compHOutGain"
                                caption: qsTr("OUT GAIN")
                                label: qsTr("Mic %1 compander H out gain").arg(page.mic)
                                deviceID: page.deviceID
                                paramID: page.keys.compHOutGain
                                derived: page.paired
                            }
                            ProcessingKnob {
                                knobName: "compHWidth"
                                caption: qsTr("WIDTH")
                                label: qsTr("Mic %1 compander H width").arg(page.mic)
                                deviceID: page.deviceID
                                paramID: page.keys.compHWidth
                                derived: page.paired
                            }
                        }

                        // Compander S.
                        GridLayout {
                            objectName: "companderSBlock"
                            visible: page.compType === 2
                            columns: 4
                            columnSpacing: 10
                            rowSpacing: 12
                            ProcessingKnob {
                                id: thresholdS
                                knobName: "compSThreshold"
                                caption: qsTr("THRESHOLD")
                                label: qsTr("Mic %1 compander S threshold").arg(page.mic)
                                deviceID: page.deviceID
                                paramID: page.keys.compSThreshold
                                derived: page.paired
                            }
                            ProcessingKnob {
                                id: ratioS
                                knobName: "compSRatio"
                                caption: qsTr("RATIO")
                                label: qsTr("Mic %1 compander S ratio").arg(page.mic)
                                deviceID: page.deviceID
                                paramID: page.keys.compSRatio
                                derived: page.paired
                            }
                            ProcessingKnob {
                                knobName: "compSAttack"
                                caption: qsTr("ATTACK")
                                label: qsTr("Mic %1 compander S attack").arg(page.mic)
                                deviceID: page.deviceID
                                paramID: page.keys.compSAttack
                                derived: page.paired
                            }
                            ProcessingKnob {
                                knobName: "compSRelease"
                                caption: qsTr("RELEASE")
                                label: qsTr("Mic %1 compander S release").arg(page.mic)
                                deviceID: page.deviceID
                                paramID: page.keys.compSRelease
                                derived: page.paired
                            }
                            ProcessingKnob {
                                id: outGainS
                                knobName: "compSOutGain"
                                caption: qsTr("OUT GAIN")
                                label: qsTr("Mic %1 compander S out gain").arg(page.mic)
                                deviceID: page.deviceID
                                paramID: page.keys.compSOutGain
                                derived: page.paired
                            }
                            ProcessingKnob {
                                knobName: "compSWidth"
                                caption: qsTr("WIDTH")
                                label: qsTr("Mic %1 compander S width").arg(page.mic)
                                deviceID: page.deviceID
                                paramID: page.keys.compSWidth
                                derived: page.paired
                            }
                        }
                    }
                }
            }

            // Gate.
            Panel {
                objectName: "gate"
                Layout.preferredWidth: gateRow.implicitWidth + 28
                Layout.preferredHeight: compressor.Layout.preferredHeight
                Layout.alignment: Qt.AlignTop
                title: qsTr("GATE")
                accent: page.accent
                tools: Toggle {
                    objectName: "gateOn"
                    width: 52
                    height: 24
                    caption: qsTr("ON")
                    label: qsTr("Mic %1 gate").arg(page.mic)
                    litColor: page.accent
                    derived: page.paired
                    accessor: VQParameterAccessor { deviceID: page.deviceID; paramID: page.keys.gateOn }
                }

                RowLayout {
                    id: gateRow
                    x: 14
                    y: 48
                    spacing: 12

                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredHeight: 300
                        spacing: 4
                        Legend {
                            Layout.alignment: Qt.AlignHCenter
                            text: qsTr("GR")
                        }
                        GainReductionMeter {
                            objectName: "gateMeter"
                            Layout.fillHeight: true
                            accessor: VQMeterDataAccessor { deviceID: page.deviceID; meterID: page.keys.gateMeter }
                        }
                    }

                    GridLayout {
                        Layout.alignment: Qt.AlignTop
                        columns: 3
                        columnSpacing: 10
                        rowSpacing: 12
                        ProcessingKnob {
                            knobName: "gateThreshold"
                            caption: qsTr("THRESHOLD")
                            label: qsTr("Mic %1 gate threshold").arg(page.mic)
                            deviceID: page.deviceID
                            paramID: page.keys.gateThreshold
                            derived: page.paired
                        }
                        ProcessingKnob {
                            knobName: "gateRange"
                            caption: qsTr("RANGE")
                            label: qsTr("Mic %1 gate range").arg(page.mic)
                            deviceID: page.deviceID
                            paramID: page.keys.gateRange
                            derived: page.paired
                        }
                        ProcessingKnob {
                            knobName: "gateAttack"
                            caption: qsTr("ATTACK")
                            label: qsTr("Mic %1 gate attack").arg(page.mic)
                            deviceID: page.deviceID
                            paramID: page.keys.gateAttack
                            derived: page.paired
                        }
                        ProcessingKnob {
                            knobName: "gateHold"
                            caption: qsTr("HOLD")
                            label: qsTr("Mic %1 gate hold").arg(page.mic)
                            deviceID: page.deviceID
                            paramID: page.keys.gateHold
                            derived: page.paired
                        }
                        ProcessingKnob {
                            knobName: "gateDecay"
                            caption: qsTr("DECAY")
                            label: qsTr("Mic %1 gate decay").arg(page.mic)
                            deviceID: page.deviceID
                            paramID: page.keys.gateDecay
                            derived: page.paired
                        }
                    }
                }
            }
        }
    }
}

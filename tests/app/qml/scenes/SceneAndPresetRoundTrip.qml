import QtQml
import com.quorin.kz16 1.0
import com.quorin.vqframework 1.0
import SceneManagement 1.0

// Drives the scene and preset singletons as the interface does, on the virtual device: a
// scene saved and recalled, then a preset saved and recalled. Each callback's arguments are
// kept in `results` under the step's name.
QtObject {
    id: root

    readonly property string deviceID: "kz16-virtual-device"
    property var results: ({})
    property var sceneOperations: []
    property int scenesAtStart: -1
    property var firstScene: null
    property var panAfterSceneRecall
    property var reverbTimeAfterPresetRecall
    property var savedPreset: null

    property VQParameterAccessor pan: VQParameterAccessor {
        deviceID: root.deviceID
        paramID: VQParamID.MIC1_PAN
    }
    property VQParameterAccessor reverbTime: VQParameterAccessor {
        deviceID: root.deviceID
        paramID: VQParamID.MIC1_ECHO_REV_TIME
    }
    property Connections sceneChanges: Connections {
        target: SceneList
        function onScenesChanged(operation, args) {
            root.sceneOperations.push(operation)
        }
    }

    function keep(step) {
        return function (error, result) {
            results[step] = [error, result]
        }
    }

    function run() {
        scenesAtStart = SceneList.scenes.length
        pan.setCurrent(-20, VQParameterAccessor.Value)
        SceneList.save(deviceID, { name: "Intro", comment: "opening" }, keep("saveScene"))
        const scene = SceneList.scenes[0]
        firstScene = { name: scene.name, comment: scene.comment }
        pan.setCurrent(30, VQParameterAccessor.Value)
        SceneList.recall(deviceID, 0, keep("recallScene"))
        panAfterSceneRecall = pan.current(VQParameterAccessor.Value)

        reverbTime.setCurrent(3.5, VQParameterAccessor.Value)
        PresetList.save(deviceID, PresetCategoryID.FX1, { name: "My Hall" }, keep("savePreset"))
        const ids = PresetList.getPresetIDs(PresetCategoryMask.FX1)
        const mine = ids.filter(id => !PresetList.getPresets([id])[0].isFactory)
        savedPreset = { count: mine.length, name: PresetList.getPresets(mine)[0].name }
        reverbTime.setCurrent(1.0, VQParameterAccessor.Value)
        PresetList.recall(deviceID, mine[0], keep("recallPreset"))
        reverbTimeAfterPresetRecall = reverbTime.current(VQParameterAccessor.Value)
        PresetList.recall(deviceID, "{no-such-preset}", keep("recallUnknownPreset"))
    }
}

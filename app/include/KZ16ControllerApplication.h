#pragma once

#include <QObject>
#include <QString>

#include <memory>

class ConsoleDataList;
class ConsoleFiles;
class FirebaseAnalyticsService;
class KZ16GuiApplication;
class PresetDataList;
class QQmlApplicationEngine;
class QUrl;
class SoundPadFileDataList;

namespace SoundPadIO {
class SoundDataList;
}

namespace KZ16 {
class DeviceHost;
}
namespace ConsoleFileManagement::Impl {
class ConsoleFileListImpl;
}
namespace PresetManagement::Impl {
class PresetListImpl;
}
namespace SceneManagement::Impl {
class SceneListImpl;
}

// The application object: builds every long-lived object of the program in one fixed
// order, registers the QML vocabulary, loads "qrc:/KZController/main.qml" and, when
// destroyed, tears everything down in another fixed order. Across runs it keeps the mixer's
// current scene in AppData + "/current/current.scene": read into the virtual device at
// start, written from the first registered device at exit.
//
// One per process, on the GUI thread: construct it before any other Qt object needs the
// application, run QGuiApplication::exec(), then destroy it. When the main QML file yields
// no root object, the event loop exits with -1 once it runs.
class KZ16ControllerApplication : public QObject {
public:
    // argc and argv go to the QGuiApplication; argc must outlive this object.
    KZ16ControllerApplication(int& argc, char** argv);
    ~KZ16ControllerApplication() override;

    KZ16ControllerApplication(const KZ16ControllerApplication&) = delete;
    KZ16ControllerApplication& operator=(const KZ16ControllerApplication&) = delete;

private:
    // Imports the current scene file (CurrentSceneFile::restore) into the "CurScene" area of
    // the first registered device when that is the virtual device, as a whole or not at all
    // (no value is reported or marked changed). False when the file cannot be read, the first
    // device is another, or the import refuses the image (the area then keeps what it held).
    bool restoreCurrentScene();
    // Writes the "CurScene" area of the first registered device (connected or virtual) to the
    // current scene file, atomically. False, leaving the file as it was, when there is no
    // such device, the area is empty, or the file cannot be written.
    bool storeCurrentScene();
    static void onObjectCreated(const QUrl& mainUrl, QObject* object, const QUrl& url);

    std::unique_ptr<KZ16GuiApplication> guiApplication;
    // The pads' sound store: made before the devices start, deleted after they stop.
    std::unique_ptr<SoundPadIO::SoundDataList> soundDataList;
    // The USB driver and the device environment over it, with every device thread.
    std::unique_ptr<KZ16::DeviceHost> deviceHost;
    std::unique_ptr<QQmlApplicationEngine> engine;
    // The scenes of the current console, and the lists QML reads the scenes, console files
    // and presets through (its singletons SceneList, ConsoleFileList and PresetList).
    std::unique_ptr<ConsoleDataList> consoleDataList;
    std::unique_ptr<ConsoleFiles> consoleFiles;
    std::unique_ptr<SceneManagement::Impl::SceneListImpl> sceneList;
    std::unique_ptr<ConsoleFileManagement::Impl::ConsoleFileListImpl> consoleFileList;
    std::unique_ptr<PresetManagement::Impl::PresetListImpl> presetList;
    std::unique_ptr<SoundPadFileDataList> soundPadFileList;
    std::unique_ptr<FirebaseAnalyticsService> analytics;
    std::unique_ptr<PresetDataList> presetDataList;
    QString currentSceneFile;
    QString consoleFile;
    QString factoryPresetDir;
    QString userPresetDir;
};

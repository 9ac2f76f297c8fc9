#pragma once

#include "ConsoleFileManagement/ConsoleFileListImpl.h"
#include "Data/ConsoleDataList.h"
#include "Data/ConsoleFiles.h"
#include "Data/PresetDataList.h"
#include "FactoryPresetResources.h"
#include "PresetManagement/PresetCategoryID.h"
#include "PresetManagement/PresetCategoryMask.h"
#include "PresetManagement/PresetListImpl.h"
#include "PresetManagement/PresetListOperation.h"
#include "SceneManagement/SceneListImpl.h"
#include "SceneManagement/SceneListOperation.h"

#include <QDir>
#include <QQmlEngine>
#include <QTemporaryDir>

// The program's presets (the factory set and a user folder), scenes and console files, made as
// the program makes them, in a temporary folder that lasts until the program ends.
struct ProgramFiles {
    ProgramFiles()
        : files(folder.path() + QStringLiteral("/consoles"))
        , consoleFile(files.folder() + QStringLiteral("/current.kz16"))
        , sceneList(&scenes, &files, consoleFile)
        , consoleFileList(&sceneList, &files, &scenes, consoleFile)
        , presets(QStringLiteral(":KZController/presets"),
                  folder.path() + QStringLiteral("/presets")) {
        presets.reload();
    }

    QTemporaryDir folder;
    ConsoleDataList scenes;
    ConsoleFiles files;
    const QString consoleFile;
    SceneManagement::Impl::SceneListImpl sceneList;
    ConsoleFileManagement::Impl::ConsoleFileListImpl consoleFileList;
    PresetDataList presets;
    PresetManagement::Impl::PresetListImpl presetList{&presets};
};

// The one ProgramFiles of the test program, made on the first call.
inline ProgramFiles& programFiles() {
    initFactoryPresetResources();
    static ProgramFiles files;
    return files;
}

// Registers PresetList, SceneList and ConsoleFileList of com.quorin.kz16 over programFiles(),
// with their enums, as the program does. Once, before the first engine loads the window.
inline void registerProgramFiles() {
    ProgramFiles& files = programFiles();
    const QString enumReason = QStringLiteral("Not creatable as it is an enum type.");
    qRegisterMetaType<QList<PresetManagement::PresetMetaData>>();
    qmlRegisterUncreatableMetaObject(SceneManagement::SceneListOperation::staticMetaObject,
                                     "SceneManagement", 1, 0, "SceneListOperation", enumReason);
    qmlRegisterUncreatableMetaObject(PresetManagement::PresetListOperation::staticMetaObject,
                                     "PresetManagement", 1, 0, "PresetListOperation", enumReason);
    qmlRegisterUncreatableMetaObject(PresetManagement::PresetCategoryID::staticMetaObject,
                                     "com.quorin.kz16", 1, 0, "PresetCategoryID", enumReason);
    qmlRegisterUncreatableMetaObject(PresetManagement::PresetCategoryMask::staticMetaObject,
                                     "com.quorin.kz16", 1, 0, "PresetCategoryMask", enumReason);
    const auto single = [](const char* name, QObject* object) {
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        qmlRegisterSingletonInstance("com.quorin.kz16", 1, 0, name, object);
    };
    single("PresetList", &files.presetList);
    single("SceneList", &files.sceneList);
    single("ConsoleFileList", &files.consoleFileList);
}

// The data files' loaders fed arbitrary bytes as a file. The first byte chooses the loader:
// the scene list's (a console file read into the scenes, each scene's header read and its
// settings recalled), the console folder's listing, the preset list's reload (each preset's
// info read and its chunks recalled) or a pad-set file (its pad parameters, sounds and sound
// objects); the rest is the file. The files lie in a folder of this process, in memory
// (/dev/shm) where there is one; the lists and the parameter database are made once, and the
// database starts each input from the initial memory.
#include "Data/ConsoleData.h"
#include "Data/ConsoleDataList.h"
#include "Data/ConsoleFiles.h"
#include "Data/PresetData.h"
#include "Data/PresetDataList.h"
#include "Data/SoundPadFileData.h"
#include "KZ16/KZ16ParameterDB.h"
#include "PresetManagement/PresetCategoryMask.h"
#include "Tavo/Status.h"
#include "VLIB/HeapManagerRegistry.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

QString scratchFolder() {
    const QString memory = QStringLiteral("/dev/shm");
    return (QDir(memory).exists() ? memory : QDir::tempPath()) +
           QStringLiteral("/fuzz_data_files.") +
           QString::number(QCoreApplication::applicationPid());
}

struct Scratch {
    Scratch()
        : folder(scratchFolder())
        , consoles(folder + QStringLiteral("/consoles"))
        , presets(folder + QStringLiteral("/presets/factory"),
                  folder + QStringLiteral("/presets/user"))
        , pads(folder + QStringLiteral("/pads")) {
        // The heap manager of the blocks' buffers, made before this is complete, outlives the
        // scenes and presets kept here at exit.
        VLIB::heapManager(0);
        QDir::root().mkpath(folder + QStringLiteral("/presets/factory"));
        QDir::root().mkpath(pads);
        // The loaders note every file they skip: not once per input.
        QLoggingCategory::setFilterRules(QStringLiteral("kz16.data.*=false"));
    }
    ~Scratch() { QDir(folder).removeRecursively(); }

    const QString folder;
    ConsoleFiles consoles;
    ConsoleDataList scenes;
    PresetDataList presets;
    const QString pads;
    const KZ16::KZ16ParameterDB initial;
    KZ16::KZ16ParameterDB db;
};

Scratch& scratch() {
    static Scratch instance;
    return instance;
}

bool put(const QString& path, const std::uint8_t* data, std::size_t size) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
               static_cast<qint64>(size);
}

void loadScenes(Scratch& s) {
    const QString name = QString::fromLatin1(ConsoleFiles::kCurrentFileName);
    if (Tavo::failed(s.consoles.loadConsoleFile(s.consoles.folder(), name, &s.scenes)))
        return;
    for (ConsoleData* scene : s.scenes.list()) {
        (void)scene->title(), (void)scene->comment(), (void)scene->dateCreated(),
            (void)scene->uuid();
        scene->recallInto(s.db);
    }
}

void loadPresets(Scratch& s) {
    s.presets.reload();
    for (const QString& id : s.presets.presetIDs(PresetManagement::PresetCategoryMask::All)) {
        PresetData* preset = s.presets.preset(id);
        (void)preset->category(), (void)preset->name(), (void)preset->origin(),
            (void)preset->rating();
        preset->recallInto(s.db);
    }
}

void loadPadSet(Scratch& s, const QString& name) {
    SoundPadFileData pad;
    if (Tavo::failed(pad.load(s.pads, name)))
        return;
    QByteArray bytes;
    QString chunkName;
    if (Tavo::succeeded(pad.readPadParams(bytes, chunkName)))
        s.db.setChunkData(std::vector<char>(bytes.cbegin(), bytes.cend()), "SPLib", nullptr);
    QList<QByteArray> waves;
    pad.readPadWaves(waves);
    for (const QVariant& sound : pad.soundDataList())
        delete sound.value<QObject*>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    Scratch& s = scratch();
    s.initial.copyMemoryTo(s.db);
    const std::uint8_t* file = data + 1;
    const std::size_t fileSize = size - 1;
    switch (data[0] % 4) {
    case 0:
        if (put(s.consoles.folder() + QStringLiteral("/current.kz16"), file, fileSize))
            loadScenes(s);
        break;
    case 1:
        if (put(s.consoles.folder() + QStringLiteral("/current.kz16"), file, fileSize))
            s.consoles.scanFolder();
        break;
    case 2:
        if (put(s.presets.userDir() + QStringLiteral("/input.kz16preset"), file, fileSize))
            loadPresets(s);
        break;
    default: {
        const QString name = QStringLiteral("input.kz16pad");
        if (put(s.pads + QLatin1Char('/') + name, file, fileSize))
            loadPadSet(s, name);
        break;
    }
    }
    return 0;
}

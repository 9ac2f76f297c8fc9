// The data files' loaders fed arbitrary bytes as a file's content, from memory. The first
// byte chooses the loader: the scene list's (a console file read into the scenes, each
// scene's header read and its settings recalled), the console listing's (the file-info
// records of a console file), a preset file's (its info read and its chunks recalled) or a
// pad-set file's (its pad parameters, sounds and sound objects); the rest is the file. The
// console files, the scene list and the parameter database are made once, and the database
// starts each input from the initial memory.
#include "Data/ConsoleData.h"
#include "Data/ConsoleDataList.h"
#include "Data/ConsoleFileInfo.h"
#include "Data/ConsoleFiles.h"
#include "Data/PresetData.h"
#include "Data/PresetDataList.h"
#include "Data/SoundPadFileData.h"
#include "KZ16/KZ16ParameterDB.h"
#include "Tavo/Status.h"
#include "VLIB/HeapManagerRegistry.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

// The console files' folder, made once and removed at exit: the loaders read no file in it.
QString scratchFolder() {
    const QString memory = QStringLiteral("/dev/shm");
    return (QDir(memory).exists() ? memory : QDir::tempPath()) +
           QStringLiteral("/fuzz_data_files.") +
           QString::number(QCoreApplication::applicationPid());
}

struct Scratch {
    Scratch()
        : folder(scratchFolder())
        , consoles(folder) {
        // The heap manager of the blocks' buffers, made before this is complete, outlives the
        // scenes kept here at exit.
        VLIB::heapManager(0);
        // The loaders note every file they skip: not once per input.
        QLoggingCategory::setFilterRules(QStringLiteral("kz16.data.*=false"));
        // Without TZ, the C library looks at the zone file again on every local time made.
        if (qEnvironmentVariableIsEmpty("TZ"))
            qputenv("TZ", ":/etc/localtime");
    }
    ~Scratch() { QDir(folder).removeRecursively(); }

    const QString folder;
    ConsoleFiles consoles;
    ConsoleDataList scenes;
    const KZ16::KZ16ParameterDB initial;
    KZ16::KZ16ParameterDB db;
};

Scratch& scratch() {
    static Scratch instance;
    return instance;
}

void loadScenes(Scratch& s, std::span<const std::uint8_t> file) {
    if (Tavo::failed(s.consoles.loadConsoleData(file, &s.scenes)))
        return;
    for (ConsoleData* scene : s.scenes.list()) {
        (void)scene->title(), (void)scene->comment(), (void)scene->dateCreated(),
            (void)scene->uuid();
        scene->recallInto(s.db);
    }
}

void listConsoleFile(Scratch& s, std::span<const std::uint8_t> file) {
    QList<ConsoleFileInfo> infos;
    s.consoles.readFileInfos(file, QString::fromLatin1(ConsoleFiles::kCurrentFileName), infos);
}

void loadPreset(Scratch& s, std::span<const std::uint8_t> file) {
    PresetData preset;
    if (Tavo::failed(PresetDataList::readPreset(file, preset)))
        return;
    (void)preset.presetID(), (void)preset.category(), (void)preset.name(), (void)preset.origin(),
        (void)preset.rating();
    preset.recallInto(s.db);
}

void loadPadSet(Scratch& s, std::span<const std::uint8_t> file) {
    SoundPadFileData pad;
    if (Tavo::failed(pad.load(file)))
        return;
    QByteArray bytes;
    QString chunkName;
    if (Tavo::succeeded(SoundPadFileData::readPadParams(file, bytes, chunkName)))
        s.db.setChunkData(std::vector<char>(bytes.cbegin(), bytes.cend()), "SPLib", nullptr);
    QList<QByteArray> waves;
    if (Tavo::failed(SoundPadFileData::readPadWaves(file, waves)))
        return;
    for (const QVariant& sound : SoundPadFileData::soundDataList(waves))
        delete sound.value<QObject*>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    Scratch& s = scratch();
    s.initial.copyMemoryTo(s.db);
    const std::span<const std::uint8_t> file(data + 1, size - 1);
    switch (data[0] % 4) {
    case 0:
        loadScenes(s, file);
        break;
    case 1:
        listConsoleFile(s, file);
        break;
    case 2:
        loadPreset(s, file);
        break;
    default:
        loadPadSet(s, file);
        break;
    }
    return 0;
}

#include "FILECACHE/MBDF.h"
#include "FILECACHE/MBDFConsoleDataBlock.h"
#include "FILECACHE/MBDFFileBlock.h"
#include "FILECACHE/MBDFFileInfoBlock.h"
#include "FILECACHE/MBDFPadWavBlock.h"
#include "FILECACHE/MBDFPresetInfoBlock.h"
#include "FILECACHE/MBDFSmdChunkDataBlock.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace FILECACHE;

namespace {

// A folder of this process for the input file and extracted entries, removed at exit: in
// memory (/dev/shm) where there is one, so that an input costs no disk access.
struct Scratch {
    Scratch()
        : folder(base() / ("fuzz_mbdf_read." + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        MBDFConsoleDataBlock::registerFactory();
    }
    static std::filesystem::path base() {
        std::error_code error;
        const std::filesystem::path memory("/dev/shm");
        return std::filesystem::is_directory(memory, error)
                   ? memory
                   : std::filesystem::temp_directory_path();
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
};

const std::filesystem::path& scratch() {
    static const Scratch instance;
    return instance.folder;
}

// Every getter of every typed view of one block, read from an input of size bytes (no chunk
// it holds can be longer).
void inspect(const MBDFAbstractBlock& block, std::size_t size) {
    MBDFFileInfoBlock info;
    info.assign(block);
    (void)info.date(), (void)info.time(), (void)info.comment(), (void)info.flagBit0();
    MBDFPresetInfoBlock preset;
    preset.assign(block);
    (void)preset.categoryName(), (void)preset.presetName(), (void)preset.origin();
    MBDFSmdChunkDataBlock chunk;
    chunk.assign(block);
    std::vector<std::uint8_t> bytes(std::min<std::size_t>(chunk.chunkSize(), size) + 1);
    chunk.chunkData(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    (void)chunk.chunkName();
    MBDFPadWavBlock pad;
    pad.assign(block);
    pad.waveData(bytes);
    (void)pad.padIndex();
    MBDFConsoleDataBlock scene;
    scene.assign(block);
    std::string title, comment, date, time, uuid;
    scene.parseHeader(title, comment, date, time, uuid);
    MBDFFileBlock file;
    file.assign(block);
    (void)file.storedName();
    file.extractFile((scratch() / "out").c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = (scratch() / "input.kz16").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    for (bool loadPart2 : {false, true}) {
        MBDF file;
        file.read(path.c_str(), loadPart2);
        (void)file.validate(), (void)file.isModel("KZ16"), (void)file.uuid();
        for (auto it = file.blocksBegin(); it != file.blocksEnd(); ++it)
            inspect(**it, size);
    }

    std::uint32_t offset = 0;
    while (offset < size) {
        MBDFAbstractBlock block;
        std::uint32_t consumed = 0;
        if (block.readFromMemory(data + offset, static_cast<std::uint32_t>(size - offset),
                                 consumed) != 0 ||
            consumed == 0)
            break;
        inspect(block, size);
        offset += consumed;
    }
    return 0;
}

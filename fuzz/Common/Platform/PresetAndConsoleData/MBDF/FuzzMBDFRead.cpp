#include "FILECACHE/MBDF.h"
#include "FILECACHE/MBDFConsoleDataBlock.h"
#include "FILECACHE/MBDFFileBlock.h"
#include "FILECACHE/MBDFFileInfoBlock.h"
#include "FILECACHE/MBDFPadWavBlock.h"
#include "FILECACHE/MBDFPresetInfoBlock.h"
#include "FILECACHE/MBDFSmdChunkDataBlock.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

using namespace FILECACHE;

namespace {

// A folder of this process for extracted entries, removed at exit: in memory (/dev/shm)
// where there is one, so that an extraction costs no disk access. Inputs are read from memory.
struct Scratch {
    Scratch()
        : folder(base() / ("fuzz_mbdf_read." + std::to_string(::getpid())))
        , out((folder / "out").string()) {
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
    const std::filesystem::path folder;
    const std::string out;
    // Whether an entry was extracted since the output folder was last emptied.
    mutable bool extracted = false;
};

// The most an extracted entry may inflate to: a small input cannot fill the scratch folder.
constexpr std::uint64_t kMaxExtractedSize = 1 << 20;

const Scratch& scratch() {
    static const Scratch instance;
    return instance;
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
    if (file.extractFile(scratch().out.c_str(), kMaxExtractedSize) == 0)
        scratch().extracted = true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Scratch& s = scratch();

    for (bool loadPart2 : {false, true}) {
        MBDF file;
        file.readFromMemory({data, size}, loadPart2);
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

    // Each input extracts into an empty folder, and the folder does not grow across inputs.
    if (s.extracted) {
        std::error_code ignored;
        std::filesystem::remove_all(s.out, ignored);
        s.extracted = false;
    }
    return 0;
}

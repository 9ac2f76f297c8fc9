/*
 * Benchmarks MBDF console files: writing files of 8 or 64 scenes with a 12 KiB image each, reading
 * them fully, reading them with false as the second argument, and storing a 256 KiB file through
 * MBDFFileBlock with 0 and 6 as its sixth argument. All files go into one scratch folder that is
 * created on first use and removed at program exit.
 */
#include "FILECACHE/MBDF.h"
#include "FILECACHE/MBDFConsoleDataBlock.h"
#include "FILECACHE/MBDFFileBlock.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace FILECACHE;

namespace {

// A scratch folder removed when the benchmark ends.
struct Scratch {
    Scratch() {
        // mkdtemp replaces the XXXXXX in place; if it fails, folder stays empty and path() yields
        // bare names relative to the working directory.
        std::string pattern = (std::filesystem::temp_directory_path() / "benchmbdfXXXXXX").string();
        if (::mkdtemp(pattern.data()))
            folder = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        // The error_code overload keeps a removal failure from throwing out of the destructor.
        std::filesystem::remove_all(folder, ignored);
    }
    std::string path(const char* name) const { return (folder / name).string(); }
    std::filesystem::path folder;
};

const Scratch& scratch() {
    // A function-local static, so every benchmark shares one folder that is destroyed at exit.
    static const Scratch instance;
    return instance;
}

// A console file of the given number of scenes of 12 KiB each.
std::string writeConsoleFile(int scenes) {
    MBDFConsoleDataBlock::registerFactory();
    MBDF file;
    const std::uint8_t uuid[16] = {1, 2, 3};
    file.create("ConsoleFiles", "KZ16", 0, uuid, 16);
    std::vector<std::uint8_t> image(12 * 1024);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 31);
    for (int i = 0; i < scenes; ++i) {
        MBDFConsoleDataBlock scene;
        scene.setConsoleData("Scene " + std::to_string(i), "", "20260101", "120000",
                             "00112233-4455-6677-8899-aabbccddeeff", image.data(),
                             static_cast<std::uint32_t>(image.size()));
        file.addBlock(scene);
    }
    // Each call overwrites the same file, so each read benchmark writes its own scene count before
    // timing.
    const std::string path = scratch().path("console.kz16");
    file.write(path.c_str());
    return path;
}

void BM_WriteConsoleFile(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(writeConsoleFile(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_WriteConsoleFile)->Arg(8)->Arg(64);

void BM_ReadConsoleFile(benchmark::State& state) {
    // The file is written once, outside the timed loop.
    const std::string path = writeConsoleFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MBDF file;
        benchmark::DoNotOptimize(file.read(path.c_str()));
    }
}
BENCHMARK(BM_ReadConsoleFile)->Arg(8)->Arg(64);

void BM_ListConsoleFile(benchmark::State& state) {
    const std::string path = writeConsoleFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MBDF file;
        benchmark::DoNotOptimize(file.read(path.c_str(), false));
    }
}
BENCHMARK(BM_ListConsoleFile)->Arg(8)->Arg(64);

void BM_StoreFileDeflated(benchmark::State& state) {
    const std::string source = scratch().path("pad.wav");
    {
        std::vector<char> bytes(256 * 1024);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>((i / 3) ^ (i >> 9));
        std::ofstream(source, std::ios::binary).write(bytes.data(), bytes.size());
    }
    for (auto _ : state) {
        MBDFFileBlock block;
        benchmark::DoNotOptimize(block.storeFile("pad", false, scratch().folder.c_str(), "pad.wav",
                                                 true, static_cast<int>(state.range(0)), 0));
    }
    // Counts the 256 KiB source once per iteration.
    state.SetBytesProcessed(state.iterations() * 256 * 1024);
}
BENCHMARK(BM_StoreFileDeflated)->Arg(0)->Arg(6);

} // namespace

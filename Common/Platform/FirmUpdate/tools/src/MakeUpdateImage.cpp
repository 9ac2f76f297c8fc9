// make-update-image: writes the synthetic update image that the program carries, in the layout
// of the real one, to the file given. Run by the build.

#include "FIRMWAREUPDATE/UpdateImageBuilder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: make-update-image OUTPUT.udf\n", stderr);
        return 2;
    }
    const std::filesystem::path output = argv[1];
    const std::vector<std::uint8_t> image =
        FIRMWAREUPDATE::ImageBuilder::build(FIRMWAREUPDATE::ImageBuilder::builtInLayout());

    // Written aside and renamed, so that an interrupted build leaves no partial image.
    std::filesystem::path partial = output;
    partial += ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(image.data()),
                   static_cast<std::streamsize>(image.size()));
        if (!file.flush()) {
            std::fprintf(stderr, "make-update-image: cannot write %s\n", partial.c_str());
            return 1;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, output, error);
    if (error) {
        std::fprintf(stderr, "make-update-image: cannot write %s: %s\n", output.c_str(),
                     error.message().c_str());
        return 1;
    }
    return 0;
}

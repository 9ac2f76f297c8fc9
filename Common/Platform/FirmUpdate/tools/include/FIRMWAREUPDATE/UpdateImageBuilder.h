#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Writes update images (.udf) in the layout UpdateImage reads: the synthetic image the program
// carries, and small or malformed images for the tests. The program itself has no writer of the
// format; this is a build-time tool and a test helper.
namespace FIRMWAREUPDATE::ImageBuilder {

struct SectorLayout {
    std::uint32_t id = 0;
    std::uint16_t eraseTime = 100;   // in units of 100 ms
    std::uint16_t programTime = 100; // in units of 100 ms
    std::uint32_t size = 64;
};

// How a section's data bytes are made up.
enum class Fill {
    Counting,  // byte k is seed + k (mod 256)
    Scrambled, // a pseudo-random stream started from seed, so that no two sectors look alike
};

struct SectionLayout {
    std::string area = "MAIN";
    std::string version = "V2.00";
    std::uint32_t blockSize = 16;
    std::vector<SectorLayout> sectors = std::vector<SectorLayout>(1);
    // The data length; by default the sum of the sector sizes.
    std::optional<std::uint32_t> dataSize;
    std::uint8_t seed = 0;
    Fill fill = Fill::Counting;
};

// Where a section written by build() lies in the image.
struct SectionPlace {
    std::size_t header = 0;
    std::size_t data = 0;
};

// The resource name of the image the program carries.
inline constexpr std::string_view kBuiltInImageName = "kz16_0177_9c4037ae_main_v200.udf";

// The layout of the image the program carries: four "MAIN" sections of version "V2.00" with
// 256-byte blocks and 4,096-byte sectors, ids 80 to 88, 110, 112 to 291 and 382 (erase and
// programming times 100, and 900 for sector 382), each filled with its own scrambled stream.
std::vector<SectionLayout> builtInLayout();

// A valid image of sections, CRC word included, of exactly its size. Sector checksums are
// computed over each sector's bytes as far as they lie within the section's data. places, when
// given, receives where each section lies.
std::vector<std::uint8_t> build(const std::vector<SectionLayout>& sections,
                                std::vector<SectionPlace>* places = nullptr,
                                std::string_view type = "REZORAVU",
                                std::string_view format = "V1.00");

// A malformed image: one way each of breaking a valid image that UpdateImage must refuse.
struct MalformedImage {
    std::string what;
    std::vector<std::uint8_t> bytes;
};
std::vector<MalformedImage> malformedImages();

// Little-endian fields and the CRC word, for editing images.
void putU16(std::vector<std::uint8_t>& image, std::size_t at, std::uint16_t value);
void putU32(std::vector<std::uint8_t>& image, std::size_t at, std::uint32_t value);
std::uint32_t getU32(const std::vector<std::uint8_t>& image, std::size_t at);
// Rewrites the last four bytes as the CRC-32 of every byte before them.
void sealCrc(std::vector<std::uint8_t>& image);

// The two's complement of the low 8 bits of the bytes' sum: a sector's or section's checksum.
std::uint8_t twosComplementOfSum(const std::uint8_t* bytes, std::size_t size);

} // namespace FIRMWAREUPDATE::ImageBuilder

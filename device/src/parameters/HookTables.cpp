#include "KZ16/HookTables.h"

#include <array>

namespace KZ16 {
namespace {

// Ratios in hundredths: 1.00 + 0.05 r up to 4.00 (r = 60), then steps of 0.1 to 5.0, 0.2 to
// 7.0, 0.5 to 10, 1 to 20, 2 to 40, 5 to 70, then 80, 90, 100, 150, 200, 300, 500 and 3000.
// clang-format off
constexpr std::array<std::uint32_t, kCompressorRatioCount> kCompressorRatios = {
       100,    105,    110,    115,    120,    125,    130,    135,    140,    145, //   0..9
       150,    155,    160,    165,    170,    175,    180,    185,    190,    195, //  10..19
       200,    205,    210,    215,    220,    225,    230,    235,    240,    245, //  20..29
       250,    255,    260,    265,    270,    275,    280,    285,    290,    295, //  30..39
       300,    305,    310,    315,    320,    325,    330,    335,    340,    345, //  40..49
       350,    355,    360,    365,    370,    375,    380,    385,    390,    395, //  50..59
       400,    410,    420,    430,    440,    450,    460,    470,    480,    490, //  60..69
       500,    520,    540,    560,    580,    600,    620,    640,    660,    680, //  70..79
       700,    750,    800,    850,    900,    950,   1000,   1100,   1200,   1300, //  80..89
      1400,   1500,   1600,   1700,   1800,   1900,   2000,   2200,   2400,   2600, //  90..99
      2800,   3000,   3200,   3400,   3600,   3800,   4000,   4500,   5000,   5500, // 100..109
      6000,   6500,   7000,   8000,   9000,  10000,  15000,  20000,  30000,  50000, // 110..119
    300000,                                                                       // 120
};
// clang-format on

// Scale value -> note mask; 0 is the custom selection.
constexpr std::array<std::uint16_t, kPitchScaleCount> kPitchScaleMasks = {
    0x000, // 0 custom
    0xFFF, // 1 all twelve notes
    0x001, // 2 the key note only
    0xAB5, // 3
    0x5AD, // 4
    0x9AD, // 5
    0xAAD, // 6
    0x295, // 7
};

} // namespace

std::span<const std::uint32_t, kCompressorRatioCount> compressorRatios() {
    return kCompressorRatios;
}

std::span<const std::uint16_t, kPitchScaleCount> pitchScaleMasks() {
    return kPitchScaleMasks;
}

} // namespace KZ16

/*
 * Maps a level in dB to a meter position from 0 to 1, using the ascending marks below: each of the
 * 51 gaps between neighbouring marks takes an equal 1/51 of the scale, and a level inside a gap is
 * placed linearly between its two marks.
 */
#include "VQ/KZ16MeterScale.h"

#include <algorithm>
#include <cstddef>

constinit const std::array<float, 52> kz16MeterScale = {
    -60.0f, -56.0f, -52.0f, -50.0f, -48.0f, -46.0f, -44.0f, -42.0f,               //
    -40.5f, -39.0f, -37.5f, -36.0f, -34.5f, -33.0f, -31.5f, -30.0f,               //
    -28.5f, -27.0f, -25.5f, -24.0f, -22.5f, -21.0f, -19.5f, -18.0f,               //
    -17.0f, -16.0f, -15.0f, -14.0f, -13.0f, -12.0f, -11.0f, -10.0f,               //
    -9.5f,  -9.0f,  -8.5f,  -8.0f,  -7.5f,  -7.0f,  -6.5f,  -6.0f,  -5.5f, -5.0f, //
    -4.5f,  -4.0f,  -3.5f,  -3.0f,  -2.5f,  -2.0f,  -1.5f,  -1.0f,  -0.5f, 0.0f,  //
};

float kz16MeterScalePosition(float dB) {
    const auto above = std::lower_bound(kz16MeterScale.begin(), kz16MeterScale.end(), dB);
    if (above == kz16MeterScale.end()) {
        return 1.0f;
    }
    if (above == kz16MeterScale.begin()) {
        return 0.0f;
    }
    constexpr float gaps = kz16MeterScale.size() - 1;
    const auto k = static_cast<std::size_t>(above - kz16MeterScale.begin());
    const float below = kz16MeterScale[k - 1];
    // Example: -59 dB lands in the gap from -60 to -56 (k = 1), giving (1 / 4) / 51 + 0 / 51 ≈
    // 0.0049; 0 dB finds index 51 and gives exactly 1.
    return ((dB - below) / (kz16MeterScale[k] - below)) / gaps + static_cast<float>(k - 1) / gaps;
}

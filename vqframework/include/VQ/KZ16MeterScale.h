#pragma once

#include <array>

// The breakpoints of the KZ16's printed meter scale in dB, ascending: -60 ... -42 unevenly,
// -40.5 ... -18 by 1.5, -17 ... -10 by 1, -9.5 ... 0 by 0.5.
extern const std::array<float, 52> kz16MeterScale;

// The position of dB on the printed scale: 0 at or below -60 dB, 1 above 0 dB, and linear
// within each of the 51 gaps between breakpoints, each gap an equal share of the range.
float kz16MeterScalePosition(float dB);

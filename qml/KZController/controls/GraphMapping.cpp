/*
 * Turns device parameters into graph calculator inputs as static functions. Each function falls
 * back to a neutral value when it meets a case it does not know: FilterNone, the given q or 0.
 */
#include "GraphMapping.h"

#include "VQ/VQEQGraphCalc.h"

#include <algorithm>
#include <cmath>

namespace KZController {

int GraphMapping::eqFilterType(int band, const QString& typeText) {
    switch (band) {
    case VQEQGraphCalc::Band2:
    case VQEQGraphCalc::Band3:
        return VQEQGraphCalc::PEQ;
    case VQEQGraphCalc::Band5:
        return VQEQGraphCalc::HPF_12dBSlope;
    case VQEQGraphCalc::Band1:
    case VQEQGraphCalc::Band4:
        break;
    default:
        return VQEQGraphCalc::FilterNone;
    }
    // Only Band1 and Band4 reach this point, and their type text picks the filter.
    if (typeText == QLatin1String("Shelving")) {
        return band == VQEQGraphCalc::Band1 ? VQEQGraphCalc::LowShelf : VQEQGraphCalc::HighShelf;
    }
    if (typeText == QLatin1String("Bell") || typeText.isEmpty()) {
        return VQEQGraphCalc::PEQ;
    }
    if (typeText == QLatin1String("LPF")) {
        return VQEQGraphCalc::LPF_12dBSlope;
    }
    return VQEQGraphCalc::FilterNone;
}

double GraphMapping::eqQuality(int band, const QString& typeText, double q) {
    // Goes through eqFilterType, so the Q follows the same type decision. For example, Band1 with
    // "Shelving" draws with 2.3 whatever q is.
    switch (eqFilterType(band, typeText)) {
    case VQEQGraphCalc::LowShelf:
        return kLowShelfQ;
    case VQEQGraphCalc::HighShelf:
        return kHighShelfQ;
    default:
        return q;
    }
}

double GraphMapping::compSlope(double ratio) {
    if (std::isnan(ratio) || ratio < 1) {
        return 0;
    }
    // For example, ratio 4 gives 1 - 0.25 = 0.75, and ratio 1 gives 0.
    return 1 - 1 / ratio;
}

double GraphMapping::compKnee(int setting, bool hasKnee) {
    if (!hasKnee) {
        return 0;
    }
    switch (setting) {
    case 0:
        return kSoftKnee;
    case 1:
        return kMiddleKnee;
    default:
        return 0;
    }
}

double GraphMapping::compGain(double gain) {
    if (std::isnan(gain)) {
        return 0;
    }
    // Minus infinity becomes -1000, while a gain such as -12 stays -12.
    return std::max(kGainFloor, gain);
}

} // namespace KZController

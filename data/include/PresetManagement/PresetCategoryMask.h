#pragma once

#include <QObject>

namespace PresetManagement {

// A set of preset categories: bit 8 + i stands for category i (PresetCategoryID). Registered
// for QML as "PresetCategoryMask" of com.quorin.kz16.
class PresetCategoryMask {
    Q_GADGET

public:
    enum Mask : int {
        None = 0,
        CH1Simple = 0x100,
        CH1Voice = 0x200,
        CH1VoiceVT = 0x400,
        CH1MI = 0x800,
        CH2Voice = 0x1000,
        CH2MI = 0x2000,
        CH2MIAmp = 0x4000,
        FX1 = 0x8000,
        FX2 = 0x10000,
        SNDPD_FX = 0x20000,
        All = -1,
    };
    Q_ENUM(Mask)

    // The bit of one category; categoryID must be valid (PresetCategoryID::isValid).
    static constexpr int bit(int categoryID) { return 1 << (8 + categoryID); }
};

} // namespace PresetManagement

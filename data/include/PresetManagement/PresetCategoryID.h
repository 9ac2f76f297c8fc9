#pragma once

#include <QObject>

namespace PresetManagement {

// The preset categories: what a preset holds (a channel's or an effect's settings) and which
// library area it is made of. Registered for QML as "PresetCategoryID" of com.quorin.kz16.
class PresetCategoryID {
    Q_GADGET

public:
    enum ID : int {
        Invalid = -1,
        CH1Simple = 0,
        CH1VoiceWithoutVT = 1,
        CH1VoiceWithVT = 2,
        CH1MuscialInstruments = 3,
        CH2Voice = 4,
        CH2MusicalInstrumentsWithoutAmpSim = 5,
        CH2MusicalInstrumentsWithAmpSim = 6,
        FX1 = 7,
        FX2 = 8,
        SNDPD_FX = 9,
    };
    Q_ENUM(ID)

    static constexpr int Count = 10;

    static constexpr bool isValid(int categoryID) { return categoryID >= 0 && categoryID < Count; }
};

} // namespace PresetManagement

/*
 * Applies the side effects that one parameter change implies for other parameters in the shared
 * parameter memory. run reads the changed descriptor's hook mask. A mask that is exactly
 * HookMask::Descriptor picks one handler by parameter index; any other mask calls the handler of
 * each set flag, in table order. Handlers read and write only through get, set, store and mark,
 * which forward to m_memory, and through copyBytes, which moves raw bytes inside m_memory.m_image.
 * Several handlers do nothing when change.importing is set.
 */
#include "ParameterHooks.h"

#include "ChannelGroupTable.h"
#include "KZ16/HookTables.h"
#include "KZ16/ParameterIndex.h"
#include "KZ16/ParameterMemory.h"
#include "ParameterDescriptorTable.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace KZ16 {
namespace {

namespace P = ParameterIndex;

using Hook = void (ParameterHooks::*)(const ParameterHooks::Change&);

// The live parameter behind each preset-slot position: the one at the same block offset.
constexpr std::array<std::uint16_t, kPresetSlotParameterCount> kPresetParameters = [] {
    // For each slot-0 position, scans every live descriptor for one whose offset plus the slot-0
    // base equals that slot parameter's offset. If several match, the last one wins; a position
    // with no match keeps 0. The table is built once, at compile time.
    std::array<std::uint16_t, kPresetSlotParameterCount> live{};
    for (std::size_t position = 0; position < live.size(); ++position) {
        const auto slotOffset = detail::descriptorAt(presetSlotIndex(0, position))->offset;
        for (const ParameterDescriptor& descriptor : detail::kDescriptorTable) {
            if (descriptor.index < kLiveParameterCount &&
                descriptor.offset + presetSlotOffset(0) == slotOffset) {
                live[position] = descriptor.index;
            }
        }
    }
    return live;
}();

// The Mic2 twin of a Mic1 parameter that the pair mirror copies, or 0.
constexpr std::uint16_t mic2Twin(std::uint16_t index) {
    // The Mic1 run from CompEqOnf to EqLoQual maps onto Mic2 by the same distance, so Mic2 must
    // keep the same order. Mic1EqName is left out of the mirror. The result 0 means "no twin", and
    // micPairMirror tests for it as false.
    if (index >= P::Mic1CompEqOnf && index <= P::Mic1EqLoQual && index != P::Mic1EqName) {
        return static_cast<std::uint16_t>(index - P::Mic1CompEqOnf + P::Mic2CompEqOnf);
    }
    if (index == P::Mic1CompMakeupOnf) {
        return P::Mic2CompMakeupOnf;
    }
    if (index >= P::Mic1GateOnf && index <= P::Mic1CompanderSWidth) {
        return static_cast<std::uint16_t>(index - P::Mic1GateOnf + P::Mic2GateOnf);
    }
    return 0;
}

// The Echo2 twin of an Echo1 parameter.
constexpr std::uint16_t echo2Twin(std::uint16_t index) {
    if (index >= P::Echo1Onf && index <= P::Echo1Lpf) {
        return static_cast<std::uint16_t>(index - P::Echo1Onf + P::Echo2Onf);
    }
    // Any index outside Onf..Lpf is mapped by its distance from Echo1RevSendLevel onto the run
    // starting at Echo2RevSendLevel.
    return static_cast<std::uint16_t>(index - P::Echo1RevSendLevel + P::Echo2RevSendLevel);
}

// The outgain that makes up for the compression: x = 73 - threshold, times 1 - 1/ratio unless
// the ratio is infinite; 180 when x > 18, else 10 x truncated. Exact in integers (the ratios
// are in hundredths), so threshold 19 at ratio 1.2 gives 90.
std::int32_t makeupGain(std::int32_t threshold, std::int32_t ratioIndex) {
    // A threshold above 73 gives negative headroom and a negative gain, e.g. threshold 80 at the
    // infinite ratio gives -70.
    const std::int64_t headroom = 73 - threshold;
    std::int64_t numerator = headroom;
    std::int64_t denominator = 1;
    // Out-of-range ratio indices fall to ratio 0 or to the infinite ratio.
    const auto index = std::clamp<std::int32_t>(ratioIndex, 0, kInfiniteRatioIndex);
    if (index != kInfiniteRatioIndex) {
        const std::int64_t ratio = compressorRatios()[static_cast<std::size_t>(index)];
        // The products are formed in 64 bits so they cannot overflow before the division.
        numerator = headroom * (ratio - 100);
        denominator = ratio;
    }
    // The cap test multiplies instead of dividing, so no rounding enters it. Example at the
    // infinite ratio: threshold 50 gives headroom 23 > 18, so 180; threshold 60 gives 13, so 130.
    if (numerator > 18 * denominator) {
        return 180;
    }
    // Integer division truncates toward zero.
    return static_cast<std::int32_t>(numerator * 10 / denominator);
}

constexpr std::int32_t framesPerSecond(std::int32_t frameRate) {
    // Frame-rate code 0 is 30 fps, 1 is 60 fps, and any other value is 120 fps.
    return frameRate == 0 ? 30 : frameRate == 1 ? 60 : 120;
}

// Bundles the indices that makeup() and recomputeOutgain() need, so one code path serves both
// mics.
constexpr detail::MicCompressor kMic1 = {P::Mic1CompThreshold, P::Mic1CompRatio,
                                         P::Mic1CompMakeupOnf, P::Mic1CompOutgain};
constexpr detail::MicCompressor kMic2 = {P::Mic2CompThreshold, P::Mic2CompRatio,
                                         P::Mic2CompMakeupOnf, P::Mic2CompOutgain};
// echoLevel reaches an effect type's send level as firstSendLevel + type, so the send levels must
// be contiguous in type order.
constexpr detail::Echo kEcho1 = {P::Echo1Level, P::Echo1EffectType, P::Echo1RevSendLevel};
constexpr detail::Echo kEcho2 = {P::Echo2Level, P::Echo2EffectType, P::Echo2RevSendLevel};
// Valid effect types are 0..2; other values leave the send levels alone.
constexpr std::int32_t kEchoEffectTypes = 3;

// RevTime, InitDelay, HighRatio, Density, Diffusion, Hpf, Lpf of each reverb type 0..4.
// clang-format off
constexpr std::int32_t kReverbPresets[5][7] = {
    {25, 16, 8, 4, 10,  0, 54},
    { 8, 10, 6, 4,  7,  7, 52},
    {24, 14, 9, 4, 10,  2, 52},
    {29, 17, 3, 4, 10, 19, 44},
    {15, 13, 7, 3,  9, 12, 54},
};
// clang-format on

} // namespace

void ParameterHooks::run(const Change& change) {
    const std::uint32_t mask = change.descriptor.hooks;
    // Only a mask equal to Descriptor uses the per-index switch; a mask with extra bits goes
    // through the flag table instead.
    if (mask == HookMask::Descriptor) {
        switch (change.descriptor.index) {
        case P::MicPair:
            micPair(change);
            break;
        case P::Multicomp1KnobOnf:
            multicompKnobOn(change);
            break;
        case P::Echo1RevType:
            echo1RevType(change);
            break;
        case P::Echo2RevType:
            echo2RevType(change);
            break;
        case P::SoundpadRevType:
            soundpadRevType(change);
            break;
        default:
            break;
        }
        return;
    }
    // Dispatch order: by bit, except that the pair mirror runs last.
    static constexpr std::pair<std::uint32_t, Hook> kFlagHooks[] = {
        {HookMask::PresetSelect, &ParameterHooks::presetSelect},
        {HookMask::MulticompKnobLevel, &ParameterHooks::multicompKnobLevel},
        {HookMask::FootSwitch, &ParameterHooks::footSwitch},
        {HookMask::MulticompCrossover, &ParameterHooks::multicompCrossover},
        {HookMask::Mic1Makeup, &ParameterHooks::mic1Makeup},
        {HookMask::Mic2Makeup, &ParameterHooks::mic2Makeup},
        {HookMask::PitchCorrectScale, &ParameterHooks::pitchCorrectScale},
        {HookMask::PresetEdit, &ParameterHooks::presetEdit},
        {HookMask::MainOutLink, &ParameterHooks::mainOutLink},
        {HookMask::OutputDelay, &ParameterHooks::outputDelay},
        {HookMask::Echo1Level, &ParameterHooks::echo1Level},
        {HookMask::Echo2Level, &ParameterHooks::echo2Level},
        {HookMask::MicPairMirror, &ParameterHooks::micPairMirror},
    };
    // One change can set several bits, and each set bit's handler runs, in the order of
    // kFlagHooks.
    for (const auto& [bit, hook] : kFlagHooks) {
        if (mask & bit) {
            (this->*hook)(change);
        }
    }
}

// Preset k on: the channel-1 block becomes slot k (saving it to slot 0 first when no preset
// was on); preset k off: slot 0 comes back. Either way PresetEdit is cleared.
void ParameterHooks::presetSelect(const Change& change) {
    const std::uint16_t index = change.descriptor.index;
    // Imported changes, and preset 0's own switch, trigger no copying.
    if (change.importing || index == P::Preset0Onf) {
        return;
    }
    // Any nonzero-to-zero transition restores the saved slot 0 into the channel-1 block at image
    // offset 0.
    if (change.oldValue != 0 && change.newValue == 0) {
        copyBytes(0, presetSlotOffset(0), kChannelBlockSize);
    } else if (change.oldValue == 0 && change.newValue == 1) {
        bool anotherWasOn = false;
        for (std::uint16_t other = P::Preset1Onf; other <= P::Preset4Onf; ++other) {
            if (other != index && get(other) == 1) {
                set(other, 0);
                anotherWasOn = true;
            }
        }
        if (!anotherWasOn) {
            copyBytes(presetSlotOffset(0), 0, kChannelBlockSize);
        }
        // The slot number is the distance from Preset0Onf, e.g. Preset2Onf loads slot 2, so the
        // Preset switches must be contiguous.
        copyBytes(0, presetSlotOffset(static_cast<std::size_t>(index - P::Preset0Onf)),
                  kChannelBlockSize);
    } else {
        // Other transitions, such as 1 to 2, change nothing and leave PresetEdit alone.
        return;
    }
    // The copies have already rewritten the live bytes, so every live parameter behind a slot
    // position is marked; Mic1CompMakeupOnf is skipped.
    for (const std::uint16_t parameter : kPresetParameters) {
        if (parameter != P::Mic1CompMakeupOnf) {
            mark(parameter);
        }
    }
    set(P::PresetEdit, 0);
}

void ParameterHooks::multicompKnobLevel(const Change& change) {
    // The level drives the three bands only while the knob switch is on.
    if (get(P::Multicomp1KnobOnf) == 0) {
        return;
    }
    // Example: level 40 gives threshold 81, ratio 47/8 = 5, and gain 160*15/48 = 50. Level 0 gives
    // 121, 0 and 37, the values multicompKnobOn writes.
    const std::int32_t level = change.newValue;
    const std::int32_t threshold = 121 - level;
    const std::int32_t ratio = (level + 7) / 8;
    const std::int32_t gain = (level + 120) * 15 / 48;
    set(P::MulticompLowAttack, 17);
    set(P::MulticompLowThreshold, threshold);
    set(P::MulticompLowRatio, ratio);
    set(P::MulticompLowGain, gain);
    set(P::MulticompLowBypass, 0);
    set(P::MulticompMidAttack, 19);
    set(P::MulticompMidThreshold, threshold);
    set(P::MulticompMidRatio, ratio);
    set(P::MulticompMidGain, gain);
    set(P::MulticompMidBypass, 0);
    set(P::MulticompHighAttack, 9);
    set(P::MulticompHighThreshold, threshold);
    set(P::MulticompHighRatio, ratio);
    set(P::MulticompHighGain, gain);
    set(P::MulticompHighBypass, 0);
    set(P::MulticompXoverlm, 36);
    set(P::MulticompXovermh, 93);
    set(P::MulticompRelease, 7);
}

// Leaving the mute-master (0) or dimmer (3) assignment releases that function.
void ParameterHooks::footSwitch(const Change& change) {
    // Only the old assignment matters; the new value is not read.
    if (change.oldValue == 0) {
        set(P::SystemMuteMasterOnf, 0);
    } else if (change.oldValue == 3) {
        set(P::SystemDimmerOnf, 0);
    }
}

// Keeps the mid/high crossover at least 12 above the low/mid one.
void ParameterHooks::multicompCrossover(const Change& change) {
    // Example: with Xovermh 93, setting Xoverlm to 85 (>= 81) pushes Xovermh to 97. With Xoverlm
    // 36, setting Xovermh to 45 (<= 48) pulls Xoverlm to 33. No range clamp is applied to the
    // pushed value.
    const std::int32_t value = change.newValue;
    if (change.descriptor.index == P::MulticompXoverlm) {
        if (value >= get(P::MulticompXovermh) - 12) {
            set(P::MulticompXovermh, value + 12);
        }
    } else if (get(P::MulticompXoverlm) + 12 >= value) {
        set(P::MulticompXoverlm, value - 12);
    }
}

void ParameterHooks::mic1Makeup(const Change& change) {
    makeup(kMic1, change);
}

void ParameterHooks::mic2Makeup(const Change& change) {
    makeup(kMic2, change);
}

void ParameterHooks::makeup(const detail::MicCompressor& mic, const Change& change) {
    // When the switch itself changed, its new value is taken from the change instead of from
    // memory.
    const bool makeupOn =
        change.descriptor.index == mic.makeupOnf ? change.newValue != 0 : get(mic.makeupOnf) != 0;
    // Turning makeup off leaves the last outgain in place.
    if (makeupOn) {
        recomputeOutgain(mic);
    }
}

void ParameterHooks::recomputeOutgain(const detail::MicCompressor& mic) {
    set(mic.outgain, makeupGain(get(mic.threshold), get(mic.ratio)));
}

// A new key or scale sets the twelve note switches from the scale's mask; a note switch
// changed by hand makes the scale custom (0).
void ParameterHooks::pitchCorrectScale(const Change& change) {
    const std::uint16_t index = change.descriptor.index;
    // The key and the scale rebuild the note switches; any other parameter with this hook is
    // treated as a note switch.
    if (index == P::VoiceTransHarmCorrectKey || index == P::VoiceTransHarmCorrectScale) {
        const std::int32_t scale = get(P::VoiceTransHarmCorrectScale);
        // Scale 0 (custom) and out-of-range scales leave the note switches as they are.
        if (scale <= 0 || scale >= static_cast<std::int32_t>(kPitchScaleCount)) {
            return;
        }
        const std::uint16_t mask = pitchScaleMasks()[static_cast<std::size_t>(scale)];
        // Normalises the key into 0..11 even when it is negative, e.g. -1 becomes 11.
        const std::int32_t key = ((get(P::VoiceTransHarmCorrectKey) % 12) + 12) % 12;
        // Bit i of the mask drives the note i semitones above the key. Example: key 2 sends bit 0
        // to C+2 and bit 10 to C+0.
        for (std::int32_t i = 0; i < 12; ++i) {
            const auto note =
                static_cast<std::uint16_t>(P::VoiceTransHarmCorrectC + (key + i) % 12);
            set(note, (mask >> i) & 1);
        }
    } else if (get(P::VoiceTransHarmCorrectScale) != 0) {
        set(P::VoiceTransHarmCorrectScale, 0);
    }
}

void ParameterHooks::presetEdit(const Change& change) {
    // Flips PresetEdit to 1 only once, and never for imported changes.
    if (!change.importing && get(P::PresetEdit) == 0) {
        set(P::PresetEdit, 1);
    }
}

// While the mix output is linked, the main output follows the monitor output's source.
void ParameterHooks::mainOutLink(const Change& change) {
    // For the link switch itself, the new value is taken from the change; for any other hooked
    // parameter, the stored link state is read.
    const std::int32_t link = change.descriptor.index == P::SystemMixoutLinkOnf
                                  ? change.newValue
                                  : get(P::SystemMixoutLinkOnf);
    if (link != 0) {
        set(P::SystemMainoutSelect, get(P::SystemMonioutSelect));
    }
}

// Keeps the delay in frames and in 2 ms units consistent at the chosen frame rate.
void ParameterHooks::outputDelay(const Change& change) {
    // Imported values are kept as they are, so a frame count and a time that disagree survive an
    // import.
    if (change.importing) {
        return;
    }
    const std::int32_t fps = framesPerSecond(get(P::OutputDelayFrameRate));
    // Example at 60 fps: 90 frames gives 90*1000/60/2 = 750 units (1.5 s). Anything above 6000
    // frames (100 s) is capped, and time is set to 50000 units, also 100 s.
    if (change.descriptor.index == P::OutputDelayFrame) {
        const std::int32_t frames = change.newValue;
        // Truncation makes the conversion lossy; at 30 fps, 1 frame gives 16 units, which convert
        // back to 0 frames.
        if (frames > fps * 100) {
            set(P::OutputDelayFrame, fps * 100);
            set(P::OutputDelayTime, 50000);
        } else {
            set(P::OutputDelayTime, frames * 1000 / fps / 2);
        }
    } else {
        set(P::OutputDelayFrame, get(P::OutputDelayTime) * 2 * fps / 1000);
    }
}

void ParameterHooks::echo1Level(const Change& change) {
    echoLevel(kEcho1, change);
}

void ParameterHooks::echo2Level(const Change& change) {
    echoLevel(kEcho2, change);
}

// Level shows the send level of the current effect type.
void ParameterHooks::echoLevel(const detail::Echo& echo, const Change& change) {
    if (change.importing) {
        return;
    }
    // A level change is written into the send level of the current effect type.
    if (change.descriptor.index == echo.level) {
        const std::int32_t type = get(echo.effectType);
        if (type >= 0 && type < kEchoEffectTypes) {
            set(static_cast<std::uint16_t>(echo.firstSendLevel + type), change.newValue);
        }
    } else {
        // Any other hooked parameter is taken to be the effect type, and Level is reloaded from
        // that type's stored send level.
        const std::int32_t type = change.newValue;
        if (type >= 0 && type < kEchoEffectTypes) {
            set(echo.level, get(static_cast<std::uint16_t>(echo.firstSendLevel + type)));
        }
    }
}

// While the mics are paired, channel-1 changes follow on channel 2 (and the few channel-2
// switches that are shared, back on channel 1).
void ParameterHooks::micPairMirror(const Change& change) {
    // Reads the pair switch on channel 0; nothing is mirrored while unpaired.
    if (get(P::MicPair, 0) == 0) {
        return;
    }
    const std::uint16_t index = change.descriptor.index;
    const std::int32_t value = change.newValue;
    switch (change.descriptor.section) {
    case Section::Mic1:
        // Parameters without a twin, such as Mic1EqName, are not mirrored.
        if (const std::uint16_t twin = mic2Twin(index)) {
            set(twin, value);
            // These three inputs feed Mic2's outgain too. The twin write above has already updated
            // Mic2's copy, including Mic2CompMakeupOnf, so the recompute sees the new value.
            const bool makeupInput = index == P::Mic1CompThreshold || index == P::Mic1CompRatio ||
                                     index == P::Mic1CompMakeupOnf;
            if (makeupInput && get(P::Mic2CompMakeupOnf) != 0) {
                recomputeOutgain(kMic2);
            }
        }
        break;
    // Every Echo1 change is copied to Echo2. The level and type links are then redone on the Echo2
    // side, as echoLevel does for Echo1.
    case Section::Echo1:
        set(echo2Twin(index), value);
        if (index == P::Echo1Level) {
            const std::int32_t type = get(P::Echo2EffectType);
            if (type >= 0 && type < kEchoEffectTypes) {
                set(static_cast<std::uint16_t>(P::Echo2RevSendLevel + type), value);
            }
        } else if (index == P::Echo1EffectType && value >= 0 && value < kEchoEffectTypes) {
            set(P::Echo2Level, get(static_cast<std::uint16_t>(P::Echo2RevSendLevel + value)));
        }
        break;
    case Section::SystemSwitches:
        if (index == P::SystemMic1MuteSafe) {
            set(P::SystemMic2MuteSafe, value);
        } else if (index == P::SystemEcho1MuteSafe) {
            set(P::SystemEcho2MuteSafe, value);
        }
        break;
    // Mic2CompEqOnf and Echo2Onf are the only channel-2 parameters copied back onto channel 1.
    case Section::Mic2:
        if (index == P::Mic2CompEqOnf) {
            set(P::Mic1CompEqOnf, value);
        }
        break;
    case Section::Echo2:
        if (index == P::Echo2Onf) {
            set(P::Echo1Onf, value);
        }
        break;
    default:
        break;
    }
}

// Pairing the mics makes channel 2 a copy of channel 1 (strip, processing, echo, monitor
// sends) panned hard apart; unpairing centres both. Marks the parameters the device reports
// for a pair change and every other value that changed.
void ParameterHooks::micPair(const Change& change) {
    // Only a zero-to-nonzero or nonzero-to-zero transition does anything.
    const bool on = change.oldValue == 0 && change.newValue != 0;
    const bool off = change.oldValue != 0 && change.newValue == 0;
    if (!on && !off) {
        return;
    }
    // auto deduces a non-reference type, so before is a copy of the whole image. It is compared
    // after the rewrites to mark what changed.
    const auto before = m_memory.m_image;
    if (on) {
        // The pair switch is stored on both channels, 0 and 1.
        store(P::MicPair, 1, 0);
        store(P::MicPair, 1, 1);
        store(P::Mic1CompEqLinkOnf, 1);
        // Echo1 is reset to fixed values before it is copied to Echo2.
        for (const auto& [index, value] : std::initializer_list<std::pair<std::uint16_t, int>>{
                 {P::Echo1Level, 103},
                 {P::Echo1EffectType, 0},
                 {P::Echo1Stereo, 0},
                 {P::Echo1DelayLevel, 103},
                 {P::Echo1RevLevel, 103},
                 {P::Echo1DelayTime, 2400},
                 {P::Echo1DelayHighRatio, 8},
                 {P::Echo1Feedback, 64},
                 {P::Echo1RevType, 0},
                 {P::Echo1RevTime, 25},
                 {P::Echo1InitDelay, 10},
                 {P::Echo1HighRatio, 4},
                 {P::Echo1Density, 4},
                 {P::Echo1Diffusion, 10},
                 {P::Echo1Hpf, 0},
                 {P::Echo1Lpf, 54},
                 {P::Echo1RevSendLevel, 103},
                 {P::Echo1DelaySendLevel, 103},
                 {P::Echo1DlyrevSendLevel, 103},
             }) {
            store(index, value);
        }
        for (const std::uint16_t index :
             {P::MicMute, P::MicLevel, P::MicPan, P::MicInputSelect, P::MicPair,
              P::SystemMonitor1MicMute, P::SystemMonitor1MicLevel, P::SystemMonitor1MicSendPoint,
              P::SystemMonitor2MicMute, P::SystemMonitor2MicLevel, P::SystemMonitor2MicSendPoint}) {
            // Channel 1 takes channel 0's strip and monitor-send values.
            store(index, get(index, 0), 1);
        }
        // Copies the image bytes that lie before Mic1EqName's offset onto the start of the Mic2
        // block. This relies on the two blocks having the same layout.
        const std::size_t mic2Block = detail::descriptorAt(P::Mic2CompEqOnf)->offset;
        copyBytes(mic2Block, 0, detail::descriptorAt(P::Mic1EqName)->offset);
        const std::size_t echo1 = detail::descriptorAt(P::Echo1Onf)->offset;
        const std::size_t echo2 = detail::descriptorAt(P::Echo2Onf)->offset;
        // Copies everything from Echo1Onf to the end of the channel block onto Echo2.
        copyBytes(echo2, echo1, kChannelBlockSize - echo1);
        // The pans are stored after the copies above, so the copies cannot overwrite the hard-left
        // and hard-right values.
        store(P::MicPan, -63, 0);
        store(P::MicPan, 63, 1);
        // Any active preset is switched off, and the edit flag is cleared.
        for (std::uint16_t preset = P::Preset1Onf; preset <= P::Preset4Onf; ++preset) {
            if (get(preset) == 1) {
                store(preset, 0);
            }
        }
        store(P::PresetEdit, 0);
        store(P::VoiceTransOnf, 0);
        store(P::AmpSimOnf, 0);
        store(P::SystemMic2MuteSafe, get(P::SystemMic1MuteSafe));
        store(P::SystemEcho2MuteSafe, get(P::SystemEcho1MuteSafe));

        // The strip and monitor-send parameters are marked on both channels whether or not their
        // values changed.
        for (std::uint16_t channel = 0; channel < 2; ++channel) {
            for (const std::uint16_t index :
                 {P::MicMute, P::MicLevel, P::MicPan, P::MicPair, P::SystemMonitor1MicMute,
                  P::SystemMonitor1MicLevel, P::SystemMonitor1MicSendPoint,
                  P::SystemMonitor2MicMute, P::SystemMonitor2MicLevel,
                  P::SystemMonitor2MicSendPoint}) {
                mark(index, channel);
            }
        }
        // Marks every live Echo1, Echo2 and Mic2 parameter except the four listed Mic2 ones,
        // without checking for a change.
        for (const ParameterDescriptor& descriptor : detail::kDescriptorTable) {
            const bool echo =
                descriptor.section == Section::Echo1 || descriptor.section == Section::Echo2;
            const bool mic2 =
                descriptor.section == Section::Mic2 && descriptor.index != P::Mic2EqName &&
                descriptor.index != P::Mic2CompEqLinkOnf && descriptor.index != P::Mic2GateAttack &&
                descriptor.index != P::Mic2GateDecay;
            if (descriptor.index < kLiveParameterCount && (echo || mic2)) {
                mark(descriptor.index);
            }
        }
    } else {
        // Unpairing clears the pair switch and centres the pan on both channels, and turns both EQ
        // link switches off.
        for (std::uint16_t channel = 0; channel < 2; ++channel) {
            set(P::MicPair, 0, channel);
            set(P::MicPan, 0, channel);
        }
        set(P::Mic1CompEqLinkOnf, 0);
        set(P::Mic2CompEqLinkOnf, 0);
    }
    // Whatever else changed.
    for (const ParameterDescriptor& descriptor : detail::kDescriptorTable) {
        // Untracked parameters are never marked here.
        if (!descriptor.isTracked()) {
            continue;
        }
        const ChannelGroup* group = detail::channelGroupAt(descriptor.group);
        // A parameter without a channel group is checked as one channel at stride 0.
        const std::uint16_t channels = group ? group->channels : 1;
        // Compares the full value width, size times element count, so array parameters are
        // compared whole.
        const std::size_t bytes = std::size_t{descriptor.size} * descriptor.elementCount();
        for (std::uint16_t channel = 0; channel < channels; ++channel) {
            const std::size_t offset = descriptor.offset + channel * (group ? group->stride : 0);
            // Byte comparison per channel; a parameter already marked above may be marked again.
            if (std::memcmp(before.data() + offset, m_memory.m_image.data() + offset, bytes) != 0) {
                mark(descriptor.index, channel);
            }
        }
    }
}

void ParameterHooks::multicompKnobOn(const Change& change) {
    // Only a zero-to-nonzero transition resets the bands; they are set to the knob's level-0
    // settings.
    if (change.oldValue != 0 || change.newValue == 0) {
        return;
    }
    set(P::Multicomp1KnobLevel, 0);
    set(P::MulticompLowAttack, 17);
    set(P::MulticompLowThreshold, 121);
    set(P::MulticompLowRatio, 0);
    set(P::MulticompLowGain, 37);
    set(P::MulticompLowBypass, 0);
    set(P::MulticompMidAttack, 19);
    set(P::MulticompMidThreshold, 121);
    set(P::MulticompMidRatio, 0);
    set(P::MulticompMidGain, 37);
    set(P::MulticompMidBypass, 0);
    set(P::MulticompHighAttack, 9);
    set(P::MulticompHighThreshold, 121);
    set(P::MulticompHighRatio, 0);
    set(P::MulticompHighGain, 37);
    set(P::MulticompHighBypass, 0);
    set(P::MulticompXoverlm, 36);
    set(P::MulticompXovermh, 93);
    set(P::MulticompRelease, 7);
}

void ParameterHooks::echo1RevType(const Change& change) {
    reverbType({P::Echo1RevTime}, change);
    // Only Echo1's type change also sets PresetEdit; Echo2 and Soundpad do not.
    if (get(P::PresetEdit) == 0) {
        set(P::PresetEdit, 1);
    }
}

void ParameterHooks::echo2RevType(const Change& change) {
    reverbType({P::Echo2RevTime}, change);
}

void ParameterHooks::soundpadRevType(const Change& change) {
    reverbType({P::SoundpadRevTime}, change);
}

// The seven reverb parameters take the preset of the new type (other types leave them).
void ParameterHooks::reverbType(const detail::Reverb& reverb, const Change& change) {
    // The seven parameters starting at firstParameter must be contiguous, in the column order of
    // kReverbPresets.
    const std::int32_t type = change.newValue;
    for (std::uint16_t i = 0; i < 7; ++i) {
        const auto index = static_cast<std::uint16_t>(reverb.firstParameter + i);
        if (type >= 0 && type < 5) {
            set(index, kReverbPresets[type][i]);
        } else {
            // For a type outside 0..4, the reverb values are left as they are but still marked.
            mark(index);
        }
    }
}

void ParameterHooks::copyBytes(std::size_t to, std::size_t from, std::size_t count) {
    // memmove, because the source and destination ranges can overlap.
    std::memmove(m_memory.m_image.data() + to, m_memory.m_image.data() + from, count);
}

std::int32_t ParameterHooks::get(std::uint16_t index, std::uint16_t channel) const {
    return m_memory.get(index, channel);
}

void ParameterHooks::store(std::uint16_t index, std::int32_t value, std::uint16_t channel) {
    m_memory.store(index, value, channel);
}

void ParameterHooks::set(std::uint16_t index, std::int32_t value, std::uint16_t channel) {
    m_memory.set(index, value, channel);
}

void ParameterHooks::mark(std::uint16_t index, std::uint16_t channel) {
    m_memory.mark(index, channel);
}

} // namespace KZ16

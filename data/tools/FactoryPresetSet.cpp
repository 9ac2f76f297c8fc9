/*
 * Builds a fixed table of factory presets once and hands it out by reference. Each preset is an id
 * string, a category, a title whose leading number is its position in its category's list, and a
 * Settings list of (parameter, value) pairs. Helpers append the pairs for one processing block
 * through a channel's key set, and category builders combine those blocks into presets. allPresets
 * concatenates the category lists in a fixed order, and factoryPresetSet keeps the result in a
 * function-local static. A Default preset carries no settings, except the voice-transformer and
 * amp-simulator ones, which switch their unit on.
 */
#include "FactoryPresetSet.h"

#include "PresetManagement/PresetCategoryID.h"

namespace {

using ID = VQParamID::ID;
using Category = PresetManagement::PresetCategoryID;
using Settings = std::vector<FactoryPresetSetting>;

// Switches are written as these strings rather than as booleans; the delay's stereo argument takes
// them too.
const QString On = QStringLiteral("On");
const QString Off = QStringLiteral("Off");

// The keys of one microphone channel's processing.
struct MicKeys {
    ID processing, hpfOn, hpfFreq;
    ID compOn, threshold, ratio, attack, release, knee, outgain, compType;
    ID eqOn, hiOn, hiFilter, hiGain, hiFreq, hiQ, mhOn, mhGain, mhFreq, mhQ;
    ID mlOn, mlGain, mlFreq, mlQ, loOn, loFilter, loGain, loFreq, loQ;
    ID gateOn, gateThreshold, gateRange, gateAttack, gateHold, gateDecay;
    ID hThreshold, hRatio, hAttack, hRelease, hOutgain, hWidth;
    ID sThreshold, sRatio, sAttack, sRelease, sOutgain, sWidth;
    ID echoLevel;
};

// Token pasting builds each key from the channel prefix: with MIC1, processing becomes
// VQParamID::MIC1_COMP_EQ_ONF and hpfOn becomes VQParamID::MIC1_HPF_ONF.
#define KZ16_MIC_KEYS(M)                                                                           \
    {                                                                                              \
        VQParamID::M##_COMP_EQ_ONF, VQParamID::M##_HPF_ONF, VQParamID::M##_HPF_FREQ,               \
            VQParamID::M##_COMP_ONF, VQParamID::M##_COMP_THRESHOLD, VQParamID::M##_COMP_RATIO,     \
            VQParamID::M##_COMP_ATTACK, VQParamID::M##_COMP_RELEASE, VQParamID::M##_COMP_KNEE,     \
            VQParamID::M##_COMP_OUTGAIN, VQParamID::M##_COMP_TYPE, VQParamID::M##_EQ_ONF,          \
            VQParamID::M##_EQ_H_ONF, VQParamID::M##_EQ_H_FILTER, VQParamID::M##_EQ_H_GAIN,         \
            VQParamID::M##_EQ_H_FREQ, VQParamID::M##_EQ_H_Q, VQParamID::M##_EQ_MH_ONF,             \
            VQParamID::M##_EQ_MH_GAIN, VQParamID::M##_EQ_MH_FREQ, VQParamID::M##_EQ_MH_Q,          \
            VQParamID::M##_EQ_ML_ONF, VQParamID::M##_EQ_ML_GAIN, VQParamID::M##_EQ_ML_FREQ,        \
            VQParamID::M##_EQ_ML_Q, VQParamID::M##_EQ_L_ONF, VQParamID::M##_EQ_L_FILTER,           \
            VQParamID::M##_EQ_L_GAIN, VQParamID::M##_EQ_L_FREQ, VQParamID::M##_EQ_L_Q,             \
            VQParamID::M##_GATE_ONF, VQParamID::M##_GATE_THRESHOLD, VQParamID::M##_GATE_RANGE,     \
            VQParamID::M##_GATE_ATTACK, VQParamID::M##_GATE_HOLD, VQParamID::M##_GATE_DECAY,       \
            VQParamID::M##_COMPANDER_H_THRESHOLD, VQParamID::M##_COMPANDER_H_RATIO,                \
            VQParamID::M##_COMPANDER_H_ATTACK, VQParamID::M##_COMPANDER_H_RELEASE,                 \
            VQParamID::M##_COMPANDER_H_OUTGAIN, VQParamID::M##_COMPANDER_H_WIDTH,                  \
            VQParamID::M##_COMPANDER_S_THRESHOLD, VQParamID::M##_COMPANDER_S_RATIO,                \
            VQParamID::M##_COMPANDER_S_ATTACK, VQParamID::M##_COMPANDER_S_RELEASE,                 \
            VQParamID::M##_COMPANDER_S_OUTGAIN, VQParamID::M##_COMPANDER_S_WIDTH,                  \
            VQParamID::M##_ECHO_LEVEL                                                              \
    }

// Both channels share one field layout, so every helper below writes the same structure for either
// channel, chosen only by the key set passed in.
const MicKeys kMic1 = KZ16_MIC_KEYS(MIC1);
const MicKeys kMic2 = KZ16_MIC_KEYS(MIC2);

// The keys of one echo effect.
struct EchoKeys {
    ID on, level, type, stereo, delayLevel, reverbLevel, delayTime, delayHighRatio, feedback;
    ID reverbType, reverbTime, initialDelay, highRatio, hpf, lpf;
};

#define KZ16_ECHO_KEYS(M)                                                                          \
    {                                                                                              \
        VQParamID::M##_ECHO_ONF, VQParamID::M##_ECHO_LEVEL, VQParamID::M##_ECHO_EFF_TYPE,          \
            VQParamID::M##_ECHO_STEREO, VQParamID::M##_ECHO_DLY_LVL, VQParamID::M##_ECHO_REV_LVL,  \
            VQParamID::M##_ECHO_DLY_TIME, VQParamID::M##_ECHO_DLY_H_RATIO, VQParamID::M##_ECHO_FB, \
            VQParamID::M##_ECHO_REV_TYPE, VQParamID::M##_ECHO_REV_TIME,                            \
            VQParamID::M##_ECHO_INIT_DELAY, VQParamID::M##_ECHO_HIGH_RATIO,                        \
            VQParamID::M##_ECHO_HPF, VQParamID::M##_ECHO_LPF                                       \
    }

// kEcho1.level and kMic1.echoLevel both expand to VQParamID::MIC1_ECHO_LEVEL, and the MIC2 sets
// likewise share a key. Setting one and then the other in the same preset therefore appends two
// pairs for one parameter.
const EchoKeys kEcho1 = KZ16_ECHO_KEYS(MIC1);
const EchoKeys kEcho2 = KZ16_ECHO_KEYS(MIC2);

#undef KZ16_MIC_KEYS
#undef KZ16_ECHO_KEYS

// Appends one pair, with the setting's remaining fields at their defaults. Nothing is merged: a
// later pair for the same key is appended after the earlier one.
void set(Settings& settings, ID parameter, QVariant value) {
    settings.push_back({parameter, std::move(value)});
}

// For parameters without a scale: the stored number itself.
void setIndex(Settings& settings, ID parameter, int index) {
    // The only difference from set is the third field, which tags the value as
    // VQParameterAccessor::Index.
    settings.push_back({parameter, index, VQParameterAccessor::Index});
}

// Values in the units the interface shows: dB, ms, Hz, ratio as "n : 1".
struct Compressor {
    // Threshold takes whole numbers only; the other levels and times are doubles.
    int threshold;
    double ratio;
    double attack;
    double release;
    // Knee as text, "Middle", "Hard" or "Soft" in the tables below; it is converted with
    // QString::fromLatin1 when written.
    const char* knee;
    double outgain;
};

// The low and high bands: "Shelving" or "Bell" (the high band also "LPF").
struct EdgeBand {
    // Filter type as text, converted from Latin-1; only the edge bands carry one.
    const char* filter;
    double frequency;
    double gain;
    double q;
};

// The two mid bands have no filter choice, so equalizer() writes only frequency, gain and Q for
// them.
struct MidBand {
    double frequency;
    double gain;
    double q;
};

// Bands run from low to high. equalizer() maps them onto the lo, ml, mh and hi keys by name, not
// by the order of MicKeys, which lists the high band first.
struct Equalizer {
    EdgeBand low;
    MidBand lowMid, highMid;
    EdgeBand high;
};

struct Gate {
    int threshold;
    int range;
    double attack;
    double hold;
    double decay;
};

// One shape serves both the H and the S compander key sets. Ratio and output gain are doubles,
// every other field an integer.
struct Compander {
    int threshold;
    double ratio;
    int attack;
    int release;
    double outgain;
    int width;
};

// The channel's processing on, with its high-pass filter at hpf Hz.
void processing(Settings& s, const MicKeys& mic, double hpf) {
    set(s, mic.processing, On);
    set(s, mic.hpfOn, On);
    set(s, mic.hpfFreq, hpf);
}

// Switches the compressor on and writes its six values. The compressor type key is not written
// here; only the compander helpers set it.
void compressor(Settings& s, const MicKeys& mic, const Compressor& c) {
    set(s, mic.compOn, On);
    set(s, mic.threshold, c.threshold);
    set(s, mic.ratio, c.ratio);
    set(s, mic.attack, c.attack);
    set(s, mic.release, c.release);
    set(s, mic.knee, QString::fromLatin1(c.knee));
    set(s, mic.outgain, c.outgain);
}

// Turns the equalizer and each of its four bands on, then writes the low band, the two mid bands
// and the high band in that order. It appends 19 pairs in all.
void equalizer(Settings& s, const MicKeys& mic, const Equalizer& eq) {
    set(s, mic.eqOn, On);
    set(s, mic.loOn, On);
    set(s, mic.loFilter, QString::fromLatin1(eq.low.filter));
    set(s, mic.loFreq, eq.low.frequency);
    set(s, mic.loGain, eq.low.gain);
    set(s, mic.loQ, eq.low.q);
    set(s, mic.mlOn, On);
    set(s, mic.mlFreq, eq.lowMid.frequency);
    set(s, mic.mlGain, eq.lowMid.gain);
    set(s, mic.mlQ, eq.lowMid.q);
    set(s, mic.mhOn, On);
    set(s, mic.mhFreq, eq.highMid.frequency);
    set(s, mic.mhGain, eq.highMid.gain);
    set(s, mic.mhQ, eq.highMid.q);
    set(s, mic.hiOn, On);
    set(s, mic.hiFilter, QString::fromLatin1(eq.high.filter));
    set(s, mic.hiFreq, eq.high.frequency);
    set(s, mic.hiGain, eq.high.gain);
    set(s, mic.hiQ, eq.high.q);
}

// Appends the gate after whatever the list already holds. The voice builders call it after
// channel() for the Radio Host and Noisy Room presets.
void gate(Settings& s, const MicKeys& mic, const Gate& g) {
    set(s, mic.gateOn, On);
    set(s, mic.gateThreshold, g.threshold);
    set(s, mic.gateRange, g.range);
    set(s, mic.gateAttack, g.attack);
    set(s, mic.gateHold, g.hold);
    set(s, mic.gateDecay, g.decay);
}

// Selects CompanderH as the compressor type and writes six values to the h keys. The s keys stay
// unwritten, so a preset holds the values of one compander only.
void companderH(Settings& s, const MicKeys& mic, const Compander& c) {
    set(s, mic.compType, QStringLiteral("CompanderH"));
    set(s, mic.hThreshold, c.threshold);
    set(s, mic.hRatio, c.ratio);
    set(s, mic.hAttack, c.attack);
    set(s, mic.hRelease, c.release);
    set(s, mic.hOutgain, c.outgain);
    set(s, mic.hWidth, c.width);
}

// Mirror of companderH: it selects CompanderS and writes the s keys.
void companderS(Settings& s, const MicKeys& mic, const Compander& c) {
    set(s, mic.compType, QStringLiteral("CompanderS"));
    set(s, mic.sThreshold, c.threshold);
    set(s, mic.sRatio, c.ratio);
    set(s, mic.sAttack, c.attack);
    set(s, mic.sRelease, c.release);
    set(s, mic.sOutgain, c.outgain);
    set(s, mic.sWidth, c.width);
}

// The voice and instrument sounds shared by both channels.

// clang-format off
constexpr Compressor kSpeechComp     {-20, 3.0, 10, 150, "Middle", 4.0};
// Read by position as threshold, ratio, attack, release, knee and outgain. kBroadcastComp is -24
// dB, 4 : 1, a 5 ms attack, a 120 ms release, a Hard knee and 6 dB of output gain.
constexpr Compressor kBroadcastComp  {-24, 4.0,  5, 120, "Hard",   6.0};
constexpr Compressor kWarmComp       {-18, 2.5, 20, 200, "Soft",   3.0};
constexpr Compressor kBrightComp     {-18, 2.5, 10, 150, "Middle", 3.0};
constexpr Compressor kSingingComp    {-16, 2.5, 20, 200, "Soft",   3.0};
constexpr Compressor kChatComp       {-26, 4.0,  2, 100, "Hard",   6.0};
constexpr Compressor kNoisyRoomComp  {-22, 3.0,  5, 120, "Middle", 4.0};
constexpr Compressor kGuitarComp     {-20, 2.5, 15, 150, "Soft",   3.0};
constexpr Compressor kKeyboardComp   {-16, 2.0, 20, 200, "Soft",   2.0};
constexpr Compressor kBassComp       {-18, 4.0, 20, 200, "Middle", 4.0};
constexpr Compressor kPercussionComp {-14, 3.0,  1,  80, "Hard",   3.0};
constexpr Compressor kStringsComp    {-20, 2.0, 20, 250, "Soft",   2.0};
constexpr Compressor kWindComp       {-18, 2.5, 10, 150, "Soft",   3.0};
constexpr Compressor kElectricComp   {-18, 3.0, 10, 200, "Soft",   3.0};
// clang-format on

// Low, low-mid, high-mid and high band: (filter,) frequency in Hz, gain in dB, Q.
constexpr Equalizer kSpeechEq{{"Shelving", 125, -2.0, 0.71},
                              {300, -1.5, 1.41},
                              {3150, 2.0, 1.0},
                              {"Shelving", 10000, 1.5, 0.71}};
// kBroadcastEq is a 100 Hz low shelf at +3 dB and Q 0.71, -3 dB at 400 Hz and +2 dB at 2500 Hz
// (both at Q 1.0), and an 8000 Hz high shelf at +2 dB.
constexpr Equalizer kBroadcastEq{{"Shelving", 100, 3.0, 0.71},
                                 {400, -3.0, 1.0},
                                 {2500, 2.0, 1.0},
                                 {"Shelving", 8000, 2.0, 0.71}};
constexpr Equalizer kWarmEq{{"Shelving", 160, 2.5, 0.71},
                            {500, -1.0, 1.41},
                            {3150, -1.0, 1.41},
                            {"Shelving", 10000, -1.5, 0.71}};
constexpr Equalizer kBrightEq{{"Shelving", 200, -2.0, 0.71},
                              {800, -1.0, 1.41},
                              {4000, 2.5, 1.0},
                              {"Shelving", 12500, 3.0, 0.71}};
// The low band here is a Bell rather than a Shelving filter, as it also is in kGuitarEq and
// kElectricEq.
constexpr Equalizer kSingingEq{
    {"Bell", 200, -1.5, 1.41}, {500, -1.0, 1.41}, {4000, 1.5, 1.0}, {"Shelving", 12500, 3.0, 0.71}};
constexpr Equalizer kChatEq{{"Shelving", 150, -3.0, 0.71},
                            {400, -2.0, 1.41},
                            {2000, 3.0, 1.0},
                            {"Shelving", 8000, 1.0, 0.71}};
// Used only by Loud Voice. Its 0.0 gains still switch those bands on, because equalizer() turns
// every band on regardless of gain.
constexpr Equalizer kLoudEq{{"Shelving", 125, -1.0, 0.71},
                            {500, 0.0, 1.41},
                            {3150, -2.0, 1.41},
                            {"Shelving", 10000, 0.0, 0.71}};
constexpr Equalizer kGuitarEq{
    {"Bell", 200, -2.0, 1.41}, {800, -1.5, 1.41}, {3150, 1.5, 1.0}, {"Shelving", 10000, 2.0, 0.71}};
constexpr Equalizer kKeyboardEq{{"Shelving", 100, 1.0, 0.71},
                                {500, 0.0, 1.41},
                                {2500, 0.5, 1.0},
                                {"Shelving", 8000, 1.0, 0.71}};
constexpr Equalizer kBassEq{{"Shelving", 80, 2.0, 0.71},
                            {250, -2.0, 1.41},
                            {800, 1.5, 1.41},
                            {"Shelving", 5000, -3.0, 0.71}};
constexpr Equalizer kPercussionEq{{"Shelving", 100, 2.0, 0.71},
                                  {400, -2.0, 1.41},
                                  {5000, 2.0, 1.0},
                                  {"Shelving", 12500, 1.5, 0.71}};
constexpr Equalizer kStringsEq{{"Shelving", 200, -1.0, 0.71},
                               {300, -2.0, 1.41},
                               {2500, -1.5, 1.41},
                               {"Shelving", 10000, 1.5, 0.71}};
constexpr Equalizer kWindEq{{"Shelving", 125, 0.0, 0.71},
                            {500, -1.5, 1.41},
                            {2000, 1.0, 1.0},
                            {"Shelving", 8000, 1.0, 0.71}};
constexpr Equalizer kElectricEq{
    {"Bell", 125, -1.0, 1.41}, {400, -1.0, 1.41}, {2500, 2.0, 1.0}, {"Shelving", 6300, 1.0, 0.71}};

// Read by position as threshold, range, attack, hold and decay. The noisy-room gate has the higher
// threshold, -40 against -50, and a longer hold and decay.
constexpr Gate kHostGate{-50, -40, 1.0, 50, 150};
constexpr Gate kNoisyRoomGate{-40, -30, 0.5, 100, 200};

// Read by position as threshold, ratio, attack, release, outgain and width. The soft one goes to
// the S keys in Soft Voice, the loud one to the H keys in Loud Voice.
constexpr Compander kSoftCompander{-30, 2.0, 10, 200, -3.0, 20};
constexpr Compander kLoudCompander{-12, 4.0, 2, 150, -2.0, 6};

// The common base of most presets: processing with the given high-pass frequency, then the
// compressor, then all four EQ bands, 3 + 7 + 19 = 29 pairs in that order. The caller appends any
// gate, compander or echo pairs after these.
Settings channel(const MicKeys& mic, double hpf, const Compressor& comp, const Equalizer& eq) {
    Settings s;
    processing(s, mic, hpf);
    compressor(s, mic, comp);
    equalizer(s, mic, eq);
    return s;
}

// The voice presets of a channel with its gate and compander: Mic 1 without the voice
// transformer, or Mic 2.
std::vector<FactoryPreset> voicePresets(const MicKeys& mic, int category,
                                        const std::vector<QString>& ids) {
    // ids must hold at least seven entries; they are read by index without a check. Each settings
    // list built here is copied into the returned preset.
    Settings host = channel(mic, 80, kBroadcastComp, kBroadcastEq);
    gate(host, mic, kHostGate);
    // Vocal adds only the channel's echo level of -10.0 to the singing base; the echo effect's own
    // on switch is not written.
    Settings vocal = channel(mic, 80, kSingingComp, kSingingEq);
    set(vocal, mic.echoLevel, -10.0);
    // Noisy Room pairs the noisy-room compressor and gate with the speech EQ and a higher 150 Hz
    // high-pass.
    Settings noisyRoom = channel(mic, 150, kNoisyRoomComp, kSpeechEq);
    gate(noisyRoom, mic, kNoisyRoomGate);
    Settings soft = channel(mic, 80, kWarmComp, kWarmEq);
    companderS(soft, mic, kSoftCompander);
    // Loud Voice keeps kBroadcastComp and adds CompanderH, so the compressor's On from channel()
    // stays beside the compander type.
    Settings loud = channel(mic, 100, kBroadcastComp, kLoudEq);
    companderH(loud, mic, kLoudCompander);
    return {
        {ids[0], category, QStringLiteral("0:Default"), {}},
        {ids[1], category, QStringLiteral("1:Natural Speech"),
         channel(mic, 100, kSpeechComp, kSpeechEq)},
        {ids[2], category, QStringLiteral("2:Radio Host"), host},
        {ids[3], category, QStringLiteral("3:Vocal"), vocal},
        {ids[4], category, QStringLiteral("4:Noisy Room"), noisyRoom},
        {ids[5], category, QStringLiteral("5:Soft Voice"), soft},
        {ids[6], category, QStringLiteral("6:Loud Voice"), loud},
    };
}

// Instruments on a channel's processing without the amp simulator (an electric guitar straight in).
std::vector<FactoryPreset> instrumentPresets(const MicKeys& mic, int category,
                                             const std::vector<QString>& ids) {
    // ids must hold at least eight entries. The high-pass runs from 31.5 Hz for Bass to 150 Hz for
    // Strings, which is why channel() takes it as a double.
    return {
        {ids[0], category, QStringLiteral("0:Default"), {}},
        {ids[1], category, QStringLiteral("1:Acoustic Guitar"),
         channel(mic, 80, kGuitarComp, kGuitarEq)},
        {ids[2], category, QStringLiteral("2:Keyboard"),
         channel(mic, 40, kKeyboardComp, kKeyboardEq)},
        {ids[3], category, QStringLiteral("3:Bass"), channel(mic, 31.5, kBassComp, kBassEq)},
        {ids[4], category, QStringLiteral("4:Percussion"),
         channel(mic, 60, kPercussionComp, kPercussionEq)},
        {ids[5], category, QStringLiteral("5:Strings"),
         channel(mic, 150, kStringsComp, kStringsEq)},
        {ids[6], category, QStringLiteral("6:Wind Instruments"),
         channel(mic, 100, kWindComp, kWindEq)},
        {ids[7], category, QStringLiteral("7:Electric Guitar"),
         channel(mic, 60, kElectricComp, kElectricEq)},
    };
}

// The simple voices of Mic 1, each with its echo.
std::vector<FactoryPreset> simplePresets() {
    const int category = Category::CH1Simple;
    // Singing turns the Mic 1 echo on as a Hall reverb with reverb time 2.2 and level -10.0, on
    // top of the singing base.
    Settings singing = channel(kMic1, 80, kSingingComp, kSingingEq);
    set(singing, kEcho1.on, On);
    set(singing, kEcho1.type, QStringLiteral("Reverb"));
    set(singing, kEcho1.reverbType, QStringLiteral("Hall"));
    set(singing, kEcho1.reverbTime, 2.2);
    set(singing, kEcho1.level, -10.0);
    // Karaoke starts from the same singing base but routes the echo through Delay->Reverb. It adds
    // feedback 20 and a delay level of -6.0, and uses a shorter reverb time than Singing, 2.0
    // against 2.2.
    Settings karaoke = channel(kMic1, 80, kSingingComp, kSingingEq);
    set(karaoke, kEcho1.on, On);
    set(karaoke, kEcho1.type, QStringLiteral("Delay->Reverb"));
    set(karaoke, kEcho1.delayTime, 2800); // 280.0 ms
    set(karaoke, kEcho1.feedback, 20);
    set(karaoke, kEcho1.delayLevel, -6.0);
    set(karaoke, kEcho1.reverbType, QStringLiteral("Hall"));
    set(karaoke, kEcho1.reverbTime, 2.0);
    set(karaoke, kEcho1.level, -8.0);
    // This builder serves a single category, so it holds its ids itself instead of taking them as
    // an argument.
    return {
        {QStringLiteral("{32bef260-4bc1-4dcf-83d3-efa2c8e3ad6f}"),
         category,
         QStringLiteral("0:Default"),
         {}},
        {QStringLiteral("{0c762690-f370-4962-8208-3145f77d3337}"), category,
         QStringLiteral("1:Speech"), channel(kMic1, 100, kSpeechComp, kSpeechEq)},
        {QStringLiteral("{6091f057-1ece-4fcf-99a7-cd6964fc512d}"), category,
         QStringLiteral("2:Broadcast"), channel(kMic1, 80, kBroadcastComp, kBroadcastEq)},
        {QStringLiteral("{c31d0cb2-2a21-4957-a0e3-e70c88fea800}"), category,
         QStringLiteral("3:Warm Voice"), channel(kMic1, 63, kWarmComp, kWarmEq)},
        {QStringLiteral("{026d4b35-3273-4529-9335-64236e396bc0}"), category,
         QStringLiteral("4:Bright Voice"), channel(kMic1, 125, kBrightComp, kBrightEq)},
        {QStringLiteral("{34490632-5717-4b79-8bda-1347bb9ba102}"), category,
         QStringLiteral("5:Singing"), singing},
        {QStringLiteral("{7df7de5a-eaa4-4c1b-94f3-60c74e97dfaa}"), category,
         QStringLiteral("6:Karaoke"), karaoke},
        {QStringLiteral("{bfbc04a9-92a3-4bb3-8635-d7dffe6b807f}"), category,
         QStringLiteral("7:Game Chat"), channel(kMic1, 150, kChatComp, kChatEq)},
    };
}

// Mic 1 through the voice transformer: the vocal harmonizer's transposition and formant, or
// one of the voice effects.
std::vector<FactoryPreset> voiceTransformerPresets() {
    const int category = Category::CH1VoiceWithVT;
    // Builds on the speech base with the harmonizer on and the effect off. The two arguments are
    // written unchanged: Deep Voice passes -500 and -10, Monster -1200 and -24.
    auto transposed = [](int cents, int formant) {
        Settings s = channel(kMic1, 100, kSpeechComp, kSpeechEq);
        set(s, VQParamID::MIC1_VT_ONF, On);
        set(s, VQParamID::MIC1_VT_VH_ONF, On);
        set(s, VQParamID::MIC1_VT_VH_TRANS, cents);
        set(s, VQParamID::MIC1_VT_VH_FORMANT, formant);
        set(s, VQParamID::MIC1_VT_EFF_ONF, Off);
        return s;
    };
    // Builds on the same speech base with the harmonizer off and the named effect on; each caller
    // appends that effect's own parameters.
    auto effect = [](const char* type) {
        Settings s = channel(kMic1, 100, kSpeechComp, kSpeechEq);
        set(s, VQParamID::MIC1_VT_ONF, On);
        set(s, VQParamID::MIC1_VT_VH_ONF, Off);
        set(s, VQParamID::MIC1_VT_EFF_ONF, On);
        set(s, VQParamID::MIC1_VT_EFF_TYPE, QString::fromLatin1(type));
        return s;
    };
    // Default switches only the transformer on, without channel processing or any effect choice.
    Settings neutral;
    set(neutral, VQParamID::MIC1_VT_ONF, On);
    // Radio and Telephone use the same Radio Voice effect. They differ only in COF (20 against
    // 50), DRV (30 against 10) and the low-pass cutoff (3.2 against 2.5 kHz).
    Settings radio = effect("Radio Voice");
    set(radio, VQParamID::MIC1_VT_EFF_RADIO_COF, 20);
    set(radio, VQParamID::MIC1_VT_EFF_RADIO_DRV, 30);
    set(radio, VQParamID::MIC1_VT_EFF_RADIO_LPF_COF, 3.2); // kHz
    Settings telephone = effect("Radio Voice");
    set(telephone, VQParamID::MIC1_VT_EFF_RADIO_COF, 50);
    set(telephone, VQParamID::MIC1_VT_EFF_RADIO_DRV, 10);
    set(telephone, VQParamID::MIC1_VT_EFF_RADIO_LPF_COF, 2.5);
    // Two pitch voices, both with PTCH 0 and level 100, differing only in FINE: +12 for the first
    // and -12 for the second.
    Settings doubled = effect("Pitch Shift");
    set(doubled, VQParamID::MIC1_VT_EFF_PTCH_PTCH1, 0);
    set(doubled, VQParamID::MIC1_VT_EFF_PTCH_FINE1, 12);
    set(doubled, VQParamID::MIC1_VT_EFF_PTCH_LVL1, 100);
    set(doubled, VQParamID::MIC1_VT_EFF_PTCH_PTCH2, 0);
    set(doubled, VQParamID::MIC1_VT_EFF_PTCH_FINE2, -12);
    set(doubled, VQParamID::MIC1_VT_EFF_PTCH_LVL2, 100);
    // Only the first voice gets a pitch, -12, at level 110. The second voice's level is set to 0
    // and its pitch keys are not written.
    Settings octaveDown = effect("Pitch Shift");
    set(octaveDown, VQParamID::MIC1_VT_EFF_PTCH_PTCH1, -12);
    set(octaveDown, VQParamID::MIC1_VT_EFF_PTCH_FINE1, 0);
    set(octaveDown, VQParamID::MIC1_VT_EFF_PTCH_LVL1, 110);
    set(octaveDown, VQParamID::MIC1_VT_EFF_PTCH_LVL2, 0);
    Settings tremolo = effect("Tremolo");
    set(tremolo, VQParamID::MIC1_VT_EFF_TRML_SPD, 5.72); // Hz
    set(tremolo, VQParamID::MIC1_VT_EFF_TRML_DPTH, 80);
    // Root key and scale are written as text. The mix level goes through setIndex as the stored
    // number 126, not as a scaled value.
    Settings pitchFix = effect("Pitch Fix");
    set(pitchFix, VQParamID::MIC1_VT_EFF_ROOT_KEY, QStringLiteral("C"));
    set(pitchFix, VQParamID::MIC1_VT_EFF_SCALE, QStringLiteral("Chromatic"));
    setIndex(pitchFix, VQParamID::MIC1_VT_EFF_MIX_LEVEL, 126);
    return {
        {QStringLiteral("{c90c488b-c300-4c57-bdf2-53e03da7894e}"), category,
         QStringLiteral("0:Default"), neutral},
        {QStringLiteral("{55c412f1-8321-4dfc-a58c-e80ce30a987f}"), category,
         QStringLiteral("1:Deep Voice"), transposed(-500, -10)},
        {QStringLiteral("{da526acb-de05-4de8-a532-49230042282e}"), category,
         QStringLiteral("2:High Voice"), transposed(500, 8)},
        {QStringLiteral("{1e3d5848-3540-4e53-9151-7768d64308a4}"), category,
         QStringLiteral("3:Monster"), transposed(-1200, -24)},
        {QStringLiteral("{763ffd6b-7a9b-45cd-9bda-5ac45ee21e68}"), category,
         QStringLiteral("4:Chipmunk"), transposed(1200, 20)},
        {QStringLiteral("{ebc5631a-b115-418f-a003-9523ed7e5400}"), category,
         QStringLiteral("5:Radio"), radio},
        {QStringLiteral("{f81e47e0-48ce-4ca9-8cd0-8ac708baa11b}"), category,
         QStringLiteral("6:Telephone"), telephone},
        {QStringLiteral("{8176bdb3-949d-4ebd-b675-6be3f02fc070}"), category,
         QStringLiteral("7:Double Voice"), doubled},
        {QStringLiteral("{882db320-0770-4699-908f-6e4a826b35fd}"), category,
         QStringLiteral("8:Octave Down"), octaveDown},
        {QStringLiteral("{31a8472a-2d44-4a62-8051-d009b572f00c}"), category,
         QStringLiteral("9:Tremolo"), tremolo},
        {QStringLiteral("{75c26ae3-4e16-4194-a283-377a34cb5697}"), category,
         QStringLiteral("10:Pitch Fix"), pitchFix},
    };
}

// Mic 2 through the amp simulator.
std::vector<FactoryPreset> ampPresets() {
    const int category = Category::CH2MusicalInstrumentsWithAmpSim;
    // Filled by position in the calls below: gain, bass, middle, treble, presence, master and
    // output, then the cabinet and the mic position as text. Clean, for example, is 3.0, 5.0, 5.0,
    // 6.0, 4.0, 6.0 and -12.0.
    struct Amp {
        double gain, bass, middle, treble, presence, master, output;
        const char* cabinet;
        const char* micPosition;
    };
    // Switches the amp simulator on and writes all nine values through the GAS keys. No channel
    // processing is added, so these presets leave every mic key unwritten.
    auto amp = [](const Amp& a) {
        Settings s;
        set(s, VQParamID::GAS_ONF, On);
        set(s, VQParamID::GAS_GAIN, a.gain);
        set(s, VQParamID::GAS_BASS, a.bass);
        set(s, VQParamID::GAS_MID, a.middle);
        set(s, VQParamID::GAS_TREB, a.treble);
        set(s, VQParamID::GAS_PRESENCE, a.presence);
        set(s, VQParamID::GAS_MASTER, a.master);
        set(s, VQParamID::GAS_OUTPUT, a.output);
        set(s, VQParamID::GAS_SP_TYPE, QString::fromLatin1(a.cabinet));
        set(s, VQParamID::GAS_MIC_POSITION, QString::fromLatin1(a.micPosition));
        return s;
    };
    // Default only turns the amp simulator on.
    Settings initial;
    set(initial, VQParamID::GAS_ONF, On);
    return {
        {QStringLiteral("{7d31730d-dd2f-481c-a3df-58c766598ca6}"), category,
         QStringLiteral("0:Default"), initial},
        {QStringLiteral("{65305eab-5a0a-4d86-880f-17f1ee9a6813}"), category,
         QStringLiteral("1:Clean"),
         amp({3.0, 5.0, 5.0, 6.0, 4.0, 6.0, -12.0, "JC 2x12", "Center"})},
        {QStringLiteral("{cdcb946f-99b7-4817-8f47-cadd82ae8ed6}"), category,
         QStringLiteral("2:Crunch"),
         amp({6.0, 6.0, 6.5, 6.0, 5.0, 5.0, -14.0, "AC 2x12", "Center"})},
        {QStringLiteral("{f61d61d8-bdc6-4d70-ab8c-8768122a8ae8}"), category,
         QStringLiteral("3:Blues"), amp({5.0, 5.5, 7.0, 5.0, 4.0, 6.0, -12.0, "AC 1x12", "Edge"})},
        {QStringLiteral("{1fd8ed15-8af9-4e3b-99ff-920fe4beed3a}"), category,
         QStringLiteral("4:Lead"), amp({8.5, 6.0, 7.0, 6.5, 6.0, 5.0, -16.0, "BS 4x12", "Center"})},
        {QStringLiteral("{f0d719cd-94f8-46f4-81a4-1e63e52d60c1}"), category,
         QStringLiteral("5:High Gain"),
         amp({10.0, 7.0, 4.0, 7.0, 7.0, 4.0, -18.0, "VC 4x12", "Center"})},
        {QStringLiteral("{764ae702-5ae3-495d-ac61-752ecd8ade03}"), category,
         QStringLiteral("6:Jazz"), amp({2.0, 6.5, 5.0, 3.5, 2.0, 6.0, -12.0, "OC 2x12", "Edge"})},
    };
}

// An echo effect: the unit's reverbs, tuned reverbs, delays and a delay into a hall.
std::vector<FactoryPreset> echoPresets(const EchoKeys& echo, int category,
                                       const std::vector<QString>& ids) {
    // The lambdas capture echo by reference, so the same builder serves both echo units. A plain
    // reverb writes only the on switch, type Reverb and the reverb type.
    auto reverb = [&](const char* type) {
        Settings s;
        set(s, echo.on, On);
        set(s, echo.type, QStringLiteral("Reverb"));
        set(s, echo.reverbType, QString::fromLatin1(type));
        return s;
    };
    // Time is in 0.1 ms steps, per the comment below: Slapback's 1200 is 120.0 ms and Long Delay's
    // 5000 is 500.0 ms. Stereo takes the On or Off string, and Long Delay is the only delay with
    // it On.
    auto delay = [&](int time, int feedback, double level, double highRatio,
                     const QString& stereo) {
        Settings s;
        set(s, echo.on, On);
        set(s, echo.type, QStringLiteral("Delay"));
        set(s, echo.delayTime, time); // in 0.1 ms
        set(s, echo.feedback, feedback);
        set(s, echo.delayLevel, level);
        set(s, echo.delayHighRatio, highRatio);
        set(s, echo.stereo, stereo);
        return s;
    };
    // Large Hall and Vocal Plate start from a plain reverb and append refinements; the plain Hall
    // of preset 1 gets none of them.
    Settings largeHall = reverb("Hall");
    set(largeHall, echo.reverbTime, 4.0);
    set(largeHall, echo.initialDelay, 31.6);
    set(largeHall, echo.highRatio, 0.6);
    set(largeHall, echo.reverbLevel, -6.0);
    Settings vocalPlate = reverb("Plate");
    set(vocalPlate, echo.reverbTime, 1.8);
    set(vocalPlate, echo.initialDelay, 15.8);
    set(vocalPlate, echo.hpf, 100);
    set(vocalPlate, echo.lpf, 8.0); // kHz
    // Delay Hall chains a delay into a Hall reverb: a delay time of 2500, i.e. 250.0 ms, with
    // feedback 15, delay level -8.0 and reverb time 2.5.
    Settings delayHall;
    set(delayHall, echo.on, On);
    set(delayHall, echo.type, QStringLiteral("Delay->Reverb"));
    set(delayHall, echo.delayTime, 2500);
    set(delayHall, echo.feedback, 15);
    set(delayHall, echo.delayLevel, -8.0);
    set(delayHall, echo.reverbType, QStringLiteral("Hall"));
    set(delayHall, echo.reverbTime, 2.5);
    // ids must hold at least twelve entries, one per preset.
    return {
        {ids[0], category, QStringLiteral("0:Default"), {}},
        {ids[1], category, QStringLiteral("1:Hall"), reverb("Hall")},
        {ids[2], category, QStringLiteral("2:Room"), reverb("Room")},
        {ids[3], category, QStringLiteral("3:Plate"), reverb("Plate")},
        {ids[4], category, QStringLiteral("4:Large Stage"), reverb("LargeStage")},
        {ids[5], category, QStringLiteral("5:Small Stage"), reverb("SmallStage")},
        {ids[6], category, QStringLiteral("6:Large Hall"), largeHall},
        {ids[7], category, QStringLiteral("7:Vocal Plate"), vocalPlate},
        {ids[8], category, QStringLiteral("8:Slapback"), delay(1200, 0, -6.0, 0.8, Off)},
        {ids[9], category, QStringLiteral("9:Echo"), delay(3750, 25, -4.0, 0.7, Off)},
        {ids[10], category, QStringLiteral("10:Long Delay"), delay(5000, 40, -6.0, 0.5, On)},
        {ids[11], category, QStringLiteral("11:Delay Hall"), delayHall},
    };
}

// The sound pads' reverb.
std::vector<FactoryPreset> padReverbPresets() {
    // The sound pads' reverb uses the SNDPD keys directly and takes no channel key set.
    const int category = Category::SNDPD_FX;
    auto reverb = [](const char* type) {
        Settings s;
        set(s, VQParamID::SNDPD_REV_ON, On);
        set(s, VQParamID::SNDPD_REV_TYPE, QString::fromLatin1(type));
        return s;
    };
    // Long Hall and Short Room extend a plain reverb. Long Hall writes time, high ratio and level;
    // Short Room writes time, initial delay and level.
    Settings longHall = reverb("Hall");
    set(longHall, VQParamID::SNDPD_REV_TIME, 5.0);
    set(longHall, VQParamID::SNDPD_REV_H_RATIO, 0.6);
    set(longHall, VQParamID::SNDPD_REV_LEVEL, -3.0);
    Settings shortRoom = reverb("Room");
    set(shortRoom, VQParamID::SNDPD_REV_TIME, 0.6);
    set(shortRoom, VQParamID::SNDPD_REV_INIT_DLY, 4.8);
    set(shortRoom, VQParamID::SNDPD_REV_LEVEL, -6.0);
    return {
        {QStringLiteral("{1f65d5b2-ab0b-495d-aca6-d6e95d4e1435}"),
         category,
         QStringLiteral("0:Default"),
         {}},
        {QStringLiteral("{abc2c72b-2314-4e31-a846-eb573c78b7c4}"), category,
         QStringLiteral("1:Hall"), reverb("Hall")},
        {QStringLiteral("{e5164639-a66f-4727-b90e-f47dfc626c5b}"), category,
         QStringLiteral("2:Room"), reverb("Room")},
        {QStringLiteral("{806f2177-82de-4cb5-82d7-a024a87c83ba}"), category,
         QStringLiteral("3:Plate"), reverb("Plate")},
        {QStringLiteral("{404ac0cf-e740-4491-957e-a685951dba0f}"), category,
         QStringLiteral("4:Small Stage"), reverb("SmallStage")},
        {QStringLiteral("{76d9d86a-dd71-4048-b055-ff64ae7ac8bc}"), category,
         QStringLiteral("5:Large Stage"), reverb("LargeStage")},
        {QStringLiteral("{447d1473-0c25-4cfa-9c71-f308ea792780}"), category,
         QStringLiteral("6:Long Hall"), longHall},
        {QStringLiteral("{99e10aa4-2952-4d54-abe1-08f753ae54db}"), category,
         QStringLiteral("7:Short Room"), shortRoom},
    };
}

// Concatenates the ten category lists in this order, 88 presets in all: 8 simple voices; 7, 11 and
// 8 more for Mic 1; 7, 8 and 7 for Mic 2; 12 for each echo unit; and 8 pad reverbs.
std::vector<FactoryPreset> allPresets() {
    std::vector<FactoryPreset> presets;
    // Takes each list by value and moves its presets into the result, so none is copied on the
    // way.
    auto append = [&](std::vector<FactoryPreset> more) {
        for (FactoryPreset& preset : more)
            presets.push_back(std::move(preset));
    };
    append(simplePresets());
    // voicePresets and instrumentPresets serve both channels, so each call brings its own id list
    // and category.
    append(voicePresets(kMic1, Category::CH1VoiceWithoutVT,
                        {QStringLiteral("{5d1cf445-a066-4162-8360-abf337ca2b3d}"),
                         QStringLiteral("{da9f188f-424c-450d-8845-4fc95b7496c0}"),
                         QStringLiteral("{96af276f-160f-458c-afa9-3f4e5e444915}"),
                         QStringLiteral("{205ca055-6829-4870-b0d8-26bcad5bc025}"),
                         QStringLiteral("{108d078f-51f1-4797-a8d0-fbc5af5c0352}"),
                         QStringLiteral("{32223055-a82f-40ec-807e-e6c1ea397402}"),
                         QStringLiteral("{3fdc2953-4d2a-4127-823d-574d49b5c352}")}));
    append(voiceTransformerPresets());
    append(instrumentPresets(kMic1, Category::CH1MuscialInstruments,
                             {QStringLiteral("{f16f762f-d5fd-4ee4-8ebc-5a07369df3f4}"),
                              QStringLiteral("{31393ad9-0e8a-4957-a496-d765a6b58a0b}"),
                              QStringLiteral("{3a08f9f6-99a6-4040-a08d-55d7dc62ece7}"),
                              QStringLiteral("{f08c0e08-3f2a-4e02-aeed-42ebfa48f826}"),
                              QStringLiteral("{5fc49005-a5ca-461f-b579-44981e315dab}"),
                              QStringLiteral("{60ce0937-9fc7-4c50-8e25-618ae8c6462c}"),
                              QStringLiteral("{dbc47c1f-52fb-440f-ac7f-a59e84a94a33}"),
                              QStringLiteral("{28091f3c-66d1-4dde-87a9-1847bc0ef15d}")}));
    append(voicePresets(kMic2, Category::CH2Voice,
                        {QStringLiteral("{ff65ac98-825b-4262-ae20-21fb917872bf}"),
                         QStringLiteral("{a9995c4f-490a-474a-8536-48eda0559132}"),
                         QStringLiteral("{cf189cec-9d91-49fe-b01e-43d330c9af5b}"),
                         QStringLiteral("{2245b8c6-ddb9-4784-84d3-9481dde3aa34}"),
                         QStringLiteral("{70df80a6-ce18-4fd8-bc27-022b75f11180}"),
                         QStringLiteral("{f5c0864e-4897-4b3f-aa90-3fb6bee96e31}"),
                         QStringLiteral("{621259e3-c2f4-4ce9-ad90-d12776505116}")}));
    append(instrumentPresets(kMic2, Category::CH2MusicalInstrumentsWithoutAmpSim,
                             {QStringLiteral("{28e7c9cc-c481-45f2-b2dc-171b68aea761}"),
                              QStringLiteral("{6facd5b0-aa72-4210-833e-4a12b03c061a}"),
                              QStringLiteral("{c6555632-8a97-4614-aaed-37244b85d48b}"),
                              QStringLiteral("{2df731df-ba4c-42db-abb9-9ca61650c0de}"),
                              QStringLiteral("{363abe25-a0a6-469e-9941-dfc517150156}"),
                              QStringLiteral("{eac8496c-7496-43e8-bf7a-28e59b3217c5}"),
                              QStringLiteral("{70e39c34-d64f-4809-a2e8-9303b9cbdca0}"),
                              QStringLiteral("{39a1d2d1-3f05-4d8d-b777-eee59b61e303}")}));
    append(ampPresets());
    append(echoPresets(kEcho1, Category::FX1,
                       {QStringLiteral("{aa1c79bc-c341-4433-99d1-3e9bbf630bcc}"),
                        QStringLiteral("{fe497c7c-aade-430e-8c8f-07288cda2a61}"),
                        QStringLiteral("{6d3a301d-7adb-4728-a142-61c3192e4284}"),
                        QStringLiteral("{d61f33ce-b141-4e36-80c4-d1243562a04a}"),
                        QStringLiteral("{4b2e3292-d728-40e0-9207-fb1014517909}"),
                        QStringLiteral("{7339dd63-3ee9-4da9-a0ad-ed9c2c09785f}"),
                        QStringLiteral("{e8c12a63-318b-4f6c-9718-d04e5862e32f}"),
                        QStringLiteral("{48eaece4-fd14-4c6f-8f9c-ad5e79e55a53}"),
                        QStringLiteral("{1ce2b821-62f8-4433-a558-c7e86e252f18}"),
                        QStringLiteral("{f1fee215-c625-4c0a-8ce4-288070e3aaf7}"),
                        QStringLiteral("{d782d9a6-62fe-41e0-8d1c-95a85d275ab9}"),
                        QStringLiteral("{ed8cc92e-ecc6-450e-a5bd-f6ac97f1ee90}")}));
    append(echoPresets(kEcho2, Category::FX2,
                       {QStringLiteral("{66e1e1f6-eb39-4127-a592-f2b6c306ec73}"),
                        QStringLiteral("{9332885d-5f69-4db7-8a0a-1ad71a8058c7}"),
                        QStringLiteral("{158bdbc7-1dd1-441e-9706-82d8c42f29d7}"),
                        QStringLiteral("{040a4689-6584-4104-90a1-7e6e0ae9baf2}"),
                        QStringLiteral("{406b424d-a415-4d74-abd8-a5b4885e62e5}"),
                        QStringLiteral("{bcbe90e8-00f9-4d14-b6df-caad5c42685b}"),
                        QStringLiteral("{70b7f8be-d416-470d-b971-62858c495412}"),
                        QStringLiteral("{42535911-7b22-4443-ab23-44365be331e4}"),
                        QStringLiteral("{a8f3528c-eeef-4ad2-9de3-2a6c3143a9a0}"),
                        QStringLiteral("{52ced44a-0d66-4386-acfe-82a1e8d9c100}"),
                        QStringLiteral("{c837b736-e52e-4c33-8d9f-21fa5ddf1538}"),
                        QStringLiteral("{2bc09b5a-481f-4158-8a58-dcca358ad712}")}));
    append(padReverbPresets());
    return presets;
}

} // namespace

// The table is built on the first call only. A function-local static is initialised once even when
// threads race, and the returned reference stays valid until program exit.
const std::vector<FactoryPreset>& factoryPresetSet() {
    static const std::vector<FactoryPreset> presets = allPresets();
    return presets;
}

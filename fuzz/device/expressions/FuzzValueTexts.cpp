// Typed texts through every kind of text conversion and finder: parse, snap, step, print.
#include "KZ16/ParameterScales.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Every input runs through all of these scales with the same text and step count, so one input
// reaches every kind of parse, snap, step and print.
const Tavo::IParameterExpression* const scales[] = {
    &KZ16::kz16OnOffExpr,
    &KZ16::kz16DuckerSourceExpr,
    &KZ16::kz16PanExpr,
    &KZ16::kz16ThresholdExpr,
    &KZ16::kz16VhTransposeExpr,
    &KZ16::kz16EchoDelayTimeExpr,
    &KZ16::kz16OutputDelayTimeExpr,
    &KZ16::kz16OutputDelayFrameExpr,
    &KZ16::kz16EqFreqExpr,
    &KZ16::kz16ReverbHpfExpr,
    &KZ16::kz16EqGainExpr,
    &KZ16::kz16ChannelLevelExpr,
    &KZ16::kz16MonitorLevelExpr,
    &KZ16::kz16AmpOutputExpr,
    &KZ16::kz16CompRatioExpr,
    &KZ16::kz16CompAttackExpr,
    &KZ16::kz16DuckerAttackExpr,
    &KZ16::kz16CompReleaseExpr,
    &KZ16::kz16HoldExpr,
    &KZ16::kz16DuckerDecayExpr,
    &KZ16::kz16MbcAttackExpr,
    &KZ16::kz16EchoReverbTimeExpr,
    &KZ16::kz16ReverbLpfExpr,
    &KZ16::kz16RadioLpfCutoffExpr,
    &KZ16::kz16TremoloSpeedExpr,
};

// A parsed Float in an int scale's kind, as the parameter accessor stores it.
VVariant inKind(const VVariant& parsed, VVariant::Type type) {
    // Only a Float parsed for an Int scale is converted; any other pairing, an Int result
    // included, comes back as parsed.
    if (type != VVariant::Int || parsed.type() != VVariant::Float) {
        return parsed;
    }
    const double number = parsed.toFloat();
    // NaN or infinity cannot be rounded into an int32, so such a value stays the Float it was.
    if (!std::isfinite(number)) {
        return parsed;
    }
    // The value is rounded, then clamped to the int32 range before the cast: 3.6 becomes 4, and
    // 1e12 becomes 2147483647 instead of overflowing.
    return VVariant(static_cast<std::int32_t>(
        std::fmax(-2147483648.0, std::fmin(2147483647.0, std::round(number)))));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An input shorter than four bytes keeps zero steps and uses all its bytes as text.
    std::int32_t steps = 0;
    if (size >= sizeof steps) {
        // memcpy is used because data need not be aligned; the byte order is the host's.
        std::memcpy(&steps, data, sizeof steps);
        data += sizeof steps;
        size -= sizeof steps;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const Tavo::IParameterExpression* scale : scales) {
        const VVariant parsed = inKind(scale->fromText(text), scale->valueType());
        // The low bit of steps sets the third argument, so odd and even counts cover both of its
        // settings.
        const VVariant snapped = scale->step(parsed, steps, steps & 1);
        (void)scale->indexOf(parsed);
        (void)scale->toText(parsed);
        (void)scale->toText(snapped);
        (void)scale->valueAt(steps);
    }
    return 0;
}

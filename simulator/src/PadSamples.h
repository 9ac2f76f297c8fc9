#pragma once

#include "KZ16/KZ16SampleDataMessage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace KZ16::Simulator {

// The six pad samples of the simulated unit and the upload it is receiving. Not thread-safe;
// the simulator's mutex guards it.
class PadSamples {
public:
    static constexpr std::size_t kPadCount = 6;
    // A sample travels in at most 128 chunks (the chunk counter has 7 bits).
    static constexpr std::size_t kMaxSampleBytes = 128 * KZ16SampleDataMessage::MaxChunkBytes;

    // The unit's SoundpadHash of a sample: the byte sum, kept to 31 bits.
    static std::int32_t hashOf(std::span<const std::uint8_t> sample);

    // False for a pad out of range or a sample too long to travel.
    bool set(std::size_t pad, std::vector<std::uint8_t> sample);
    // Empty for a pad out of range.
    std::vector<std::uint8_t> sample(std::size_t pad) const;

    // The sample of pad as the chunks the unit sends; none for an empty pad.
    std::vector<std::unique_ptr<KZ16SampleDataMessage>> chunks(std::size_t pad) const;

    // Waits for a new sample of pad; a pad out of range receives nothing.
    void beginUpload(std::size_t pad);
    void cancelUpload();
    // An upload was begun and has not ended.
    bool uploading() const { return m_uploadPad.has_value(); }
    // What a chunk did to the upload.
    enum class Receipt {
        Ignored, // no upload runs
        Taken,
        Stored,  // the sample is complete and replaced the pad's; the upload has ended
        Refused, // the upload has ended and nothing is stored
    };
    // Takes one chunk of the upload, as the unit does: chunk 0 with a total of 1 to
    // kMaxSampleBytes, then every chunk in counter order with that total, all of the pad
    // asked for; bytes past the total (the packing's padding) are dropped. Any other chunk,
    // or one with no bytes, is refused.
    Receipt receive(const KZ16SampleDataMessage& chunk);
    // The pad of the running upload, or of the one just stored.
    std::size_t uploadPad() const { return m_lastUploadPad; }
    // The chunks the running upload has taken.
    std::uint32_t uploadChunks() const { return m_uploadChunks; }

private:
    std::array<std::vector<std::uint8_t>, kPadCount> m_samples;
    std::optional<std::size_t> m_uploadPad;
    std::size_t m_lastUploadPad = 0;
    std::uint32_t m_uploadTotal = 0;
    std::uint32_t m_uploadChunks = 0; // taken so far: the counter of the next one
    std::vector<std::uint8_t> m_upload;
};

} // namespace KZ16::Simulator

#pragma once

#include "AudioKit/AudioClip.h"

#include <QIODevice>

#include <array>
#include <memory>
#include <optional>

namespace AudioKit {

// The WAV image: little-endian RIFF/WAVE with a 16-byte "fmt " chunk followed
// by the "data" chunk. Both functions run on the caller's thread and use only
// the device they are given.

// Reads an image of integer PCM (format tag 1; 8, 16 or 32 bits) from the
// device's position. "fmt " must be the first chunk; chunks between it and
// "data" are skipped. A data size of 0 or 0xFFFFFFFF takes the data up to the
// end of the device (a recording that was never closed). Returns a new clip
// without parent, or null for any short, malformed or unsupported input (bad
// magic, a format tag other than 1, other sample sizes, no channels or rate, a
// chunk larger than what the device still holds). Never throws.
std::unique_ptr<AudioClip> readWave(QIODevice& device);

// Whether a data chunk that declares this size runs to the end of its file instead: 0 and
// 0xFFFFFFFF, as a recording that was never closed leaves them.
constexpr bool dataRunsToEnd(quint32 declaredSize) {
    return declaredSize == 0 || declaredSize == 0xFFFFFFFFu;
}

// Bytes of the header writeWave puts before the clip's data.
constexpr qint64 kWaveHeaderSize = 44;

// The header writeWave puts before the clip's data; none where writeWave writes nothing.
std::optional<std::array<char, kWaveHeaderSize>> waveHeader(const AudioClip& clip);

// Writes the 44-byte header and the clip's data unchanged. False without
// writing for an invalid format or one whose header fields do not fit (a block
// align above 65535 bytes, a byte rate or data size beyond 32 bits); false
// after writing when the device did not take every byte. Float clips are
// written with format tag 3, which readWave refuses.
bool writeWave(QIODevice& device, const AudioClip& clip);

} // namespace AudioKit

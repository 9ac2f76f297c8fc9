/*
 * Holds one sample per pad and runs one upload at a time into a staging buffer. chunks splits a
 * stored sample for sending. beginUpload opens an upload, and receive checks each chunk against
 * the pad, the counter and the total fixed by chunk 0. Only when the total is reached does the
 * buffer move into the pad. A bad chunk or cancelUpload discards the buffer, so a pad is never
 * left with part of a sample.
 */
#include "PadSamples.h"

#include <algorithm>
#include <numeric>

namespace KZ16::Simulator {

std::int32_t PadSamples::hashOf(std::span<const std::uint8_t> sample) {
    // Unsigned addition wraps modulo 2^32 before the mask, so the result is never negative.
    const std::uint32_t sum = std::accumulate(sample.begin(), sample.end(), std::uint32_t{0});
    return static_cast<std::int32_t>(sum & 0x7FFFFFFFu);
}

bool PadSamples::set(std::size_t pad, std::vector<std::uint8_t> sample) {
    if (pad >= kPadCount || sample.size() > kMaxSampleBytes) {
        return false;
    }
    m_samples[pad] = std::move(sample);
    return true;
}

std::vector<std::uint8_t> PadSamples::sample(std::size_t pad) const {
    return pad < kPadCount ? m_samples[pad] : std::vector<std::uint8_t>{};
}

std::vector<std::unique_ptr<KZ16SampleDataMessage>> PadSamples::chunks(std::size_t pad) const {
    std::vector<std::unique_ptr<KZ16SampleDataMessage>> chunks;
    if (pad >= kPadCount) {
        return chunks;
    }
    const std::vector<std::uint8_t>& sample = m_samples[pad];
    // An empty pad yields no chunks. Every chunk carries the full size, so the receiver can check
    // it against chunk 0.
    for (std::size_t at = 0; at < sample.size(); at += KZ16SampleDataMessage::MaxChunkBytes) {
        auto chunk = std::make_unique<KZ16SampleDataMessage>();
        chunk->pad = static_cast<std::uint8_t>(pad);
        chunk->chunk = static_cast<std::uint8_t>(chunks.size());
        chunk->totalSize = static_cast<std::uint32_t>(sample.size());
        const std::size_t end = std::min(sample.size(), at + KZ16SampleDataMessage::MaxChunkBytes);
        chunk->data.assign(sample.begin() + static_cast<std::ptrdiff_t>(at),
                           sample.begin() + static_cast<std::ptrdiff_t>(end));
        chunks.push_back(std::move(chunk));
    }
    return chunks;
}

void PadSamples::beginUpload(std::size_t pad) {
    // Any upload in progress is dropped first, even when the new pad is out of range and no upload
    // starts.
    cancelUpload();
    if (pad < kPadCount) {
        m_uploadPad = pad;
        m_lastUploadPad = pad;
    }
}

void PadSamples::cancelUpload() {
    m_uploadPad.reset();
    m_uploadTotal = 0;
    m_uploadChunks = 0;
    m_upload.clear();
}

PadSamples::Receipt PadSamples::receive(const KZ16SampleDataMessage& chunk) {
    if (!m_uploadPad) {
        return Receipt::Ignored;
    }
    const bool first = m_uploadChunks == 0;
    // The counter must equal the number of chunks taken so far. Chunk 0 fixes the total, and every
    // later chunk must repeat it.
    const bool inOrder = chunk.pad == *m_uploadPad && chunk.chunk == m_uploadChunks &&
                         !chunk.data.empty() &&
                         (first ? chunk.totalSize != 0 && chunk.totalSize <= kMaxSampleBytes
                                : chunk.totalSize == m_uploadTotal);
    if (!inOrder) {
        cancelUpload();
        return Receipt::Refused;
    }
    m_uploadTotal = chunk.totalSize;
    ++m_uploadChunks;
    // room cannot underflow: take never goes past the total, so the buffer never grows beyond it.
    const std::size_t room = m_uploadTotal - m_upload.size();
    const std::size_t take = std::min(room, chunk.data.size());
    m_upload.insert(m_upload.end(), chunk.data.begin(),
                    chunk.data.begin() + static_cast<std::ptrdiff_t>(take));
    if (m_upload.size() < m_uploadTotal) {
        return Receipt::Taken;
    }
    // The buffer is moved out before cancelUpload, which clears what is left of it.
    m_samples[*m_uploadPad] = std::move(m_upload);
    cancelUpload();
    return Receipt::Stored;
}

} // namespace KZ16::Simulator

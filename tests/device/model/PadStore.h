#pragma once

#include "AudioKit/AudioClip.h"
#include "KZ16/IAudioSampleSynchronizerObserver.h"
#include "SoundPadIO/SoundData.h"
#include "SoundPadIO/SoundDataList.h"

#include <QAudioFormat>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace KZ16::test {

using Bytes = std::vector<std::uint8_t>;

// Sample bytes that tell pads apart: size bytes from seed.
inline Bytes padBytes(std::size_t size, unsigned seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>((i * seed + seed / 2 + 1) & 0xFF);
    }
    return bytes;
}

// The pads' sound store in a fresh folder, its pads written as 48000 Hz 16-bit mono.
class PadStore {
public:
    PadStore()
        : m_list(m_folder.path()) {}

    SoundPadIO::SoundDataList& list() { return m_list; }

    bool write(int pad, const Bytes& bytes) {
        QAudioFormat format;
        format.setSampleRate(48000);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        SoundPadIO::SoundData data;
        data.setClip(AudioKit::AudioClip(
            QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())),
            format));
        return m_list.apply(pad, &data);
    }
    // The pad's sample bytes; none without a readable file.
    std::optional<Bytes> read(int pad) const {
        SoundPadIO::SoundData data;
        if (m_list.read(pad, data) != SoundPadIO::SoundDataList::PadFile::Read) {
            return std::nullopt;
        }
        const QByteArray& bytes = data.pcm()->data();
        return Bytes(bytes.begin(), bytes.end());
    }
    bool exists(int pad) const { return QFile::exists(m_list.filePath(pad)); }

private:
    QTemporaryDir m_folder;
    SoundPadIO::SoundDataList m_list;
};

// The edit-authority answers a synchroniser gave, in order, from any thread.
class EditAnswers final : public IAudioSampleSynchronizerObserver {
public:
    struct Answer {
        bool release;
        bool success;
        bool operator==(const Answer&) const = default;
    };

    void onGetEditAuthorityResponse(bool success) override { add({false, success}); }
    void onReleaseEditAuthorityResponse(bool success) override { add({true, success}); }
    void onUploadTooLong(int pad) override {
        std::lock_guard lock(m_mutex);
        m_tooLong.push_back(pad);
    }

    std::vector<Answer> all() const {
        std::lock_guard lock(m_mutex);
        return m_answers;
    }
    // The pads told too long to send, in order.
    std::vector<int> tooLong() const {
        std::lock_guard lock(m_mutex);
        return m_tooLong;
    }
    // Waits for the count-th answer; none after timeout.
    std::optional<Answer> waitFor(std::size_t count, std::chrono::milliseconds timeout) const {
        std::unique_lock lock(m_mutex);
        if (!m_changed.wait_for(lock, timeout, [&] { return m_answers.size() >= count; })) {
            return std::nullopt;
        }
        return m_answers[count - 1];
    }

private:
    void add(Answer answer) {
        {
            std::lock_guard lock(m_mutex);
            m_answers.push_back(answer);
        }
        m_changed.notify_all();
    }

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<Answer> m_answers;
    std::vector<int> m_tooLong;
};

} // namespace KZ16::test

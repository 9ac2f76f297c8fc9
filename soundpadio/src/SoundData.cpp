/*
 * Holds one pad sound as a BinaryArray child, made in the constructor and kept for the object's
 * life, and a QAudioFormat. setClip and toClip copy bytes and format between it and an AudioClip.
 */
#include "SoundPadIO/SoundData.h"

namespace SoundPadIO {

SoundData::SoundData(QObject* parent)
    : QObject(parent)
    , m_pcm(new BinaryArray(this)) {}

AudioKit::QuickAudioFormat SoundData::quickFormat() const {
    return AudioKit::QuickAudioFormat::fromAudioFormat(m_format);
}

void SoundData::setClip(const AudioKit::AudioClip& clip) {
    m_pcm->setData(clip.data());
    m_format = clip.format();
}

std::unique_ptr<AudioKit::AudioClip> SoundData::toClip() const {
    // The clip gets no parent; the unique_ptr owns it until the caller takes or releases it.
    return std::make_unique<AudioKit::AudioClip>(m_pcm->data(), m_format);
}

void SoundData::clear() {
    m_pcm->clear();
    m_format = AudioKit::QuickAudioFormat(1, 48000, QAudioFormat::Int16).toAudioFormat();
}

} // namespace SoundPadIO

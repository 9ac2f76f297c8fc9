/*
 * Converts between SoundData and AudioClip for QML, copying bytes and format, and hands back
 * parentless objects.
 */
#include "SoundPadIO/Utils.h"

namespace SoundPadIO {

Utils::Utils(QObject* parent)
    : QObject(parent) {}

AudioKit::AudioClip* Utils::toClip(SoundData* data) const {
    // release ends the unique_ptr's ownership, so the raw clip passes to the caller.
    return data ? data->toClip().release() : nullptr;
}

SoundData* Utils::toSoundData(AudioKit::AudioClip* clip) const {
    if (!clip)
        return nullptr;
    auto* data = new SoundData;
    data->setClip(*clip);
    return data;
}

} // namespace SoundPadIO

#pragma once

#include "AudioKit/AudioClip.h"
#include "SoundPadIO/SoundData.h"

#include <QObject>

namespace SoundPadIO {

// The QML singleton Utils: conversions between pad sounds and clips. The objects it returns
// are new, without parent, and belong to the caller (QML takes them). GUI thread.
class Utils : public QObject {
    Q_OBJECT

public:
    explicit Utils(QObject* parent = nullptr);

    // A clip of data's bytes and format; null for null.
    Q_INVOKABLE AudioKit::AudioClip* toClip(SoundPadIO::SoundData* data) const;
    // A SoundData holding the clip's bytes and format; null for null.
    Q_INVOKABLE SoundPadIO::SoundData* toSoundData(AudioKit::AudioClip* clip) const;
};

} // namespace SoundPadIO

#pragma once

#include "AudioKit/AudioClip.h"

#include <QObject>

namespace AudioKit {

// The QML singleton Trimmer.
class Trimmer : public QObject {
    Q_OBJECT

public:
    explicit Trimmer(QObject* parent = nullptr);

    // A new clip without parent (QML takes ownership) on this trimmer's thread, with source's
    // format and its frames from offsetFrames up to offsetFrames + maxFrames, cut at the
    // source's end: empty when the range holds no frame (an offset at or past the end, a
    // count of 0 or less, a format without a frame size). A negative offset counts from 0 but
    // shortens the range by as much. Null for a null source.
    Q_INVOKABLE AudioKit::AudioClip* trim(AudioKit::AudioClip* source, int offsetFrames,
                                          int maxFrames) const;
};

} // namespace AudioKit

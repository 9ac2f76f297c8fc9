#pragma once

#include "AudioKit/AudioClip.h"

#include <QObject>
#include <QUrl>

namespace AudioKit {

// The QML singleton WaveWriter. GUI thread.
class WaveWriter : public QObject {
    Q_OBJECT

public:
    explicit WaveWriter(QObject* parent = nullptr);

    // Replaces the local file of target with the clip's WAV image. The file
    // changes only when the whole image was written: false for a null clip, a
    // clip that cannot be written, or a file that cannot be written, and the
    // previous file stays as it was.
    Q_INVOKABLE bool writeFile(const QUrl& target, AudioKit::AudioClip* clip) const;
};

} // namespace AudioKit

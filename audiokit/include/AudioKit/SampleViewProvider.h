#pragma once

#include "AudioKit/AudioClip.h"
#include "AudioKit/SampleView.h"

#include <QObject>

namespace AudioKit {

// The QML singleton NewSampleView.
class SampleViewProvider : public QObject {
    Q_OBJECT

public:
    explicit SampleViewProvider(QObject* parent = nullptr);

    // A new view without parent (QML takes ownership) on this provider's thread over clip, or
    // null when clip is null or its format has no converter.
    Q_INVOKABLE AudioKit::SampleView* fromClip(AudioKit::AudioClip* clip) const;
};

} // namespace AudioKit

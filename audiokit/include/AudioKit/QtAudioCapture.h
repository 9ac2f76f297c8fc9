#pragma once

#include "AudioKit/IAudioCapture.h"

#include <QAudioSource>

#include <memory>

namespace AudioKit {

// The capture of an input device through Qt Multimedia's QAudioSource. A null device means
// the system's default input; without any input device start() fails.
class QtAudioCapture : public IAudioCapture {
public:
    QtAudioCapture(const QAudioDevice& device, const QAudioFormat& format);

    bool start(QIODevice* sink) override;
    void stop() override;
    QAudioFormat format() const override;
    qint64 processedUSecs() const override;

    static std::unique_ptr<IAudioCapture> create(const QAudioDevice& device,
                                                 const QAudioFormat& format);

private:
    std::unique_ptr<QAudioSource> m_source; // null without an input device
};

} // namespace AudioKit

/*
 * Wraps a QAudioSource for one input device, falling back to the system default when device is
 * null. Without any input no source is made: start returns false, format is empty and
 * processedUSecs is 0.
 */
#include "AudioKit/QtAudioCapture.h"

#include <QMediaDevices>

namespace AudioKit {

QtAudioCapture::QtAudioCapture(const QAudioDevice& device, const QAudioFormat& format) {
    const QAudioDevice input = device.isNull() ? QMediaDevices::defaultAudioInput() : device;
    if (!input.isNull()) {
        m_source = std::make_unique<QAudioSource>(input, format);
    }
}

std::unique_ptr<IAudioCapture> QtAudioCapture::create(const QAudioDevice& device,
                                                      const QAudioFormat& format) {
    return std::make_unique<QtAudioCapture>(device, format);
}

bool QtAudioCapture::start(QIODevice* sink) {
    if (!m_source || m_source->isNull()) {
        return false;
    }
    m_source->start(sink);
    // A failed start may show only through error() or a source left stopped; either way it is
    // stopped before false is returned.
    if (m_source->error() != QAudio::NoError || m_source->state() == QAudio::StoppedState) {
        m_source->stop();
        return false;
    }
    return true;
}

void QtAudioCapture::stop() {
    if (m_source) {
        m_source->stop();
    }
}

QAudioFormat QtAudioCapture::format() const {
    return m_source ? m_source->format() : QAudioFormat();
}

qint64 QtAudioCapture::processedUSecs() const {
    return m_source ? m_source->processedUSecs() : 0;
}

} // namespace AudioKit

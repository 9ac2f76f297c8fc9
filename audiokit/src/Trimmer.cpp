/*
 * Copies a run of whole frames, chosen by SampleRange from offsetFrames and maxFrames against the
 * source's frame count, into a new clip of the same format.
 */
#include "AudioKit/Trimmer.h"

#include "HandOver.h"
#include "SampleRange.h"

namespace AudioKit {

Trimmer::Trimmer(QObject* parent)
    : QObject(parent) {}

AudioClip* Trimmer::trim(AudioClip* source, int offsetFrames, int maxFrames) const {
    if (!source) {
        return nullptr;
    }
    const internal::SampleRange range(offsetFrames, maxFrames, source->frameCount());
    const qint64 frameBytes = source->format().bytesPerFrame();
    // Frame positions become byte positions by multiplying by bytesPerFrame in 64 bits; with
    // 4-byte frames, begin 10 and length 5 copy bytes 40 to 59.
    const QByteArray bytes = source->data().mid(qsizetype(range.begin * frameBytes),
                                                qsizetype(range.length() * frameBytes));
    return internal::handOver(new AudioClip(bytes, source->format()), *this);
}

} // namespace AudioKit

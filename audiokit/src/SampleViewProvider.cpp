/*
 * Makes SampleViews for clips: null for a null clip or a format without a converter, else a new
 * view moved to the provider's thread.
 */
#include "AudioKit/SampleViewProvider.h"

#include "HandOver.h"

namespace AudioKit {

SampleViewProvider::SampleViewProvider(QObject* parent)
    : QObject(parent) {}

SampleView* SampleViewProvider::fromClip(AudioClip* clip) const {
    if (!clip || !converterFor(clip->format())) {
        return nullptr;
    }
    return internal::handOver(new SampleView(*clip), *this);
}

} // namespace AudioKit

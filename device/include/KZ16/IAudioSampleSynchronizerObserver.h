#pragma once

namespace KZ16 {

// Told how the sample synchroniser answered an edit-authority request, once per request it
// took. An answer given at once comes on the thread that asked, one the unit had to confirm
// (or a stop) on the thread that gave it; both with the synchroniser's observer list locked,
// so an observer hands the answer on (queued) instead of acting on it there.
class IAudioSampleSynchronizerObserver {
public:
    virtual ~IAudioSampleSynchronizerObserver() = default;

    // Whether the program may now change the pad files (the unit is in "Editing", or there
    // is no unit).
    virtual void onGetEditAuthorityResponse(bool success) = 0;
    // Whether the unit took the pads back (it is idle again, or there is no unit).
    virtual void onReleaseEditAuthorityResponse(bool success) = 0;
    // Pad's changed sound is longer than the unit holds and is not sent; told before the
    // release's answer.
    virtual void onUploadTooLong(int /*pad*/) {}
};

} // namespace KZ16

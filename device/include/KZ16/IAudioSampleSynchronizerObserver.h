#pragma once

namespace KZ16 {

// Told how the sample synchroniser answered an edit-authority request. An answer given at
// once comes on the thread that asked, one the unit had to confirm on the synchroniser's
// worker thread; both with the synchroniser's observer list locked, so an observer hands
// further work on (a queued signal) instead of calling back into the synchroniser from
// another thread.
class IAudioSampleSynchronizerObserver {
public:
    virtual ~IAudioSampleSynchronizerObserver() = default;

    // Whether the program may now change the pad files (the unit is in "Editing", or there
    // is no unit).
    virtual void onGetEditAuthorityResponse(bool success) = 0;
    // Whether the unit took the pads back (it is idle again, or there is no unit).
    virtual void onReleaseEditAuthorityResponse(bool success) = 0;
};

} // namespace KZ16

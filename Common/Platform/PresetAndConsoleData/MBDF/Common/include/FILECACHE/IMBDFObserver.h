#pragma once

#include "Tavo/Status.h"

#include <cstdint>

namespace FILECACHE {

// Progress and error sink of an MBDF read (direction 0) or write (direction 1), called on the
// reading or writing thread.
class IMBDFObserver {
public:
    virtual ~IMBDFObserver() = default;
    virtual void onProgress(int direction, std::uint32_t position, std::uint32_t total,
                            const char* path, const char* text, bool finished) = 0;
    virtual void onError(int direction, const char* path, Tavo::Status code) = 0;
};

// Stands in when no observer is given.
class DummyMBDFObserver : public IMBDFObserver {
public:
    void onProgress(int, std::uint32_t, std::uint32_t, const char*, const char*, bool) override {}
    void onError(int, const char*, Tavo::Status) override {}
};

} // namespace FILECACHE

#pragma once

namespace VCOM {

// The owner's side of IVCom::dispatchCallbacks, called on the owner's thread. Each does
// nothing unless the owner overrides it.
class IVComCallback {
public:
    // Received bytes wait in the stream.
    virtual void onDataAvailable() {}
    // A write completed with its buffer handed back, or without one.
    virtual void onWriteCompleted() {}
    virtual void onWriteCompletedWithoutBuffer() {}
    virtual ~IVComCallback() = default;
};

} // namespace VCOM

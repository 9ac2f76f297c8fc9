#pragma once

#include "Tavo/Communication/AbstractDeviceInfo.h"
#include "Tavo/Communication/AbstractSession.h"
#include "Tavo/Communication/CommunicationWorker.h"
#include "Tavo/Communication/IMessageTranslator.h"
#include "Tavo/Status.h"
#include "VCOM/IVComCallback.h"
#include "VCOM/IVComWakeupFunction.h"
#include "VCOM/VComUsbBulkLibSession.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

namespace TavoUsbBulkLib {

// The message session over a USB bulk device's byte stream, opened by the info's device
// id. Received bytes reach the receive buffer on the worker thread in reads of at most
// ReadChunk bytes; sends go out in the worker's pieces, a busy write retried every
// BusyRetryDelay up to BusyAnswerLimit busy answers per piece.
//
// The worker is published atomically once started and attached, and woken once then, so
// a wake-up that came from the driver before it existed is served. Destruction ends the
// driver callbacks before the worker goes. The worker calls the session's virtual
// operations from the constructor on, so the class is final.
class UsbBulkLibSession final : public Tavo::Communication::AbstractSession,
                                public VCOM::IVComWakeupFunction,
                                public VCOM::IVComCallback {
public:
    static constexpr std::uint32_t ReadChunk = 256;
    static constexpr int BusyAnswerLimit = 21;
    static constexpr std::chrono::milliseconds BusyRetryDelay{10};

    // Opens the device and starts the worker; stays closed (posting fails) when either
    // fails.
    UsbBulkLibSession(const Tavo::Communication::AbstractDeviceInfo& info,
                      std::shared_ptr<Tavo::Communication::IMessageTranslator> translator);
    ~UsbBulkLibSession() override;

    // Worker thread: runs the stream's pending callbacks.
    Tavo::Status serviceTransport() override;
    // Worker thread: writes every byte, waiting out busy answers. 0x80000000 for no bytes
    // or no stream; 0x80000003 at the BusyAnswerLimit-th busy answer; any other failure of
    // the stream at once; else the last write's status.
    Tavo::Status writeBytes(const std::uint8_t* bytes, std::uint32_t count,
                            std::uint32_t& written) override;
    // 0x80000000 without a worker.
    Tavo::Status requestSend() override;

    // Driver thread: asks the worker to service the stream; nothing without a worker.
    void wakeup() override;
    // Worker thread: moves the stream's bytes into the receive buffer, then asks for one
    // dispatch when any came.
    void onDataAvailable() override;

private:
    std::unique_ptr<VCOM::VComUsbBulkLibSession> m_stream;
    VCOM::IVCom* m_service = nullptr; // the stream, once it opened
    std::unique_ptr<Tavo::Communication::CommunicationWorker> m_ownedWorker;
    std::atomic<Tavo::Communication::CommunicationWorker*> m_worker{nullptr};
};

} // namespace TavoUsbBulkLib

/*
 * Joins a device session to a USB bulk byte stream and to a communication worker that the session
 * owns. The worker is published through m_worker only once it runs with the session attached.
 * Driver wake-ups and send requests reach the worker through m_worker. The worker calls
 * serviceTransport, which dispatches the stream's callbacks back into this object.
 */
#include "TavoUsbBulkLib/UsbBulkLibSession.h"

#include <thread>
#include <utility>

namespace TavoUsbBulkLib {

using Tavo::Status;
using Tavo::Communication::CommunicationWorker;
using Tavo::Communication::WorkerEvent;

UsbBulkLibSession::UsbBulkLibSession(
    const Tavo::Communication::AbstractDeviceInfo& info,
    std::shared_ptr<Tavo::Communication::IMessageTranslator> translator)
    : AbstractSession(info, std::move(translator))
    , m_stream(std::make_unique<VCOM::VComUsbBulkLibSession>()) {
    // If the device does not open, m_stream stays null, no worker exists and the session is not
    // open.
    if (Tavo::failed(m_stream->openDevice(info.deviceId, this))) {
        m_stream.reset();
        return;
    }
    m_service = m_stream.get();
    auto worker = std::make_unique<CommunicationWorker>();
    // On failure everything made so far is undone, so a half-made session holds neither a stream
    // nor a worker.
    if (Tavo::failed(worker->start()) || Tavo::failed(worker->attachSession(this))) {
        worker.reset();
        m_service = nullptr;
        m_stream.reset();
        return;
    }
    m_ownedWorker = std::move(worker);
    // Any wake-up that comes before this store finds null and is dropped.
    m_worker.store(m_ownedWorker.get());
    setOpen(true);
    // Serves whatever the driver delivered before the worker was there to be woken.
    m_ownedWorker->notify(WorkerEvent::ServiceTransport);
}

// The order matters here. The stream is disconnected first, m_worker is cleared before the worker
// stops, and the stream is freed last because the worker's dispatch uses it.
UsbBulkLibSession::~UsbBulkLibSession() {
    setOpen(false);
    if (m_stream) {
        m_stream->disconnect(); // ends the driver callbacks for this device
    }
    m_worker.store(nullptr);
    if (m_ownedWorker) {
        m_ownedWorker->stop();
        m_ownedWorker.reset();
    }
    m_service = nullptr;
    m_stream.reset();
}

Status UsbBulkLibSession::serviceTransport() {
    return m_service != nullptr ? m_service->dispatchCallbacks(*this) : Tavo::StatusCode::Failure;
}

Status UsbBulkLibSession::writeBytes(const std::uint8_t* bytes, std::uint32_t count,
                                     std::uint32_t& written) {
    written = 0;
    if (bytes == nullptr || count == 0 || m_service == nullptr) {
        return Tavo::StatusCode::Failure;
    }
    // Writing goes on until every byte is out, and any failure other than Busy returns at once.
    // Each Busy answer sleeps BusyRetryDelay before retrying. The Busy count is never reset, so
    // the BusyAnswerLimit-th Busy answer in total returns Busy, with written holding the bytes
    // sent so far.
    Status status = Tavo::StatusCode::Ok;
    int busyAnswers = 0;
    while (written < count) {
        std::uint32_t done = 0;
        status = m_service->write(bytes + written, count - written, done);
        if (Tavo::succeeded(status)) {
            written += done;
            continue;
        }
        if (status != Tavo::StatusCode::Busy) {
            return status;
        }
        std::this_thread::sleep_for(BusyRetryDelay);
        if (++busyAnswers == BusyAnswerLimit) {
            return status;
        }
    }
    return status;
}

Status UsbBulkLibSession::requestSend() {
    CommunicationWorker* const worker = m_worker.load();
    return worker != nullptr ? worker->notify(WorkerEvent::Send) : Tavo::StatusCode::Failure;
}

void UsbBulkLibSession::wakeup() {
    if (CommunicationWorker* const worker = m_worker.load()) {
        worker->notify(WorkerEvent::ServiceTransport);
    }
}

void UsbBulkLibSession::onDataAvailable() {
    // Reads ReadChunk bytes at a time until the stream fails or has nothing left. Dispatch is
    // notified once, and only when something was appended.
    std::uint8_t chunk[ReadChunk];
    bool appended = false;
    for (;;) {
        std::uint32_t count = 0;
        if (Tavo::failed(m_service->read(chunk, ReadChunk, count)) || count == 0) {
            break;
        }
        appendReceivedBytes(chunk, count);
        appended = true;
    }
    if (appended) {
        if (CommunicationWorker* const worker = m_worker.load()) {
            worker->notify(WorkerEvent::Dispatch);
        }
    }
}

} // namespace TavoUsbBulkLib

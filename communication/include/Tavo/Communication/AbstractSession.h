#pragma once

#include "Tavo/Communication/AbstractDeviceInfo.h"
#include "Tavo/Communication/AbstractMessage.h"
#include "Tavo/Communication/IMessageTranslator.h"
#include "Tavo/Communication/ISession.h"
#include "Tavo/Communication/ISessionObserver.h"
#include "Tavo/ObserverList.h"
#include "Tavo/Status.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Tavo::Communication {

// The transport-independent part of a session: the outgoing queue, the send and receive
// buffers and the observers. A transport derives from it, opens its transport, starts
// and attaches a CommunicationWorker, then calls setOpen(true); its requestSend wakes
// that worker with WorkerEvent::Send and its transport callbacks feed
// appendReceivedBytes and wake the worker with WorkerEvent::Dispatch.
//
// The receive buffer holds at most MaxReceiveBytes: bytes that arrive while the worker is
// busy beyond that push the oldest out, at least a quarter of the bound at a time, and the
// translator picks the stream up again at the next frame it finds.
//
// The session mutex (recursive) guards the queue, both buffers and the observer list;
// dispatchReceived holds it while the translator decodes and every observer runs, so an
// observer may call back into this session on the worker thread. A derived destructor
// must stop its worker before this part is destroyed.
class AbstractSession : public ISession {
public:
    // 1 MiB: room for 63 of the largest frames a KZ16 sends (16392 bytes).
    static constexpr std::size_t MaxReceiveBytes = std::size_t{1} << 20;

    AbstractSession(const AbstractDeviceInfo& info, std::shared_ptr<IMessageTranslator> translator);
    ~AbstractSession() override;

    AbstractSession(const AbstractSession&) = delete;
    AbstractSession& operator=(const AbstractSession&) = delete;

    const std::string& name() const override { return m_name; }
    std::int32_t kind() const override { return m_kind; }
    Status postMessage(std::unique_ptr<AbstractMessage> message) override;
    void addObserver(ISessionObserver* observer) override;
    void removeObserver(ISessionObserver* observer) override;
    bool isOpen() const override { return m_open.load(); }
    std::uint32_t pendingSendBytes() const override;

    // Lets the transport run its pending callbacks (WorkerEvent::ServiceTransport);
    // worker thread. This class has nothing to do: 0.
    virtual Status serviceTransport();
    // Writes count bytes to the transport; worker thread. 0x80000000 for null bytes.
    virtual Status writeBytes(const std::uint8_t* bytes, std::uint32_t count,
                              std::uint32_t& written) = 0;
    // Wakes the worker for a send round; called by postMessage without the mutex.
    virtual Status requestSend() = 0;

    // Moves up to maximum bytes from the front of the send buffer into buffer; returns
    // how many (0 when it is empty).
    std::uint32_t takeSendBytes(std::uint8_t* buffer, std::uint32_t maximum);
    // Puts count bytes taken last back at the front of the send buffer (the part of a piece
    // that the transport did not take), so that they go first in the next send round. Worker
    // thread.
    void returnSendBytes(const std::uint8_t* bytes, std::uint32_t count);
    // Appends to the receive buffer, dropping its oldest bytes beyond MaxReceiveBytes: 0, or
    // 0x80000000 for null bytes. Any thread.
    Status appendReceivedBytes(const std::uint8_t* bytes, std::uint32_t count);

    // Encodes the queued messages in order onto the send buffer, outside the mutex; each
    // message is deleted once encoded. A message that fails to encode is deleted and ends
    // the drain, leaving the later ones queued for the next send round. Always 0.
    // Worker thread.
    Status drainSendQueue();
    // Decodes the receive buffer and hands each message to every observer, last added
    // first. 0, or the translator's failure (nothing dispatched). Worker thread.
    Status dispatchReceived();

protected:
    void setOpen(bool open) { m_open.store(open); }

private:
    std::atomic<bool> m_open{false};
    const std::string m_name;
    const std::int32_t m_kind;
    const std::shared_ptr<IMessageTranslator> m_translator;
    ObserverList<ISessionObserver> m_observers;
    mutable std::recursive_mutex m_mutex;
    // Bytes before m_sendOffset have been taken; the rest waits for the transport.
    std::vector<std::uint8_t> m_sendBuffer;
    std::size_t m_sendOffset = 0;
    std::vector<std::uint8_t> m_receiveBuffer;
    std::deque<std::unique_ptr<AbstractMessage>> m_outgoing;
};

} // namespace Tavo::Communication

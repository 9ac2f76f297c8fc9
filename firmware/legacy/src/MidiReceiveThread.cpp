/*
 * Reassembles SysEx messages from raw byte chunks that arrive on another thread and queues each
 * complete message under a lock. On its 50 ms interval, or when woken, the worker hands each
 * queued message to the parameter-change parser, and to the bulk-dump parser only when the first
 * one declines it.
 */
#include "MidiReceiveThread.h"

#include "KZ16/SysExFrame.h"

#include <mutex>

using namespace std::chrono_literals;

MidiReceiveThread::MidiReceiveThread(CommandManager& manager)
    : IntervalThread("Receive", 50ms)
    , m_parameterChange(manager)
    , m_bulkDump(manager) {}

MidiReceiveThread::~MidiReceiveThread() {
    stop();
}

void MidiReceiveThread::onData(std::span<const std::uint8_t> bytes) {
    bool queued = false;
    for (const std::uint8_t byte : bytes) {
        if (byte == KZ16::SysEx::Start) {
            // A start byte always restarts assembly and discards any unfinished message.
            m_partial.assign(1, byte);
            m_inMessage = true;
            continue;
        }
        if (!m_inMessage) {
            continue;
        }
        m_partial.push_back(byte);
        if (byte == KZ16::SysEx::End) {
            take(MidiReceiveData{std::move(m_partial)});
            m_partial.clear();
            m_inMessage = false;
            queued = true;
        } else if (m_partial.size() >= MaxMessageBytes) {
            m_partial.clear();
            m_inMessage = false;
        }
    }
    // The thread is woken once per chunk, however many messages the chunk completed.
    if (queued) {
        wake();
    }
}

void MidiReceiveThread::take(MidiReceiveData message) {
    std::lock_guard lock(m_queueLock);
    m_queue.push_back(std::move(message));
}

void MidiReceiveThread::intervalWork() {
    for (;;) {
        MidiReceiveData message;
        {
            std::lock_guard lock(m_queueLock);
            if (m_queue.empty()) {
                return;
            }
            message = std::move(m_queue.front());
            m_queue.pop_front();
        }
        if (message.bytes.size() < 2 || message.bytes[1] != KZ16::SysEx::ManufacturerId) {
            continue;
        }
        if (!m_parameterChange.parse(message.bytes)) {
            m_bulkDump.parse(message.bytes);
        }
    }
}

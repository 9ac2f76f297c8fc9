#pragma once

#include "BulkDump_FirmUpdate.h"
#include "IntervalThread.h"
#include "MidiReceiveData.h"
#include "ParameterChange_FirmUpdate.h"
#include "Win32/CriticalSection.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

class CommandManager;

// The receive side of the legacy update path (thread "Receive", interval 50 ms). onData cuts
// what the port delivers into messages, F0 to F7, holding back one cut at the end of a
// delivery to join it to the start of the next; the thread hands the whole messages, oldest
// first, to its own pair of parsers, which decode them and hand the replies to the manager.
//
// onData is called on the driver's thread, one delivery at a time, and alone touches the
// held-back message; the message queue is guarded by the queue's critical section.
class MidiReceiveThread : public IntervalThread {
public:
    // A held-back message longer than the longest frame a KZ16 sends is dropped, with the
    // bytes up to the next F0.
    static constexpr std::size_t MaxMessageBytes = 0x3FFF + 9;

    explicit MidiReceiveThread(CommandManager& manager);
    ~MidiReceiveThread() override;

    void onData(std::span<const std::uint8_t> bytes);

private:
    void intervalWork() override;
    void take(MidiReceiveData message);

    ParameterChange_FirmUpdate m_parameterChange;
    BulkDump_FirmUpdate m_bulkDump;

    Win32::CriticalSection m_queueLock;
    std::deque<MidiReceiveData> m_queue; // guarded by m_queueLock

    // Touched by onData only.
    std::vector<std::uint8_t> m_partial;
    bool m_inMessage = false;
};

#pragma once

#include "KZ16/IKZ16ParameterDBObserver.h"
#include "KZ16/KZ16ParameterDB.h"
#include "KZ16/TimedJobQueue.h"
#include "Tavo/Communication/ISession.h"
#include "Tavo/Communication/ISessionObserver.h"
#include "Tavo/IParameterDBObserver.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

namespace KZ16 {

// Keeps a device's parameter database and the unit in step both ways: asks for the unit's
// whole state when a session begins, writes what the unit reports into the database (tag
// Device for single values, Bulk for the dump imported as "Comm"), and sends every change
// made on the host side, one value at a time or one memory area at a time. Changes it
// wrote itself, bulk imports and follow-up reports are not sent back.
//
// The unit reports every value write back. While several writes of one address are in
// flight, the reports answering all but the last are not applied, so a report that comes
// after a later write cannot set the value back; the report of the last write, and any
// report once none is in flight, is applied. The writes of an address count as answered
// when echoTimeout has passed since the last of them, when the dump arrives and when the
// session changes, so a write the unit never answers holds no report back for long.
//
// Database notifications arrive with the database lock held; they only build messages and
// post them to the synchroniser's own job queue, whose thread sends them in posting order.
// The mutex guards the session pointer; it is taken before the session's own mutex and
// never together with the database lock. Lock order: session, database, job queue. The
// echo mutex guards the writes in flight; it is taken last and nothing is called while it is
// held. A report is weighed and applied under the database lock, so no host write of its
// address comes in between.
class ParameterSynchronizer final : public Tavo::Communication::ISessionObserver,
                                    public Tavo::IParameterDBObserver,
                                    public IKZ16ParameterDBObserver {
public:
    // The memory area that holds the unit's live state, filled by the dump.
    static constexpr const char* DumpArea = "Comm";

    using Clock = std::chrono::steady_clock;
    // How long after a value write the unit's report of it may come.
    static constexpr std::chrono::milliseconds DefaultEchoTimeout{1000};

    // Starts the job queue and observes db's values and area imports; db is not owned. now
    // tells the time of writes and reports.
    explicit ParameterSynchronizer(KZ16ParameterDB* db,
                                   std::chrono::milliseconds echoTimeout = DefaultEchoTimeout,
                                   std::function<Clock::time_point()> now = Clock::now);
    // Leaves the session and the database, then stops the queue: sends not yet made are
    // dropped. Not from a job of its queue nor with a session's lock held.
    ~ParameterSynchronizer() override;

    ParameterSynchronizer(const ParameterSynchronizer&) = delete;
    ParameterSynchronizer& operator=(const ParameterSynchronizer&) = delete;

    // Leaves the old session; observes the new one (not owned; null for none) and asks it
    // for the unit's whole state. Nothing when session is the current one.
    void setSession(Tavo::Communication::ISession* session);

    // KZ16WriteParamMessage and KZ16SyncResponseMessage from the unit; others are ignored.
    void onMessageReceived(const Tavo::Communication::AbstractMessage& message) override;
    // Host-side value changes.
    void onParameterChanged(const Tavo::ParameterAddress* address, const VVariant& value,
                            const Tavo::ChangeSource* source) override;
    // Host-side area replacements of the areas the unit takes whole (areaNumber).
    void onChunkDataChanged(const char* area, const std::vector<char>& bytes,
                            const Tavo::ChangeSource* source) override;

    // The unit's number of an area it takes whole, or none.
    static std::optional<std::uint32_t> areaNumber(std::string_view area);

private:
    // Queues message to be sent from the job queue's thread.
    template <typename Message>
    void post(Message message);
    // On the job queue's thread: sends on the current session, or drops it without one.
    void send(std::unique_ptr<Tavo::Communication::AbstractMessage> message);

    // Value writes of one address sent to the unit and not yet answered.
    struct WritesInFlight {
        unsigned count = 0;
        Clock::time_point deadline; // when they count as answered
    };
    void countWrite(const Tavo::ParameterAddress& address);
    // Counts a report of address from the unit as the answer to the oldest write in flight;
    // false when it answers a write that a later one followed.
    bool takeReport(const Tavo::ParameterAddress& address);
    void forgetWritesInFlight();

    KZ16ParameterDB* const m_db;
    const std::chrono::milliseconds m_echoTimeout;
    const std::function<Clock::time_point()> m_now;
    std::mutex m_mutex;
    Tavo::Communication::ISession* m_session = nullptr; // guarded by m_mutex
    std::mutex m_echoMutex;
    std::map<Tavo::ParameterAddress, WritesInFlight> m_inFlight; // guarded by m_echoMutex
    TimedJobQueue m_queue;
};

} // namespace KZ16

#pragma once

#include "KZ16/IKZ16ParameterDBObserver.h"
#include "KZ16/KZ16ParameterDB.h"
#include "KZ16/TimedJobQueue.h"
#include "Tavo/Communication/ISession.h"
#include "Tavo/Communication/ISessionObserver.h"
#include "Tavo/IParameterDBObserver.h"

#include <cstdint>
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
// Database notifications arrive with the database lock held; they only build messages and
// post them to the synchroniser's own job queue, whose thread sends them in posting order.
// The mutex guards the session pointer; it is taken before the session's own mutex and
// never together with the database lock. Lock order: session, database, job queue.
class ParameterSynchronizer final : public Tavo::Communication::ISessionObserver,
                                    public Tavo::IParameterDBObserver,
                                    public IKZ16ParameterDBObserver {
public:
    // The memory area that holds the unit's live state, filled by the dump.
    static constexpr const char* DumpArea = "Comm";

    // Starts the job queue and observes db's values and area imports; db is not owned.
    explicit ParameterSynchronizer(KZ16ParameterDB* db);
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

    KZ16ParameterDB* const m_db;
    std::mutex m_mutex;
    Tavo::Communication::ISession* m_session = nullptr; // guarded by m_mutex
    TimedJobQueue m_queue;
};

} // namespace KZ16

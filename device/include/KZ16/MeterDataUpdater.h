#pragma once

#include "KZ16/MeterTable.h"
#include "Tavo/Communication/ISession.h"
#include "Tavo/Communication/ISessionObserver.h"

namespace KZ16 {

// Copies the meter readings a device streams into its meter table.
//
// The session pointer is set only by the owning device, under the device's session mutex;
// onMessageReceived runs on the session's worker thread and touches only the table.
class MeterDataUpdater final : public Tavo::Communication::ISessionObserver {
public:
    // table: not owned; outlives the updater.
    explicit MeterDataUpdater(MeterTable* table)
        : m_table(table) {}
    // Leaves the session.
    ~MeterDataUpdater() override;

    MeterDataUpdater(const MeterDataUpdater&) = delete;
    MeterDataUpdater& operator=(const MeterDataUpdater&) = delete;

    // Leaves the old session; observes the new one (not owned; null for none) and switches
    // its meter stream on.
    void setSession(Tavo::Communication::ISession* session);

    // KZ16MeterDataIndicationMessage: reading i of the message becomes meter i's.
    void onMessageReceived(const Tavo::Communication::AbstractMessage& message) override;

    // The meter-stream setting sent with every new session.
    static constexpr std::uint8_t StreamSetting = 0x32;

private:
    MeterTable* const m_table;
    Tavo::Communication::ISession* m_session = nullptr;
};

} // namespace KZ16

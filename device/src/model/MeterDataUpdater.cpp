/*
 * Turns meter indications from a session into table entries. Attaching a session subscribes to its
 * messages and asks the unit to stream meter data. Each indication's values are then handed to the
 * table as they arrive.
 */
#include "KZ16/MeterDataUpdater.h"

#include "KZ16/KZ16MeterDataIndicationMessage.h"
#include "KZ16/KZ16TxMeterDataControlMessage.h"

#include <algorithm>
#include <memory>

namespace KZ16 {

MeterDataUpdater::~MeterDataUpdater() {
    setSession(nullptr);
}

void MeterDataUpdater::setSession(Tavo::Communication::ISession* session) {
    if (session == m_session) {
        return;
    }
    if (m_session != nullptr) {
        m_session->removeObserver(this);
    }
    m_session = session;
    if (m_session != nullptr) {
        m_session->addObserver(this);
        auto control = std::make_unique<KZ16TxMeterDataControlMessage>();
        control->enabled = 1;
        control->setting = StreamSetting;
        m_session->postMessage(std::move(control));
    }
}

void MeterDataUpdater::onMessageReceived(const Tavo::Communication::AbstractMessage& message) {
    if (message.kind() != KZ16MeterDataIndicationMessage::Kind) {
        return;
    }
    const auto& meters = static_cast<const KZ16MeterDataIndicationMessage&>(message);
    // Only 2 * count values are stored, and never more than the message holds: with count 3 and 8
    // values, 6 are passed.
    const std::size_t values = std::min<std::size_t>(meters.values.size(), 2 * meters.count);
    m_table->store(std::span(meters.values.data(), values));
}

} // namespace KZ16

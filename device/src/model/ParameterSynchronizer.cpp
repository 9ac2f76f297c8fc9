/*
 * Keeps a parameter database and the unit in step over a session. Attaching a session asks the
 * unit for a full dump, which is imported into the dump area and its changes reported.
 * Single-value reports from the unit are applied unless they echo a write sent from here. Local
 * value and chunk changes that did not come from this object, a bulk import or a follow-up are
 * turned into write messages and queued, and the queue sends them on whatever session is current
 * when it runs. Echoes are matched by counting writes per address, and each count expires after
 * the echo timeout.
 */
#include "KZ16/ParameterSynchronizer.h"

#include "KZ16/KZ16SyncRequestMessage.h"
#include "KZ16/KZ16SyncResponseMessage.h"
#include "KZ16/KZ16WriteParamMessage.h"
#include "KZ16/KZ16WriteParamsMessage.h"

#include <array>
#include <cstring>
#include <utility>

namespace KZ16 {

using Tavo::ChangeSource;
using Tavo::ParameterAddress;
using Tavo::Communication::AbstractMessage;
using Tavo::Communication::ISession;

namespace {

// Pairs a database area name with the number the unit uses for it in a whole-area write.
struct AreaNumber {
    std::string_view area;
    std::uint32_t number;
};

// The areas the unit takes whole, by its own numbers. Area 1, the unit's live state, only
// comes from the unit (the dump).
constexpr std::array<AreaNumber, 12> AreaNumbers{{
    {"Scene", 2},
    {"CH1SimpleLib", 4},
    {"CH1VoiceLib", 5},
    {"CH1VoiceVTLib", 6},
    {"CH1MILib", 7},
    {"CH2VoiceLib", 8},
    {"CH2MILib", 9},
    {"CH2MIAmpLib", 10},
    {"FX1Lib", 11},
    {"FX2Lib", 12},
    {"SPFXLib", 13},
    {"SPLib", 14},
}};

// Builds one element write for a parameter; numbers use element 0, and texts send one such message
// per byte.
KZ16WriteParamMessage writeParam(const ParameterAddress& address, std::int32_t element,
                                 std::uint32_t value) {
    KZ16WriteParamMessage message;
    message.index = address.index;
    message.channel = address.channel;
    message.element = element;
    message.value = value;
    return message;
}

} // namespace

// Registers for both single-value and chunk changes; the database is used again in the destructor
// to unregister.
ParameterSynchronizer::ParameterSynchronizer(KZ16ParameterDB* db,
                                             std::chrono::milliseconds echoTimeout,
                                             std::function<Clock::time_point()> now)
    : m_db(db)
    , m_echoTimeout(echoTimeout)
    , m_now(std::move(now)) {
    m_db->addObserver(this);
    m_db->addChunkObserver(this);
}

// The session is detached first, so a job still run by the queue before it stops finds no session
// and sends nothing.
ParameterSynchronizer::~ParameterSynchronizer() {
    setSession(nullptr);
    m_db->removeChunkObserver(this);
    m_db->removeObserver(this);
    m_queue.stop();
}

// Linear lookup in the fixed table; a name not listed gives no number, and its chunk changes are
// not sent to the unit.
std::optional<std::uint32_t> ParameterSynchronizer::areaNumber(std::string_view area) {
    for (const AreaNumber& entry : AreaNumbers) {
        if (entry.area == area) {
            return entry.number;
        }
    }
    return std::nullopt;
}

// Echo counts belong to the old session, so they are cleared before switching. A new session gets
// a sync request, and its response replaces the dump area.
void ParameterSynchronizer::setSession(ISession* session) {
    std::lock_guard lock(m_mutex);
    if (session == m_session) {
        return;
    }
    forgetWritesInFlight();
    if (m_session != nullptr) {
        m_session->removeObserver(this);
    }
    m_session = session;
    if (m_session != nullptr) {
        m_session->addObserver(this);
        m_session->postMessage(std::make_unique<KZ16SyncRequestMessage>());
    }
}

void ParameterSynchronizer::onMessageReceived(const AbstractMessage& message) {
    if (message.kind() == KZ16WriteParamMessage::Kind) {
        const auto& param = static_cast<const KZ16WriteParamMessage&>(message);
        const ParameterAddress address{param.index, static_cast<std::uint16_t>(param.channel)};
        VVariant value;
        // Only integer parameters are taken from single reports; the raw value is read as signed
        // or unsigned by the parameter's type.
        switch (m_db->valueType(&address)) {
        case VVariant::Int:
            value.setInt(static_cast<std::int32_t>(param.value));
            break;
        case VVariant::UInt:
            value.setUInt(param.value);
            break;
        default:
            return; // texts come whole with the dump only
        }
        const ChangeSource source{this, ChangeSource::Device};
        // The database stays locked from the echo check through the write.
        std::lock_guard lock(*m_db);
        // A report that matches an outstanding write is dropped as its echo. With two writes in
        // flight, the first report is dropped and the second is applied.
        if (takeReport(address)) {
            m_db->setValue(&address, value, true, &source);
        }
    } else if (message.kind() == KZ16SyncResponseMessage::Kind) {
        const auto& dump = static_cast<const KZ16SyncResponseMessage&>(message);
        // The dump bytes are copied into the char vector that the database import takes.
        const std::vector<char> bytes(dump.data.begin(), dump.data.end());
        const ChangeSource source{this, ChangeSource::Bulk};
        // A full dump supersedes every echo still expected.
        forgetWritesInFlight();
        m_db->setChunkData(bytes, DumpArea, &source);
        // Also after a failed import: values applied before a format error are reported.
        m_db->notifyChanges(&source);
    }
}

void ParameterSynchronizer::onParameterChanged(const ParameterAddress* address,
                                               const VVariant& value, const ChangeSource* source) {
    if (address == nullptr) {
        return;
    }
    // Changes made by this object, by a bulk import or as follow-ups are not sent. Reports applied
    // from the unit therefore never go back out.
    if (source != nullptr && (source->origin == this || source->tag == ChangeSource::Bulk ||
                              source->tag == ChangeSource::FollowUp)) {
        return;
    }
    switch (value.type()) {
    case VVariant::Int:
    case VVariant::UInt:
        // The write is counted before posting, so that its echo is recognised by takeReport.
        countWrite(*address);
        post(writeParam(*address, 0, static_cast<std::uint32_t>(value.toInt())));
        break;
    case VVariant::String: {
        const char* text = value.toCString();
        const std::size_t length = text != nullptr ? std::strlen(text) : 0;
        // A text goes out one byte per element. A 5-byte text in a 16-byte parameter takes five
        // writes plus a zero at element 5.
        for (std::size_t i = 0; i < length; ++i) {
            post(writeParam(*address, static_cast<std::int32_t>(i),
                            static_cast<unsigned char>(text[i])));
        }
        // A shorter text ends with a zero, so the unit keeps no tail of the longer one.
        if (std::cmp_less(length, m_db->valueSize(address))) {
            post(writeParam(*address, static_cast<std::int32_t>(length), 0));
        }
        break;
    }
    default:
        break;
    }
}

// A whole-area change is sent as one message with the area's bytes. This happens only for areas
// the unit has a number for, and not when this object caused the change.
void ParameterSynchronizer::onChunkDataChanged(const char* area, const std::vector<char>& bytes,
                                               const ChangeSource* source) {
    if (area == nullptr || (source != nullptr && source->origin == this)) {
        return;
    }
    const std::optional<std::uint32_t> number = areaNumber(area);
    if (!number) {
        return;
    }
    KZ16WriteParamsMessage message;
    message.areaNumber = *number;
    message.data.assign(bytes.begin(), bytes.end());
    post(std::move(message));
}

// Each message is moved into a job run by the queue. The job sends it on the session current when
// it runs, not the one current when it was posted.
template <typename Message>
void ParameterSynchronizer::post(Message message) {
    m_queue.postNow([this, message = std::move(message)](TimedJobQueue::SlotId) mutable {
        send(std::make_unique<Message>(std::move(message)));
    });
}

// Sends under the session mutex, so a send cannot interleave with setSession; a message is dropped
// while no session is attached.
void ParameterSynchronizer::send(std::unique_ptr<AbstractMessage> message) {
    std::lock_guard lock(m_mutex);
    if (m_session != nullptr) {
        m_session->postMessage(std::move(message));
    }
}

// Counts writes awaiting an echo per address; once the deadline passes, the old count is
// discarded. With a 500 ms timeout, writes at 0 and 100 ms give count 2 and deadline 600 ms, and a
// write at 700 ms starts again at 1.
void ParameterSynchronizer::countWrite(const ParameterAddress& address) {
    const Clock::time_point now = m_now();
    std::lock_guard lock(m_echoMutex);
    WritesInFlight& writes = m_inFlight[address];
    if (now >= writes.deadline) {
        writes.count = 0; // the earlier ones went unanswered
    }
    ++writes.count;
    writes.deadline = now + m_echoTimeout;
}

// Returns true when a report should be applied: when no writes are counted for the address, when
// the deadline has passed, or when the report is the last echo expected. In the last two cases the
// entry is removed.
bool ParameterSynchronizer::takeReport(const ParameterAddress& address) {
    const Clock::time_point now = m_now();
    std::lock_guard lock(m_echoMutex);
    const auto writes = m_inFlight.find(address);
    if (writes == m_inFlight.end()) {
        return true;
    }
    if (now >= writes->second.deadline || --writes->second.count == 0) {
        m_inFlight.erase(writes);
        return true;
    }
    return false;
}

void ParameterSynchronizer::forgetWritesInFlight() {
    std::lock_guard lock(m_echoMutex);
    m_inFlight.clear();
}

} // namespace KZ16

// The receive thread of the legacy path: messages cut out of what the port delivers, in any
// pieces, and handed to the parsers. The version records show what reached the manager.

#include "MidiReceiveThread.h"
#include "CommandManager.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Versions = std::vector<std::pair<std::string, std::string>>;

// A firmware-version reply with the given records (each text at most 8 characters).
Bytes versionReply(const Versions& records) {
    Bytes frame{0xF0, 0x7D, 0x10, 0x3E, 0x14, 0x00, 0x70, 0x02, 0x00};
    for (const auto& [name, version] : records) {
        for (const std::string* text : {&name, &version}) {
            Bytes field(8, 0);
            std::copy(text->begin(), text->end(), field.begin());
            frame.insert(frame.end(), field.begin(), field.end());
        }
    }
    frame.push_back(0xF7);
    return frame;
}

} // namespace

class MidiReceiveThreadTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_manager = std::make_unique<CommandManager>(); // no driver: nothing else is received
        m_thread = std::make_unique<MidiReceiveThread>(*m_manager);
        QVERIFY(m_thread->start());
    }
    void cleanup() {
        m_thread.reset();
        m_manager.reset();
    }

    void aMessageCutAcrossDeliveriesArrivesWhole() {
        const Bytes reply = versionReply({{"MAIN", "V2.00"}, {"BOOT", "V1.01"}});
        Bytes stream{0x12, 0xF7, 0x34}; // bytes outside a message are dropped
        stream.insert(stream.end(), reply.begin(), reply.end());
        m_thread->onData(std::span(stream).first(5));
        m_thread->onData(std::span(stream).subspan(5, 20));
        QCOMPARE(m_manager->firmwareVersions().size(), 0u);
        m_thread->onData(std::span(stream).subspan(25));
        QTRY_COMPARE(m_manager->firmwareVersions(),
                     (Versions{{"MAIN", "V2.00"}, {"BOOT", "V1.01"}}));
    }

    void aNewStartDropsTheUnfinishedMessage() {
        Bytes stream{0xF0, 0x7D, 0x10, 0x3E, 0x14, 0x00, 0x70, 0x02, 0x00, 'X'};
        const Bytes reply = versionReply({{"MAIN", "V3.00"}});
        stream.insert(stream.end(), reply.begin(), reply.end());
        m_thread->onData(stream);
        QTRY_COMPARE(m_manager->firmwareVersions(), (Versions{{"MAIN", "V3.00"}}));
    }

    // A message longer than any the unit sends is dropped instead of held back without end.
    void anOverlongMessageIsDropped() {
        Bytes overlong = versionReply({});
        overlong.pop_back();
        const std::size_t records = MidiReceiveThread::MaxMessageBytes / 16 + 1;
        for (std::size_t i = 0; i < records; ++i) {
            const Bytes record = versionReply({{"AREA", "V9.99"}});
            overlong.insert(overlong.end(), record.begin() + 9, record.end() - 1);
        }
        overlong.push_back(0xF7);
        for (std::size_t at = 0; at < overlong.size(); at += 1000) {
            m_thread->onData(
                std::span(overlong).subspan(at, std::min<std::size_t>(1000, overlong.size() - at)));
        }
        const Bytes reply = versionReply({{"MAIN", "V4.00"}});
        m_thread->onData(reply);
        QTRY_COMPARE(m_manager->firmwareVersions(), (Versions{{"MAIN", "V4.00"}}));

        // The same records in a message of the longest length still arrive.
        Bytes longest = versionReply({});
        longest.pop_back();
        while (longest.size() + 16 + 1 <= MidiReceiveThread::MaxMessageBytes) {
            const Bytes record = versionReply({{"AREA", "V9.99"}});
            longest.insert(longest.end(), record.begin() + 9, record.end() - 1);
        }
        longest.push_back(0xF7);
        m_thread->onData(longest);
        QTRY_COMPARE(m_manager->firmwareVersions().size(), (longest.size() - 10) / 16);
    }

private:
    std::unique_ptr<CommandManager> m_manager;
    std::unique_ptr<MidiReceiveThread> m_thread;
};

QTEST_GUILESS_MAIN(MidiReceiveThreadTest)
#include "MidiReceiveThreadTest.moc"

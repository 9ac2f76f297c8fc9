/*
 * Tests pad sample transfers at the message level and the firmware update exchange of the
 * simulated unit. The pad tests check chunk sizes, padding, and the writes around a download or an
 * upload. The update tests build one Section, a header plus 512 data bytes, and drive it through
 * the fixture's helpers in the order the unit needs: update mode, metadata, target sector, blocks
 * 0 and 1, program, verify checksum and reboot. Each helper sends one request and takes its single
 * reply through reply(), which clears the host end so the next check sees only new output.
 * Injected faults are checked to spoil exactly one answer of their step, and their text form is
 * parsed last.
 */
#include "SimulatorTestSupport.h"

#include "KZ16/ParameterIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <numeric>
#include <optional>

namespace {

using namespace KZ16;
using namespace KZ16::SimulatorTesting;
namespace Index = KZ16::ParameterIndex;

// Byte i is the low byte of i * seed + 17.
Bytes pattern(std::size_t size, unsigned seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * seed + 17);
    }
    return bytes;
}

// Sum of the bytes kept to 31 bits; the unit reports this value as a pad's hash.
std::int32_t byteSum(const Bytes& bytes) {
    return static_cast<std::int32_t>(std::accumulate(bytes.begin(), bytes.end(), 0u) & 0x7FFFFFFF);
}

// The status of an update reply.
int statusOf(const Tavo::Communication::AbstractMessage& reply) {
    // Reads the status field of any update reply kind listed here. Any other kind gives -1, so a
    // stray message never counts as status 0 or 1.
    switch (reply.kind()) {
    case KZ16ModelNameResponseMessage::Kind:
        return static_cast<const KZ16ModelNameResponseMessage&>(reply).status;
    case KZ16UpdateModeResponseMessage::Kind:
        return static_cast<const KZ16UpdateModeResponseMessage&>(reply).status;
    case KZ16MetadataResponseMessage::Kind:
        return static_cast<const KZ16MetadataResponseMessage&>(reply).status;
    case KZ16SetTargetSectorResponseMessage::Kind:
        return static_cast<const KZ16SetTargetSectorResponseMessage&>(reply).status;
    case KZ16UpdateDataResponseMessage::Kind:
        return static_cast<const KZ16UpdateDataResponseMessage&>(reply).status;
    case KZ16GetTargetSectorResponseMessage::Kind:
        return static_cast<const KZ16GetTargetSectorResponseMessage&>(reply).status;
    case KZ16EraseAndProgramSectorResponseMessage::Kind:
        return static_cast<const KZ16EraseAndProgramSectorResponseMessage&>(reply).status;
    case KZ16VerifyChecksumResponseMessage::Kind:
        return static_cast<const KZ16VerifyChecksumResponseMessage&>(reply).status;
    default:
        return -1;
    }
}

// The byte that brings the data's sum to 0 modulo 256: data summing to 3 gives 253, and 3 + 253 =
// 256.
std::uint8_t twosComplement(const Bytes& bytes) {
    return static_cast<std::uint8_t>(-std::accumulate(bytes.begin(), bytes.end(), 0u) & 0xFF);
}

class SimulatedKZ16PadTest : public ::testing::Test {
protected:
    SimulatedKZ16 kz16{quickOptions()};
    HostEnd host{kz16};
};

TEST_F(SimulatedKZ16PadTest, SendsARequestedPadAndReturnsToIdle) {
    const Bytes sample = pattern(20000, 7);
    // Setting a pad locally announces the new hash and status 2 to the host; the test then clears
    // them.
    ASSERT_TRUE(kz16.setPadSample(2, sample));
    EXPECT_EQ(
        host.all<KZ16WriteParamMessage>(),
        (std::vector<KZ16WriteParamMessage>{paramWrite(Index::SoundpadHash, 2, byteSum(sample)),
                                            paramWrite(Index::SoundpadStatus, 2, 2)}));
    host.clear();

    // (2 << 8) | 3 asks the unit to send pad 2.
    sendTo(kz16, paramWrite(Index::SystemSoundpadState, 0, (2 << 8) | 3));

    ASSERT_TRUE(host.waitFor<KZ16WriteParamMessage>(2));
    const auto messages = host.messages();
    // Five messages: the echoed request, three chunks and Idle.
    ASSERT_EQ(messages.size(), 5u);
    EXPECT_EQ(static_cast<const KZ16WriteParamMessage&>(*messages[0]),
              paramWrite(Index::SystemSoundpadState, 0, (2 << 8) | 3));
    Bytes received;
    // 20000 bytes split as 7168 + 7168 + 5664.
    const std::size_t sizes[] = {7168, 7168, 5664};
    for (std::size_t chunk = 0; chunk < 3; ++chunk) {
        ASSERT_EQ(messages[1 + chunk]->kind(), KZ16SampleDataMessage::Kind);
        const auto& data = static_cast<const KZ16SampleDataMessage&>(*messages[1 + chunk]);
        EXPECT_EQ(data.pad, 2);
        EXPECT_EQ(data.chunk, chunk);
        EXPECT_EQ(data.totalSize, 20000u);
        // Chunk data is padded up to a multiple of 7. 7168 is already 1024 * 7, while 5664 becomes
        // (5664 + 6) / 7 * 7 = 5670, so only the first sizes[chunk] bytes belong to the sample.
        EXPECT_EQ(data.data.size(), (sizes[chunk] + 6) / 7 * 7);
        received.insert(received.end(), data.data.begin(), data.data.begin() + sizes[chunk]);
    }
    EXPECT_EQ(received, sample);
    EXPECT_EQ(static_cast<const KZ16WriteParamMessage&>(*messages[4]),
              paramWrite(Index::SystemSoundpadState, 0, 1));
}

TEST_F(SimulatedKZ16PadTest, TakesAnUploadedPadAndReportsItsHash) {
    const Bytes sample = pattern(20000, 11);
    // (4 << 8) | 4 asks the unit to take an upload to pad 4, and the unit answers only with the
    // echo.
    sendTo(kz16, paramWrite(Index::SystemSoundpadState, 0, (4 << 8) | 4));
    ASSERT_EQ(host.all<KZ16WriteParamMessage>(), std::vector<KZ16WriteParamMessage>{paramWrite(
                                                     Index::SystemSoundpadState, 0, (4 << 8) | 4)});
    host.clear();

    for (std::size_t at = 0, chunk = 0; at < sample.size(); at += 7168, ++chunk) {
        KZ16SampleDataMessage data;
        data.pad = 4;
        data.chunk = static_cast<std::uint8_t>(chunk);
        data.totalSize = static_cast<std::uint32_t>(sample.size());
        data.data.assign(sample.begin() + at,
                         sample.begin() + std::min<std::size_t>(at + 7168, sample.size()));
        // Nothing is answered while chunks are still arriving.
        EXPECT_TRUE(host.bytes().empty());
        sendTo(kz16, data);
    }

    // Into the cache first, the pad busy; then stored and reported.
    ASSERT_TRUE(host.waitFor<KZ16WriteParamMessage>(5));
    EXPECT_EQ(kz16.padSample(4), sample);
    EXPECT_EQ(kz16.value(Index::SoundpadHash, 4), byteSum(sample));
    EXPECT_EQ(host.all<KZ16WriteParamMessage>(),
              (std::vector<KZ16WriteParamMessage>{
                  paramWrite(Index::SystemSoundpadState, 0, (4 << 8) | 11),
                  paramWrite(Index::SoundpadStatus, 4, 8),
                  paramWrite(Index::SoundpadHash, 4, byteSum(sample)),
                  paramWrite(Index::SoundpadStatus, 4, 2),
                  paramWrite(Index::SystemSoundpadState, 0, 1)}));
}

TEST_F(SimulatedKZ16PadTest, IgnoresSampleDataItDidNotAskFor) {
    KZ16SampleDataMessage data;
    data.pad = 1;
    data.totalSize = 7;
    data.data = pattern(7, 3);
    // A chunk sent with no request before it is ignored. After the request, an upload that starts
    // at chunk 1 is ignored too, so pad 1 stays empty.
    sendTo(kz16, data);
    sendTo(kz16, paramWrite(Index::SystemSoundpadState, 0, (1 << 8) | 4));
    data.chunk = 1; // no first chunk
    sendTo(kz16, data);

    EXPECT_TRUE(kz16.padSample(1).empty());
    // Pad 6 lies outside the pads, and one byte over 128 * 7168 is too large, so both are refused.
    EXPECT_FALSE(kz16.setPadSample(6, pattern(7, 1)));
    EXPECT_FALSE(kz16.setPadSample(0, Bytes(128 * 7168 + 1)));
}

// A section of one sector of two 256-byte blocks, as the update image holds it.
struct Section {
    // 100 bytes, laid out by the constructor.
    Bytes header;
    // 512 bytes: two blocks of 256.
    Bytes data;

    // Fills the header at fixed offsets: 0 holds the header length 100, 4 the data length 512, 8
    // the text KZ16, 24 the four-byte area name, and 68 the block size 256. Offset 72 holds the
    // version text V2.01, 84 the sector id, 92 the data length again, and 99 the checksum.
    // Integers are copied in host byte order.
    explicit Section(const char* area = "MAIN", std::uint32_t sectorId = 80) {
        for (std::size_t i = 0; i < 512; ++i) {
            // Data byte i is the low byte of i * i + i / 3 + 5, so the two blocks differ.
            data.push_back(static_cast<std::uint8_t>(i * i + i / 3 + 5));
        }
        header.assign(100, 0);
        const std::uint32_t headerLength = 100;
        const std::uint32_t dataLength = 512;
        const std::uint32_t blockSize = 256;
        std::memcpy(header.data(), &headerLength, 4);
        std::memcpy(header.data() + 4, &dataLength, 4);
        std::memcpy(header.data() + 8, "KZ16", 4);
        std::memcpy(header.data() + 24, area, 4);
        std::memcpy(header.data() + 68, &blockSize, 4);
        std::memcpy(header.data() + 72, "V2.01", 5);
        header[80] = 1;
        std::memcpy(header.data() + 84, &sectorId, 4);
        std::memcpy(header.data() + 92, &dataLength, 4);
        // The default checksum makes the data sum to 0 modulo 256, the same value twosComplement
        // gives.
        setSectorChecksum(
            static_cast<std::uint8_t>(-std::accumulate(data.begin(), data.end(), 0u) & 0xFF));
    }
    // Changes only the header's copy of the checksum, so tests can make the header disagree with
    // the data.
    void setSectorChecksum(std::uint8_t checksum) { header[99] = checksum; }
};

// A unit whose "MAIN" area is sector 80, and its "BOOT" area sectors 70 and 71.
SimulatorOptions updateOptions() {
    SimulatorOptions options = quickOptions();
    // Only sector 80 belongs to MAIN, so a MAIN section for sector 81 is refused. BOOT needs both
    // sector 70 and sector 71.
    options.flashAreas = {{"MAIN", {80}}, {"BOOT", {70, 71}}};
    return options;
}

class SimulatedKZ16UpdateTest : public ::testing::Test {
protected:
    template <typename T>
    T reply() {
        const auto replies = host.all<T>();
        EXPECT_EQ(replies.size(), 1u);
        host.clear();
        return replies.empty() ? T{} : replies[0];
    }
    KZ16MetadataResponseMessage metadata() {
        // Sends the current section's header as it stands, so tests can replace section before
        // calling this.
        KZ16MetadataRequestMessage request;
        request.bytes = section.header;
        sendTo(kz16, request);
        return reply<KZ16MetadataResponseMessage>();
    }
    void target(std::uint8_t checksum) {
        // Targets sector 80 with 512 bytes and the given checksum, and expects the unit to accept
        // it and echo sector 80.
        KZ16SetTargetSectorRequestMessage request;
        request.sector = 80;
        request.size = 512;
        request.checksum = checksum;
        sendTo(kz16, request);
        const auto set = reply<KZ16SetTargetSectorResponseMessage>();
        EXPECT_EQ(set.status, 0);
        EXPECT_EQ(set.sector, 80);
    }
    void block(std::uint16_t index, const Bytes& data) {
        // The index picks the 256-byte slice from index * 256 to (index + 1) * 256 of data. The
        // reply is left for the caller to read.
        KZ16UpdateDataRequestMessage request;
        request.block = index;
        request.data.assign(data.begin() + 256 * index, data.begin() + 256 * (index + 1));
        sendTo(kz16, request);
    }
    std::uint8_t program() {
        KZ16EraseAndProgramSectorRequestMessage request;
        request.sector = 80;
        sendTo(kz16, request);
        return reply<KZ16EraseAndProgramSectorResponseMessage>().status;
    }
    std::uint8_t verify(std::uint8_t checksum) {
        KZ16NotifyChecksumRequestMessage request;
        request.checksum = checksum;
        sendTo(kz16, request);
        return reply<KZ16VerifyChecksumResponseMessage>().status;
    }
    // The statuses of the replies of kind received so far.
    std::vector<int> replyStatuses(std::int32_t kind) const {
        std::vector<int> statuses;
        for (const Message& message : host.messages()) {
            if (message->kind() == kind) {
                statuses.push_back(statusOf(*message));
            }
        }
        return statuses;
    }
    void enterUpdateMode() {
        // The unit leaves the bus and comes back before it is in update mode, so the helper waits
        // for both bus changes.
        sendTo(kz16, KZ16UpdateModeRequestMessage{});
        ASSERT_TRUE(host.waitForBus(2));
        EXPECT_EQ(host.busChanges(), (std::vector<bool>{false, true}));
        EXPECT_TRUE(kz16.inUpdateMode());
        host.clear();
    }

    Section section;
    SimulatedKZ16 kz16{updateOptions()};
    HostEnd host{kz16};
};

TEST_F(SimulatedKZ16UpdateTest, TakesAnUpdateAndRestartsWithItsVersion) {
    EXPECT_EQ(metadata().status, 1); // not in update mode
    enterUpdateMode();

    // The model-name request brings both its own reply and an update-mode reply with status 0, as
    // the next two checks show.
    sendTo(kz16, KZ16ModelNameRequestMessage{});
    EXPECT_EQ(host.all<KZ16ModelNameResponseMessage>().size(), 1u);
    EXPECT_EQ(reply<KZ16UpdateModeResponseMessage>().status, 0);
    EXPECT_EQ(metadata().status, 0);
    target(twosComplement(section.data));
    block(0, section.data);
    // Block 0 alone gets only its own reply.
    EXPECT_EQ(reply<KZ16UpdateDataResponseMessage>().block, 0);
    block(1, section.data);
    // After the last block the unit adds, unasked, a sector report: status 0, sector 80 and 512
    // bytes.
    const auto messages = host.messages();
    ASSERT_EQ(messages.size(), 2u);
    ASSERT_EQ(messages[0]->kind(), KZ16UpdateDataResponseMessage::Kind);
    EXPECT_EQ(static_cast<const KZ16UpdateDataResponseMessage&>(*messages[0]).block, 1);
    ASSERT_EQ(messages[1]->kind(), KZ16GetTargetSectorResponseMessage::Kind);
    const auto& ready = static_cast<const KZ16GetTargetSectorResponseMessage&>(*messages[1]);
    EXPECT_EQ(ready.status, 0);
    EXPECT_EQ(ready.sector, 80);
    EXPECT_EQ(ready.size, 512u);
    host.clear();
    EXPECT_EQ(program(), 0);
    EXPECT_EQ(verify(twosComplement(section.data)), 0);
    // Programming and verifying leave the reported version at V2.00. It changes to the header's
    // V2.01 only after the reboot, which again takes the unit off the bus and back.
    EXPECT_EQ(kz16.versions(),
              (std::vector<std::pair<std::string, std::string>>{{"MAIN", "V2.00"}}));

    sendTo(kz16, KZ16RebootRequestMessage{});
    ASSERT_TRUE(host.waitForBus(2));
    EXPECT_FALSE(kz16.inUpdateMode());
    EXPECT_EQ(kz16.versions(),
              (std::vector<std::pair<std::string, std::string>>{{"MAIN", "V2.01"}}));
}

TEST_F(SimulatedKZ16UpdateTest, RefusesASectorWhoseBytesDoNotMatchItsChecksum) {
    // The wrong checksum is written into the header too, so a target request with it matches the
    // header and is accepted; only the data disagrees.
    ASSERT_NE(twosComplement(section.data), 0);
    const auto wrong = static_cast<std::uint8_t>(twosComplement(section.data) + 1);
    section.setSectorChecksum(wrong);
    enterUpdateMode();
    ASSERT_EQ(metadata().status, 0);
    target(wrong);
    block(0, section.data);
    block(1, section.data);

    const auto ready = host.all<KZ16GetTargetSectorResponseMessage>();
    ASSERT_EQ(ready.size(), 1u);
    // The sector report refuses the sector because its bytes and the checksum do not sum to 0, and
    // program and verify then refuse as well.
    EXPECT_EQ(ready[0].status, 1);
    host.clear();
    EXPECT_EQ(program(), 1);
    EXPECT_EQ(verify(twosComplement(section.data)), 1);

    sendTo(kz16, KZ16RebootRequestMessage{});
    ASSERT_TRUE(host.waitForBus(2));
    // The reboot keeps the old version.
    EXPECT_EQ(kz16.versions(),
              (std::vector<std::pair<std::string, std::string>>{{"MAIN", "V2.00"}}));
}

TEST_F(SimulatedKZ16UpdateTest, RefusesASectionThatIsNotOfItsFlash) {
    enterUpdateMode();
    // Three headers are refused: one with an unknown area, one with a sector outside MAIN, and one
    // whose first length field (1024) no longer matches the 512 data bytes.
    Section unknownArea("SPAD", 80);
    Section otherSector("MAIN", 81);
    Section longerData;
    const std::uint32_t length = 1024;
    std::memcpy(longerData.header.data() + 4, &length, 4);
    for (const Section& refused : {unknownArea, otherSector, longerData}) {
        section = refused;
        EXPECT_EQ(metadata().status, 1);
    }
    // A fresh section is accepted after the refusals, so a refused header leaves nothing behind
    // that blocks the next one.
    section = Section();
    EXPECT_EQ(metadata().status, 0);
}

TEST_F(SimulatedKZ16UpdateTest, RefusesWhatDiffersFromTheHeaderOrComesOutOfTurn) {
    enterUpdateMode();
    ASSERT_EQ(metadata().status, 0);
    const std::uint8_t checksum = twosComplement(section.data);
    const struct {
        const char* what;
        std::uint16_t sector;
        std::uint32_t size;
        std::uint8_t checksum;
    } targets[] = {
        {"another sector", 81, 512, checksum},
        {"another size", 80, 256, checksum},
        {"another checksum", 80, 512, static_cast<std::uint8_t>(checksum + 1)},
    };
    // Each target that differs from the header in one field is refused, and target() then succeeds
    // with the correct values.
    for (const auto& wrong : targets) {
        SCOPED_TRACE(wrong.what);
        KZ16SetTargetSectorRequestMessage request;
        request.sector = wrong.sector;
        request.size = wrong.size;
        request.checksum = wrong.checksum;
        sendTo(kz16, request);
        EXPECT_EQ(reply<KZ16SetTargetSectorResponseMessage>().status, 1);
    }
    target(checksum);
    block(1, section.data); // before block 0
    EXPECT_EQ(reply<KZ16UpdateDataResponseMessage>().status, 1);
    block(0, section.data);
    EXPECT_EQ(reply<KZ16UpdateDataResponseMessage>().status, 0);
    block(0, section.data); // again
    EXPECT_EQ(reply<KZ16UpdateDataResponseMessage>().status, 1);
    // With both blocks sent in order, the sector report comes back with status 0.
    block(1, section.data);
    EXPECT_EQ(host.all<KZ16GetTargetSectorResponseMessage>().at(0).status, 0);
    host.clear();
    EXPECT_EQ(program(), 0);

    // The header has no further sector.
    KZ16SetTargetSectorRequestMessage past;
    past.sector = 80;
    past.size = 512;
    past.checksum = checksum;
    sendTo(kz16, past);
    EXPECT_EQ(reply<KZ16SetTargetSectorResponseMessage>().status, 1);
}

TEST_F(SimulatedKZ16UpdateTest, AnAreaTakesItsVersionOnlyOnceAllItsSectorsVerified) {
    enterUpdateMode();
    // BOOT spans sectors 70 and 71, but only sector 70 is sent, programmed and verified.
    section = Section("BOOT", 70);
    ASSERT_EQ(metadata().status, 0);
    const std::uint8_t checksum = twosComplement(section.data);
    KZ16SetTargetSectorRequestMessage request;
    request.sector = 70;
    request.size = 512;
    request.checksum = checksum;
    sendTo(kz16, request);
    ASSERT_EQ(reply<KZ16SetTargetSectorResponseMessage>().status, 0);
    block(0, section.data);
    block(1, section.data);
    host.clear();
    KZ16EraseAndProgramSectorRequestMessage program;
    program.sector = 70;
    sendTo(kz16, program);
    ASSERT_EQ(reply<KZ16EraseAndProgramSectorResponseMessage>().status, 0);
    ASSERT_EQ(verify(checksum), 0);

    // Sector 71 of "BOOT" was never sent: the unit restarts with what it had.
    sendTo(kz16, KZ16RebootRequestMessage{});
    ASSERT_TRUE(host.waitForBus(2));
    EXPECT_EQ(kz16.versions(),
              (std::vector<std::pair<std::string, std::string>>{{"MAIN", "V2.00"}}));
}

TEST_F(SimulatedKZ16UpdateTest, AnswersOtherSectorRequests) {
    enterUpdateMode();
    KZ16GetTargetSectorRequestMessage get;
    get.sector = 9;
    sendTo(kz16, get);
    EXPECT_EQ(reply<KZ16GetTargetSectorResponseMessage>().status, 1); // no target yet
    KZ16EraseSectorRequestMessage erase;
    // Sector 81 lies outside every area, yet the erase is answered with status 0 and the sector is
    // echoed.
    erase.sector = 81;
    sendTo(kz16, erase);
    const auto erased = reply<KZ16EraseSectorResponseMessage>();
    EXPECT_EQ(erased.status, 0);
    EXPECT_EQ(erased.sector, 81);
    sendTo(kz16, KZ16ComplexMetadataRequestMessage{});
    EXPECT_EQ(reply<KZ16ComplexMetadataResponseMessage>().status, 0);
    // Already in update mode, the unit answers the request at once.
    sendTo(kz16, KZ16UpdateModeRequestMessage{});
    EXPECT_EQ(reply<KZ16UpdateModeResponseMessage>().status, 0);
    KZ16UpdateDataRequestMessage data;
    data.block = 3;
    data.data = pattern(14, 1);
    sendTo(kz16, data);
    EXPECT_EQ(reply<KZ16UpdateDataResponseMessage>().status, 1); // no target
}

// Every step that answers with a frame, driven up to that answer.
TEST_F(SimulatedKZ16UpdateTest, AnArmedFaultSpoilsOneAnswerOfItsStep) {
    using Simulator::UpdateFault;
    using Simulator::UpdateStep;
    // Each entry names the step, the reply kind it produces, the exchanges that must come first,
    // and the request that draws the reply.
    const std::uint8_t checksum = twosComplement(section.data);
    const struct {
        UpdateStep step;
        std::int32_t replyKind;
        std::function<void()> before; // the exchanges ahead of it
        std::function<void()> ask;
    } steps[] = {
        {UpdateStep::ModelName, KZ16ModelNameResponseMessage::Kind, [] {},
         [this] {
             sendTo(kz16, KZ16ModelNameRequestMessage{});
         }},
        {UpdateStep::Ready, KZ16UpdateModeResponseMessage::Kind, [] {},
         [this] {
             sendTo(kz16, KZ16UpdateModeRequestMessage{});
         }},
        {UpdateStep::Metadata, KZ16MetadataResponseMessage::Kind, [] {},
         [this] {
             KZ16MetadataRequestMessage request;
             request.bytes = section.header;
             sendTo(kz16, request);
         }},
        {UpdateStep::TargetSector, KZ16SetTargetSectorResponseMessage::Kind, [this] { metadata(); },
         [this, checksum] {
             KZ16SetTargetSectorRequestMessage request;
             request.sector = 80;
             request.size = 512;
             request.checksum = checksum;
             sendTo(kz16, request);
         }},
        {UpdateStep::UpdateData, KZ16UpdateDataResponseMessage::Kind,
         [this, checksum] {
             metadata();
             target(checksum);
         },
         [this] {
             block(0, section.data);
         }},
        {UpdateStep::SectorReport, KZ16GetTargetSectorResponseMessage::Kind,
         [this, checksum] {
             metadata();
             target(checksum);
             block(0, section.data);
         },
         [this] {
             block(1, section.data);
         }},
        {UpdateStep::Program, KZ16EraseAndProgramSectorResponseMessage::Kind,
         [this, checksum] {
             metadata();
             target(checksum);
             block(0, section.data);
             block(1, section.data);
         },
         [this] {
             KZ16EraseAndProgramSectorRequestMessage request;
             request.sector = 80;
             sendTo(kz16, request);
         }},
        {UpdateStep::Checksum, KZ16VerifyChecksumResponseMessage::Kind,
         [this, checksum] {
             metadata();
             target(checksum);
             block(0, section.data);
             block(1, section.data);
             program();
         },
         [this, checksum] {
             KZ16NotifyChecksumRequestMessage request;
             request.checksum = checksum;
             sendTo(kz16, request);
         }},
    };
    // Update mode is entered once. Each before() other than the first three starts again from a
    // metadata request, so the same step can be driven again and again.
    enterUpdateMode();
    for (const auto& step : steps) {
        for (const UpdateFault fault :
             {UpdateFault::NoAnswer, UpdateFault::Refusal, UpdateFault::CorruptByte}) {
            SCOPED_TRACE(testing::Message()
                         << "reply " << step.replyKind << ", fault " << int(fault));
            // Clearing after before() leaves only the asked step's output for the checks.
            host.clear();
            step.before();
            // Arms the fault for the next answer of this step.
            ASSERT_TRUE(kz16.injectUpdateFault({step.step, fault}));
            host.clear();
            step.ask();
            const std::vector<int> statuses = replyStatuses(step.replyKind);
            switch (fault) {
            case UpdateFault::NoAnswer:
                EXPECT_TRUE(statuses.empty());
                break;
            case UpdateFault::Refusal:
                EXPECT_EQ(statuses, std::vector<int>{1});
                break;
            case UpdateFault::CorruptByte: {
                // Sent, with its model byte's top bit set: the host's decoder drops it.
                EXPECT_TRUE(statuses.empty());
                const Bytes bytes = host.bytes();
                // 0x14 with its top bit set is 0x94. Finding that byte in the raw output shows the
                // frame was sent even though nothing decoded.
                EXPECT_NE(std::find(bytes.begin(), bytes.end(), 0x14 | 0x80), bytes.end());
                break;
            }
            }
            // Once only: the next answer of the step goes out well.
            host.clear();
            step.before();
            host.clear();
            step.ask();
            // A single status 0 shows the fault fired once and left no refusal behind.
            EXPECT_EQ(replyStatuses(step.replyKind), std::vector<int>{0});
        }
    }
}

TEST_F(SimulatedKZ16UpdateTest, AFaultHitsTheAnswerAfterTheGoodOnesItWasToldOf) {
    // The third field is the number of good answers before the fault. With 2, one of the four
    // requests goes unanswered and three replies arrive.
    ASSERT_TRUE(kz16.injectUpdateFault(
        {Simulator::UpdateStep::ModelName, Simulator::UpdateFault::NoAnswer, 2}));
    for (int i = 0; i < 4; ++i) {
        sendTo(kz16, KZ16ModelNameRequestMessage{});
    }
    EXPECT_EQ(host.all<KZ16ModelNameResponseMessage>().size(), 3u);
    kz16.clearUpdateFaults();
}

TEST_F(SimulatedKZ16UpdateTest, RestartFaultsKeepTheUnitOnTheBusOrOnItsOldFirmware) {
    using Simulator::UpdateFault;
    using Simulator::UpdateStep;
    // CorruptByte is not taken for UpdateMode or Reboot, and injectUpdateFault returns false for
    // both.
    EXPECT_FALSE(kz16.injectUpdateFault({UpdateStep::UpdateMode, UpdateFault::CorruptByte}));
    EXPECT_FALSE(kz16.injectUpdateFault({UpdateStep::Reboot, UpdateFault::CorruptByte}));

    // NoAnswer on UpdateMode leaves the unit as it was: no bus change and not in update mode.
    ASSERT_TRUE(kz16.injectUpdateFault({UpdateStep::UpdateMode, UpdateFault::NoAnswer}));
    sendTo(kz16, KZ16UpdateModeRequestMessage{});
    EXPECT_TRUE(host.busChanges().empty());
    EXPECT_FALSE(kz16.inUpdateMode());

    // Refusal answers with status 1 and also keeps the unit on the bus.
    ASSERT_TRUE(kz16.injectUpdateFault({UpdateStep::UpdateMode, UpdateFault::Refusal}));
    sendTo(kz16, KZ16UpdateModeRequestMessage{});
    EXPECT_EQ(reply<KZ16UpdateModeResponseMessage>().status, 1);
    EXPECT_TRUE(host.busChanges().empty());

    enterUpdateMode();
    ASSERT_EQ(metadata().status, 0);
    target(twosComplement(section.data));
    block(0, section.data);
    block(1, section.data);
    host.clear();
    ASSERT_EQ(program(), 0);
    ASSERT_EQ(verify(twosComplement(section.data)), 0);

    // NoAnswer on Reboot keeps the unit in update mode and on the bus.
    ASSERT_TRUE(kz16.injectUpdateFault({UpdateStep::Reboot, UpdateFault::NoAnswer}));
    sendTo(kz16, KZ16RebootRequestMessage{});
    EXPECT_TRUE(host.busChanges().empty());
    EXPECT_TRUE(kz16.inUpdateMode());

    // Refusal on Reboot still restarts the unit out of update mode, but the verified sector does
    // not become its version.
    ASSERT_TRUE(kz16.injectUpdateFault({UpdateStep::Reboot, UpdateFault::Refusal}));
    sendTo(kz16, KZ16RebootRequestMessage{});
    ASSERT_TRUE(host.waitForBus(2));
    EXPECT_FALSE(kz16.inUpdateMode());
    EXPECT_EQ(kz16.versions(),
              (std::vector<std::pair<std::string, std::string>>{{"MAIN", "V2.00"}}));
}

TEST(UpdateFaultTest, ParsesTheSwitchesOfTheCommandLine) {
    using Simulator::UpdateFault;
    using Simulator::UpdateFaultSwitch;
    using Simulator::UpdateStep;
    // The form is step=fault with an optional @count of good answers first. Step names are lower
    // case, and corrupt is refused for update-mode and reboot. Erase is not a step, and an empty,
    // non-numeric or negative count is refused.
    const struct {
        const char* text;
        std::optional<UpdateFaultSwitch> parsed;
    } cases[] = {
        {"model-name=no-answer", UpdateFaultSwitch{UpdateStep::ModelName, UpdateFault::NoAnswer}},
        {"update-mode=refuse", UpdateFaultSwitch{UpdateStep::UpdateMode, UpdateFault::Refusal}},
        {"ready=corrupt", UpdateFaultSwitch{UpdateStep::Ready, UpdateFault::CorruptByte}},
        {"metadata=refuse", UpdateFaultSwitch{UpdateStep::Metadata, UpdateFault::Refusal}},
        {"target-sector=corrupt",
         UpdateFaultSwitch{UpdateStep::TargetSector, UpdateFault::CorruptByte}},
        {"data=refuse@12", UpdateFaultSwitch{UpdateStep::UpdateData, UpdateFault::Refusal, 12}},
        {"sector-report=no-answer@1",
         UpdateFaultSwitch{UpdateStep::SectorReport, UpdateFault::NoAnswer, 1}},
        {"program=corrupt", UpdateFaultSwitch{UpdateStep::Program, UpdateFault::CorruptByte}},
        {"checksum=no-answer", UpdateFaultSwitch{UpdateStep::Checksum, UpdateFault::NoAnswer}},
        {"reboot=no-answer", UpdateFaultSwitch{UpdateStep::Reboot, UpdateFault::NoAnswer}},
        {"reboot=corrupt", std::nullopt},
        {"update-mode=corrupt", std::nullopt},
        {"data", std::nullopt},
        {"data=", std::nullopt},
        {"=refuse", std::nullopt},
        {"erase=refuse", std::nullopt},
        {"data=refuse@", std::nullopt},
        {"data=refuse@x", std::nullopt},
        {"data=refuse@-1", std::nullopt},
        {"Data=refuse", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Simulator::parseUpdateFault(c.text), c.parsed);
    }
}

} // namespace

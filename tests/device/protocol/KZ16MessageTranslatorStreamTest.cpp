/*
 * Checks that KZ16MessageTranslator::decode works on a byte buffer that grows one read at a time.
 * It appends a message for each complete frame that decodes and removes the bytes it used. An
 * unfinished frame stays at the buffer's front for the next call, and stray bytes and frames that
 * do not decode are dropped without an error. Frames come by name from deviceFrames() through
 * frameOf. Results are compared by message kind, or field by field with sameMessage in the
 * read-size test, and every decode call here must return 0.
 */
#include "KZ16/KZ16MessageTranslator.h"
#include "KZ16/SysExFrameCutter.h"

#include "FrameTables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace KZ16;
using namespace KZ16::Testing;
using Messages = std::vector<std::unique_ptr<Tavo::Communication::AbstractMessage>>;

// Linear search by name. An unknown name records a non-fatal failure and returns an empty frame,
// so the calling test goes on and fails at its later checks.
Bytes frameOf(const char* name) {
    for (const FrameCase& c : deviceFrames()) {
        if (c.name == name) {
            return c.frame;
        }
    }
    ADD_FAILURE() << "no frame " << name;
    return {};
}

void append(Bytes& buffer, const Bytes& bytes) {
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
}

// Reduces decoded messages to their kind() values so a whole result list compares in one
// EXPECT_EQ.
std::vector<std::int32_t> kinds(const Messages& messages) {
    std::vector<std::int32_t> result;
    for (const auto& message : messages) {
        result.push_back(message->kind());
    }
    return result;
}

TEST(KZ16MessageTranslatorStream, KeepsAHalfFrameUntilItsRestArrives) {
    KZ16MessageTranslator translator;
    const Bytes meters = frameOf("MeterData");
    const Bytes dump = frameOf("SyncResponse");
    // The meter frame is whole, and only the first 10 bytes of the sync response follow it.
    Bytes buffer = meters;
    buffer.insert(buffer.end(), dump.begin(), dump.begin() + 10);

    Messages messages;
    // decode removes the bytes of the meter frame it decoded, so only the 10-byte head of the next
    // frame may remain.
    EXPECT_EQ(translator.decode(buffer, messages), 0);
    EXPECT_EQ(kinds(messages), std::vector<std::int32_t>{KZ16MeterDataIndicationMessage::Kind});
    EXPECT_EQ(buffer, Bytes(dump.begin(), dump.begin() + 10));

    buffer.insert(buffer.end(), dump.begin() + 10, dump.end());
    // messages is not cleared, so the earlier meter message is still first in the list.
    EXPECT_EQ(translator.decode(buffer, messages), 0);
    EXPECT_EQ(kinds(messages), (std::vector<std::int32_t>{KZ16MeterDataIndicationMessage::Kind,
                                                          KZ16SyncResponseMessage::Kind}));
    EXPECT_TRUE(buffer.empty());
}

TEST(KZ16MessageTranslatorStream, RecoversAtTheNextStart) {
    KZ16MessageTranslator translator;
    const Bytes param = frameOf("WriteParamWithElement");
    // Stray bytes and an end with no start before them, which are dropped.
    Bytes buffer = hex("01 02 F7");
    // A start with no end of its own; the later start of the param frame is the one its cut runs
    // from.
    append(buffer, hex("F0 7D 10 3E 14 02"));
    append(buffer, param);

    Messages messages;
    EXPECT_EQ(translator.decode(buffer, messages), 0);
    EXPECT_EQ(kinds(messages), std::vector<std::int32_t>{KZ16WriteParamMessage::Kind});
    EXPECT_EQ(buffer, hex("F0 7D 10 3E 14 02")) << "the broken frame waits at the front";

    // A stray end closes the broken frame, which is dropped; the stream goes on.
    append(buffer, hex("7F F7"));
    append(buffer, param);
    // Cleared so only this round's messages are checked.
    messages.clear();
    EXPECT_EQ(translator.decode(buffer, messages), 0);
    EXPECT_EQ(kinds(messages), std::vector<std::int32_t>{KZ16WriteParamMessage::Kind});
    EXPECT_TRUE(buffer.empty());
}

TEST(KZ16MessageTranslatorStream, DropsBadFramesSilently) {
    KZ16MessageTranslator translator;
    Bytes dump = frameOf("SyncResponse");
    // Flipping bit 0 of the byte just before the end spoils the frame without changing its length
    // or its start and end bytes.
    dump[dump.size() - 2] ^= 1;
    Bytes buffer = dump;
    // These two hand-made frames must also decode to nothing, leaving only the checksum request.
    append(buffer, hex("F0 7D 10 3E 14 00 70 0B 00 F7"));
    append(buffer, hex("F0 7D 10 3E 14 02 03 F7"));
    append(buffer, frameOf("ChecksumRequest"));

    Messages messages;
    EXPECT_EQ(translator.decode(buffer, messages), 0);
    EXPECT_EQ(kinds(messages), std::vector<std::int32_t>{KZ16ChecksumRequestMessage::Kind});
    EXPECT_TRUE(buffer.empty());
}

// Every device frame with garbage between them, cut into reads of every size, gives the same
// messages as the whole stream at once.
TEST(KZ16MessageTranslatorStream, ReadsOfAnySizeGiveTheSameMessages) {
    // Stray bytes, an end with no start, then a start that never ends, so the first device frame
    // arrives behind an unfinished one.
    Bytes stream = hex("11 F7 F0 7D");
    std::vector<const FrameCase*> expected;
    const std::vector<FrameCase> frames = deviceFrames();
    for (const FrameCase& c : frames) {
        append(stream, c.frame);
        // A stray byte and end after each frame, which must give no message between the real ones.
        append(stream, hex("22 F7"));
        // The pointers stay valid because frames is not changed after this loop and lives until
        // the checks are done.
        expected.push_back(&c);
    }
    // Every read size from 1 to 40, then steps of 37 (77, 114, …) up to the stream's length.
    for (std::size_t readSize = 1; readSize <= stream.size(); readSize += readSize < 40 ? 1 : 37) {
        SCOPED_TRACE(readSize);
        KZ16MessageTranslator translator;
        Bytes buffer;
        Messages messages;
        // Each pass adds at most readSize bytes and decodes; std::min cuts the last piece short at
        // the stream's end.
        for (std::size_t at = 0; at < stream.size(); at += readSize) {
            buffer.insert(buffer.end(), stream.begin() + static_cast<std::ptrdiff_t>(at),
                          stream.begin() +
                              static_cast<std::ptrdiff_t>(std::min(at + readSize, stream.size())));
            EXPECT_EQ(translator.decode(buffer, messages), 0);
        }
        // The trailing stray bytes must have been dropped as well.
        EXPECT_TRUE(buffer.empty());
        ASSERT_EQ(messages.size(), expected.size());
        for (std::size_t i = 0; i < messages.size(); ++i) {
            EXPECT_TRUE(sameMessage(*messages[i], expected[i]->expectedDecoded()))
                << expected[i]->name;
        }
    }
}

// Five reads of 10000 bytes with no start. After each decode, what is kept must stay within the
// cutter's bound rather than grow by 10000 each time.
TEST(KZ16MessageTranslatorStream, GarbageNeverGrowsTheBufferWithoutBound) {
    KZ16MessageTranslator translator;
    Bytes buffer;
    Messages messages;
    for (int read = 0; read < 5; ++read) {
        append(buffer, Bytes(10000, 0x01));
        EXPECT_EQ(translator.decode(buffer, messages), 0);
        EXPECT_LE(buffer.size(), SysEx::SysExFrameCutter::MaxKeptBytes);
    }
    // A frame after all that garbage must still decode.
    append(buffer, frameOf("MeterData"));
    EXPECT_EQ(translator.decode(buffer, messages), 0);
    EXPECT_EQ(kinds(messages), std::vector<std::int32_t>{KZ16MeterDataIndicationMessage::Kind});
}

} // namespace

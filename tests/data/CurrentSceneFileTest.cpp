// The current scene file read back at start: images of this build and of builds with more
// parameters or chunks are imported, damaged ones refused with the area left as it was.

#include "Data/CurrentSceneFile.h"
#include "KZ16/KZ16ParameterDB.h"
#include "KZ16/ParameterIndex.h"
#include "Tavo/ParameterAddress.h"
#include "Tavo/VVariant.h"
#include "TempDirectory.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kHeaderSize = 32;
const Tavo::ParameterAddress kPan{KZ16::ParameterIndex::MicPan, 1};

// The area's image with the second microphone panned hard right.
QByteArray changedScene() {
    KZ16::KZ16ParameterDB db;
    db.setValue(&kPan, db.maximumValue(&kPan), false, nullptr);
    const std::vector<char> bytes = db.getChunkData(CurrentSceneFile::kArea);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// A chunk of a name this build does not know, with size zero bytes of data.
QByteArray otherChunk(qsizetype size) {
    QByteArray chunk(kHeaderSize + size, '\0');
    chunk.replace(0, 8, "X_filler");
    qToLittleEndian<quint32>(10203, chunk.data() + 24);
    qToLittleEndian<quint32>(quint32(size), chunk.data() + 28);
    return chunk;
}

// The image as a build with count more parameters writes it: each listed after a marker that
// sets one channel, with a 4-byte value, under an index that this build does not know.
QByteArray withMoreParameters(const QByteArray& image, int count) {
    const qsizetype listSize = qFromLittleEndian<quint32>(image.constData() + 28);
    QByteArray list = image.mid(kHeaderSize, listSize);
    QByteArray values = image.mid(2 * kHeaderSize + listSize);
    const auto word = [&list](quint16 value) {
        char bytes[2];
        qToBigEndian(value, bytes);
        list.append(bytes, 2);
    };
    word(0x8002);
    word(0);
    word(0x8001);
    word(1);
    for (int i = 0; i < count; ++i) {
        word(quint16(0x7000 + i));
        word(0x0104); // unsigned, 4 bytes
        values.append("\x01\x02\x03\x04", 4);
    }
    QByteArray listHeader = image.left(kHeaderSize);
    QByteArray valuesHeader = image.mid(kHeaderSize + listSize, kHeaderSize);
    qToLittleEndian<quint32>(quint32(list.size()), listHeader.data() + 28);
    qToLittleEndian<quint32>(quint32(values.size()), valuesHeader.data() + 28);
    return listHeader + list + valuesHeader + values;
}

struct RestoreCase {
    const char* name;
    QByteArray file;
    bool imported;
};

class CurrentSceneFileTest : public TempDirectory,
                             public testing::WithParamInterface<RestoreCase> {};

TEST_P(CurrentSceneFileTest, ImportsWhatTheImageHoldsOrLeavesTheArea) {
    const QByteArray& file = GetParam().file;
    const std::string scene =
        createFile("current.scene", std::string_view(file.constData(), size_t(file.size())));
    KZ16::KZ16ParameterDB db;
    const VVariant initialPan = db.getValue(&kPan);
    ASSERT_NE(initialPan, db.maximumValue(&kPan));

    EXPECT_EQ(CurrentSceneFile::restore(QString::fromStdString(scene), db), GetParam().imported);
    EXPECT_EQ(db.getValue(&kPan), GetParam().imported ? db.maximumValue(&kPan) : initialPan);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CurrentSceneFileTest,
    testing::Values(
        RestoreCase{"thisBuildsImage", changedScene(), true},
        RestoreCase{"withMoreParameters", withMoreParameters(changedScene(), 400), true},
        RestoreCase{"behindAnotherChunk", otherChunk(4096) + changedScene(), true},
        RestoreCase{"followedByAnotherChunk", changedScene() + otherChunk(64), true},
        RestoreCase{"behindOneMegabyte",
                    otherChunk(CurrentSceneFile::kMaxImageBytes) + changedScene(), false},
        RestoreCase{"cutShort", changedScene().chopped(16), false},
        RestoreCase{"grownImageCutShort", withMoreParameters(changedScene(), 400).chopped(4),
                    false},
        RestoreCase{"notAnImage", QByteArray("not a scene at all"), false},
        RestoreCase{"empty", QByteArray(), false}),
    [](const testing::TestParamInfo<RestoreCase>& info) { return info.param.name; });

} // namespace

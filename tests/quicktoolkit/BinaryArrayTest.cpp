/*
 * Checks BinaryArray in gtest. A new object is empty and its hash is 0. setData stores the
 * caller's bytes and replaces the hash with their unsigned byte sum modulo 2^32. clear empties the
 * bytes but leaves the hash as it was. QML reads hash as a constant property, yet every read still
 * returns the current value.
 */
#include "QuickToolkit/BinaryArray.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QMetaProperty>
#include <QQmlEngine>

#include <gtest/gtest.h>

namespace {

TEST(BinaryArrayTest, NewObjectIsEmptyWithHashZero) {
    const BinaryArray array;
    EXPECT_TRUE(array.data().isEmpty());
    EXPECT_EQ(array.hash(), 0u);
}

// One row of the parameterised hash test. The name labels the row in gtest, so it must be made
// only of letters, digits and underscores.
struct HashCase {
    const char* name;
    QByteArray bytes;
    uint hash;
};

class BinaryArrayHashTest : public testing::TestWithParam<HashCase> {};

// For example, "abc" gives 97 + 98 + 99 = 294, and "\x80\xff\x00" gives 128 + 255 + 0 = 383
// because each byte is read as unsigned.
TEST_P(BinaryArrayHashTest, HashIsTheUnsignedByteSumModulo2To32) {
    BinaryArray array;
    array.setData(QByteArray("\x01\x02", 2)); // a previous hash is replaced
    array.setData(GetParam().bytes);
    EXPECT_EQ(array.data(), GetParam().bytes);
    EXPECT_EQ(array.hash(), GetParam().hash);
}

// 16,843,010 bytes of 0xFF sum to 4,294,967,550, which wraps to 254.
INSTANTIATE_TEST_SUITE_P(
    Sums, BinaryArrayHashTest,
    testing::Values(HashCase{"empty", QByteArray(), 0u}, HashCase{"abc", QByteArray("abc"), 294u},
                    HashCase{"cba", QByteArray("cba"), 294u},
                    HashCase{"highBytesUnsigned", QByteArray("\x80\xff\x00", 3), 383u},
                    HashCase{"wrapsPast32Bits", QByteArray(16'843'010, '\xff'), 254u}),
    [](const testing::TestParamInfo<HashCase>& info) { return info.param.name; });

// isSharedWith holds only when both QByteArrays point at the same implicitly shared buffer, so
// setData must not copy the bytes.
TEST(BinaryArrayTest, SetDataSharesTheCallersBytes) {
    const QByteArray bytes(1024, 'x');
    BinaryArray array;
    array.setData(bytes);
    EXPECT_TRUE(array.data().isSharedWith(bytes));
}

// The expected hash after clear is still 294, the sum for "abc".
TEST(BinaryArrayTest, ClearEmptiesTheBytesAndKeepsTheHash) {
    BinaryArray array;
    array.setData("abc");
    array.clear();
    EXPECT_TRUE(array.data().isEmpty());
    EXPECT_EQ(array.hash(), 294u);
}

TEST(BinaryArrayTest, QmlReadsTheCurrentHashFromAConstantProperty) {
    int argc = 1;
    char name[] = "quicktoolkit_binary_array_test";
    char* argv[] = {name, nullptr};
    // QQmlEngine needs an application object, and argc must outlive it, so both live for the whole
    // test.
    QCoreApplication app(argc, argv);

    const QMetaObject& meta = BinaryArray::staticMetaObject;
    const QMetaProperty hash = meta.property(meta.indexOfProperty("hash"));
    EXPECT_TRUE(hash.isConstant());
    EXPECT_FALSE(hash.isWritable());
    EXPECT_FALSE(hash.hasNotifySignal());

    BinaryArray array;
    QQmlEngine engine;
    // Without C++ ownership the engine's garbage collector could delete an object that lives on
    // the stack.
    QQmlEngine::setObjectOwnership(&array, QQmlEngine::CppOwnership);
    engine.globalObject().setProperty("pcm", engine.newQObject(&array));
    array.setData("abc");
    EXPECT_EQ(engine.evaluate("pcm.hash").toUInt(), 294u);
    // Because a constant property has no notify signal, this second evaluate only shows the new
    // hash if the getter runs on every read: 97 + 98 = 195.
    array.setData("ab");
    EXPECT_EQ(engine.evaluate("pcm.hash").toUInt(), 195u);
}

} // namespace

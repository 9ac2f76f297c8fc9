/*
 * Tests the Com runtime through a class registered in each fixture test: creation through a class
 * factory, refusals, reference counting, one registration per class, per-thread initialisation
 * counting and task memory. alive counts live Thing objects so leaks and early frees show up.
 */
#include "Com/ComRuntime.h"
#include "Com/ComPtr.h"
#include "Com/RefCounted.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace Com;

constexpr CLSID TestClass{0x11111111, 0x2222, 0x3333, {1, 2, 3, 4, 5, 6, 7, 8}};
constexpr IID IID_ITestThing{0x11111112, 0x2222, 0x3333, {1, 2, 3, 4, 5, 6, 7, 8}};

class ITestThing : public IUnknown {
public:
    virtual int answer() = 0;

protected:
    ~ITestThing() = default;
};

int alive = 0;

// QueryInterface returns the same pointer for IUnknown and ITestThing and adds a reference; any
// other IID gives null and E_NOINTERFACE.
class Thing final : public RefCounted<ITestThing> {
public:
    Thing() { ++alive; }
    HRESULT QueryInterface(const IID& iid, void** object) override {
        if (iid == IID_IUnknown || iid == IID_ITestThing) {
            AddRef();
            *object = static_cast<ITestThing*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    int answer() override { return 42; }

private:
    ~Thing() override { --alive; }
};

class ThingFactory final : public RefCounted<IClassFactory> {
public:
    HRESULT QueryInterface(const IID&, void** object) override {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // Aggregation is refused. The adopted Thing and the reference added by QueryInterface leave
    // the caller with the only reference once the ComPtr goes, as the count of 3 after one
    // QueryInterface and one AddRef confirms.
    HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override {
        if (outer != nullptr) {
            return CLASS_E_NOAGGREGATION;
        }
        const auto thing = ComPtr<Thing>::adopt(new Thing);
        return thing->QueryInterface(iid, object);
    }
};

// Registers the test class for one test and initialises COM on the test's thread.
class ComRuntimeTest : public ::testing::Test {
protected:
    // The factory's ComPtr ends with SetUp, so later creations rely on the registration keeping
    // the factory alive.
    void SetUp() override {
        CoInitialize(nullptr);
        const auto factory = ComPtr<ThingFactory>::adopt(new ThingFactory);
        ASSERT_EQ(CoRegisterClassObject(TestClass, factory.get(), &cookie), S_OK);
    }
    void TearDown() override {
        CoRevokeClassObject(cookie);
        CoUninitialize();
    }

    std::uint32_t cookie = 0;
};

// References: thing 1, unknown 2, AddRef 3, Release 2; the Thing survives the first reset and dies
// only with the last.
TEST_F(ComRuntimeTest, CreatesARegisteredClassAndCountsItsReferences) {
    ComPtr<ITestThing> thing;
    ASSERT_EQ(CoCreateInstance(TestClass, nullptr, CLSCTX_INPROC_SERVER, IID_ITestThing,
                               reinterpret_cast<void**>(thing.put())),
              S_OK);
    EXPECT_EQ(thing->answer(), 42);
    EXPECT_EQ(alive, 1);

    ComPtr<IUnknown> unknown;
    ASSERT_EQ(thing->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(unknown.put())), S_OK);
    EXPECT_EQ(thing->AddRef(), 3u);
    EXPECT_EQ(thing->Release(), 2u);
    thing.reset();
    EXPECT_EQ(alive, 1);
    unknown.reset();
    EXPECT_EQ(alive, 0);
}

TEST_F(ComRuntimeTest, RefusesWhatItCannotCreate) {
    constexpr CLSID Unknown{0x99999999, 0, 0, {}};
    constexpr IID NoSuchInterface{0x99999998, 0, 0, {}};
    // object points at itself, so a failure that did not write null would be caught.
    void* object = &object;
    auto thing = ComPtr<Thing>::adopt(new Thing);

    struct Case {
        CLSID clsid;
        IUnknown* outer;
        std::uint32_t context;
        IID iid;
        HRESULT expected;
    };
    // Unknown class; registered class asked for a local server; non-null outer; and an accepted
    // context with an unknown interface.
    const Case cases[] = {
        {Unknown, nullptr, CLSCTX_INPROC_SERVER, IID_ITestThing, REGDB_E_CLASSNOTREG},
        {TestClass, nullptr, CLSCTX_LOCAL_SERVER, IID_ITestThing, REGDB_E_CLASSNOTREG},
        {TestClass, thing.get(), CLSCTX_INPROC_SERVER, IID_ITestThing, CLASS_E_NOAGGREGATION},
        {TestClass, nullptr, CLSCTX_INPROC_HANDLER, NoSuchInterface, E_NOINTERFACE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoCreateInstance(c.clsid, c.outer, c.context, c.iid, &object), c.expected);
        EXPECT_EQ(object, nullptr);
    }
    EXPECT_EQ(CoCreateInstance(TestClass, nullptr, CLSCTX_INPROC_SERVER, IID_ITestThing, nullptr),
              E_POINTER);
    // alive returning to 0 shows no failed creation left a Thing behind.
    thing.reset();
    EXPECT_EQ(alive, 0);
}

// A second registration is refused while the first holds, and an unknown cookie cannot be revoked.
// Re-registering at the end stores the new cookie so TearDown revokes it.
TEST_F(ComRuntimeTest, KeepsOneRegistrationPerClass) {
    std::uint32_t second = 0;
    const auto factory = ComPtr<ThingFactory>::adopt(new ThingFactory);
    EXPECT_EQ(CoRegisterClassObject(TestClass, factory.get(), &second), CO_E_OBJISREG);
    EXPECT_EQ(CoRevokeClassObject(cookie + 1000), CO_E_OBJNOTREG);

    ASSERT_EQ(CoRevokeClassObject(cookie), S_OK);
    void* object = nullptr;
    EXPECT_EQ(CoCreateInstance(TestClass, nullptr, CLSCTX_INPROC_SERVER, IID_ITestThing, &object),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(CoRegisterClassObject(TestClass, factory.get(), &cookie), S_OK);
}

// Without the fixture this thread is not initialised. Counts: S_OK at 1, S_FALSE at 2, another
// thread keeps its own count. Here 2→1, S_FALSE 2, then 1 and 0, the extra call is ignored, and
// the next call starts fresh with S_OK. A non-null argument gives E_INVALIDARG.
TEST(ComInitializationTest, CountsPerThread) {
    void* object = nullptr;
    EXPECT_EQ(CoCreateInstance(TestClass, nullptr, CLSCTX_INPROC_SERVER, IID_ITestThing, &object),
              CO_E_NOTINITIALIZED);
    EXPECT_EQ(CoInitialize(nullptr), S_OK);
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
    std::thread([] {
        EXPECT_EQ(CoInitialize(nullptr), S_OK);
        CoUninitialize();
    }).join();
    CoUninitialize();
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
    CoUninitialize();
    CoUninitialize();
    CoUninitialize(); // one too many: ignored
    EXPECT_EQ(CoInitialize(nullptr), S_OK);
    CoUninitialize();
    EXPECT_EQ(CoInitialize(&object), E_INVALIDARG);
}

// The whole 64 bytes are writable; a zero-size request still returns a block, and freeing null is
// accepted.
TEST(ComTaskMemoryTest, AllocatesAndFrees) {
    void* block = CoTaskMemAlloc(64);
    ASSERT_NE(block, nullptr);
    static_cast<unsigned char*>(block)[63] = 1;
    CoTaskMemFree(block);
    void* empty = CoTaskMemAlloc(0);
    EXPECT_NE(empty, nullptr);
    CoTaskMemFree(empty);
    CoTaskMemFree(nullptr);
}

} // namespace

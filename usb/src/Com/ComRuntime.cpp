/*
 * Keeps a per-thread count of COM initializations and a process-wide table of registered
 * in-process class factories. CoRegisterClassObject enters a factory under a new cookie, and
 * CoRevokeClassObject removes it by that cookie. CoCreateInstance finds a factory by CLSID and
 * asks it for the object, but only on a thread whose count is above zero. The table's mutex guards
 * its entries and its cookie counter.
 */
#include "Com/ComRuntime.h"

#include "Com/ComPtr.h"

#include <cstdlib>
#include <map>
#include <mutex>

namespace Com {

namespace {

// Counts CoInitialize calls on this thread that CoUninitialize has not yet matched; while it is
// zero, CoCreateInstance refuses with CO_E_NOTINITIALIZED.
thread_local unsigned initializations = 0;

// The registered in-process classes, by cookie.
class ClassTable {
public:
    static ClassTable& instance() {
        static ClassTable table;
        return table;
    }

    // A CLSID that already has a factory is refused. Cookies come from a counter that starts at 0
    // and is raised before use, so the first cookie is 1 and the second is 2.
    HRESULT add(const CLSID& clsid, IClassFactory* factory, std::uint32_t& cookie) {
        std::lock_guard lock(m_mutex);
        for (const auto& [key, entry] : m_entries) {
            if (entry.clsid == clsid) {
                return CO_E_OBJISREG;
            }
        }
        cookie = ++m_lastCookie;
        m_entries.emplace(cookie, Entry{clsid, ComPtr<IClassFactory>::share(factory)});
        return S_OK;
    }

    // The factory is declared before the lock_guard, so it is destroyed after the lock. Its
    // release therefore never runs with the table mutex held.
    HRESULT remove(std::uint32_t cookie) {
        ComPtr<IClassFactory> factory; // released after the lock
        std::lock_guard lock(m_mutex);
        const auto found = m_entries.find(cookie);
        if (found == m_entries.end()) {
            return CO_E_OBJNOTREG;
        }
        factory = std::move(found->second.factory);
        m_entries.erase(found);
        return S_OK;
    }

    ComPtr<IClassFactory> find(const CLSID& clsid) const {
        std::lock_guard lock(m_mutex);
        for (const auto& [key, entry] : m_entries) {
            if (entry.clsid == clsid) {
                return entry.factory;
            }
        }
        return {};
    }

private:
    struct Entry {
        CLSID clsid;
        ComPtr<IClassFactory> factory;
    };

    mutable std::mutex m_mutex;
    std::map<std::uint32_t, Entry> m_entries; // guarded by m_mutex
    std::uint32_t m_lastCookie = 0;           // guarded by m_mutex
};

} // namespace

// A non-null reserved is refused. Otherwise the first call on a thread gives S_OK and each later
// call gives S_FALSE; both raise the count.
HRESULT CoInitialize(void* reserved) {
    if (reserved != nullptr) {
        return E_INVALIDARG;
    }
    return initializations++ == 0 ? S_OK : S_FALSE;
}

// A call at zero is ignored, so the unsigned count never wraps.
void CoUninitialize() {
    if (initializations > 0) {
        --initializations;
    }
}

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, std::uint32_t context, const IID& iid,
                         void** object) {
    // Once object is known non-null it is cleared, so every failure below leaves it null.
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    if (initializations == 0) {
        return CO_E_NOTINITIALIZED;
    }
    if (outer != nullptr) {
        return CLASS_E_NOAGGREGATION;
    }
    // Only the in-process server and handler contexts are served; any other context reports the
    // class as not registered.
    if ((context & (CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER)) == 0) {
        return REGDB_E_CLASSNOTREG;
    }
    const ComPtr<IClassFactory> factory = ClassTable::instance().find(clsid);
    if (!factory) {
        return REGDB_E_CLASSNOTREG;
    }
    // Outer is already known to be null here, so the factory is never asked to aggregate.
    return factory->CreateInstance(nullptr, iid, object);
}

HRESULT CoRegisterClassObject(const CLSID& clsid, IClassFactory* factory, std::uint32_t* cookie) {
    if (factory == nullptr || cookie == nullptr) {
        return E_POINTER;
    }
    return ClassTable::instance().add(clsid, factory, *cookie);
}

HRESULT CoRevokeClassObject(std::uint32_t cookie) {
    return ClassTable::instance().remove(cookie);
}

void* CoTaskMemAlloc(std::size_t size) {
    // A zero size is allocated as one byte.
    return std::malloc(size == 0 ? 1 : size);
}

void CoTaskMemFree(void* block) {
    std::free(block);
}

} // namespace Com

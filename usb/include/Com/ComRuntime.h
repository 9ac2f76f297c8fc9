#pragma once

#include "Com/Guid.h"
#include "Com/HResult.h"
#include "Com/IClassFactory.h"
#include "Com/IUnknown.h"

#include <cstddef>
#include <cstdint>

// The COM runtime of this program: per-thread initialisation, a process-wide table of
// in-process classes, object creation and the task-memory allocator. Every function may
// be called from any thread.
namespace Com {

// Where an object may be created; only in-process classes exist here.
enum ClassContext : std::uint32_t {
    CLSCTX_INPROC_SERVER = 0x1,
    CLSCTX_INPROC_HANDLER = 0x2,
    CLSCTX_LOCAL_SERVER = 0x4,
};

// Counts one initialisation of the calling thread: S_OK for the first, S_FALSE for
// each further one. reserved must be null (E_INVALIDARG otherwise).
HRESULT CoInitialize(void* reserved);
// Balances one CoInitialize of the calling thread; an extra call does nothing.
void CoUninitialize();

// Creates an object of the registered class clsid and asks it for iid. *object is null
// on failure: E_POINTER (no out pointer), CO_E_NOTINITIALIZED (the thread has not called
// CoInitialize), CLASS_E_NOAGGREGATION (outer given), REGDB_E_CLASSNOTREG (no such class
// registered, or a context without CLSCTX_INPROC_SERVER/HANDLER), or the factory's result.
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, std::uint32_t context, const IID& iid,
                         void** object);

// Registers factory for clsid (the table keeps a reference) and gives a cookie for
// CoRevokeClassObject. CO_E_OBJISREG when clsid is registered already; E_POINTER for a
// null factory or cookie.
HRESULT CoRegisterClassObject(const CLSID& clsid, IClassFactory* factory, std::uint32_t* cookie);
// Takes the registration out and releases the factory; CO_E_OBJNOTREG for an unknown cookie.
// Objects created earlier live on.
HRESULT CoRevokeClassObject(std::uint32_t cookie);

// Memory that may pass between a caller and a COM object: CoTaskMemAlloc gives a block
// of at least size bytes (null when out of memory); CoTaskMemFree frees one (null is fine).
void* CoTaskMemAlloc(std::size_t size);
void CoTaskMemFree(void* block);

} // namespace Com

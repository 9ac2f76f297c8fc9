#pragma once

#include "KZ16/IKZ16ParameterDBObserver.h"
#include "KZ16/ParameterMemory.h"
#include "Tavo/IParameterDB.h"
#include "Tavo/ObserverList.h"

#include <mutex>
#include <vector>

namespace KZ16 {

// The parameter store of one KZ16 device (live or virtual) over its ParameterMemory.
//
// Values map to VVariant kinds by their descriptors: a single signed value is an Int, a
// single unsigned value a UInt, an array of one-byte unsigned elements (the 64-byte names)
// a String holding the bytes up to the first zero. Texts are stored cut to the element
// count on a UTF-8 character boundary.
//
// Locking: one recursive mutex (the database lock) guards the memory; every operation that
// reads or writes values holds it, and observers are called with it held (then with their
// list's mutex: lock order database, then list). The database is BasicLockable so that a
// caller can keep several operations, or direct use of parameterMemory(), under the lock.
class KZ16ParameterDB final : public Tavo::IParameterDB {
public:
    // The memory starts with the initial image and no changed value.
    KZ16ParameterDB() = default;
    KZ16ParameterDB(const KZ16ParameterDB&) = delete;
    KZ16ParameterDB& operator=(const KZ16ParameterDB&) = delete;

    VVariant::Type valueType(const Tavo::ParameterAddress* address) const override;
    int valueSize(const Tavo::ParameterAddress* address) const override;
    int channelCount(const Tavo::ParameterAddress* address) const override;
    VVariant getValue(const Tavo::ParameterAddress* address) const override;
    std::vector<VVariant>
    getValues(const std::vector<Tavo::ParameterAddress>& addresses) const override;
    bool setValue(const Tavo::ParameterAddress* address, const VVariant& value, bool notify,
                  const Tavo::ChangeSource* source) override;
    void setValues(const std::vector<std::pair<Tavo::ParameterAddress, VVariant>>& values,
                   bool notify, const Tavo::ChangeSource* source) override;
    VVariant initialValue(const Tavo::ParameterAddress* address) const override;
    VVariant minimumValue(const Tavo::ParameterAddress* address) const override;
    VVariant maximumValue(const Tavo::ParameterAddress* address) const override;
    bool isAvailable(const Tavo::ParameterAddress* address) const override;
    void notifyChanges(const Tavo::ChangeSource* source) override;
    void addObserver(Tavo::IParameterDBObserver* observer) override;
    void removeObserver(Tavo::IParameterDBObserver* observer) override;

    // The area's chunk image (current format version, user word 0, all channels); empty
    // when area names none of the twenty memory areas.
    std::vector<char> getChunkData(const char* area) const;
    // Imports a chunk image of the area (all channels), then tells every chunk observer
    // (area, bytes, source) before the lock is released. False, telling nobody, when the
    // area is unknown or the import fails (values applied before a format error stay).
    // Changed values are not reported here: callers follow with notifyChanges.
    bool setChunkData(const std::vector<char>& bytes, const char* area,
                      const Tavo::ChangeSource* source);

    // Observers of whole-area imports; not owned, called most recently added first.
    void addChunkObserver(IKZ16ParameterDBObserver* observer);
    void removeChunkObserver(IKZ16ParameterDBObserver* observer);

    // Copies the whole memory into other's, under both databases' locks. No value is
    // reported and no changed flag set on either side.
    void copyMemoryTo(KZ16ParameterDB& other) const;

    // The engine itself; use it only while holding the database lock.
    ParameterMemory& parameterMemory() { return m_memory; }
    const ParameterMemory& parameterMemory() const { return m_memory; }

    void lock() const { m_lock.lock(); }
    bool try_lock() const { return m_lock.try_lock(); }
    void unlock() const { m_lock.unlock(); }

private:
    // Result of one address's write.
    enum class Write { Failed, Unchanged, Changed };

    Write writeValue(const Tavo::ParameterAddress& address, const VVariant& value);
    VVariant readValue(const ParameterDescriptor& descriptor, std::uint16_t channel) const;
    void report(const Tavo::ParameterAddress& address, const Tavo::ChangeSource* source);

    ParameterMemory m_memory;
    Tavo::ObserverList<Tavo::IParameterDBObserver> m_observers;
    Tavo::ObserverList<IKZ16ParameterDBObserver> m_chunkObservers;
    mutable std::recursive_mutex m_lock; // the database lock: guards m_memory
};

} // namespace KZ16

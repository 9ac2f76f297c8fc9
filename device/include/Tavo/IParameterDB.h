#pragma once

#include "Tavo/ChangeSource.h"
#include "Tavo/IParameterDBObserver.h"
#include "Tavo/ParameterAddress.h"
#include "Tavo/VVariant.h"

#include <utility>
#include <vector>

namespace Tavo {

// A device's parameter store: typed values by address, their ranges, and change reports.
//
// Thread-safe: every access to the values is serialised by the database's lock, which is
// recursive, so an observer may call back into the database from a notification. The
// descriptor queries (valueType, valueSize, channelCount, isAvailable and the initial,
// minimum and maximum values) read constant data only and take no lock.
// An unknown address gives Invalid, 0 or false; nothing fails because of state.
class IParameterDB {
public:
    virtual ~IParameterDB() = default;

    // Int, UInt or String; Invalid for an unknown index or channel.
    virtual VVariant::Type valueType(const ParameterAddress* address) const = 0;
    // 4 for Int and UInt, the longest text (in bytes) for String, 0 for an unknown address.
    virtual int valueSize(const ParameterAddress* address) const = 0;
    // The parameter's number of channels (1 without channels); 0 for an unknown index.
    virtual int channelCount(const ParameterAddress* address) const = 0;

    // The stored value; Invalid for an unknown address.
    virtual VVariant getValue(const ParameterAddress* address) const = 0;
    // The stored values of all addresses, read under one lock, in the same order.
    virtual std::vector<VVariant>
    getValues(const std::vector<ParameterAddress>& addresses) const = 0;

    // Stores value (numbers clamped to the parameter's range, texts cut to its length).
    // With notify, a change is reported at once: the address with source, then every other
    // value the write changed with a source of tag ChangeSource::FollowUp and the same origin.
    // False when the address is unknown or the value does not convert; true otherwise, also
    // when nothing changed (then nobody is told).
    virtual bool setValue(const ParameterAddress* address, const VVariant& value, bool notify,
                          const ChangeSource* source) = 0;
    // Stores every pair whose address is known and whose value converts; with notify, then
    // reports every changed value with source (as notifyChanges).
    virtual void setValues(const std::vector<std::pair<ParameterAddress, VVariant>>& values,
                           bool notify, const ChangeSource* source) = 0;

    // The parameter's initial, smallest and largest value (an empty String for texts);
    // Invalid for an unknown address.
    virtual VVariant initialValue(const ParameterAddress* address) const = 0;
    virtual VVariant minimumValue(const ParameterAddress* address) const = 0;
    virtual VVariant maximumValue(const ParameterAddress* address) const = 0;

    // True when the index names a parameter and the channel is one of its channels.
    virtual bool isAvailable(const ParameterAddress* address) const = 0;

    // Reports every value changed since it was last reported, with source, in ascending
    // index and channel order.
    virtual void notifyChanges(const ChangeSource* source) = 0;

    // Observers are not owned and are called most recently added first. An observer removed
    // during a notification is not called by the rest of it.
    virtual void addObserver(IParameterDBObserver* observer) = 0;
    virtual void removeObserver(IParameterDBObserver* observer) = 0;
};

} // namespace Tavo

#pragma once

#include "Tavo/ChangeSource.h"
#include "Tavo/IParameterDBObserver.h"
#include "Tavo/ParameterAddress.h"

#include <optional>
#include <vector>

// Every change a parameter database reports to it, with the change's origin (none for a null
// one), while it is added to the database. On the thread that makes the changes.
class ParameterChangeLog : public Tavo::IParameterDBObserver {
public:
    struct Change {
        Tavo::ParameterAddress address;
        std::optional<Tavo::ChangeSource> source;
    };

    void onParameterChanged(const Tavo::ParameterAddress* address, const VVariant&,
                            const Tavo::ChangeSource* source) override {
        changes.push_back({*address, source ? std::optional(*source) : std::nullopt});
    }

    // Whether the parameter was among the changes.
    bool reported(Tavo::ParameterAddress address) const {
        for (const Change& change : changes) {
            if (change.address == address)
                return true;
        }
        return false;
    }

    std::vector<Change> changes;
};

/*
 * Test observer for the parameter database. Each onParameterChanged call appends a Report, so
 * tests can inspect the reported addresses in order, together with each report's value and source.
 */
#pragma once

#include "Tavo/IParameterDBObserver.h"
#include "Tavo/ParameterAddress.h"
#include "Tavo/VVariant.h"

#include <optional>
#include <vector>

namespace KZ16::test {

// Keeps every value report: address, value and a copy of the source (none for null).
class RecordingObserver : public Tavo::IParameterDBObserver {
public:
    struct Report {
        Tavo::ParameterAddress address;
        VVariant value;
        // The raw pointer lets tests check identity, while sourceCopy keeps the contents even
        // after the caller's object is gone.
        const Tavo::ChangeSource* source;
        std::optional<Tavo::ChangeSource> sourceCopy;
    };

    void onParameterChanged(const Tavo::ParameterAddress* address, const VVariant& value,
                            const Tavo::ChangeSource* source) override {
        // The address is always dereferenced; the source is copied only when it is non-null.
        reports.push_back({*address, value, source,
                           source ? std::optional(*source) : std::optional<Tavo::ChangeSource>()});
    }

    // Addresses are returned in the order they were reported.
    std::vector<Tavo::ParameterAddress> addresses() const {
        std::vector<Tavo::ParameterAddress> result;
        for (const Report& report : reports) {
            result.push_back(report.address);
        }
        return result;
    }

    std::vector<Report> reports;
};

} // namespace KZ16::test

#pragma once

#include <QMetaType>

namespace QuickGadget {

// A bound that may be switched off.
struct Limit {
    Q_GADGET
    Q_PROPERTY(double value MEMBER value)
    Q_PROPERTY(bool enabled MEMBER enabled)

public:
    double value = 0.0;
    bool enabled = false;

    friend bool operator==(const Limit&, const Limit&) = default;
};

} // namespace QuickGadget

Q_DECLARE_METATYPE(QuickGadget::Limit)

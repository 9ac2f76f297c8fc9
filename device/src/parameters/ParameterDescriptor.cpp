/*
 * Gives callers the descriptor table: one descriptor looked up by parameter index, or the whole
 * table as a fixed-size span.
 */
#include "KZ16/ParameterDescriptor.h"

#include "ParameterDescriptorTable.h"

namespace KZ16 {

const ParameterDescriptor* findDescriptor(std::uint16_t index) {
    return detail::descriptorAt(index);
}

std::span<const ParameterDescriptor, kDescriptorCount> parameterDescriptors() {
    return detail::kDescriptorTable;
}

} // namespace KZ16

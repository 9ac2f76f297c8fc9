/*
 * Negative failure codes for the VLIB memory and string helpers. Their values are shared with
 * Tavo::StatusCode::Busy and OutOfMemory.
 */
#pragma once

#include "Tavo/Status.h"

namespace VLIB::UtilityStatus {
constexpr Tavo::Status NullArgument = static_cast<Tavo::Status>(0x80000003u);
constexpr Tavo::Status TooLong = static_cast<Tavo::Status>(0x80000004u);
} // namespace VLIB::UtilityStatus

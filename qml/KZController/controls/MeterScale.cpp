/*
 * Passes the level to the shared KZ16 scale function as a float and returns its result as a
 * double.
 */
#include "MeterScale.h"

#include "VQ/KZ16MeterScale.h"

namespace KZController {

double MeterScale::position(double decibel) const {
    return kz16MeterScalePosition(static_cast<float>(decibel));
}

} // namespace KZController

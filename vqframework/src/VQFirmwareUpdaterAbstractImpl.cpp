#include "VQ/VQFirmwareUpdaterAbstractImpl.h"

VQFirmwareUpdaterAbstractImpl* createVQFirmwareUpdaterImpl(const QString&) {
    return nullptr;
}

/*
 * Echoes every sent event back as eventReceived and always reports success.
 */
#include "VQ/VQSystemImpl.h"

VQSystemAbstractImpl* createVQSystemImpl() {
    return new VQSystemImpl();
}

bool VQSystemImpl::sendEvent(VQSystemEventID::ID eventID, QVariantMap options) {
    emit eventReceived(eventID, options);
    return true;
}

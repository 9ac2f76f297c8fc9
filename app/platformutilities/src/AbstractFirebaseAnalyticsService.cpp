/*
 * Default bodies: every call is accepted and ignored, and initialized() reports m_initialized,
 * which nothing here sets.
 */
#include "AbstractFirebaseAnalyticsService.h"

void AbstractFirebaseAnalyticsService::initialize() {}

bool AbstractFirebaseAnalyticsService::initialized() const {
    return m_initialized;
}

void AbstractFirebaseAnalyticsService::setEnabled(bool) {}

void AbstractFirebaseAnalyticsService::sendScreenViewEvent(ViewMode, bool) {}

void AbstractFirebaseAnalyticsService::sendDeviceConnectedEvent(const QString&, const QString&) {}

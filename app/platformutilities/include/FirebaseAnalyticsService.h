#pragma once

#include "AbstractFirebaseAnalyticsService.h"

// The program's analytics service: the desktop has no analytics back end, so it records and
// sends nothing, whatever the switch says, and initialized() stays false. The application
// owns the one instance and offers it to QML as the singleton FirebaseAnalytics.
class FirebaseAnalyticsService : public AbstractFirebaseAnalyticsService {
    Q_OBJECT

public:
    using AbstractFirebaseAnalyticsService::AbstractFirebaseAnalyticsService;
};

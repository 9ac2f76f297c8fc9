#pragma once

#include "ShareUtility/PlatformShareActivity.h"

namespace ShareUtility {

// The desktop back end: the desktop has no share sheet, so sharing does nothing.
class DummyShareActivity : public PlatformShareActivity {
    Q_OBJECT

public:
    using PlatformShareActivity::PlatformShareActivity;

    void share(const QString& text, const QUrl& url, const QRectF& popoverSourceRect) override;
};

} // namespace ShareUtility

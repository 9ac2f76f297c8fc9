/*
 * On the desktop, share ignores its text, its URL and its anchor rectangle.
 */
#include "ShareUtility/DummyShareActivity.h"

namespace ShareUtility {

void DummyShareActivity::share(const QString&, const QUrl&, const QRectF&) {}

} // namespace ShareUtility

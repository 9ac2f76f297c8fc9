/*
 * Makes a DummyShareActivity as its child back end and hands each share call to it unchanged; the
 * child is deleted along with this object.
 */
#include "ShareUtility/ShareActivity.h"

#include "ShareUtility/DummyShareActivity.h"

namespace ShareUtility {

ShareActivity::ShareActivity(QObject* parent)
    : QObject(parent)
    , m_backEnd(new DummyShareActivity(this)) {}

void ShareActivity::share(const QString& text, const QUrl& url, const QRectF& popoverSourceRect) {
    m_backEnd->share(text, url, popoverSourceRect);
}

} // namespace ShareUtility

/*
 * Watches a folder for device sockets through a LocalSocketWatcher that feeds the hub, and
 * supplies a default folder under the user's runtime directory.
 */
#include "UsbBulkStandIn/LocalSocketEndpoint.h"

#include "LocalSocketWatcher.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <utility>

namespace UsbBulkStandIn {

LocalSocketEndpoint::LocalSocketEndpoint(std::shared_ptr<IDeviceHub> hub, std::string folder)
    : m_folder(std::move(folder))
    , m_watcher(std::make_unique<LocalSocketWatcher>(std::move(hub), m_folder)) {}

LocalSocketEndpoint::~LocalSocketEndpoint() = default;

bool LocalSocketEndpoint::isWatching() const {
    return m_watcher->isWatching();
}

std::string LocalSocketEndpoint::defaultFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) {
        // Without a runtime location there is no default, and an empty path is returned.
        return {};
    }
    // encodeName converts the path to the local filename encoding before it is copied into the
    // std::string.
    return QFile::encodeName(runtime + QStringLiteral("/kz16")).toStdString();
}

} // namespace UsbBulkStandIn

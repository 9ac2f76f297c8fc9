/*
 * Reads the installed USB driver's version from the system-scope settings named below and formats
 * it for display.
 */
#include "VBUSBDriverAccessor.h"

#include <QSettings>
#include <QVariant>

namespace {
// Settings: where the driver's installer keeps its version.
const char* const DriverOrganization = "Wow6432Node\\Quorin";
const char* const DriverApplication = "Quorin Brackholm USB Driver\\env";
const char* const VersionKey = "version";
} // namespace

VBUSBDriverAccessor::VBUSBDriverAccessor(QObject* parent)
    : QObject(parent) {}

QString VBUSBDriverAccessor::version() const {
    const QSettings settings(QSettings::SystemScope, QString::fromLatin1(DriverOrganization),
                             QString::fromLatin1(DriverApplication));
    const QVariant value = settings.value(QString::fromLatin1(VersionKey));
    // A missing key or a value that is not a string shows as "----"; a stored "1.2" becomes
    // "V1.2".
    if (value.typeId() != QMetaType::QString) {
        return QStringLiteral("----");
    }
    return QStringLiteral("V") + value.toString();
}

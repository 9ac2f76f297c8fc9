/*
 * Builds the lock path in the runtime folder and takes a nonblocking exclusive flock on it, so a
 * second process fails at once.
 */
#include "SingleInstanceLock.h"

#include "ApplicationSettings.h"

#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace SingleInstanceLock {

QString defaultPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    return folder + u'/' + QLatin1String(ApplicationSettings::singleInstanceLockName);
}

bool acquire(const QString& path) {
    if (path.isEmpty())
        return false;
    // O_RDONLY is enough because flock needs no write access.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    // With LOCK_NB, a lock that another process holds fails at once instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    return true; // fd stays open: the kernel drops the lock when the process ends
}

} // namespace SingleInstanceLock

#pragma once

#include <QString>

// The single-instance guard: an exclusive lock on a file in the user's runtime folder,
// taken before the Qt application exists.
namespace SingleInstanceLock {

// The user's runtime folder + "/" + the lock name of the build settings; empty when the
// user has no usable runtime folder.
QString defaultPath();

// Opens path (creating it, mode 0600, without following a symbolic link) and takes an
// exclusive flock on it without waiting. True when this process now holds the lock: the
// descriptor then stays open, and the lock held, until the process ends. False when
// another process holds it, or when path is empty or cannot be opened; nothing is written.
bool acquire(const QString& path);

} // namespace SingleInstanceLock

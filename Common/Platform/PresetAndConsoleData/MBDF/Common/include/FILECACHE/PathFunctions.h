#pragma once

#include "Tavo/Status.h"

#include <string>

namespace FILECACHE {

// Empty for a null name; the name alone when the folder is null or empty; else
// folder + "/" + name.
std::string joinPath(const char* folder, const char* name);

// True for a name that stays inside its folder: not empty, not "." or "..", and without
// '/', '\\', ':' or a zero byte. The one rule for a file name that the user or a file gives.
bool isPlainFileName(const std::string& name);

// The temporary file beside path that an atomic write fills before replacing path.
std::string temporaryPathFor(const std::string& path);

// Renames from over to and flushes the folder entry: the file at to is then either the old
// or the new one, never a mix. MBDFStatus::IoError on failure (from stays).
Tavo::Status replaceFile(const std::string& from, const std::string& to);

// Removes a file, ignoring a missing one.
void removeFile(const std::string& path);

} // namespace FILECACHE

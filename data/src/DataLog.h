#pragma once

#include <QLoggingCategory>

// Log lines of the file lists: files skipped at load or scan, stores that failed.
Q_DECLARE_LOGGING_CATEGORY(lcDataFiles)

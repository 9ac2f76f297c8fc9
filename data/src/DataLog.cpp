/*
 * Defines the logging category "kz16.data.files" that the data file code logs under.
 */
#include "DataLog.h"

Q_LOGGING_CATEGORY(lcDataFiles, "kz16.data.files")

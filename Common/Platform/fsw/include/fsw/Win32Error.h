#pragma once

#include "Tavo/Status.h"

#include <cstdint>

// The Win32 error numbers through which the file layer reports failures.
enum fsw_win32_error : std::uint32_t {
    FSW_WIN32_SUCCESS = 0,
    FSW_WIN32_FILE_NOT_FOUND = 2,
    FSW_WIN32_PATH_NOT_FOUND = 3,
    FSW_WIN32_TOO_MANY_OPEN_FILES = 4,
    FSW_WIN32_ACCESS_DENIED = 5,
    FSW_WIN32_INVALID_HANDLE = 6,
    FSW_WIN32_ARENA_TRASHED = 7,
    FSW_WIN32_NOT_ENOUGH_MEMORY = 8,
    FSW_WIN32_INVALID_BLOCK = 9,
    FSW_WIN32_OUTOFMEMORY = 14,
    FSW_WIN32_INVALID_DRIVE = 15,
    FSW_WIN32_CURRENT_DIRECTORY = 16,
    FSW_WIN32_NO_MORE_FILES = 18,
    FSW_WIN32_WRITE_PROTECT = 19,
    FSW_WIN32_BAD_UNIT = 20,
    FSW_WIN32_GEN_FAILURE = 31,
    FSW_WIN32_SHARING_VIOLATION = 32,
    FSW_WIN32_LOCK_VIOLATION = 33,
    FSW_WIN32_SHARING_BUFFER_EXCEEDED = 36,
    FSW_WIN32_FILE_EXISTS = 80,
    FSW_WIN32_INVALID_PARAMETER = 87,
    FSW_WIN32_DRIVE_LOCKED = 108,
    FSW_WIN32_BUFFER_OVERFLOW = 111,
    FSW_WIN32_DISK_FULL = 112,
    FSW_WIN32_INVALID_NAME = 123,
    FSW_WIN32_NO_VOLUME_LABEL = 125,
    FSW_WIN32_PATH_BUSY = 148,
    FSW_WIN32_LABEL_TOO_LONG = 154,
    FSW_WIN32_BAD_ARGUMENTS = 160,
    FSW_WIN32_BAD_PATHNAME = 161,
    FSW_WIN32_BUSY = 170,
    FSW_WIN32_ALREADY_EXISTS = 183,
    FSW_WIN32_FILENAME_EXCED_RANGE = 206,
    FSW_WIN32_SEG_LOCKED = 212,
    FSW_WIN32_FILE_TOO_LARGE = 223,
    FSW_WIN32_DIRECTORY = 267,
    FSW_WIN32_DELETE_PENDING = 303,
    FSW_WIN32_UNRECOGNIZED_VOLUME = 1005,
    FSW_WIN32_IO_DEVICE = 1117,
    FSW_WIN32_BAD_DEVICE = 1200,
};

// The Win32 error that stands for an errno value; FSW_WIN32_GEN_FAILURE for one without a
// counterpart.
std::uint32_t fsw_win32_error_from_errno(int error);

// The file layer's status for a Win32 error (FSW_E_UNEXPECTED for one it does not name).
Tavo::Status fsw_status_from_win32_error(std::uint32_t error);

// The two steps above.
Tavo::Status fsw_status_from_errno(int error);

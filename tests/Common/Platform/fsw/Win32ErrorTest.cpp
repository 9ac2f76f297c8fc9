/*
 * Pins two mappings. fsw_status_from_win32_error folds many numeric Win32 error codes into each
 * status. For errno, fsw_win32_error_from_errno picks a named Win32 code and fsw_status_from_errno
 * picks the status for the same value. Several errno values share one Win32 code and several Win32
 * codes share one status, so a status alone cannot tell which error occurred.
 */
#include "fsw/Win32Error.h"
#include "fsw/fsw.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(Win32ErrorStatus, Table) {
    struct Case {
        // Unsigned 32-bit, so the largest value can be listed without a cast.
        std::uint32_t error;
        Tavo::Status status;
    } cases[] = {
        {0, FSW_OK},
        {2, FSW_E_NOT_FOUND},
        {3, FSW_E_NOT_FOUND},
        {15, FSW_E_NOT_FOUND},
        {18, FSW_E_NOT_FOUND},
        {20, FSW_E_NOT_FOUND},
        {303, FSW_E_NOT_FOUND},
        {80, FSW_E_ALREADY_EXISTS},
        {183, FSW_E_ALREADY_EXISTS},
        {6, FSW_E_INVALID_HANDLE},
        {16, FSW_E_INVALID_NAME},
        {123, FSW_E_INVALID_NAME},
        {125, FSW_E_INVALID_NAME},
        {267, FSW_E_INVALID_NAME},
        {1005, FSW_E_INVALID_NAME},
        {1200, FSW_E_INVALID_NAME},
        {5, FSW_E_ACCESS_DENIED},
        {19, FSW_E_ACCESS_DENIED},
        {32, FSW_E_SHARING_VIOLATION},
        {33, FSW_E_SHARING_VIOLATION},
        {36, FSW_E_SHARING_VIOLATION},
        {108, FSW_E_SHARING_VIOLATION},
        {148, FSW_E_SHARING_VIOLATION},
        {170, FSW_E_SHARING_VIOLATION},
        {212, FSW_E_SHARING_VIOLATION},
        {111, FSW_E_NAME_TOO_LONG},
        {154, FSW_E_NAME_TOO_LONG},
        {206, FSW_E_NAME_TOO_LONG},
        {4, FSW_E_TOO_MANY_OPEN_FILES},
        {112, FSW_E_DISK_FULL},
        {7, FSW_E_HEAP_DAMAGED},
        {9, FSW_E_HEAP_DAMAGED},
        {8, FSW_E_OUT_OF_MEMORY},
        {14, FSW_E_OUT_OF_MEMORY},
        {160, FSW_E_BAD_ARGUMENT},
        {161, FSW_E_BAD_ARGUMENT},
        {1, FSW_E_UNEXPECTED},
        {31, FSW_E_UNEXPECTED},
        {87, FSW_E_UNEXPECTED},
        {304, FSW_E_UNEXPECTED},
        {0xFFFFFFFFu, FSW_E_UNEXPECTED},
    };
    // Codes outside every group, such as 1 and 0xFFFFFFFF, must give FSW_E_UNEXPECTED, while 0
    // alone gives FSW_OK.
    for (const Case& c : cases)
        EXPECT_EQ(fsw_status_from_win32_error(c.error), c.status) << "Win32 error " << c.error;
}

TEST(Win32ErrorStatus, FromErrno) {
    struct Case {
        // An int like errno itself, paired with the unsigned code the first call must return.
        int error;
        std::uint32_t win32;
        Tavo::Status status;
    } cases[] = {
        {0, FSW_WIN32_SUCCESS, FSW_OK},
        {ENOENT, FSW_WIN32_FILE_NOT_FOUND, FSW_E_NOT_FOUND},
        {ENOTDIR, FSW_WIN32_PATH_NOT_FOUND, FSW_E_NOT_FOUND},
        {EEXIST, FSW_WIN32_ALREADY_EXISTS, FSW_E_ALREADY_EXISTS},
        {EBADF, FSW_WIN32_INVALID_HANDLE, FSW_E_INVALID_HANDLE},
        {EACCES, FSW_WIN32_ACCESS_DENIED, FSW_E_ACCESS_DENIED},
        {EPERM, FSW_WIN32_ACCESS_DENIED, FSW_E_ACCESS_DENIED},
        {EISDIR, FSW_WIN32_ACCESS_DENIED, FSW_E_ACCESS_DENIED},
        {EROFS, FSW_WIN32_WRITE_PROTECT, FSW_E_ACCESS_DENIED},
        {EWOULDBLOCK, FSW_WIN32_SHARING_VIOLATION, FSW_E_SHARING_VIOLATION},
        {EBUSY, FSW_WIN32_BUSY, FSW_E_SHARING_VIOLATION},
        {ENAMETOOLONG, FSW_WIN32_FILENAME_EXCED_RANGE, FSW_E_NAME_TOO_LONG},
        {EMFILE, FSW_WIN32_TOO_MANY_OPEN_FILES, FSW_E_TOO_MANY_OPEN_FILES},
        {ENFILE, FSW_WIN32_TOO_MANY_OPEN_FILES, FSW_E_TOO_MANY_OPEN_FILES},
        {ENOSPC, FSW_WIN32_DISK_FULL, FSW_E_DISK_FULL},
        {EDQUOT, FSW_WIN32_DISK_FULL, FSW_E_DISK_FULL},
        {ENOMEM, FSW_WIN32_NOT_ENOUGH_MEMORY, FSW_E_OUT_OF_MEMORY},
        {EILSEQ, FSW_WIN32_INVALID_NAME, FSW_E_INVALID_NAME},
        {EINVAL, FSW_WIN32_INVALID_PARAMETER, FSW_E_UNEXPECTED},
        {EIO, FSW_WIN32_IO_DEVICE, FSW_E_UNEXPECTED},
        {EXDEV, FSW_WIN32_GEN_FAILURE, FSW_E_UNEXPECTED},
    };
    // Each row pins both the intermediate Win32 code and the final status, so a change to either
    // mapping shows which step moved.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "errno " << c.error);
        // EROFS keeps its own write-protect code yet still ends as FSW_E_ACCESS_DENIED. EINVAL,
        // EIO and EXDEV get distinct codes that all end as FSW_E_UNEXPECTED.
        EXPECT_EQ(fsw_win32_error_from_errno(c.error), c.win32);
        EXPECT_EQ(fsw_status_from_errno(c.error), c.status);
    }
}

} // namespace

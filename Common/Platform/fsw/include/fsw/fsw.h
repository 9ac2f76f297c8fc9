#pragma once

#include "Tavo/Status.h"

#include <cstdint>

// A thin, C-style file API over POSIX. Paths are UTF-8 (strictly decoded); every failure is
// an errno, mapped to its Win32 error number and through fsw_status_from_win32_error
// (fsw/Win32Error.h) to a status below. No state is kept: call from any thread, but
// serialise the use of one handle.

// An open file: a file descriptor, FSW_INVALID_HANDLE when there is none.
using fsw_handle = int;
constexpr fsw_handle FSW_INVALID_HANDLE = -1;

// Open flags.
constexpr std::uint32_t FSW_OPEN_READ = 0x01;
constexpr std::uint32_t FSW_OPEN_WRITE = 0x02;
constexpr std::uint32_t FSW_OPEN_EXISTING = 0x10;
constexpr std::uint32_t FSW_OPEN_ALWAYS = 0x20;   // created when missing
constexpr std::uint32_t FSW_CREATE_ALWAYS = 0x40; // created, or truncated when present

// Attribute bits.
constexpr std::uint32_t FSW_ATTRIBUTE_NORMAL = 0x01;
constexpr std::uint32_t FSW_ATTRIBUTE_READONLY = 0x02;
constexpr std::uint32_t FSW_ATTRIBUTE_SYSTEM = 0x04;
constexpr std::uint32_t FSW_ATTRIBUTE_HIDDEN = 0x08;
constexpr std::uint32_t FSW_ATTRIBUTE_ARCHIVE = 0x10;
constexpr std::uint32_t FSW_ATTRIBUTE_TEMPORARY = 0x20;
constexpr std::uint32_t FSW_ATTRIBUTE_DIRECTORY = 0x80; // reported only

// Results.
constexpr Tavo::Status FSW_OK = 0;
constexpr Tavo::Status FSW_END_OF_FILE = 1;     // fsw_read: nothing read
constexpr Tavo::Status FSW_ALREADY_EXISTED = 2; // fsw_make_directories
constexpr Tavo::Status FSW_E_NOT_FOUND = static_cast<Tavo::Status>(0x80000001u);
constexpr Tavo::Status FSW_E_ALREADY_EXISTS = static_cast<Tavo::Status>(0x80000002u);
constexpr Tavo::Status FSW_E_INVALID_HANDLE = static_cast<Tavo::Status>(0x80000003u);
constexpr Tavo::Status FSW_E_INVALID_NAME = static_cast<Tavo::Status>(0x80000004u);
constexpr Tavo::Status FSW_E_ACCESS_DENIED = static_cast<Tavo::Status>(0x80000005u);
constexpr Tavo::Status FSW_E_SHARING_VIOLATION = static_cast<Tavo::Status>(0x80000006u);
constexpr Tavo::Status FSW_E_NAME_TOO_LONG = static_cast<Tavo::Status>(0x80000010u);
constexpr Tavo::Status FSW_E_TOO_MANY_OPEN_FILES = static_cast<Tavo::Status>(0x80000011u);
constexpr Tavo::Status FSW_E_BEYOND_32_BITS = static_cast<Tavo::Status>(0x80000012u);
constexpr Tavo::Status FSW_E_DISK_FULL = static_cast<Tavo::Status>(0x80000014u);
constexpr Tavo::Status FSW_E_HEAP_DAMAGED = static_cast<Tavo::Status>(0x80001000u);
constexpr Tavo::Status FSW_E_OUT_OF_MEMORY = static_cast<Tavo::Status>(0x80001001u);
constexpr Tavo::Status FSW_E_BAD_ARGUMENT = static_cast<Tavo::Status>(0x8000F000u);
constexpr Tavo::Status FSW_E_UNEXPECTED = static_cast<Tavo::Status>(0x8000FFFFu);

// A NUL-terminated UTF-16 copy of a UTF-8 path, allocated with malloc; the caller frees it.
// FSW_E_BAD_ARGUMENT for a null argument, FSW_E_INVALID_NAME for invalid UTF-8,
// FSW_E_OUT_OF_MEMORY.
Tavo::Status fsw_utf8_to_wide(char16_t** wide, const char* path);

// Sets *handle invalid, then opens. A read-only open always opens an existing file; otherwise
// FSW_CREATE_ALWAYS, FSW_OPEN_ALWAYS or FSW_OPEN_EXISTING rules, in this order. Without any
// access bit, or a write without a creation rule: FSW_E_BAD_ARGUMENT. Sharing is for reading only:
// an open for writing excludes every other open of the file and is refused
// (FSW_E_SHARING_VIOLATION) while the file is open elsewhere; directories are refused
// (FSW_E_ACCESS_DENIED).
Tavo::Status fsw_open(fsw_handle* handle, const char* path, std::uint32_t flags);

// Flushes a file opened for writing to the disk, closes it and resets *handle to
// FSW_INVALID_HANDLE (also when flushing fails, which is reported).
Tavo::Status fsw_close(fsw_handle* handle);

// Reads up to size bytes, stopping early only at the end of the file: FSW_OK when something
// was read, FSW_END_OF_FILE when nothing was. *count receives the bytes transferred.
Tavo::Status fsw_read(void* buffer, std::uint32_t* count, std::uint32_t size,
                      const fsw_handle* handle);

// Writes all size bytes, or fails; *count receives the bytes transferred.
Tavo::Status fsw_write(const void* buffer, std::uint32_t* count, std::uint32_t size,
                       const fsw_handle* handle);

// origin 0 from the start, 1 from the current position, 2 from the end.
Tavo::Status fsw_seek(std::int32_t offset, std::uint32_t origin, const fsw_handle* handle);

// FSW_E_BEYOND_32_BITS (nothing stored) for a position of 4 GiB or more.
Tavo::Status fsw_tell(std::uint32_t* position, const fsw_handle* handle);

// Opens the file for reading to ask its size. FSW_E_BEYOND_32_BITS for 4 GiB or more.
Tavo::Status fsw_get_file_size(std::uint32_t* size, const char* path);

// FSW_ATTRIBUTE_NORMAL alone for a writable file whose name does not start with '.';
// otherwise FSW_ATTRIBUTE_READONLY (no write permission), FSW_ATTRIBUTE_HIDDEN (a name
// starting with '.') and FSW_ATTRIBUTE_DIRECTORY.
Tavo::Status fsw_get_attributes(std::uint32_t* attributes, const char* path);

// FSW_ATTRIBUTE_READONLY removes every write permission of a file, its absence gives the
// owner write permission back. Read-only is not applied to directories (files inside stay
// writable); the other attributes have no counterpart here and are dropped.
Tavo::Status fsw_set_attributes(std::uint32_t attributes, const char* path);

// Creates every directory along a '/'-separated path (absolute or relative): FSW_OK when
// the last one was created, FSW_ALREADY_EXISTED when it was there already. A path beyond
// 260 UTF-16 units, or a step that cannot be created (directories made until then stay),
// gives FSW_E_INVALID_NAME.
Tavo::Status fsw_make_directories(const char* path);

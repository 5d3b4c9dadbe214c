#pragma once

// Writing through the system. Each returns the error that stopped it, or 0, so that
// the caller can put the file back before it tells the failure.

#include <cstdint>
#include <span>
#include <string>
#include <sys/types.h>

namespace responda {

// Failures the system has no word of its own for, beside its error numbers.
inline constexpr int FileBusy = -1; // another copy held the file's lock too long
inline constexpr int FileIsATerminal = -2;
inline constexpr int NotARegularFile = -3;

[[noreturn]] void throwSystemError(int error);
// The same, for one of the codes above too, which name the file.
[[noreturn]] void throwFileError(const std::string& name, int error);

// Writes everything at the file's position; `done` counts what was written.
int writeAll(ssize_t (*write)(int, const void*, std::size_t), int fd,
             std::span<const std::uint8_t> bytes, std::size_t& done);
// Writes everything at the offset; `done` counts what was written.
int writeAllAt(ssize_t (*pwrite)(int, const void*, std::size_t, off_t), int fd,
               std::uint64_t offset, std::span<const std::uint8_t> bytes, std::size_t& done);
// A device or pipe has nothing to flush, which is no failure.
int flushToDisk(int fd);
// True when a file of that many bytes would pass the process's file size limit.
bool passesSizeLimit(std::uint64_t size);

} // namespace responda

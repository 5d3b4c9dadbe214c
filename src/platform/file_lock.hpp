#pragma once

// Copies of the program in one folder serialise their writes to a file with an
// advisory lock on the file itself (flock), held across the write and its undo, so
// that one copy's undo never meets another copy's bytes.

#include <chrono>

namespace responda {

using LockCall = int (*)(int fd, int operation);

// How long a write waits for another copy's before the file counts as busy.
inline constexpr std::chrono::milliseconds LockWait{3000};

// Takes the file's lock, exclusive for a write (LOCK_EX) or shared for a read
// (LOCK_SH), trying again until the wait is over: 0, FileBusy when another holder kept
// it all along, EINTR when Ctrl+C came meanwhile, or the system's error. Where the file
// system has no locks the file is used unlocked.
int lockWithin(LockCall lock, int fd, int operation, std::chrono::milliseconds wait);

// Lets another copy have the file.
void unlock(int fd);

} // namespace responda

#pragma once

// What Linux tells about a running process in /proc.

#include <cstdint>

namespace responda::e2e {

// User and system time used so far, in clock ticks.
long cpuTicks(int pid);
// "R" running, "S" asleep waiting for something, ...
char processState(int pid);
// Times the process has given up the processor or had it taken away, so far.
std::uint64_t contextSwitches(int pid);
// Bytes the process has read so far, from files and terminals alike.
std::uint64_t bytesRead(int pid);

} // namespace responda::e2e

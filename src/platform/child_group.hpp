#pragma once

// A process group the program has started and must not leave behind. While one is
// remembered, the handlers of the signals that end the program end it too.

#include <sys/types.h>

namespace responda {

void rememberChildGroup(pid_t leader);
void forgetChildGroup();
// Kills the remembered group and its leader; async-signal-safe.
void endChildGroup();

} // namespace responda

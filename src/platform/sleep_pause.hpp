#pragma once

#include "console/pause.hpp"

namespace responda {

// Sleeps in the kernel; Ctrl+C during the sleep ends the program as anywhere else.
class SleepPause : public Pause {
  public:
    void pause(std::chrono::milliseconds duration) override;
};

} // namespace responda

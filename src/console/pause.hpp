#pragma once

#include <chrono>

namespace responda {

// A short wait with nothing on the screen changing.
class Pause {
  public:
    virtual ~Pause() = default;
    virtual void pause(std::chrono::milliseconds duration) = 0;
};

} // namespace responda

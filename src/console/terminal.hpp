#pragma once

#include "console/screen_model.hpp"

namespace responda {

// Mirrors the screen model on a real display.
class Terminal {
  public:
    virtual ~Terminal() = default;
    virtual void show(const ScreenModel& screen) = 0;
};

} // namespace responda

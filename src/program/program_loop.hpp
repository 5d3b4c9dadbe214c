#pragma once

#include "model/step.hpp"
#include "session/session.hpp"

#include <array>
#include <functional>

namespace responda {

using StepFunction = Step (*)(Session&);
using StepTable = std::array<StepFunction, static_cast<std::size_t>(Step::Count)>;

// Every step of the program, by name.
const StepTable& programSteps();

// Told of every step just before it runs, so a test can follow a session's path and
// stop one that goes round without asking anything.
using StepObserver = std::function<void(Step, const Session&)>;

// Runs steps from `first` until the end of the program; failures go to the recovery in
// force. Returns the exit status.
int runProgram(Session& session, Step first = Step::StartProgram, const StepObserver& observe = {});

} // namespace responda

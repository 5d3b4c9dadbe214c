#pragma once

#include "model/session.hpp"
#include "model/step.hpp"

#include <array>

namespace responda {

using StepFunction = Step (*)(Session&);
using StepTable = std::array<StepFunction, static_cast<std::size_t>(Step::Count)>;

// Every step of the program, by name.
const StepTable& programSteps();

// Runs steps from `first` until the end of the program; failures go to the recovery in
// force. Returns the exit status.
int runProgram(Session& session, Step first = Step::StartProgram);

} // namespace responda

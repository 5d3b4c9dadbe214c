#pragma once

// What a companion program writes: its output on standard output, its problems and
// warnings on standard error, each line after the program's name.

#include "offer_cli/offer_defaults.hpp"

#include <stdexcept>
#include <string_view>

namespace responda {

// The exit statuses: a command line refused, anything else that failed.
inline constexpr int UsageStatus = 2;
inline constexpr int FailureStatus = 1;

// Standard output could not be written: "cannot write the output: " and the reason.
class OutputFailure : public std::runtime_error {
  public:
    explicit OutputFailure(int error);
};

// Both throw OutputFailure.
void writeOutput(std::string_view text);
void finishOutput();

// "PROGRAM: PROBLEM" on standard error; gives back `status`.
int complain(std::string_view program, std::string_view problem, int status);
// "PROGRAM: warning: ..." for each of the defaults file's warnings.
void warnOfDefaults(std::string_view program, const OfferDefaults& defaults);

} // namespace responda

#pragma once

// Marks a fuzz target's own checks, which are no part of the program: left to the
// fuzzer's coverage they cost it most of its time, and their comparisons with "nan"
// and "inf" would only lead its mutations astray. Other compilers build no fuzz
// targets and ignore it.

#if defined(__clang__)
#define RESPONDA_NOT_FUZZED __attribute__((no_sanitize("coverage")))
#else
#define RESPONDA_NOT_FUZZED
#endif

#pragma once

// What one run of responda-test is asked for, as its command line states it. Percents
// are kept as typed and as numbers in percent units; counts are whole numbers.

#include "offer_cli/offer_options.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace responda {

enum class TestCommand { Read, Plan, Table };
enum class TestOutput { Text, Csv, Json };

// A percent as typed ("99.9") and its value in percent units.
struct TypedPercent {
    std::string text;
    double pct = 0.0;
    double fraction() const { return pct / 100.0; }
};

// More pieces than this in a test or a rollout is taken for a mistake.
inline constexpr std::uint64_t MostPieces = 1'000'000'000;

struct ReadRequest {
    std::uint64_t mailed = 0;
    std::uint64_t orders = 0;
    std::optional<std::uint64_t> rollout;
    TypedPercent confidence{"95", 95.0};
    TypedPercent falloff{"0", 0.0};
};

enum class PlanGoal {
    BeatBreakeven, // show the response above the breakeven
    Precision,     // read the response within a margin
    Versus,        // tell it from another cell's
};

struct PlanRequest {
    TypedPercent expected;
    PlanGoal goal = PlanGoal::BeatBreakeven;
    TypedPercent margin; // percentage points, with Precision
    TypedPercent other;  // with Versus
    TypedPercent confidence{"95", 95.0};
    TypedPercent power{"80", 80.0};
};

struct TableRequest {
    std::vector<std::uint64_t> mailed;
    std::vector<TypedPercent> responses;
    TypedPercent falloff{"0", 0.0};
};

struct TestRequest {
    TestCommand command = TestCommand::Read;
    TestOutput output = TestOutput::Text;
    OfferReading offer; // its one cost per thousand and price, the defaults asked for
    ListedValue costPerThousand;
    ListedValue sellingPrice;
    ReadRequest read;   // with Read
    PlanRequest plan;   // with Plan
    TableRequest table; // with Table
};

} // namespace responda

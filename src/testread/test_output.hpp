#pragma once

// The three commands' answers as text: for people (under the assumptions the offer was
// worked out on), as CSV or as JSON, as the request asks. No I/O.

#include "offer_cli/text_sink.hpp"
#include "testread/plan_figures.hpp"
#include "testread/read_figures.hpp"
#include "testread/table_figures.hpp"

#include <string>
#include <string_view>

namespace responda {

// What every output for people starts with: the offer's assumptions, one a line.
struct Assumptions {
    std::string lines;
    int width = 80; // of the lines for people
};

// The assumptions as the shared reading of an offer states them, under a line that says
// what the command does, wrapped to `width`.
Assumptions assumptionsOf(const TestRequest& request, const TestOffer& offer, int width);

// The figures the request asks for, worked out and rendered as it asks: a table a line
// at a time, so that none is held whole. Throws PlanRefused, or CalculationFailure when
// the engine's arithmetic fails; either before anything is written.
void writeAnswer(const TestRequest& request, const TestOffer& offer, const Assumptions& assumptions,
                 const TextSink& write);
// The same as one text.
std::string answerTo(const TestRequest& request, const TestOffer& offer,
                     const Assumptions& assumptions);

std::string renderRead(const TestRequest& request, const TestOffer& offer,
                       const ReadFigures& figures, const Assumptions& assumptions);
std::string renderPlan(const TestRequest& request, const TestOffer& offer,
                       const PlanFigures& figures, const Assumptions& assumptions);
void writeProbabilityTable(const TestRequest& request, const TestOffer& offer,
                           const Assumptions& assumptions, const TextSink& write);

} // namespace responda

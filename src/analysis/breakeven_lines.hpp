#pragma once

// What it takes to break even, under the offer lines of the results screen.

#include "model/session.hpp"

namespace responda {

enum class BreakevenShown {
    Statement,     // a breakeven response was stated: the first screen's totals may follow
    NoneReachable, // price, rates or size of the breakeven rule it out: profit lines follow
};

BreakevenShown printBreakevenLines(Session& session);

// The two lines saying unpaid and return costs eat the whole margin of the paid orders.
void printBreakevenImpossible(LineSink& out, const MailingAnalysis& m);

} // namespace responda

/*
 * Sends a request to the figures and the rendering of its command. Read and plan reach the sink as
 * one text each, a table in pieces.
 */
#include "testread/test_output.hpp"

namespace responda {

void writeAnswer(const TestRequest& request, const TestOffer& offer, const Assumptions& assumptions,
                 const TextSink& write) {
    switch (request.command) {
    case TestCommand::Read:
        // The figures are worked out before the sink is called, so an exception from them leaves
        // nothing written.
        write(renderRead(request, offer, readTest(request.read, offer), assumptions));
        return;
    case TestCommand::Plan:
        write(renderPlan(request, offer, planTest(request.plan, offer), assumptions));
        return;
    case TestCommand::Table:
        break;
    }
    writeProbabilityTable(request, offer, assumptions, write);
}

std::string answerTo(const TestRequest& request, const TestOffer& offer,
                     const Assumptions& assumptions) {
    std::string text;
    writeAnswer(request, offer, assumptions, appendingTo(text));
    return text;
}

} // namespace responda

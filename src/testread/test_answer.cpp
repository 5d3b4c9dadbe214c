#include "testread/test_output.hpp"

namespace responda {

std::string answerTo(const TestRequest& request, const TestOffer& offer,
                     const Assumptions& assumptions) {
    switch (request.command) {
    case TestCommand::Read:
        return renderRead(request, offer, readTest(request.read, offer), assumptions);
    case TestCommand::Plan:
        return renderPlan(request, offer, planTest(request.plan, offer), assumptions);
    case TestCommand::Table:
        break;
    }
    return renderProbabilityTable(request, offer, probabilityTable(request.table, offer),
                                  assumptions);
}

} // namespace responda

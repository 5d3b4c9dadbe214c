#include "defaults/load_error.hpp"

namespace responda {

void showLoadError(Session& session, std::string_view failure) {
    Console& console = session.console;
    console.locate(5, 5);
    console.printLine(
        "  RESPONDA encountered an error while trying to read your default variables.");
    console.printLine(
        " For example, you may have used a dollar sign when entering dollar amounts.");
    console.endLine();
    console.printLine("Re-start program and try again.");
    console.printLine(failure);
    session.exitStatus = 1;
}

} // namespace responda

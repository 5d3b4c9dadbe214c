/*
 * Shows one fixed message and waits for a key, so it can be read before ReturnToMainMenu clears
 * the screen and resets the working figures that led here.
 */
#include "program/general_error.hpp"

namespace responda {

Step showGeneralError(Session& session) {
    Console& console = session.console;
    console.clear();
    console.locate(12, 5);
    console.print(" You have either made a mistake in entering your figures, or your figures");
    console.locate(13, 7);
    console.print(" are entered correctly,  but they are, as Drellan would say, illogical.");
    console.locate(15, 25);
    console.print("   Hit any key to restart RESPONDA");
    console.waitKey();
    return Step::ReturnToMainMenu;
}

} // namespace responda

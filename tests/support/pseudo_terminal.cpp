/*
 * Opens a pseudo-terminal of the screen model's size, offers its near end as two streams and
 * drains the far end to count the bytes sent.
 */
#include "support/pseudo_terminal.hpp"

#include "console/screen_model.hpp"

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <stdexcept>
#include <unistd.h>

namespace responda::testing {

PseudoTerminal::PseudoTerminal() {
    winsize size{};
    size.ws_row = ScreenModel::Rows;
    size.ws_col = ScreenModel::Columns;
    int slave = -1;
    if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) {
        throw std::runtime_error("no pseudo-terminal");
    }
    // Lets take() return once nothing is left to read, instead of waiting for more.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    display_ = fdopen(slave, "w");
    // A second descriptor, so that closing both streams does not close the same one twice.
    keyboard_ = fdopen(dup(slave), "r");
}

PseudoTerminal::~PseudoTerminal() {
    std::fclose(display_);
    std::fclose(keyboard_);
    close(master_);
}

std::size_t PseudoTerminal::take() {
    std::size_t total = 0;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(master_, buffer, sizeof buffer);
        if (got > 0) {
            total += static_cast<std::size_t>(got);
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            return total;
        }
    }
}

} // namespace responda::testing

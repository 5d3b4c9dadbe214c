/*
 * Checks how the parallel port's status bits, and the errno of a failed write, become a printer
 * condition. One table feeds status values alone; the other pairs an errno with the status read
 * after it, or with none.
 */
#include "platform/parallel_port.hpp"

#include <gtest/gtest.h>

#include <linux/lp.h>

#include <cerrno>
#include <optional>

namespace responda {
namespace {

// Status bits: paper out and selected are active high, error is active low.
constexpr int Online = LP_PSELECD | LP_PERRORP;

TEST(ParallelPort, StatusShowsPaperOutThenOffLineThenError) {
    struct Case {
        int status;
        std::optional<PrinterCondition> condition;
    };
    // Where several bits are wrong the order of judging shows: LP_POUTPA alone is neither selected
    // nor free of error, yet paper out wins, and 0 is NotResponding, not DeviceFault, as selected
    // counts before error.
    const Case cases[] = {
        {Online, std::nullopt},
        {Online | LP_PBUSY | LP_PACK, std::nullopt},
        {Online | LP_POUTPA, PrinterCondition::OutOfPaper},
        {LP_POUTPA, PrinterCondition::OutOfPaper},
        {LP_PERRORP, PrinterCondition::NotResponding},
        {0, PrinterCondition::NotResponding},
        {LP_PSELECD, PrinterCondition::DeviceFault},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(conditionFromStatus(c.status), c.condition) << "status " << c.status;
    }
}

TEST(ParallelPort, AFailedWriteIsReadWithTheStatusAfterIt) {
    struct Case {
        int error;
        std::optional<int> status;
        std::optional<PrinterCondition> condition;
    };
    // ENOSPC means paper out without any status, EIO leaves the choice to the status, and ENODEV
    // is NotResponding even beside Online.
    const Case cases[] = {
        {ENOSPC, std::nullopt, PrinterCondition::OutOfPaper},
        {EIO, LP_PSELECD, PrinterCondition::DeviceFault},
        {EIO, Online | LP_POUTPA, PrinterCondition::OutOfPaper},
        {EIO, LP_PERRORP, PrinterCondition::NotResponding},
        {EIO, Online, PrinterCondition::NotResponding},
        {EIO, std::nullopt, PrinterCondition::NotResponding},
        {ENXIO, std::nullopt, PrinterCondition::NotResponding},
        {ENODEV, Online, PrinterCondition::NotResponding},
        {EACCES, Online, std::nullopt}, // not the printer's: shown as the system says
        {EBADF, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(conditionFromWriteError(c.error, c.status), c.condition) << "error " << c.error;
    }
}

} // namespace
} // namespace responda

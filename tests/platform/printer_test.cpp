/*
 * Checks printing from the outside: print hands the report to an lp found on the search path, or
 * to the port when there is none. printWith turns a PrinterFault into a value, so a test can
 * compare the condition, or its absence, directly. FakeLp supplies a scripted lp in a folder of
 * its own, and a plain file plays the port. The last two tests feed raw status bits and errno
 * values to the functions that turn them into a condition.
 */
#include "platform/parallel_port.hpp"
#include "platform/system_printer.hpp"
#include "support/disk_files.hpp"
#include "support/fake_lp.hpp"

#include <gtest/gtest.h>

#include <linux/lp.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

namespace responda {
namespace {

using namespace std::chrono_literals;
using testing::FakeLp;

const std::string Report = "\r\n\r\n   Heading\r\n\r\n Number mailed: ...\r\n";
const std::string NoPort = "/nonexistent/lp0";

// The condition the printer reports, or none when it printed.
std::optional<PrinterCondition> printWith(SystemPrinter& printer, const std::string& report) {
    try {
        printer.print(report);
    } catch (const PrinterFault& fault) {
        return fault.condition();
    }
    return std::nullopt;
}

TEST(SystemPrinter, HandsTheWholeReportToLpWithoutAJobIdLine) {
    const FakeLp lp;
    // The relative folder has to be passed over, and NoPort does not exist, so the report can only
    // arrive through lp.
    SystemPrinter printer("relative/bin:" + lp.folder() + ":/usr/bin", NoPort);
    EXPECT_EQ(printWith(printer, Report), std::nullopt);
    EXPECT_EQ(lp.received(), Report);
    EXPECT_EQ(lp.arguments(), "-s\n");
}

struct LpFailure {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::string body;
};

const LpFailure lpFailures[] = {
    {"NoDefaultPrinter",
     "cat > /dev/null\necho 'lp: Error - no default destination' >&2\nexit 1\n"},
    {"Killed", "kill -9 $$\n"},
    {"NeverFinishes", "cat > /dev/null\nexec sleep 30\n"},
    {"NeverReads", "exec sleep 30\n"},
    {"ClosesItsInputEarly", "exec 0<&-\nexec sleep 30\n"},
};

class LpFault : public ::testing::TestWithParam<LpFailure> {};

TEST_P(LpFault, IsANotRespondingPrinterAndNeverEndsTheProgram) {
    const FakeLp lp(GetParam().body);
    SystemPrinter printer(lp.folder(), NoPort, 500ms);
    // Larger than any pipe holds, so a reader that stops is seen while writing.
    const std::string report(4 << 20, 'x');
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(printWith(printer, report), PrinterCondition::NotResponding);
    // The sleeping scripts last 30 seconds, so a print that waited for them instead of stopping at
    // its 500 ms deadline would overrun this limit.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s) << "bounded by the deadline";
}

INSTANTIATE_TEST_SUITE_P(Ways, LpFault, ::testing::ValuesIn(lpFailures),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(SystemPrinter, WithoutLpOrAPortThePrinterDoesNotRespond) {
    SystemPrinter printer("/nonexistent:relative", NoPort);
    EXPECT_EQ(printWith(printer, Report), PrinterCondition::NotResponding);
}

TEST(SystemPrinter, WithoutLpThePortTakesTheReport) {
    const std::filesystem::path folder = testing::freshFolder("responda-port");
    const std::filesystem::path port = folder / "lp0";
    std::ofstream(port).close(); // a file standing in for the device: it tells no status
    SystemPrinter printer("/nonexistent", port.string());
    EXPECT_EQ(printWith(printer, Report), std::nullopt);
    EXPECT_EQ(testing::fileText(port), Report);
    std::filesystem::remove_all(folder);
}

TEST(FindProgram, TakesTheFirstExecutableFileInAnAbsoluteFolder) {
    const FakeLp first;
    const FakeLp second;
    // Without execute permission the first lp is a file but not a program. The path below splits
    // into empty, ".", first, empty and second, and only the last entry qualifies.
    std::filesystem::permissions(std::filesystem::path(first.folder()) / "lp",
                                 std::filesystem::perms::owner_read);
    const std::string path = ":.:" + first.folder() + "::" + second.folder();
    EXPECT_EQ(findProgram(path, "lp"), second.folder() + "/lp");
    EXPECT_EQ(findProgram("", "lp"), std::nullopt);
    EXPECT_EQ(findProgram(second.folder(), "nothing"), std::nullopt);
}

// Status bits: paper out and selected are active high, error is active low.
constexpr int Online = LP_PSELECD | LP_PERRORP;

TEST(ParallelPort, StatusShowsPaperOutThenOffLineThenError) {
    struct Case {
        int status;
        std::optional<PrinterCondition> condition;
    };
    // Paper out wins: LP_POUTPA alone also reads as off line and in error, since the other two
    // bits are clear. Off line comes next, so 0 is NotResponding although its error bit is low
    // too. Busy and acknowledge change nothing.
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
    // ENOSPC means paper out even without a status. EIO takes its condition from the status, and
    // stays NotResponding when that shows nothing wrong, because the write did fail.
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

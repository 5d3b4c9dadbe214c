#include "platform/ignored_signal.hpp"
#include "platform/system_printer.hpp"
#include "support/disk_files.hpp"
#include "support/fake_lp.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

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

// What lp said on its error output when it failed; nullopt when it printed.
std::optional<std::string> printerSaid(SystemPrinter& printer, const std::string& report) {
    try {
        printer.print(report);
    } catch (const PrinterFault& fault) {
        return fault.printerSaid();
    }
    return std::nullopt;
}

// Killed and gone, or at most a zombie that nobody has reaped yet.
bool processGone(const std::string& pidText) {
    const int pid = std::atoi(pidText.c_str());
    if (pid <= 0) {
        return false;
    }
    for (int tries = 0; tries < 200; ++tries) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string text;
        if (!std::getline(stat, text)) {
            return true;
        }
        const std::size_t afterName = text.rfind(')');
        if (afterName != std::string::npos && text.substr(afterName + 2, 1) == "Z") {
            return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

TEST(SystemPrinter, HandsTheWholeReportToLpWithoutAJobIdLine) {
    const FakeLp lp;
    SystemPrinter printer("relative/bin:" + lp.folder() + ":/usr/bin", NoPort);
    EXPECT_EQ(printWith(printer, Report), std::nullopt);
    EXPECT_EQ(lp.received(), Report);
    EXPECT_EQ(lp.arguments(), "-s\n");
}

struct LpFailure {
    const char* name;
    std::string body;
};

const LpFailure lpFailures[] = {
    {"NoDefaultPrinter",
     "cat > /dev/null\necho 'lp: Error - no default destination' >&2\nexit 1\n"},
    {"Killed", "kill -9 $$\n"},
    {"NeverFinishes", "cat > /dev/null\nexec sleep 3600\n"},
    {"NeverReads", "exec sleep 3600\n"},
    {"ClosesItsInputEarly", "exec 0<&-\nexec sleep 3600\n"},
};

class LpFault : public ::testing::TestWithParam<LpFailure> {};

TEST_P(LpFault, IsANotRespondingPrinterAndNeverEndsTheProgram) {
    const FakeLp lp(GetParam().body);
    SystemPrinter printer(lp.folder(), NoPort, 500ms);
    // Larger than any pipe holds, so a reader that stops is seen while writing.
    const std::string report(4 << 20, 'x');
    // lp outlasts the suite's time-out, so only the deadline can bring the print back.
    EXPECT_EQ(printWith(printer, report), PrinterCondition::NotResponding);
}

INSTANTIATE_TEST_SUITE_P(Ways, LpFault, ::testing::ValuesIn(lpFailures),
                         [](const auto& param) { return std::string(param.param.name); });

// A short report fits the pipe whole, so the writes never fail: only what lp left
// unread tells that it did not take the report.
TEST(SystemPrinter, AnLpThatEndsWellWithoutReadingEverythingHasNotPrinted) {
    for (const char* body : {"exit 0\n", "read -r line\nexit 0\n"}) {
        const FakeLp lp(body);
        // A deadline beyond the suite's time-out: a print that waited for it instead of
        // for lp's end would be stopped there as hung.
        SystemPrinter printer(lp.folder(), NoPort, 1h);
        EXPECT_EQ(printWith(printer, Report), PrinterCondition::NotResponding) << body;
    }
}

// Whatever lp leaves running is ended with it, when it ends as when the deadline ends it.
TEST(SystemPrinter, NothingLpStartedOutlivesThePrint) {
    struct Case {
        const char* body;
        std::optional<PrinterCondition> condition;
    };
    const Case cases[] = {
        {"sleep 3600 &\necho $! > lingering\ncat > /dev/null\n", std::nullopt},
        {"sleep 3600 &\necho $! > lingering\ncat > /dev/null\nexec sleep 3600\n",
         PrinterCondition::NotResponding},
        // Out of lp's session, and then without a parent: they used to live on.
        {"setsid sleep 3600 < /dev/null > /dev/null 2>&1 &\necho $! > lingering\n"
         "cat > /dev/null\n",
         std::nullopt},
        {"(setsid sleep 3600 < /dev/null > /dev/null 2>&1 & echo $! > lingering)\n"
         "cat > /dev/null\nexec sleep 3600\n",
         PrinterCondition::NotResponding},
    };
    for (const Case& c : cases) {
        const FakeLp lp(c.body);
        // What lp leaves behind outlasts the suite's time-out: a print that waited for it
        // to end instead of ending it would be stopped there as hung.
        SystemPrinter printer(lp.folder(), NoPort, 1s);
        EXPECT_EQ(printWith(printer, Report), c.condition) << c.body;
        EXPECT_TRUE(processGone(lp.written("lingering"))) << c.body;
    }
}

// The program ignores broken pipes for itself; lp gets them back as usual.
TEST(SystemPrinter, LpHasTheUsualActionForABrokenPipe) {
    const IgnoredSignal asTheProgramDoes(SIGPIPE);
    const FakeLp lp("sed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status > ignored\n"
                    "cat > /dev/null\n");
    SystemPrinter printer(lp.folder(), NoPort);
    EXPECT_EQ(printWith(printer, Report), std::nullopt);
    const std::string ignored = lp.written("ignored");
    ASSERT_FALSE(ignored.empty());
    EXPECT_EQ(std::stoull(ignored, nullptr, 16) & (1ULL << (SIGPIPE - 1)), 0u) << ignored;
}

// Only the first line lp wrote before it ended comes with the fault; what a child of it
// writes later, and whatever a successful lp writes, is never shown.
TEST(SystemPrinter, AFailingLpSaysWhyOnItsFirstErrorLine) {
    struct Case {
        const char* body;
        std::optional<std::string> said;
    };
    const Case cases[] = {
        {"cat > /dev/null\nprintf 'lp: The printer or class does not exist.\\nmore\\n' >&2\n"
         "exit 1\n",
         "lp: The printer or class does not exist."},
        {"cat > /dev/null\nprintf 'no line end' >&2\nkill -9 $$\n", "no line end"},
        {"cat > /dev/null\nexit 1\n", ""},
        {"(sleep 1; echo later >&2) &\ncat > /dev/null\nexit 1\n", ""},
        {"cat > /dev/null\necho 'request id is queue-1' >&2\n", std::nullopt},
    };
    for (const Case& c : cases) {
        const FakeLp lp(c.body);
        SystemPrinter printer(lp.folder(), NoPort, 5s);
        EXPECT_EQ(printerSaid(printer, Report), c.said) << c.body;
    }
}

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
    std::filesystem::permissions(std::filesystem::path(first.folder()) / "lp",
                                 std::filesystem::perms::owner_read);
    const std::string path = ":.:" + first.folder() + "::" + second.folder();
    EXPECT_EQ(findProgram(path, "lp"), second.folder() + "/lp");
    EXPECT_EQ(findProgram("", "lp"), std::nullopt);
    EXPECT_EQ(findProgram(second.folder(), "nothing"), std::nullopt);
}

} // namespace
} // namespace responda

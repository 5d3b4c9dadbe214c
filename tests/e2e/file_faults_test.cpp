#include "e2e/program_run.hpp"

#include "platform/file_descriptor.hpp"
#include "support/disk_files.hpp"
#include "support/program_harness.hpp"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace responda::e2e {
namespace {

using testing::fileBytes;
using testing::writeFileBytes;

namespace fs = std::filesystem;

const std::string WorkingFolder = "work";

// One answer: the text to wait for (if any), then what is typed, with Enter or not.
struct Answer {
    const char* awaited;
    const char* typed;
    bool enter;
};

const Answer ChangeDefaults{"7. Exit RESPONDA", "5", true};
const Answer PastExplanation{"Press any key to continue...", "x", false};
const Answer BuiltInValues{"own average defaults, enter 2", "2", true};
const Answer ExitAtMenu{"7. Exit RESPONDA", "7", true};

struct FileFault {
    const char* name;
    // Prepares the working folder, which holds RSP.INI with the built-in values.
    std::function<void(const fs::path&)> arrange;
    std::vector<Answer> answers;
    int status;
    // On the last screen; "{work}" stands for the working folder.
    std::string shown;
    // What must be as it was, or as saved, afterwards.
    std::function<void(const fs::path&)> check;
    const char* limit = ""; // put on the program by prlimit
};

void PrintTo(const FileFault& fault, std::ostream* out) {
    *out << fault.name;
}

constexpr fs::perms ReadOnly =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms ReadAndEnter =
    ReadOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

// The load error's last line and the system's reason below it.
std::string loadError(const std::string& reason) {
    return "Re-start program and try again.\n" + reason + "\n";
}

const std::string ReadOnlyReason = loadError("Permission denied");
const std::string DirectoryReason = loadError("Is a directory");
const std::string NotAFileReason = loadError("RSP.INI is not a regular file");
const std::string NoFolderRightsReason =
    loadError("Permission denied") + "RSP.INI cannot be created in the folder\n{work}\n";
const std::string TooLargeReason = loadError("File too large");
const std::string Farewell = "Thank you for using RESPONDA.";

void expectBuiltInValuesIn(const fs::path& file) {
    EXPECT_EQ(fileBytes(file), testing::builtInDefaultsFile());
}

// Loads as defaults (every value 1.5e16), and is longer than a save writes.
const std::vector<std::uint8_t> EarlierDefaults(100, 0x5A);

void expectEmpty(const fs::path& file) {
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), 0u);
}

// A save that a file size limit would cut short, or refuse outright, is told before the
// explanation page, so nothing is typed in vain, and the file is left as it was: empty
// on a first run, the earlier bytes on a later save.
FileFault sizeLimitFault(const char* name, const char* limit, bool firstRun) {
    return {name,
            [firstRun](const fs::path& work) {
                if (firstRun) {
                    fs::remove(work / "RSP.INI");
                } else {
                    writeFileBytes(work / "RSP.INI", EarlierDefaults);
                }
            },
            firstRun ? std::vector<Answer>{} : std::vector<Answer>{ChangeDefaults},
            1,
            TooLargeReason,
            [firstRun](const fs::path& work) {
                if (firstRun) {
                    expectEmpty(work / "RSP.INI");
                } else {
                    EXPECT_EQ(fileBytes(work / "RSP.INI"), EarlierDefaults);
                }
            },
            limit};
}

const FileFault fileFaults[] = {
    // Told before the explanation page, so nothing is typed in vain.
    {"ReadOnlyFile",
     [](const fs::path& work) { fs::permissions(work / "RSP.INI", ReadOnly); },
     {ChangeDefaults},
     1,
     ReadOnlyReason,
     [](const fs::path& work) {
         expectBuiltInValuesIn(work / "RSP.INI");
         EXPECT_EQ(fs::status(work / "RSP.INI").permissions(), ReadOnly);
     }},
    {"Directory",
     [](const fs::path& work) {
         fs::remove(work / "RSP.INI");
         fs::create_directory(work / "RSP.INI");
         std::ofstream(work / "RSP.INI" / "kept") << "kept";
     },
     {},
     1,
     DirectoryReason,
     [](const fs::path& work) {
         EXPECT_TRUE(fs::is_directory(work / "RSP.INI"));
         EXPECT_TRUE(fs::exists(work / "RSP.INI" / "kept"));
     }},
    {"Missing",
     [](const fs::path& work) { fs::remove(work / "RSP.INI"); },
     {PastExplanation, BuiltInValues, ExitAtMenu},
     0,
     Farewell,
     [](const fs::path& work) { expectBuiltInValuesIn(work / "RSP.INI"); }},
    // It used to read as zeros, a first run every time.
    {"LinkToADevice",
     [](const fs::path& work) {
         fs::remove(work / "RSP.INI");
         fs::create_symlink("/dev/zero", work / "RSP.INI");
     },
     {},
     1,
     NotAFileReason,
     [](const fs::path& work) { EXPECT_EQ(fs::read_symlink(work / "RSP.INI"), "/dev/zero"); }},
    {"Fifo",
     [](const fs::path& work) {
         fs::remove(work / "RSP.INI");
         ASSERT_EQ(mkfifo((work / "RSP.INI").c_str(), 0666), 0);
     },
     {},
     1,
     NotAFileReason,
     [](const fs::path& work) {
         EXPECT_EQ(fs::status(work / "RSP.INI").type(), fs::file_type::fifo);
     }},
    {"ReadOnlyFolder",
     [](const fs::path& work) {
         fs::remove(work / "RSP.INI");
         fs::permissions(work, ReadAndEnter);
     },
     {},
     1,
     NoFolderRightsReason,
     [](const fs::path& work) { EXPECT_FALSE(fs::exists(work / "RSP.INI")); }},
    // Saved in place, the file needs no new entry in its folder.
    {"WritableFileInReadOnlyFolder",
     [](const fs::path& work) {
         writeFileBytes(work / "RSP.INI", std::vector<std::uint8_t>(88, 0));
         fs::permissions(work, ReadAndEnter);
     },
     {PastExplanation, BuiltInValues, ExitAtMenu},
     0,
     Farewell,
     [](const fs::path& work) { expectBuiltInValuesIn(work / "RSP.INI"); }},
    sizeLimitFault("FirstRunUnderALimitOf64Bytes", "--fsize=64", true),
    sizeLimitFault("FirstRunUnderALimitOf0", "--fsize=0", true),
    sizeLimitFault("SaveUnderALimitOf64Bytes", "--fsize=64", false),
    sizeLimitFault("SaveUnderALimitOf0", "--fsize=0", false),
};

// The program works in a folder of its own, whose rights the tests may take away.
class InWorkingFolder : public RealTerminal {
  protected:
    fs::path work() const { return directory() / WorkingFolder; }

    void TearDown() override {
        // Rights given back, so the directory can be removed whoever runs the tests.
        if (fs::exists(work())) {
            fs::permissions(work(), fs::perms::owner_all);
        }
        RealTerminal::TearDown();
    }
};

class FileFaults : public InWorkingFolder, public ::testing::WithParamInterface<FileFault> {};

TEST_P(FileFaults, GiveTheirMessageAndLoseNothing) {
    const FileFault& fault = GetParam();
    fs::create_directory(work());
    writeFileBytes(work() / "RSP.INI", testing::builtInDefaultsFile());
    fault.arrange(work());
    startAsOrdinaryUser(WorkingFolder, fault.limit);

    for (const Answer& answer : fault.answers) {
        ASSERT_TRUE(pane().waitForText(answer.awaited)) << pane().capture();
        pane().type(answer.typed);
        if (answer.enter) {
            pane().press("Enter");
        }
    }
    const std::optional<Ending> ending = waitForEnd();
    ASSERT_TRUE(ending.has_value()) << pane().capture();
    EXPECT_EQ(ending->status, fault.status);
    EXPECT_TRUE(ending->settingsRestored) << "stty -g differs after the program";
    EXPECT_TRUE(eventually([&] { return pane().query("#{alternate_on}") == "0"; }));
    std::string shown = fault.shown;
    if (const std::size_t at = shown.find("{work}"); at != std::string::npos) {
        shown.replace(at, 6, fs::canonical(work()).string());
    }
    EXPECT_TRUE(pane().waitForText(shown)) << pane().capture();
    fault.check(work());
}

INSTANTIATE_TEST_SUITE_P(RealFiles, FileFaults, ::testing::ValuesIn(fileFaults),
                         [](const ::testing::TestParamInfo<FileFault>& fault) {
                             return std::string(fault.param.name);
                         });

// The report file: the failure is told, the destination asked again, and the file is
// as it was.
struct ReportFileFault {
    const char* name;
    std::function<void(const fs::path&)> arrange;
    const char* reason;
    std::function<void(const fs::path&)> check;
    // Done once the report is on its way, given the program's process id.
    std::function<void(int, const fs::path&)> whileSaving = nullptr;
    const char* limit = ""; // put on the program by prlimit
};

// Whether the process has the file open.
bool holdsOpen(int pid, const fs::path& file) {
    std::error_code ignored;
    const fs::path wanted = fs::canonical(file, ignored);
    for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ignored)) {
        if (fs::read_symlink(fd.path(), ignored) == wanted) {
            return true;
        }
    }
    return false;
}

// The only reader of a FIFO in place of the report file, and full, from before the
// program starts: the program's write waits until this end goes.
FileDescriptor fifoReader;

void openFullFifo(const fs::path& fifo) {
    ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    fifoReader.reset(::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    ASSERT_TRUE(fifoReader.isOpen());
    const std::string filling(4096, 'f');
    while (::write(fifoReader.get(), filling.data(), filling.size()) > 0) {
    }
}

void PrintTo(const ReportFileFault& fault, std::ostream* out) {
    *out << fault.name;
}

const std::vector<std::uint8_t> EarlierReport = {'e', 'a', 'r', 'l', 'i', 'e', 'r', '\r', '\n'};

const ReportFileFault reportFileFaults[] = {
    {"FullDisk",
     [](const fs::path& work) { fs::create_symlink("/dev/full", work / "RS-REPT.TXT"); },
     "No space left on device",
     [](const fs::path& work) { EXPECT_TRUE(fs::is_symlink(work / "RS-REPT.TXT")); }},
    {"ReadOnlyFile",
     [](const fs::path& work) {
         writeFileBytes(work / "RS-REPT.TXT", EarlierReport);
         fs::permissions(work / "RS-REPT.TXT", ReadOnly);
     },
     "Permission denied",
     [](const fs::path& work) { EXPECT_EQ(fileBytes(work / "RS-REPT.TXT"), EarlierReport); }},
    // Opening it used to wait for a reader for ever.
    {"FifoWithNoReader",
     [](const fs::path& work) { ASSERT_EQ(mkfifo((work / "RS-REPT.TXT").c_str(), 0666), 0); },
     "No such device or address",
     [](const fs::path& work) {
         EXPECT_EQ(fs::status(work / "RS-REPT.TXT").type(), fs::file_type::fifo);
     }},
    {"ReadOnlyFolder", [](const fs::path& work) { fs::permissions(work, ReadAndEnter); },
     "Permission denied",
     [](const fs::path& work) { EXPECT_FALSE(fs::exists(work / "RS-REPT.TXT")); }},
    // The signal used to end the program.
    {"ReaderGoesAway", [](const fs::path& work) { openFullFifo(work / "RS-REPT.TXT"); },
     "Broken pipe",
     [](const fs::path& work) {
         EXPECT_EQ(fs::status(work / "RS-REPT.TXT").type(), fs::file_type::fifo);
     },
     [](int pid, const fs::path& work) {
         ASSERT_TRUE(eventually([&] { return holdsOpen(pid, work / "RS-REPT.TXT"); }));
         fifoReader.close();
     }},
    // The program's own terminal: the report used to be written across the screen.
    {"Terminal", [](const fs::path& work) { fs::create_symlink("/dev/tty", work / "RS-REPT.TXT"); },
     "RS-REPT.TXT is a terminal",
     [](const fs::path& work) { EXPECT_TRUE(fs::is_symlink(work / "RS-REPT.TXT")); }},
    // Refused whole: no part of a report is left after the earlier one.
    {"PastTheSizeLimit",
     [](const fs::path& work) { writeFileBytes(work / "RS-REPT.TXT", EarlierReport); },
     "File too large",
     [](const fs::path& work) { EXPECT_EQ(fileBytes(work / "RS-REPT.TXT"), EarlierReport); },
     nullptr, "--fsize=200"},
};

class ReportFileFaults : public InWorkingFolder,
                         public ::testing::WithParamInterface<ReportFileFault> {};

TEST_P(ReportFileFaults, TellTheFailureAskAgainAndLoseNothing) {
    const ReportFileFault& fault = GetParam();
    fs::create_directory(work());
    writeFileBytes(work() / "RSP.INI", testing::builtInDefaultsFile());
    fault.arrange(work());
    startAsOrdinaryUser(WorkingFolder, fault.limit);

    // A Quick Check at 2 percent, its options menu, the report's heading and the file;
    // the answers of the Quick Check typed ahead.
    const Answer toTheReportFile[] = {{"7. Exit RESPONDA", "1", true},
                                      {nullptr, "450", true},
                                      {nullptr, "50", true},
                                      {nullptr, "2", true},
                                      {"R.O.I.:", "", true},
                                      {"Print or save report", "12", true},
                                      {"Enter a report heading", "Spring test", true},
                                      {"enter 2 to save to disk.", "2", true}};
    for (const Answer& answer : toTheReportFile) {
        if (answer.awaited != nullptr) {
            ASSERT_TRUE(pane().waitForText(answer.awaited)) << pane().capture();
        }
        pane().type(answer.typed);
        if (answer.enter) {
            pane().press("Enter");
        }
    }
    if (fault.whileSaving) {
        fault.whileSaving(programPid(), work());
    }
    const std::string told = std::string(fault.reason) + "\n       Press any key to continue.";
    ASSERT_TRUE(pane().waitForText(told)) << pane().capture();
    pane().type("x");
    ASSERT_TRUE(pane().waitUntil([&](const std::string& screen) {
        return screen.rfind("enter 2 to save to disk.") > screen.find(told);
    })) << pane().capture();

    pane().press("C-c");
    const std::optional<Ending> ending = waitForEnd();
    ASSERT_TRUE(ending.has_value()) << pane().capture();
    EXPECT_EQ(ending->status, 130);
    EXPECT_TRUE(ending->settingsRestored) << "stty -g differs after the program";
    fault.check(work());
}

INSTANTIATE_TEST_SUITE_P(RealFiles, ReportFileFaults, ::testing::ValuesIn(reportFileFaults),
                         [](const ::testing::TestParamInfo<ReportFileFault>& fault) {
                             return std::string(fault.param.name);
                         });

} // namespace
} // namespace responda::e2e

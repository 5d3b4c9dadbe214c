#include "e2e/program_run.hpp"
#include "support/disk_files.hpp"

#include <chrono>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace responda::e2e {
namespace {

using testing::fileText;

namespace fs = std::filesystem;

// Runs a shell command with its output kept in `log`; true when it succeeded.
bool succeeds(const std::string& command, const fs::path& log) {
    return std::system((command + " >" + shellQuoted(log) + " 2>&1").c_str()) == 0;
}

fs::path onlyPackageIn(const fs::path& folder) {
    fs::path found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".deb") {
            EXPECT_TRUE(found.empty()) << "more than one package: " << entry.path();
            found = entry.path();
        }
    }
    return found;
}

fs::path buildPackage(const fs::path& folder, const fs::path& log) {
    EXPECT_TRUE(succeeds(std::string(RESPONDA_CPACK) + " -G DEB --config " +
                             shellQuoted(RESPONDA_CPACK_CONFIG) + " -B " + shellQuoted(folder),
                         log))
        << fileText(log);
    return onlyPackageIn(folder);
}

// The first line in which two texts differ, both versions, or nothing when they agree.
std::optional<std::string> firstDifferentLine(const std::string& first, const std::string& second) {
    std::istringstream firstLines(first);
    std::istringstream secondLines(second);
    std::string a;
    std::string b;
    for (;;) {
        const bool moreFirst = static_cast<bool>(std::getline(firstLines, a));
        const bool moreSecond = static_cast<bool>(std::getline(secondLines, b));
        if (!moreFirst && !moreSecond) {
            return std::nullopt;
        }
        if (!moreFirst || !moreSecond || a != b) {
            return "  " + (moreFirst ? a : "(nothing)") + "\n  " + (moreSecond ? b : "(nothing)");
        }
    }
}

// Runs a shell command and gives what it printed.
std::string output(const std::string& command, const fs::path& log) {
    EXPECT_TRUE(succeeds(command, log)) << command << "\n" << fileText(log);
    return fileText(log);
}

// Where two packages part, found in steps so that a difference is one short message:
// the first member of the archive that differs, then within it the first entry whose
// name, rights, owner, size or time differ, else the first file whose contents do.
std::string firstDifference(const fs::path& first, const fs::path& second, const fs::path& work) {
    const fs::path log = work / "compare.log";
    const std::string members = output("ar t " + shellQuoted(first), log);
    if (const auto differs =
            firstDifferentLine(members, output("ar t " + shellQuoted(second), log))) {
        return "the archives hold different members:\n" + *differs;
    }
    std::istringstream names(members);
    for (std::string member; std::getline(names, member);) {
        const fs::path a = work / ("first-" + member);
        const fs::path b = work / ("second-" + member);
        output("ar p " + shellQuoted(first) + " " + member + " >" + shellQuoted(a), log);
        output("ar p " + shellQuoted(second) + " " + member + " >" + shellQuoted(b), log);
        if (fileText(a) == fileText(b)) {
            continue;
        }
        if (member.rfind(".tar") == std::string::npos) {
            return "member " + member + " differs";
        }
        const std::string listing = "tar --full-time --numeric-owner -tvf ";
        if (const auto entry = firstDifferentLine(output(listing + shellQuoted(a), log),
                                                  output(listing + shellQuoted(b), log))) {
            return "member " + member + ", first differing entry:\n" + *entry;
        }
        for (const fs::path& tree : {a, b}) {
            fs::create_directories(tree.string() + ".d");
            output("tar -xf " + shellQuoted(tree) + " -C " + shellQuoted(tree.string() + ".d"),
                   log);
        }
        const std::string trees =
            shellQuoted(a.string() + ".d") + " " + shellQuoted(b.string() + ".d");
        if (succeeds("diff -rq " + trees, log)) {
            return "member " + member + " differs, though no entry or file in it does";
        }
        std::istringstream report(fileText(log));
        std::string firstReport;
        std::getline(report, firstReport);
        return "member " + member + ", first file whose contents differ: " + firstReport;
    }
    return "the packages differ, but no member does";
}

// The package tests build packages with cpack, which takes a while on a loaded
// machine: their own suite, labelled so that a packager can leave them out.
class Package : public RealTerminal {};

// The Debian package of this build, unpacked into a root of its own (no system
// install), and its program run from there to the main menu and out through 7.
TEST_F(Package, PackagedProgramRunsToTheMainMenuAndOut) {
    const fs::path root = directory() / "root";
    const fs::path log = directory() / "command.log";
    const fs::path package = buildPackage(directory() / "packages", log);
    ASSERT_FALSE(package.empty());
    ASSERT_TRUE(succeeds("dpkg-deb -f " + shellQuoted(package) + " Depends", log)) << fileText(log);
    EXPECT_NE(fileText(log).find("libncurses"), std::string::npos) << fileText(log);
    ASSERT_TRUE(succeeds("dpkg -x " + shellQuoted(package) + " " + shellQuoted(root), log))
        << fileText(log);
    for (const char* file :
         {"usr/share/man/man1/responda.1.gz", "usr/share/doc/responda/copyright",
          "usr/share/doc/responda/changelog.gz", "usr/share/man/man1/responda-grid.1.gz",
          "usr/share/man/man1/responda-test.1.gz"}) {
        EXPECT_TRUE(fs::is_regular_file(root / file)) << file;
    }
    // The companion grid program comes in the same package and runs from there.
    EXPECT_TRUE(succeeds(shellQuoted(root / "usr/bin/responda-grid") + " --version", log))
        << fileText(log);
    EXPECT_EQ(fileText(log), "responda-grid 4.30\n");
    EXPECT_TRUE(succeeds(shellQuoted(root / "usr/bin/responda-test") + " --version", log))
        << fileText(log);
    EXPECT_EQ(fileText(log), "responda-test 4.30\n");

    start(80, 25, root / "usr/bin/responda");
    ASSERT_TRUE(pane().waitForText("7. Exit RESPONDA")) << pane().capture();
    pane().type("7");
    pane().press("Enter");
    const auto ending = waitForEnd();
    ASSERT_TRUE(ending.has_value()) << pane().capture();
    EXPECT_EQ(ending->status, 0);
    EXPECT_TRUE(ending->settingsRestored);
}

// Built the same way twice, the package is the same to the byte, and lintian finds
// neither an error nor a warning in it.
TEST_F(Package, IsReproducibleAndLintianClean) {
    const fs::path log = directory() / "command.log";
    const fs::path first = buildPackage(directory() / "first", log);
    // A second later, so that any time stamp taken from the clock would differ.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const fs::path second = buildPackage(directory() / "second", log);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    ASSERT_TRUE(fileText(first) == fileText(second)) << firstDifference(first, second, directory());
#if defined(__SANITIZE_ADDRESS__)
    // lintian judges the package as it is shipped, from the release build: a
    // sanitized binary lacks the hardening and holds other strings.
    GTEST_SKIP() << "lintian checks the release build's package";
#endif
    if (std::system("command -v lintian >/dev/null") != 0) {
        GTEST_SKIP() << "lintian is not installed (scripts/install-deps lint)";
    }
    EXPECT_TRUE(succeeds("lintian --fail-on error,warning " + shellQuoted(first), log))
        << fileText(log);
}

} // namespace
} // namespace responda::e2e

#include "e2e/program_run.hpp"
#include "support/disk_files.hpp"

#include <cstdlib>
#include <iterator>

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

// The Debian package of this build, unpacked into a root of its own (no system
// install), and its program run from there to the main menu and out through 7.
TEST_F(RealTerminal, PackagedProgramRunsToTheMainMenuAndOut) {
    const fs::path packages = directory() / "packages";
    const fs::path root = directory() / "root";
    const fs::path log = directory() / "command.log";
    ASSERT_TRUE(succeeds(std::string(RESPONDA_CPACK) + " -G DEB --config " +
                             shellQuoted(RESPONDA_CPACK_CONFIG) + " -B " + shellQuoted(packages),
                         log))
        << fileText(log);
    const fs::path package = onlyPackageIn(packages);
    ASSERT_FALSE(package.empty());
    ASSERT_TRUE(succeeds("dpkg-deb -f " + shellQuoted(package) + " Depends", log)) << fileText(log);
    EXPECT_NE(fileText(log).find("libncurses"), std::string::npos) << fileText(log);
    ASSERT_TRUE(succeeds("dpkg -x " + shellQuoted(package) + " " + shellQuoted(root), log))
        << fileText(log);
    EXPECT_TRUE(fs::is_regular_file(root / "usr/share/man/man1/responda.1"));

    start(80, 25, root / "usr/bin/responda");
    ASSERT_TRUE(pane().waitForText("7. Exit RESPONDA")) << pane().capture();
    pane().type("7");
    pane().press("Enter");
    const auto ending = waitForEnd();
    ASSERT_TRUE(ending.has_value()) << pane().capture();
    EXPECT_EQ(ending->status, 0);
    EXPECT_TRUE(ending->settingsRestored);
}

} // namespace
} // namespace responda::e2e

/*
 * Writes an executable shell script named lp into a fresh folder, reads back the files it leaves
 * there, and deletes the folder with the object. Results must therefore be read while the object
 * lives.
 */
#include "support/fake_lp.hpp"
#include "support/disk_files.hpp"

#include <fstream>

namespace responda::testing {

FakeLp::FakeLp(const std::string& body) {
    folder_ = freshFolder("responda-lp");
    const std::filesystem::path script = folder_ / "lp";
    // The script runs in the test's folder, so it is told where it lives.
    std::ofstream(script) << "#!/bin/sh\ncd '" << folder_.string() << "' || exit 2\n" << body;
    // The temporary stream above has closed by now, so the script is complete before it can be
    // run.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
}

FakeLp::~FakeLp() {
    std::filesystem::remove_all(folder_);
}

std::string FakeLp::keepEverything() {
    return "echo \"$@\" > arguments\ncat > received\n";
}

std::string FakeLp::received() const {
    return fileText(folder_ / "received");
}

std::string FakeLp::arguments() const {
    return fileText(folder_ / "arguments");
}

std::string FakeLp::written(const std::string& name) const {
    return fileText(folder_ / name);
}

} // namespace responda::testing

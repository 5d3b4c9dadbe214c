#pragma once

// File rights hold for the program's users but not for the superuser, who may write
// any file. Tests of those rights run the part that meets them as an ordinary user.

#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>

namespace responda::testing {

struct UserIds {
    uid_t user;
    gid_t group;
};

bool runningAsSuperuser();
// The unprivileged account ("nobody") the tests become when they run as the superuser.
UserIds ordinaryUser();
// Gives the directory and everything in it to that account (rights unchanged).
void handOver(const std::filesystem::path& directory);

// Runs the work and returns its result. As the superuser, the directory is handed
// over and the work runs in a child process that has become the ordinary user; an
// exception it throws comes back as "exception: " and its text.
std::string asOrdinaryUser(const std::filesystem::path& directory,
                           const std::function<std::string()>& work);

} // namespace responda::testing

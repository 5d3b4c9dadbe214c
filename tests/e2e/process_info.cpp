/*
 * Reads counters and the state of a process from its text files under /proc, opening them afresh
 * on each call, so a caller can compare two readings over time. A process that is gone gives no
 * text, which comes out as -1, '?' or 0 rather than an error.
 */
#include "e2e/process_info.hpp"

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace responda::e2e {

namespace {

// The fields of /proc/<pid>/stat from the third (the state) on; the name before them
// is in brackets and may hold blanks.
std::vector<std::string> statFields(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The last bracket is sought because the name may itself hold one: in "7 (a) b) S 1" the
    // fields start at S.
    const std::size_t nameEnd = stat.rfind(')');
    std::vector<std::string> fields;
    if (nameEnd == std::string::npos) {
        return fields;
    }
    std::istringstream rest(stat.substr(nameEnd + 1));
    for (std::string field; rest >> field;) {
        fields.push_back(field);
    }
    return fields;
}

// Indexes count from field 3, so field 14 is at 14 - 3 = 11.
constexpr std::size_t StateField = 0;       // field 3 of the stat line
constexpr std::size_t UserTimeField = 11;   // field 14
constexpr std::size_t SystemTimeField = 12; // field 15

} // namespace

long cpuTicks(int pid) {
    const std::vector<std::string> fields = statFields(pid);
    // The system time is the later of the two fields, so this check covers both.
    if (fields.size() <= SystemTimeField) {
        return -1;
    }
    return std::stol(fields[UserTimeField]) + std::stol(fields[SystemTimeField]);
}

char processState(int pid) {
    const std::vector<std::string> fields = statFields(pid);
    return fields.empty() ? '?' : fields[StateField].front();
}

std::uint64_t contextSwitches(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::uint64_t total = 0;
    for (std::string name; in >> name;) {
        if (name == "voluntary_ctxt_switches:" || name == "nonvoluntary_ctxt_switches:") {
            std::uint64_t value = 0;
            in >> value;
            total += value;
        }
    }
    return total;
}

std::uint64_t bytesRead(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/io");
    for (std::string name; in >> name;) {
        // Taking the value along with each name keeps the loop in step, with a name next.
        std::uint64_t value = 0;
        in >> value;
        if (name == "rchar:") {
            return value;
        }
    }
    return 0;
}

} // namespace responda::e2e

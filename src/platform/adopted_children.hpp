#pragma once

// Descendants of a started program that would outlive it. While the guard lives the
// program is a child subreaper: a descendant whose parent ends (one that left lp's
// session and process group, say) becomes the program's child instead of init's. When
// the guard goes, every child the program did not have before is killed and reaped,
// round after round, as the children of each killed one come to the program in turn.

#include <sys/types.h>
#include <vector>

namespace responda {

class AdoptedChildren {
  public:
    AdoptedChildren();
    ~AdoptedChildren();
    AdoptedChildren(const AdoptedChildren&) = delete;
    AdoptedChildren& operator=(const AdoptedChildren&) = delete;

  private:
    std::vector<pid_t> before_;
};

} // namespace responda

#pragma once

// A stand-in for the print queue's lp program: a shell script in a folder of its own,
// to put on the search path. The usual script keeps its arguments and everything it
// reads; others fail in the ways lp can.

#include <filesystem>
#include <string>

namespace responda::testing {

class FakeLp {
  public:
    // The script's body after "#!/bin/sh"; by default it keeps what it is given.
    explicit FakeLp(const std::string& body = keepEverything());
    ~FakeLp();
    FakeLp(const FakeLp&) = delete;
    FakeLp& operator=(const FakeLp&) = delete;

    static std::string keepEverything();

    std::string folder() const { return folder_.string(); }
    std::string received() const;  // what it read from its standard input
    std::string arguments() const; // its arguments, as echo prints them
    // A file the script wrote in its folder (a process id, say); empty when there is none.
    std::string written(const std::string& name) const;

  private:
    std::filesystem::path folder_;
};

} // namespace responda::testing

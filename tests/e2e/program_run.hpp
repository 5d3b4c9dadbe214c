#pragma once

// The real program in a tmux pane, in a working directory of its own. A small shell
// script with job control starts it, notes its process id and, once it has ended,
// its exit status and whether the terminal settings ("stty -g") are as before; the
// pane then stays open so the last screen can be read. Stopped by Ctrl+Z, the
// program is brought back when "fg" is typed.

#include "e2e/tmux_pane.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace responda::e2e {

struct Ending {
    int status = -1;
    bool settingsRestored = false;
};

class RealTerminal : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program in a pane of that size; the built-in defaults are on file.
    void start(int columns = 80, int rows = 25,
               const std::filesystem::path& program = RESPONDA_BINARY);
    // The same, with variables set for the program ("LINES=24 COLUMNS=80").
    void startWith(const std::string& environment, int columns = 80, int rows = 25);
    // The same, 80 by 25, with TERM naming that terminal description instead of tmux's.
    void startUnder(const std::string& terminalType);
    // The same, 80 by 25, with those signals ignored from the start ("HUP", as nohup).
    void startIgnoring(const std::string& signals);
    // The same, with the rights of an ordinary user even when the tests run as the
    // superuser: the directory is handed over to that user first. The program works
    // in the given folder of the directory, if any, whose rights may then keep out
    // even the pane's own files. A limit given ("--fsize=64") is put on the program
    // alone, through prlimit.
    void startAsOrdinaryUser(const std::string& workingFolder = "", const std::string& limit = "");
    TmuxPane& pane() { return *pane_; }
    // The program's working directory, removed after the test.
    const std::filesystem::path& directory() const { return directory_; }
    // The program's process id, once it runs (0 if it never did).
    int programPid() const;
    // Once the program has ended, within the time allowed.
    std::optional<Ending> waitForEnd() const;
    // Once the program has stopped (Ctrl+Z): whether the terminal settings are then
    // as the shell had them.
    std::optional<bool> waitForStop() const;

  private:
    void launch(const std::string& script, int columns, int rows);

    std::filesystem::path directory_;
    std::unique_ptr<TmuxPane> pane_;
};

} // namespace responda::e2e

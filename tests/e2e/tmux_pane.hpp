#pragma once

// One command in a detached pane of a private tmux server, whose socket lies in the
// command's working directory. The server is killed when the object goes away,
// whatever the outcome of the test.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace responda::e2e {

using namespace std::chrono_literals;

// A text safe to put in a shell command line.
std::string shellQuoted(const std::string& text);

class TmuxPane {
  public:
    TmuxPane(const std::filesystem::path& directory, const std::string& command, int columns,
             int rows);
    ~TmuxPane();
    TmuxPane(const TmuxPane&) = delete;
    TmuxPane& operator=(const TmuxPane&) = delete;

    // tmux key names: "F1", "Enter", "C-c".
    void press(const std::string& key);
    // The characters as typed.
    void type(const std::string& text);
    // Bytes as a terminal would send them, valid characters or not ("c3 a9", "e9").
    void sendBytes(const std::string& hexBytes);
    void resize(int columns, int rows);

    // The visible rows; with colours, every cell with its SGR codes.
    std::string capture() const;
    std::string captureWithColours() const;
    // A tmux format such as "#{cursor_x}" expanded for the pane.
    std::string query(const std::string& format) const;

    // Polls the visible rows until the condition holds or the time is up.
    bool waitUntil(const std::function<bool(const std::string&)>& condition,
                   std::chrono::milliseconds timeout = 10s) const;
    bool waitForText(const std::string& text, std::chrono::milliseconds timeout = 10s) const;

  private:
    std::string run(const std::string& arguments) const;

    std::string socket_;
};

// Polls until the condition holds or the time is up.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 10s);

} // namespace responda::e2e

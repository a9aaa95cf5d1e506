// A program running in a detached tmux session on a private socket, for end-to-end tests.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orbical::e2e {

class TmuxSession {
public:
    // Starts the command (a shell command line) in a width x height pane.
    explicit TmuxSession(const std::string& command, int width = 80, int height = 25);
    ~TmuxSession();  // kills the session's server
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // tmux key names, as for send-keys: "Left", "C-Left", "M-a", "Enter", "BTab", "F1".
    void send_keys(const std::vector<std::string>& keys);
    // Literal text, sent as typed characters (UTF-8).
    void send_text(const std::string& text);
    void resize(int width, int height);
    // From now on each bell the pane rings adds a line to the file.
    void record_bells(const std::string& file);

    // The pane as text, one string per row (capture-pane -p), trailing blanks removed.
    std::vector<std::string> rows();
    // The pane with its SGR sequences (capture-pane -p -e).
    std::string rows_with_escapes();
    // The cursor position, 1-based (row, column), and whether it is shown.
    struct Cursor {
        int row;
        int column;
        bool visible;
    };
    Cursor cursor();

    // Polls the pane until the condition holds or the time runs out; true when it held.
    bool wait_until(const std::function<bool(const std::vector<std::string>&)>& condition,
                    std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
    // Waits until some row contains the text.
    bool wait_for_text(const std::string& text,
                       std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
    // Waits for the program to end; its exit status (128 + the signal when a signal ended it),
    // or nothing if it is still running. The program is the pane's own process: a command
    // line that tmux's shell runs without exec keeps the shell's status.
    std::optional<int> wait_for_exit(
        std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
    // The process id of the program in the pane.
    int pane_pid();

    // Runs "tmux -L <socket> ARGS" and returns its standard output.
    std::string tmux(const std::string& args);

private:
    std::string socket_;
    std::string config_;
    std::string socket_path_;
};

// Quotes a text for the shell.
std::string shell_quote(const std::string& text);

}  // namespace orbical::e2e

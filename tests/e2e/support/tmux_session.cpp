/*
 * Drives a tmux server of its own by running one tmux command per call, each naming a socket made
 * from the process id and a counter. The constructor writes the configuration before the command
 * that starts the server, which reads it then; the destructor kills the server and removes both
 * files. No screen state is kept: each wait asks tmux afresh, with 20 ms pauses, and tests the
 * answer before it looks at the clock.
 */
#include "support/tmux_session.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>

#include "support/command_output.h"
#include "support/screen_text.h"

namespace orbical::e2e {

namespace {

// The exit status of a process that has ended but was not yet reaped, from its
// /proc/<pid>/stat (field 52, as waitpid gives it): the status, or 128 + the signal.
std::optional<int> zombie_status(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t name_end = text.rfind(')');
    if (name_end == std::string::npos) return std::nullopt;
    std::istringstream fields(text.substr(name_end + 1));
    std::vector<std::string> field;
    for (std::string f; fields >> f;) field.push_back(f);
    if (field.size() < 50 || field[0] != "Z") return std::nullopt;  // fields 3 to 52
    // The list starts at field 3, so field 52 is at index 49. A wait status of 768 gives 3 (an
    // exit), 15 gives 143 (a signal).
    const int wait_status = std::stoi(field[49]);
    if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
    if (WIFSIGNALED(wait_status)) return 128 + WTERMSIG(wait_status);
    return std::nullopt;
}

std::vector<std::string> split_rows(const std::string& text) {
    std::vector<std::string> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        // Blank rows stay as empty strings, so index + 1 is still the row on the screen.
        rows.push_back(line);
    }
    return rows;
}

}  // namespace

std::string shell_quote(const std::string& text) {
    std::string out = "'";
    for (const char c : text) {
        // A quote cannot be escaped inside single quotes: close them, add an escaped one and
        // reopen, so it's becomes 'it'\''s'.
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

TmuxSession::TmuxSession(const std::string& command, int width, int height) {
    static std::atomic<int> counter{0};
    socket_ = "orbical-e2e-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    config_ = "/tmp/" + socket_ + ".conf";
    {
        // The block closes the file, and so writes it out, before tmux reads it.
        std::ofstream conf(config_);
        // remain-on-exit keeps the last screen and the exit status readable after the program
        // ends; without the status line the program gets the full height.
        conf << "set -g remain-on-exit on\n"
                "set -g status off\n"
                "set -g default-terminal tmux-256color\n"
                "set -sg escape-time 0\n";
    }
    tmux("-f " + config_ + " new-session -d -s e2e -x " + std::to_string(width) + " -y " +
         std::to_string(height) + " " + shell_quote(command));
    // Asked while the server runs, since the destructor needs the path once it is gone.
    socket_path_ = tmux("display-message -p '#{socket_path}'");
    while (!socket_path_.empty() && socket_path_.back() == '\n') socket_path_.pop_back();
}

// The server does not always take its socket file with it: it goes too, so that runs of the
// tests leave nothing behind in the temporary folder.
TmuxSession::~TmuxSession() {
    tmux("kill-server");
    std::remove(config_.c_str());
    if (!socket_path_.empty()) std::remove(socket_path_.c_str());
}

std::string TmuxSession::tmux(const std::string& args) {
    return command_output("tmux -L " + socket_ + " " + args + " 2>/dev/null");
}

void TmuxSession::send_keys(const std::vector<std::string>& keys) {
    std::string args = "send-keys -t e2e";
    for (const auto& key : keys) args += " " + shell_quote(key);
    tmux(args);
}

void TmuxSession::send_text(const std::string& text) {
    // With -l, "Enter" is five letters rather than the key.
    tmux("send-keys -t e2e -l " + shell_quote(text));
}

void TmuxSession::resize(int width, int height) {
    tmux("resize-window -t e2e -x " + std::to_string(width) + " -y " + std::to_string(height));
}

void TmuxSession::record_bells(const std::string& file) {
    tmux("set -g bell-action any");
    tmux("set -g monitor-bell on");
    // Three layers of quotes for three readers: the shell run here, tmux when it parses the hook,
    // and the shell that run-shell starts.
    tmux("set-hook -g alert-bell " +
         shell_quote("run-shell " + shell_quote("echo >> " + shell_quote(file))));
}

std::vector<std::string> TmuxSession::rows() {
    return split_rows(tmux("capture-pane -p -t e2e"));
}

std::string TmuxSession::rows_with_escapes() {
    return tmux("capture-pane -p -e -t e2e");
}

TmuxSession::Cursor TmuxSession::cursor() {
    std::istringstream in(
        tmux("display-message -p -t e2e '#{cursor_y} #{cursor_x} #{cursor_flag}'"));
    Cursor c{0, 0, false};
    int flag = 0;
    in >> c.row >> c.column >> flag;
    // tmux counts from 0: "21 0 1" becomes row 22, column 1, shown. An empty answer gives row 1,
    // column 1, hidden.
    c.row += 1;
    c.column += 1;
    c.visible = flag != 0;
    return c;
}

bool TmuxSession::wait_until(const std::function<bool(const std::vector<std::string>&)>& condition,
                             std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition(rows())) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool TmuxSession::wait_for_text(const std::string& text, std::chrono::milliseconds timeout) {
    return wait_until(
        [&](const std::vector<std::string>& rows) { return test::any_row_has(rows, text); },
        timeout);
}

std::optional<int> TmuxSession::wait_for_exit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // The s and g keep an empty value from vanishing between blanks: "1 42 s g15" reads as no
        // status and signal 15, hence 143.
        std::istringstream in(
            tmux("display-message -p -t e2e "
                 "'#{pane_dead} #{pane_pid} s#{pane_dead_status} g#{pane_dead_signal}'"));
        int dead = 0, pid = 0;
        std::string status, signal;
        in >> dead >> pid >> status >> signal;
        if (dead && status.size() > 1) return std::stoi(status.substr(1));
        if (dead && signal.size() > 1) return 128 + std::stoi(signal.substr(1));
        // tmux can tell the pane dead (its terminal closed) and leave the program unreaped for
        // a long while; the zombie still holds its status.
        if (dead) {
            if (const auto zombie = zombie_status(pid)) return zombie;
        }
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

int TmuxSession::pane_pid() {
    std::istringstream in(tmux("display-message -p -t e2e '#{pane_pid}'"));
    // Stays 0 when tmux gives no answer.
    int pid = 0;
    in >> pid;
    return pid;
}

}  // namespace orbical::e2e

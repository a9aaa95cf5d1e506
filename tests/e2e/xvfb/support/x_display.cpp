/*
 * Starts Xvfb and terminal emulators as child processes and drives them through shell commands:
 * xdotool for windows and keys, ImageMagick for screenshots and comparison. An XDisplay must exist
 * first, because its name reaches the terminal and the later xdotool and import commands through
 * DISPLAY. An XTerminal then launches its process, waits for the window and keeps the window's id
 * for screenshots. Keys are sent without a window id, so they depend on the focus set at
 * construction.
 */
#include "xvfb/support/x_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "support/command_output.h"

namespace orbical::e2e {

namespace {

// Trailing newlines go first, so "12\n34\n" gives "34"; a single line comes back whole and empty
// text stays empty.
std::string last_line(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const std::size_t start = text.rfind('\n');
    return start == std::string::npos ? text : text.substr(start + 1);
}

}  // namespace

Child::Child(const std::vector<std::string>& argv, const std::string& display, int keep_fd) {
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot fork");
    if (pid_ == 0) {
        // Parent and child both call setpgid, so the group exists whichever of them runs first;
        // the destructor's kill depends on it.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The death signal only covers a parent that dies after prctl; a changed parent id shows
        // that it died earlier.
        if (getppid() != parent) _exit(127);
        const int null = open("/dev/null", O_RDWR);
        for (const int fd : {0, 1, 2}) dup2(null, fd);
        // The pipe is created close-on-exec, so the flag must be cleared here for the descriptor
        // to survive execvp.
        if (keep_fd >= 0) fcntl(keep_fd, F_SETFD, 0);
        // What the test runs in must not leak into the terminals: they are no multiplexer.
        for (const char* name : {"STY", "TMUX", "COLORTERM"}) unsetenv(name);
        setenv("DISPLAY", display.c_str(), 1);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    setpgid(pid_, pid_);
}

Child::~Child() {
    kill(-pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

XDisplay::XDisplay() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("cannot create a pipe");
    server_ = std::make_unique<Child>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                 "1024x768x24", "-nolisten", "tcp"},
        "", fds[1]);
    // With the parent's copy closed, read returns 0 as soon as Xvfb exits; otherwise the loop
    // would wait out its ten-second poll.
    close(fds[1]);
    // Xvfb writes the display number it took once it is ready.
    std::string number;
    pollfd in{fds[0], POLLIN, 0};
    char c;
    while (poll(&in, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    name_ = ":" + number;
}

XTerminal::XTerminal(const XDisplay& display, const std::vector<std::string>& terminal,
                     const std::string& command)
    : display_(display.name()),
      process_(
          [&] {
              std::vector<std::string> argv = terminal;
              for (const char* a : {"-e", "bash", "-c"}) argv.push_back(a);
              argv.push_back(command);
              return argv;
          }(),
          display.name()) {
    window_ = last_line(run("timeout 10 xdotool search --sync --onlyvisible --pid " +
                            std::to_string(process_.pid())));
    if (window_.empty()) throw std::runtime_error("the terminal's window did not show");
    run("xdotool windowfocus --sync " + window_);
}

std::string XTerminal::run(const std::string& command) {
    return command_output("DISPLAY=" + display_ + " " + command + " 2>/dev/null");
}

void XTerminal::key(const std::string& name) {
    run("xdotool key " + name);
}

void XTerminal::screenshot(const std::string& path) {
    run("/usr/bin/import -window " + window_ + " " + path);
}

long differing_pixels(const std::string& a, const std::string& b) {
    // compare prints its count on stderr, hence the redirection. Output that does not start with a
    // number gives -1, which cannot pass for the 0 of identical images.
    const std::string out =
        command_output("/usr/bin/compare -metric AE " + a + " " + b + " null: 2>&1");
    char* end = nullptr;
    const double count = std::strtod(out.c_str(), &end);
    return end == out.c_str() ? -1 : static_cast<long>(count);
}

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Tested before the deadline, so the condition runs at least once even with a zero
        // timeout.
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

}  // namespace orbical::e2e

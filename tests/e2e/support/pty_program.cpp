/*
 * Runs a program as the session leader on a new pseudo-terminal and lets a test type, resize, wait
 * and inspect it. The constructor forks the program onto the slave end, then starts a reader
 * thread that moves bytes from the master end into both the raw output and the emulator. One mutex
 * guards those two and the reader's flags; waiting polls copies of the screen. Ending goes through
 * wait_for_exit, which reaps the program once and lets the reader catch up, and figures about the
 * live process come from /proc.
 */
#include "support/pty_program.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "support/screen_text.h"

namespace orbical::e2e {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The fields of /proc/<pid>/stat after the program's name (field 3 first).
std::vector<std::string> stat_fields(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)),
                           std::istreambuf_iterator<char>());
    std::vector<std::string> fields;
    // The name stands in parentheses and may itself hold spaces or ')', so the last ')' ends it:
    // "12 (a b) c) S 1" gives "S", "1".
    const std::size_t name_end = text.rfind(')');
    if (name_end == std::string::npos) return fields;
    std::istringstream in(text.substr(name_end + 1));
    for (std::string f; in >> f;) fields.push_back(f);
    return fields;
}

}  // namespace

std::string describe_status(std::optional<int> status) {
    if (!status) return "still running";
    if (WIFEXITED(*status)) return "exit " + std::to_string(WEXITSTATUS(*status));
    if (WIFSIGNALED(*status)) return "signal " + std::to_string(WTERMSIG(*status));
    return "status " + std::to_string(*status);
}

PtyProgram::PtyProgram(const Options& options)
    : screen_(options.columns, options.rows, options.latin1) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(options.columns);
    size.ws_row = static_cast<unsigned short>(options.rows);
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0)
        throw std::runtime_error("openpty failed");
    // File status flags belong to the open file description, which dup2 shares, so setting them
    // here reaches the program's descriptors 0 to 2.
    if (options.nonblocking) fcntl(slave_, F_SETFL, fcntl(slave_, F_GETFL) | O_NONBLOCK);
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    // Typing never blocks: a write that the terminal cannot take waits in poll, with a timeout.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);

    // Copies, because execv and putenv take mutable char pointers. They are made before the fork,
    // and putenv keeps the pointer itself, so the strings must live until execv.
    std::vector<std::string> argv = options.argv;
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    std::vector<std::string> environment = options.environment;
    pid_ = fork();
    if (pid_ == 0) {
        // Only a session leader without a controlling terminal can acquire one, so setsid comes
        // before TIOCSCTTY.
        setsid();
        ioctl(slave_, TIOCSCTTY, 0);
        for (int fd = 0; fd < 3; ++fd) dup2(slave_, fd);
        if (slave_ > 2) close(slave_);
        for (auto& e : environment) putenv(e.data());
        // Ignored signals and the blocked mask survive execv; without these resets the program
        // would inherit the test runner's.
        signal(SIGPIPE, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        const rlimit no_core{0, 0};  // the signals that dump core leave nothing behind
        setrlimit(RLIMIT_CORE, &no_core);
        execv(args[0], args.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the test process; 127 is the shell's status for a command not found.
        _exit(127);
    }
    // Started after the fork, so the child is never forked while this thread holds the mutex.
    reader_ = std::thread([this] { read_output(); });
}

PtyProgram::~PtyProgram() {
    if (!wait_for_exit(0ms)) {
        kill(pid_, SIGKILL);
        wait_for_exit(2000ms);
    }
    {
        // The lock is released before join, since the reader needs it to see stop_. The
        // descriptors close only after join, while nothing polls them any more.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    reader_.join();
    close(master_);
    close(slave_);
}

void PtyProgram::read_output() {
    char buffer[65536];
    for (;;) {
        bool reading;
        {
            std::lock_guard lock(mutex_);
            if (stop_) return;
            reading = reading_;
        }
        if (!reading) {
            std::this_thread::sleep_for(5ms);
            continue;
        }
        // Waits at most 10 ms, without the lock, so that changes to stop_ and reading_ are noticed
        // soon.
        pollfd in{master_, POLLIN, 0};
        if (poll(&in, 1, 10) <= 0) continue;
        const ssize_t n = read(master_, buffer, sizeof buffer);
        if (n <= 0) {
            std::this_thread::sleep_for(5ms);
            continue;
        }
        const std::string_view bytes(buffer, static_cast<std::size_t>(n));
        std::lock_guard lock(mutex_);
        output_ += bytes;
        screen_.feed(bytes);
    }
}

bool PtyProgram::type(std::string_view bytes, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!bytes.empty()) {
        // One deadline covers the whole text. A write may take only part: if 4 of 10 bytes go, the
        // other 6 wait for the next poll with the time left.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd out{master_, POLLOUT, 0};
        if (left.count() <= 0 || poll(&out, 1, static_cast<int>(left.count())) <= 0) return false;
        const ssize_t n = write(master_, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
        } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
            return false;  // the program has gone
        }
    }
    return true;
}

void PtyProgram::resize(int columns, int rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    {
        // The emulator changes size first, so what the program redraws on SIGWINCH is fed to a
        // screen of the new size.
        std::lock_guard lock(mutex_);
        screen_.resize(columns, rows);
    }
    ioctl(master_, TIOCSWINSZ, &size);  // the program's process group gets SIGWINCH
}

void PtyProgram::set_reading(bool reading) {
    std::lock_guard lock(mutex_);
    // A read already under way may still add one chunk after this turns false.
    reading_ = reading;
}

void PtyProgram::set_output_flow(bool on) {
    tcflow(slave_, on ? TCOON : TCOOFF);
}

std::vector<std::string> PtyProgram::rows() {
    std::lock_guard lock(mutex_);
    return screen_.rows();
}

std::string PtyProgram::output() {
    std::lock_guard lock(mutex_);
    return output_;
}

bool PtyProgram::wait_until(const std::function<bool(const std::vector<std::string>&)>& condition,
                            std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        // Checked before the deadline, so even a zero timeout gets one look. The condition runs on
        // a copy, without the lock.
        if (condition(rows())) return true;
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
}

bool PtyProgram::wait_for_text(const std::string& text, std::chrono::milliseconds timeout) {
    return wait_until(
        [&](const std::vector<std::string>& rows) { return test::any_row_has(rows, text); },
        timeout);
}

std::optional<int> PtyProgram::wait_for_exit(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    // waitpid can report the end only once, so the status is kept and later calls return it at
    // once.
    while (!status_) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = status;
            drain_output();
            break;
        }
        if (Clock::now() >= deadline) break;
        std::this_thread::sleep_for(2ms);
    }
    return status_;
}

// What the program wrote before it ended is read before the caller looks at it: the reader
// may lag behind the end under load.
void PtyProgram::drain_output() {
    {
        std::lock_guard lock(mutex_);
        if (!reading_) return;
    }
    const auto deadline = Clock::now() + 1000ms;
    // An empty poll may only mean that the reader has taken the bytes and not yet stored them, so
    // two in a row are required, each followed by 20 ms. New data resets the count.
    for (int quiet = 0; quiet < 2 && Clock::now() < deadline;) {
        pollfd in{master_, POLLIN, 0};
        quiet = poll(&in, 1, 0) > 0 ? 0 : quiet + 1;
        std::this_thread::sleep_for(20ms);
    }
}

termios PtyProgram::terminal_mode() const {
    termios mode{};
    tcgetattr(slave_, &mode);
    return mode;
}

int PtyProgram::terminal_flags() const {
    return fcntl(slave_, F_GETFL);
}

std::chrono::milliseconds PtyProgram::cpu_time() const {
    const auto fields = stat_fields(pid_);
    if (fields.size() < 13) return {};
    // The list starts at field 3, so indexes 11 and 12 are fields 14 and 15. At 100 ticks a
    // second, 250 ticks give 2500 ms.
    const long ticks = std::stol(fields[11]) + std::stol(fields[12]);  // utime, stime
    return std::chrono::milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
}

long PtyProgram::peak_memory_kb() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    return -1;
}

long PtyProgram::blocked_call() const {
    std::ifstream syscall("/proc/" + std::to_string(pid_) + "/syscall");
    std::string first;
    if (!(syscall >> first) || first == "running") return -1;
    return std::stol(first);
}

}  // namespace orbical::e2e

// The whole program in a pseudo-terminal of 80x25, beside the ncurses reference program that
// shows the same session: time from start to the first frame, peak memory, time from a
// key's bytes to the answering frame, and CPU used while waiting for a key.
//
// A frame counts as written when its last byte has arrived and the output then stays quiet
// for a while; the arrival time of that last byte is the one taken.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "session.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto quiet = std::chrono::milliseconds(40);
constexpr int start_runs = 15;

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The session's keys, as a terminal sends them, named as the session names its steps.
struct Key {
    std::string bytes;
    std::string step;
    bool typed_in_field = false;
};
const std::vector<Key> session_keys = {
    {"x", "title: a key"},
    {"E", "menu: E"},
    {"x", "explanations: a key"},
    {"L", "menu: L"},
    {"x", "list page: a key"},
    {"A", "menu: A"},
    {"x", "notice: a key"},
    {"C", "menu: C"},
    {"V", "procedure: V"},
    {"7", "typed 7", true},
    {"\x1b[D", "Left"},
    {"6", "typed 6", true},
    {"\r", "Enter"},
    {"\r", "Enter"},
    {"4", "typed 4", true},
    {"9", "typed 9", true},
    {"\x7f", "Backspace"},
    {"8", "typed 8", true},
    {"\r", "Enter"},
    {"\r", "Enter: action bar"},
    {"V", "location: V"},
    {"3", "choice: 3"},
    {"\r", "choice: Enter"},
    {"x", "results: a key"},
    {"Q", "menu: Q"},
};

class PtyProgram {
public:
    PtyProgram(const char* path, const char* argument) {
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        started_ = Clock::now();
        pid_ = forkpty(&master_, nullptr, nullptr, &size);
        if (pid_ < 0) {
            std::perror("forkpty");
            std::exit(1);
        }
        if (pid_ == 0) {
            setenv("TERM", "xterm-256color", 1);
            unsetenv("COLORTERM");
            unsetenv("LINES");
            unsetenv("COLUMNS");
            execl(path, path, argument, static_cast<char*>(nullptr));
            std::perror("exec");
            _exit(127);
        }
    }
    ~PtyProgram() {
        if (master_ >= 0) close(master_);
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    Clock::time_point started() const { return started_; }

    // Reads until the output has been quiet for a while; the bytes read and when the last
    // of them came. Without any output within the timeout, no time.
    struct Output {
        std::size_t bytes = 0;
        Clock::time_point last{};
    };
    Output read_frame(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000)) {
        Output out;
        auto wait = timeout;
        char buffer[65536];
        for (;;) {
            pollfd fd{master_, POLLIN, 0};
            if (poll(&fd, 1, static_cast<int>(wait.count())) <= 0) break;
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n <= 0) break;
            out.bytes += static_cast<std::size_t>(n);
            note_cursor_key_mode(std::string_view(buffer, static_cast<std::size_t>(n)));
            out.last = Clock::now();
            wait = quiet;
        }
        return out;
    }

    // Sends a key as the terminal would: cursor keys in their SS3 form once the program has
    // asked for application cursor keys.
    Clock::time_point send(std::string bytes) {
        if (application_cursor_keys_ && bytes.size() == 3 && bytes.rfind("\x1b[", 0) == 0)
            bytes[1] = 'O';
        const Clock::time_point at = Clock::now();
        if (write(master_, bytes.data(), bytes.size()) < 0) std::perror("write");
        return at;
    }

    // CPU time the program has used so far, in nanoseconds (the scheduler's own count).
    long long cpu_ns() const {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/schedstat");
        long long ns = -1;
        stat >> ns;
        return ns;
    }

    // Hangs up (or waits for the end), then the peak resident memory in kB and CPU seconds.
    struct Usage {
        long peak_kb;
        double cpu_seconds;
        int status;
    };
    Usage finish(bool hang_up) {
        if (hang_up) {
            close(master_);
            master_ = -1;
        } else {
            read_frame(std::chrono::milliseconds(500));  // drain what is left
        }
        int status = 0;
        rusage usage{};
        wait4(pid_, &status, 0, &usage);
        reaped_ = true;
        const auto seconds = [](const timeval& t) {
            return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
        };
        return {usage.ru_maxrss, seconds(usage.ru_utime) + seconds(usage.ru_stime), status};
    }

private:
    // Follows DECCKM in the output, also when a read cuts the sequence.
    void note_cursor_key_mode(std::string_view bytes) {
        const std::string seen = tail_ + std::string(bytes);
        const auto on = seen.rfind("\x1b[?1h"), off = seen.rfind("\x1b[?1l");
        if (on != std::string::npos && (off == std::string::npos || on > off))
            application_cursor_keys_ = true;
        else if (off != std::string::npos)
            application_cursor_keys_ = false;
        tail_ = seen.substr(seen.size() > 5 ? seen.size() - 5 : 0);
    }

    int master_ = -1;
    pid_t pid_ = -1;
    bool reaped_ = false;
    bool application_cursor_keys_ = false;
    std::string tail_;
    Clock::time_point started_;
};

struct Figures {
    std::vector<double> start_ms;  // one per run
    double start_peak_kb = 0;
    std::vector<double> key_ms;
    std::vector<std::size_t> key_bytes;
    double idle_cpu_ns = 0;        // per second of waiting, on the first screen
    double field_idle_cpu_ns = 0;  // and on the location screen, with a field open
    long session_peak_kb = 0;
    double session_cpu_s = 0;
    int session_status = 0;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double idle_cpu(PtyProgram& program) {
    const long long before = program.cpu_ns();
    usleep(1'000'000);
    return static_cast<double>(program.cpu_ns() - before);
}

Figures measure(const char* path, const char* argument) {
    Figures f;
    for (int run = 0; run < start_runs; ++run) {
        PtyProgram program(path, argument);
        const auto first = program.read_frame();
        if (first.bytes == 0) {
            std::fprintf(stderr, "%s: no output\n", path);
            std::exit(1);
        }
        f.start_ms.push_back(ms(first.last - program.started()));
        f.start_peak_kb = std::max<double>(f.start_peak_kb, program.finish(true).peak_kb);
    }

    PtyProgram program(path, argument);
    program.read_frame();
    f.idle_cpu_ns = idle_cpu(program);
    for (const Key& key : session_keys) {
        const auto sent = program.send(key.bytes);
        const auto answer = program.read_frame();
        f.key_ms.push_back(answer.bytes ? ms(answer.last - sent) : -1);
        f.key_bytes.push_back(answer.bytes);
        if (key.step == "typed 7") f.field_idle_cpu_ns = idle_cpu(program);
    }
    const auto usage = program.finish(false);
    f.session_peak_kb = usage.peak_kb;
    f.session_cpu_s = usage.cpu_seconds;
    f.session_status = usage.status;
    return f;
}

double ratio(double a, double b) {
    return b == 0 ? 0 : a / b;
}

}  // namespace

int main(int argc, char** argv) {
    // Usage: orbical_program_bench [PROGRAM NCURSES_REFERENCE]; the ones built beside it by
    // default.
    const char* program = argc == 3 ? argv[1] : ORBICAL_BINARY;
    const char* reference = argc == 3 ? argv[2] : ORBICAL_NCURSES_REFERENCE;
    char frames[] = "/tmp/orbical-session-XXXXXX";
    const int fd = mkstemp(frames);
    if (fd < 0) return 1;
    close(fd);
    orbical::bench::save_frames(orbical::bench::record_session(), frames);
    const Figures ours = measure(program, nullptr);
    const Figures theirs = measure(reference, frames);
    unlink(frames);

    std::printf(
        "The whole program in a pseudo-terminal (80x25, TERM=xterm-256color), beside\n"
        "an ncurses program showing the same session\n\n");
    std::printf("%-44s %10s %10s %7s\n", "", "orbical", "ncurses", "ratio");
    const auto row = [](const char* name, double a, double b, const char* unit) {
        std::printf("%-44s %8.2f %-2s %7.2f %-2s %6.2f\n", name, a, unit, b, unit, ratio(a, b));
    };
    row("start to first frame (median of 15 runs)", median(ours.start_ms), median(theirs.start_ms),
        "ms");
    row("peak memory, title screen only", ours.start_peak_kb / 1024, theirs.start_peak_kb / 1024,
        "MB");
    row("peak memory, whole session", ours.session_peak_kb / 1024.0,
        theirs.session_peak_kb / 1024.0, "MB");
    row("CPU, whole session", ours.session_cpu_s * 1e3, theirs.session_cpu_s * 1e3, "ms");
    row("CPU per second waiting on the title", ours.idle_cpu_ns / 1e3, theirs.idle_cpu_ns / 1e3,
        "us");
    row("CPU per second waiting in a field", ours.field_idle_cpu_ns / 1e3,
        theirs.field_idle_cpu_ns / 1e3, "us");
    row("key to answering frame (median)", median(ours.key_ms), median(theirs.key_ms), "ms");
    row("key to answering frame (slowest)",
        *std::max_element(ours.key_ms.begin(), ours.key_ms.end()),
        *std::max_element(theirs.key_ms.begin(), theirs.key_ms.end()), "ms");

    std::printf("\n%-24s %12s %12s %10s %10s\n", "key", "orbical ms", "ncurses ms", "orbical B",
                "ncurses B");
    double worst_typed_ms = 0;
    for (std::size_t i = 0; i < session_keys.size(); ++i) {
        std::printf("%-24s %12.3f %12.3f %10zu %10zu\n", session_keys[i].step.c_str(),
                    ours.key_ms[i], theirs.key_ms[i], ours.key_bytes[i], theirs.key_bytes[i]);
        if (session_keys[i].typed_in_field)
            worst_typed_ms = std::max(worst_typed_ms, ours.key_ms[i]);
    }

    const double start = median(ours.start_ms);
    const double peak_mb = ours.session_peak_kb / 1024.0;
    std::printf("\nGoals                                          reached\n");
    std::printf("  start to first frame < 5 ms             %7.2f ms  %s\n", start,
                start < 5 ? "yes" : "NO");
    std::printf("  peak memory < 4 MB                      %7.2f MB  %s\n", peak_mb,
                peak_mb < 4 ? "yes" : "NO");
    std::printf("  no CPU while waiting                    %7.1f us/s %s\n",
                std::max(ours.idle_cpu_ns, ours.field_idle_cpu_ns) / 1e3,
                std::max(ours.idle_cpu_ns, ours.field_idle_cpu_ns) < 1e4 ? "yes" : "NO");
    std::printf("  (a typed character answered within      %7.2f ms)\n", worst_typed_ms);
    std::printf("  program's exit status %d\n",
                WIFEXITED(ours.session_status) ? WEXITSTATUS(ours.session_status) : -1);
    return 0;
}

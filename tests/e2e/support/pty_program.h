// A program on a pseudo-terminal of its own, for what tmux cannot show: floods of input, a
// terminal that stops reading, signals and their exact statuses, other character sets. A
// thread reads the program's output as it comes (unless told to stop) and an emulator
// shows it.
#pragma once

#include <termios.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/emulator.h"

namespace orbical::e2e {

class PtyProgram {
public:
    struct Options {
        std::vector<std::string> argv;
        std::vector<std::string> environment;  // NAME=value, over the test's own
        int columns = 80;
        int rows = 25;
        bool nonblocking = false;  // the terminal left in O_NONBLOCK, as another program may
        bool latin1 = false;       // the output read as Latin-1 rather than UTF-8
    };

    explicit PtyProgram(const Options& options);
    ~PtyProgram();  // kills the program if it still runs
    PtyProgram(const PtyProgram&) = delete;
    PtyProgram& operator=(const PtyProgram&) = delete;

    // Types the bytes, waiting while the terminal's input is full, at most for the timeout;
    // false when they could not all be typed.
    bool type(std::string_view bytes,
              std::chrono::milliseconds timeout = std::chrono::milliseconds(60000));
    void resize(int columns, int rows);
    // Stops or starts again reading the program's output, as a stalled link would.
    void set_reading(bool reading);
    // Stops or starts again the terminal's output by its flow control (as XOFF and XON do):
    // the program's writes wait meanwhile.
    void set_output_flow(bool on);

    // The screen, one UTF-8 string per row, trailing blanks removed.
    std::vector<std::string> rows();
    // All the bytes the program wrote so far.
    std::string output();
    bool wait_until(const std::function<bool(const std::vector<std::string>&)>& condition,
                    std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
    bool wait_for_text(const std::string& text,
                       std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
    // The wait status once the program has ended, or nothing if it still runs.
    std::optional<int> wait_for_exit(
        std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

    int pid() const { return pid_; }
    // The terminal's mode and file status flags, as the program's descriptors share them.
    termios terminal_mode() const;
    int terminal_flags() const;
    // What the system says of the running program: CPU time used, peak resident memory.
    std::chrono::milliseconds cpu_time() const;
    long peak_memory_kb() const;
    // The system call the program is blocked in (its number), or -1 when it runs.
    long blocked_call() const;

private:
    void read_output();
    void drain_output();

    int master_ = -1;
    int slave_ = -1;  // kept open: the program's descriptors share its file status flags
    int pid_ = -1;
    std::optional<int> status_;
    bool stop_ = false;
    bool reading_ = true;
    std::mutex mutex_;
    std::string output_;
    Emulator screen_;
    std::thread reader_;
};

// A wait status for messages: "exit 0", "signal 15".
std::string describe_status(std::optional<int> status);

}  // namespace orbical::e2e

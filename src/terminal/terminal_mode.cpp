#include "terminal/terminal_mode.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <ctime>
#include <stdexcept>

namespace orbical {

namespace {

// What the signal handlers reach. Set before the handlers are installed; afterwards only the
// flags, the last row and (with the handled signals blocked) the hand-back bytes change.
struct Shared {
    int input_fd = -1;
    int output_fd = -1;
    termios saved{};
    termios raw{};
    char hand_back[128]{};
    std::size_t hand_back_length = 0;
    char take_again[32]{};
    std::size_t take_again_length = 0;
    int input_flags = 0;  // the file status flags found at the start
    int output_flags = 0;
    int wake_read = -1;
    int wake_write = -1;
    volatile sig_atomic_t last_row = 1;
    volatile sig_atomic_t owned = 0;     // a TerminalMode exists
    volatile sig_atomic_t raw_mode = 0;  // the terminal is in our mode, not handed back
};
Shared shared;

enum class Kind : unsigned char { none, ending, crash, stop, resume, resize };
struct Handled {
    Kind kind = Kind::none;
    bool installed = false;
    struct sigaction previous {};
};
// By signal number, so that a handler finds its entry without a search.
std::array<Handled, NSIG> handled{};

// Every signal whose default action ends the process, and those that need other care. A
// crash comes back by itself when the faulting instruction runs again.
void classify_signals() {
    for (const int signal :
         {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU, SIGXFSZ,
          SIGVTALRM, SIGPROF, SIGSYS, SIGTRAP, SIGIO, SIGPWR, SIGSTKFLT})
        handled[static_cast<std::size_t>(signal)].kind = Kind::ending;
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        handled[static_cast<std::size_t>(signal)].kind = Kind::ending;
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        handled[static_cast<std::size_t>(signal)].kind = Kind::crash;
    handled[SIGTSTP].kind = Kind::stop;
    handled[SIGCONT].kind = Kind::resume;
    handled[SIGWINCH].kind = Kind::resize;
}

void restore_previous(int signal) {
    sigaction(signal, &handled[static_cast<std::size_t>(signal)].previous, nullptr);
}

void wake() {
    const char byte = 'w';
    [[maybe_unused]] const ssize_t n = write(shared.wake_write, &byte, 1);
}

// A signal's handler waits this long at most for a terminal that does not take its bytes.
constexpr int brief_write_ms = 100;

long elapsed_ms(const timespec& since) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - since.tv_sec) * 1000 + (now.tv_nsec - since.tv_nsec) / 1'000'000;
}

// Async-signal-safe: writes what the terminal takes within a short time and gives up on the
// rest, so that a terminal that has stopped reading cannot hold a signal's handler.
void write_briefly(int fd, const char* bytes, std::size_t length) {
    const int flags = fcntl(fd, F_GETFL);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    while (length > 0) {
        const ssize_t n = write(fd, bytes, length);
        if (n > 0) {
            bytes += n;
            length -= static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        const long left = brief_write_ms - elapsed_ms(start);
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) || left <= 0) break;
        pollfd out{fd, POLLOUT, 0};
        if (poll(&out, 1, static_cast<int>(left)) <= 0) break;
    }
    fcntl(fd, F_SETFL, flags);
}

// For the run the terminal blocks: left non-blocking by another program, every stall of its
// output would be an error.
void take_blocking() {
    fcntl(shared.input_fd, F_SETFL, shared.input_flags & ~O_NONBLOCK);
    fcntl(shared.output_fd, F_SETFL, shared.output_flags & ~O_NONBLOCK);
}

void restore_flags() {
    fcntl(shared.input_fd, F_SETFL, shared.input_flags);
    fcntl(shared.output_fd, F_SETFL, shared.output_flags);
}

// Async-signal-safe: gives the terminal its state back, once, and puts the cursor at column
// 1 of the row below the last row. The bytes the terminal does not take within a tenth of a
// second are given up, at the end as in a signal's handler: a terminal that has stopped
// reading (its flow control off) cannot hold the program, nor the signals blocked meanwhile.
// drop_typed: the keys typed and not read are dropped rather than given to the shell.
void hand_back(bool drop_typed) {
    if (!shared.raw_mode) return;
    shared.raw_mode = 0;
    char bytes[sizeof shared.hand_back + 24];
    std::size_t n = 0;
    for (std::size_t i = 0; i < shared.hand_back_length; ++i) bytes[n++] = shared.hand_back[i];
    bytes[n++] = '\x1b';
    bytes[n++] = '[';
    char digits[12];
    int count = 0;
    for (int row = shared.last_row; row > 0 || count == 0; row /= 10)
        digits[count++] = static_cast<char>('0' + row % 10);
    while (count > 0) bytes[n++] = digits[--count];
    for (const char c : {';', '1', 'H', '\n'})
        bytes[n++] = c;  // the line feed scrolls at the bottom
    write_briefly(shared.output_fd, bytes, n);
    restore_flags();
    // Not TCSAFLUSH, which waits for the output to drain, however long the terminal takes.
    tcsetattr(shared.input_fd, TCSANOW, &shared.saved);
    if (drop_typed) tcflush(shared.input_fd, TCIFLUSH);
}

void take_raw_mode() {
    take_blocking();
    tcsetattr(shared.input_fd, TCSANOW, &shared.raw);
    shared.raw_mode = 1;
}

// After a stop: raw mode again (a shell may have changed the mode meanwhile), the terminal set
// up again if it was handed back, and a whole redraw asked for.
void take_again() {
    if (!shared.owned) return;
    const bool handed_back = !shared.raw_mode;
    take_raw_mode();
    if (handed_back) write_briefly(shared.output_fd, shared.take_again, shared.take_again_length);
    wake();
}

void copy_into(char* to, std::size_t& length, std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) to[i] = bytes[i];
    length = bytes.size();
}

void on_signal(int signal, siginfo_t* info, void*) {
    const int saved_errno = errno;
    Handled& h = handled[static_cast<std::size_t>(signal)];
    switch (h.kind) {
        case Kind::ending:
            // Handed back, then the signal again under its usual disposition: it arrives when
            // this handler returns and ends the program with the usual status.
            hand_back(false);
            restore_previous(signal);
            raise(signal);
            break;
        case Kind::crash:
            hand_back(false);
            restore_previous(signal);
            // A fault comes back by itself when the instruction runs again; a signal that
            // was sent (kill, abort) is sent again.
            if (info == nullptr || info->si_code <= 0) raise(signal);
            break;
        case Kind::stop: {
            hand_back(false);
            struct sigaction ours {};
            sigaction(signal, &h.previous, &ours);
            sigset_t stop, old_mask;
            sigemptyset(&stop);
            sigaddset(&stop, signal);
            sigprocmask(SIG_UNBLOCK, &stop, &old_mask);
            // Stops here until continued; returns at once when the stop is discarded (an
            // orphaned process group cannot be stopped from the keyboard's signals).
            raise(signal);
            sigprocmask(SIG_SETMASK, &old_mask, nullptr);
            sigaction(signal, &ours, nullptr);
            take_again();
            break;
        }
        case Kind::resume:
            take_again();
            break;
        case Kind::resize:
        case Kind::none:
            wake();
            break;
    }
    errno = saved_errno;
}

// The handled signals held back for as long as it lives: no handler sees the shared state
// half changed.
class HandledSignalsBlocked {
public:
    HandledSignalsBlocked() {
        sigset_t set;
        sigemptyset(&set);
        for (int signal = 1; signal < NSIG; ++signal)
            if (handled[static_cast<std::size_t>(signal)].kind != Kind::none)
                sigaddset(&set, signal);
        sigprocmask(SIG_BLOCK, &set, &old_mask_);
    }
    // Signals that came meanwhile then act as they would have.
    ~HandledSignalsBlocked() { sigprocmask(SIG_SETMASK, &old_mask_, nullptr); }
    HandledSignalsBlocked(const HandledSignalsBlocked&) = delete;
    HandledSignalsBlocked& operator=(const HandledSignalsBlocked&) = delete;

private:
    sigset_t old_mask_;
};

}  // namespace

bool write_all(int fd, const char* bytes, std::size_t length) {
    while (length > 0) {
        const ssize_t n = write(fd, bytes, length);
        if (n > 0) {
            bytes += n;
            length -= static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Made non-blocking again by someone else: a slow terminal only slows the program.
            pollfd out{fd, POLLOUT, 0};
            if (poll(&out, 1, -1) < 0 && errno != EINTR) return false;
        } else {
            return false;
        }
    }
    return true;
}

TerminalMode::TerminalMode(int input_fd, int output_fd, std::string_view hand_back_bytes,
                           std::string_view take_again_bytes) {
    if (shared.owned) throw std::logic_error("le terminal est déjà pris en main");
    if (hand_back_bytes.size() > sizeof shared.hand_back ||
        take_again_bytes.size() > sizeof shared.take_again)
        throw std::length_error("séquence du terminal trop longue");
    termios saved{};
    if (tcgetattr(input_fd, &saved) != 0)
        throw std::runtime_error("impossible de lire le mode du terminal");
    int wake_pipe[2];
    if (pipe2(wake_pipe, O_NONBLOCK | O_CLOEXEC) != 0)
        throw std::runtime_error("impossible de créer le tube de réveil");

    classify_signals();
    const HandledSignalsBlocked blocked;

    shared.input_fd = input_fd;
    shared.output_fd = output_fd;
    shared.input_flags = fcntl(input_fd, F_GETFL);
    shared.output_flags = fcntl(output_fd, F_GETFL);
    shared.saved = saved;
    shared.raw = saved;
    // No echo, no line editing, no signals from keys (Ctrl+C and Ctrl+Z are keys), no flow
    // control, no CR/NL translation either way, 8-bit bytes; a read returns what has come.
    shared.raw.c_iflag &=
        ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
    shared.raw.c_oflag &= ~OPOST;
    shared.raw.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    shared.raw.c_cflag &= ~(CSIZE | PARENB);
    shared.raw.c_cflag |= CS8;
    shared.raw.c_cc[VMIN] = 1;
    shared.raw.c_cc[VTIME] = 0;
    copy_into(shared.hand_back, shared.hand_back_length, hand_back_bytes);
    copy_into(shared.take_again, shared.take_again_length, take_again_bytes);
    shared.wake_read = wake_pipe[0];
    shared.wake_write = wake_pipe[1];
    shared.last_row = 1;
    shared.owned = 1;

    for (int signal = 1; signal < NSIG; ++signal) {
        Handled& h = handled[static_cast<std::size_t>(signal)];
        if (h.kind == Kind::none) continue;
        sigaction(signal, nullptr, &h.previous);
        // A signal the program was started to ignore stays ignored.
        const bool ignored = h.previous.sa_handler == SIG_IGN &&
                             !(h.previous.sa_flags & SA_SIGINFO) && h.kind != Kind::resume &&
                             h.kind != Kind::resize;
        h.installed = !ignored;
        if (!h.installed) continue;
        struct sigaction ours {};
        ours.sa_sigaction = on_signal;
        ours.sa_flags = SA_SIGINFO | SA_ONSTACK |
                        (h.kind == Kind::resize || h.kind == Kind::resume ? SA_RESTART : 0);
        sigemptyset(&ours.sa_mask);
        sigaction(signal, &ours, nullptr);
    }
    take_raw_mode();
}

TerminalMode::~TerminalMode() {
    const HandledSignalsBlocked blocked;
    shared.owned = 0;
    // Keys typed after the end belong to no one: dropped rather than given to the shell.
    hand_back(true);
    for (int signal = 1; signal < NSIG; ++signal) {
        Handled& h = handled[static_cast<std::size_t>(signal)];
        if (h.installed) sigaction(signal, &h.previous, nullptr);
        h.installed = false;
    }
    close(shared.wake_read);
    close(shared.wake_write);
    shared.wake_read = shared.wake_write = -1;
}

void TerminalMode::set_hand_back(std::string_view bytes) {
    if (bytes.size() > sizeof shared.hand_back)
        throw std::length_error("séquence du terminal trop longue");
    const HandledSignalsBlocked blocked;
    copy_into(shared.hand_back, shared.hand_back_length, bytes);
}

void TerminalMode::set_take_again(std::string_view bytes) {
    if (bytes.size() > sizeof shared.take_again)
        throw std::length_error("terminal sequence too long");
    const HandledSignalsBlocked blocked;
    copy_into(shared.take_again, shared.take_again_length, bytes);
}

void TerminalMode::set_last_row(int row) {
    shared.last_row = row;
}

int TerminalMode::wake_fd() const {
    return shared.wake_read;
}

bool TerminalMode::take_redraw() {
    bool woken = false;
    char buffer[64];
    while (read(shared.wake_read, buffer, sizeof buffer) > 0) woken = true;
    return woken;
}

}  // namespace orbical

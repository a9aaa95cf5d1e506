#include "terminal/ansi_terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <span>
#include <utility>

#include "audio/alsa_device.h"
#include "terminal/terminal_sequences.h"

namespace orbical {

namespace {

// How long the end waits for the answers to the take-over's questions, if they have not come:
// a terminal across a slow link may still be sending them.
constexpr auto reply_timeout = std::chrono::milliseconds(200);
// How long a terminal asked to grow has to do it: a window is resized within a few
// milliseconds, across a slow link within the time of a few round trips.
constexpr auto grow_timeout = std::chrono::milliseconds(300);

using Size = AnsiTerminal::Size;

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A terminal that does not tell its size is taken to be large enough, but not to be
// exactly 80 columns wide: erasing to the end of its rows could colour cells beyond them.
Size terminal_size() {
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0)
        return {screen_columns, screen_rows, false};
    return {ws.ws_col, ws.ws_row};
}

int exact_columns(Size size) {
    return size.known ? size.columns : 0;
}

bool large_enough(Size size) {
    return size.columns >= screen_columns && size.rows >= screen_rows;
}

// A signal may come in the middle of a frame drawn with the DEC special graphics set.
// size_back: the request for the size the terminal had before it was asked to grow.
std::string hand_back(const TerminalStyle& style, const LocaleCharset& charset,
                      std::optional<int> cursor_style, std::string_view size_back = {}) {
    std::string bytes = hand_back_sequence(style, cursor_style);
    if (!charset.utf8) bytes += sequence::ascii_set;
    bytes += size_back;
    return bytes;
}

// Reads what the terminal has sent, without waiting; gone is set when it has gone away (end
// of input, a hang-up).
InputRead read_terminal(std::span<char> buffer, bool& gone) {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    if (poll(&in, 1, 0) <= 0) return {};
    const ssize_t n = read(STDIN_FILENO, buffer.data(), buffer.size());
    if (n > 0) return {static_cast<std::size_t>(n)};
    gone = n == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK);
    return {};
}

// Milliseconds from now until when, rounded up so that a wait never ends early.
int milliseconds_until(Terminal::Clock::time_point when) {
    const auto left = when - Terminal::Clock::now();
    if (left <= Terminal::Clock::duration::zero()) return 0;
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

}  // namespace

AnsiTerminal::AnsiTerminal(SoundMode sound)
    : ByteTerminal(style_for(environment("TERM"), environment("COLORTERM"), environment("STY")),
                   locale_charset()),
      player_(uses_sound_device(sound, over_ssh(), style().linux_console)
                  ? std::make_unique<TonePlayer>(make_alsa_device)
                  : nullptr),
      mode_(STDIN_FILENO, STDOUT_FILENO, hand_back(style(), charset(), std::nullopt),
            take_again_sequence(style())) {
    Size size = terminal_size();
    if (!large_enough(size) && size.known && !style().linux_console) size = ask_to_grow(size);
    send(take_over_sequence(style(), size.rows));
    if (!style().linux_console) typeahead().questions_sent(Clock::now());
    renderer().screen_cleared();
    renderer().set_terminal_columns(exact_columns(size));
    if (!large_enough(size)) redraw_whole();
}

AnsiTerminal::~AnsiTerminal() {
    await_replies();
}

void AnsiTerminal::present(const Frame& frame) {
    frame_ = frame;
    if (mode_.take_redraw()) {
        redraw_whole();
    } else if (fits_) {
        send(renderer().render(frame));
        mode_.set_last_row(frame.cursor.row);
    }
}

void AnsiTerminal::stop_tone() {
    if (player_) player_->stop();
    send(silence_sequence(style()));
}

void AnsiTerminal::send(std::string_view bytes) {
    if (!bytes.empty() && !write_all(STDOUT_FILENO, bytes.data(), bytes.size()))
        throw TerminalLost();
}

InputRead AnsiTerminal::read_input(std::span<char> buffer) {
    bool gone = false;
    const InputRead got = read_terminal(buffer, gone);
    if (gone) throw TerminalLost();
    return got;
}

void AnsiTerminal::wait_for_input(std::optional<Clock::time_point> until, bool input_wanted) {
    // The terminal is read only while the typeahead has room: the rest waits there.
    pollfd fds[3] = {{input_wanted ? STDIN_FILENO : -1, POLLIN, 0},
                     {mode_.wake_fd(), POLLIN, 0},
                     {player_ ? player_->missed_fd() : -1, POLLIN, 0}};
    const int ready = poll(fds, 3, until ? milliseconds_until(*until) : -1);
    if (ready < 0 && errno != EINTR) throw TerminalLost();
    if (mode_.take_redraw()) redraw_whole();
    // A tone the sound device could not play is sounded by the terminal, late.
    if (ready > 0 && fds[2].revents != 0)
        if (const auto tone = player_->take_missed())
            send(tone_sequence(style(), tone->frequency, tone->duration));
}

void AnsiTerminal::ring_bell() {
    send(bell_sequence());
}

void AnsiTerminal::sound_tone(int frequency, Clock::duration duration) {
    if (player_ && player_->start({frequency, duration})) return;
    send(tone_sequence(style(), frequency, duration));
}

void AnsiTerminal::replies_read(const TerminalReplies& replies) {
    if (replies.cursor_style == cursor_style_) return;
    cursor_style_ = replies.cursor_style;
    mode_.set_hand_back(hand_back(style(), charset(), cursor_style_, size_back_));
}

Size AnsiTerminal::ask_to_grow(Size size) {
    const std::string grow = sequence::window_size(std::max(size.rows, screen_rows),
                                                   std::max(size.columns, screen_columns));
    send(grow);
    size_back_ = sequence::window_size(size.rows, size.columns);
    mode_.set_hand_back(hand_back(style(), charset(), cursor_style_, size_back_));
    // Handed back at a stop, it is asked to grow again when the program continues.
    mode_.set_take_again(take_again_sequence(style()) + grow);
    // The resize comes as a signal, which wakes the descriptor.
    const auto deadline = Clock::now() + grow_timeout;
    while (!large_enough(size)) {
        pollfd wake{mode_.wake_fd(), POLLIN, 0};
        const int left = milliseconds_until(deadline);
        if (left == 0 || (poll(&wake, 1, left) < 0 && errno != EINTR)) break;
        mode_.take_redraw();
        size = terminal_size();
    }
    return size;
}

void AnsiTerminal::await_replies() {
    if (style().linux_console) return;  // nothing was asked
    const auto deadline = Clock::now() + reply_timeout;
    bool gone = false;
    while (!typeahead().replies().complete && !gone) {
        pollfd in{STDIN_FILENO, POLLIN, 0};
        const int left = milliseconds_until(deadline);
        if (left == 0 || poll(&in, 1, left) <= 0) break;
        // One read at a time, so that keys typed on and on cannot keep the end waiting.
        typeahead().drop_waiting(
            [&gone, once = true](std::span<char> buffer) mutable {
                if (!std::exchange(once, false)) return InputRead{};
                return read_terminal(buffer, gone);
            },
            Clock::now());
    }
    replies_read(typeahead().replies());
}

void AnsiTerminal::redraw_whole() {
    const Size size = terminal_size();
    fits_ = large_enough(size);
    renderer().set_terminal_columns(exact_columns(size));
    if (fits_) {
        send(renderer().redraw(frame_));
        mode_.set_last_row(frame_.cursor.row);
        return;
    }
    const std::string message = size_message(size.columns, size.rows);
    send(sequence::whole_screen(message));
    mode_.set_last_row((static_cast<int>(message.size()) + size.columns - 1) / size.columns);
}

}  // namespace orbical

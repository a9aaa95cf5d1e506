#include "terminal/ansi_terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "audio/alsa_device.h"
#include "terminal/terminal_sequences.h"

namespace orbical {

namespace {

// How long a lone Escape waits for the rest of a sequence before it counts as the Escape key.
constexpr auto escape_timeout = std::chrono::milliseconds(25);
// How long the end waits for the answers to the take-over's questions, if they have not come:
// a terminal across a slow link may still be sending them.
constexpr auto reply_timeout = std::chrono::milliseconds(200);

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

struct Size {
    int columns;
    int rows;
    bool known = true;
};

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
std::string hand_back(const TerminalStyle& style, const LocaleCharset& charset,
                      std::optional<int> cursor_style) {
    std::string bytes = hand_back_sequence(style, cursor_style);
    if (!charset.utf8) bytes += sequence::ascii_set;
    return bytes;
}

// Milliseconds from now until when, rounded up so that a wait never ends early.
int milliseconds_until(Terminal::Clock::time_point when) {
    const auto left = when - Terminal::Clock::now();
    if (left <= Terminal::Clock::duration::zero()) return 0;
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

}  // namespace

AnsiTerminal::AnsiTerminal(SoundMode sound)
    : style_(style_for(environment("TERM"), environment("COLORTERM"), environment("STY"))),
      charset_(locale_charset()),
      player_(uses_sound_device(sound, over_ssh(), style_.linux_console)
                  ? std::make_unique<TonePlayer>(make_alsa_device)
                  : nullptr),
      mode_(STDIN_FILENO, STDOUT_FILENO, hand_back(style_, charset_, std::nullopt),
            take_again_sequence(style_)),
      renderer_(style_, charset_.glyphs) {
    if (charset_.typed) decoder_.read_single_byte(*charset_.typed);
    const Size size = terminal_size();
    send(take_over_sequence(style_, size.rows));
    renderer_.screen_cleared();
    renderer_.set_terminal_columns(exact_columns(size));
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
        send(renderer_.render(frame));
        mode_.set_last_row(frame.cursor.row);
    }
}

// While the terminal is too small the keys wait: none acts on a screen that cannot be seen.
std::optional<Key> AnsiTerminal::poll_key() {
    service(0);
    if (!fits_) return std::nullopt;
    return keys_.take();
}

void AnsiTerminal::wait_for_key() {
    while (keys_.empty() || !fits_) service(-1);
}

void AnsiTerminal::bell() {
    send(bell_sequence());
}

void AnsiTerminal::start_tone(int frequency, Clock::duration duration) {
    if (player_ && player_->start({frequency, duration})) return;
    send(tone_sequence(style_, frequency, duration));
}

void AnsiTerminal::stop_tone() {
    if (player_) player_->stop();
    send(silence_sequence(style_));
}

Terminal::Clock::time_point AnsiTerminal::now() {
    return Clock::now();
}

// Sleeps on the monotonic clock, still taking in keys and resizes meanwhile.
void AnsiTerminal::sleep_until(Clock::time_point when) {
    while (Clock::now() < when) service(milliseconds_until(when));
}

void AnsiTerminal::service(int timeout_ms) {
    if (decoder_.pending()) {
        const int escape_ms = milliseconds_until(escape_deadline_);
        if (timeout_ms < 0 || escape_ms < timeout_ms) timeout_ms = escape_ms;
    }
    pollfd fds[3] = {{STDIN_FILENO, POLLIN, 0},
                     {mode_.wake_fd(), POLLIN, 0},
                     {player_ ? player_->missed_fd() : -1, POLLIN, 0}};
    const int ready = poll(fds, 3, timeout_ms);
    if (ready < 0 && errno != EINTR) throw TerminalLost();
    if (mode_.take_redraw()) redraw_whole();
    // A tone the sound device could not play is sounded by the terminal, late.
    if (ready > 0 && fds[2].revents != 0)
        if (const auto tone = player_->take_missed())
            send(tone_sequence(style_, tone->frequency, tone->duration));
    if (ready > 0 && fds[0].revents != 0) read_keys();
    if (decoder_.pending() && Clock::now() >= escape_deadline_) decoder_.timeout(keys_);
}

void AnsiTerminal::read_keys() {
    char buffer[4096];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n > 0) {
        decoder_.feed(charset_.input.to_utf8(std::string_view(buffer, static_cast<std::size_t>(n))),
                      keys_);
        escape_deadline_ = Clock::now() + escape_timeout;
        // Keys that found the typeahead full were dropped, as the PC's keyboard drops them:
        // one bell for a whole burst of them.
        const bool dropped = keys_.take_overflow();
        if (dropped && !dropping_) bell();
        dropping_ = dropped;
        note_replies();
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
        throw TerminalLost();  // end of input, or a hang-up
    }
}

void AnsiTerminal::note_replies() {
    const std::optional<int> told = decoder_.replies().cursor_style;
    if (told == cursor_style_) return;
    cursor_style_ = told;
    mode_.set_hand_back(hand_back(style_, charset_, told));
}

void AnsiTerminal::await_replies() {
    if (style_.linux_console) return;  // nothing was asked
    const auto deadline = Clock::now() + reply_timeout;
    while (!decoder_.replies().complete) {
        pollfd in{STDIN_FILENO, POLLIN, 0};
        const int left = milliseconds_until(deadline);
        if (left == 0 || poll(&in, 1, left) <= 0) break;
        char buffer[256];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) break;
        decoder_.feed(std::string_view(buffer, static_cast<std::size_t>(n)), keys_);
    }
    note_replies();
}

void AnsiTerminal::redraw_whole() {
    const Size size = terminal_size();
    fits_ = large_enough(size);
    renderer_.set_terminal_columns(exact_columns(size));
    if (fits_) {
        send(renderer_.redraw(frame_));
        mode_.set_last_row(frame_.cursor.row);
        return;
    }
    const std::string message = size_message(size.columns, size.rows);
    send(sequence::whole_screen(message));
    mode_.set_last_row((static_cast<int>(message.size()) + size.columns - 1) / size.columns);
}

void AnsiTerminal::send(const std::string& bytes) {
    if (!bytes.empty() && !write_all(STDOUT_FILENO, bytes.data(), bytes.size()))
        throw TerminalLost();
}

}  // namespace orbical

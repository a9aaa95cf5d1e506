// The real terminal: raw mode, UTF-8 glyphs, colours, keys and sound on a POSIX tty.
#pragma once

#include <string>

#include "console/terminal.h"

namespace orbical {

class AnsiTerminal : public Terminal {
public:
    // Takes over the terminal on standard input and output; the destructor gives it back.
    AnsiTerminal();
    ~AnsiTerminal() override;
    AnsiTerminal(const AnsiTerminal&) = delete;
    AnsiTerminal& operator=(const AnsiTerminal&) = delete;

    void present(const Frame& frame) override;
    std::string poll_key() override;
    void wait_for_key() override;
    void bell() override;
    void start_tone(int frequency, Clock::duration duration) override;
    void stop_tone() override;
    Clock::time_point now() override;
    void sleep_until(Clock::time_point when) override;
};

}  // namespace orbical

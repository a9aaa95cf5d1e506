#include "console/ansi_terminal.h"

#include <thread>

// Placeholder until the real terminal lands: draws nothing, gives no keys.
namespace orbical {

AnsiTerminal::AnsiTerminal() = default;
AnsiTerminal::~AnsiTerminal() = default;
void AnsiTerminal::present(const Frame&) {}
std::string AnsiTerminal::poll_key() { return {}; }
void AnsiTerminal::wait_for_key() { std::this_thread::sleep_for(std::chrono::hours(1)); }
void AnsiTerminal::bell() {}
void AnsiTerminal::start_tone(int, Clock::duration) {}
void AnsiTerminal::stop_tone() {}
Terminal::Clock::time_point AnsiTerminal::now() { return Clock::now(); }
void AnsiTerminal::sleep_until(Clock::time_point when) { std::this_thread::sleep_until(when); }

}  // namespace orbical

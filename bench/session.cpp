#include "session.h"

#include <fstream>
#include <stdexcept>
#include <type_traits>

#include "app/run_program.h"
#include "console/cp437.h"
#include "console/key.h"
#include "state/program_state.h"
#include "support/paced_terminal.h"

namespace orbical::bench {

namespace {

struct Step {
    std::string key;
    std::string label;
    bool typed_in_field = false;
    bool new_screen = false;
};

std::vector<Step> session_steps() {
    std::vector<Step> steps;
    const auto screen = [&](std::string key, std::string label) {
        steps.push_back({key, label, false, true});
    };
    const auto key = [&](std::string key, std::string label) { steps.push_back({key, label}); };
    const auto type = [&](char c) {
        steps.push_back({std::string(1, c), std::string("typed ") + c, true});
    };
    screen("x", "title: a key");
    screen("E", "menu: E");
    screen("x", "explanations: a key");
    screen("L", "menu: L");
    screen("x", "list page: a key");
    screen("A", "menu: A");
    screen("x", "notice: a key");
    screen("C", "menu: C");
    screen("V", "procedure: V");
    // The longitude typed 7, corrected to 6; no decimals.
    type('7');
    key(extended_key(scan::left), "Left");
    type('6');
    key("\r", "Enter: longitude, decimals");
    key("\r", "Enter: latitude");
    // The latitude typed 49, corrected to 48.
    type('4');
    type('9');
    key(std::string(1, '\x08'), "Backspace");
    type('8');
    key("\r", "Enter: latitude, decimals");
    key("\r", "Enter: action bar");
    screen("V", "location: V");
    key("3", "choice: 3");
    screen("\r", "choice: Enter");
    screen("x", "results: a key");
    screen("Q", "menu: Q");
    return steps;
}

}  // namespace

std::vector<SessionFrame> record_session() {
    const std::vector<Step> steps = session_steps();
    std::vector<std::string> keys;
    for (const Step& step : steps) keys.push_back(step.key);

    fuzz::PacedTerminal terminal(keys);
    std::vector<SessionFrame> frames;
    terminal.on_present = [&](const Frame& frame) {
        const std::size_t given = keys.size() - terminal.keys_left();
        SessionFrame recorded{frame, "start", false, true};
        if (given > 0) {
            recorded.step = steps[given - 1].label;
            recorded.typed_in_field = steps[given - 1].typed_in_field;
            recorded.new_screen = steps[given - 1].new_screen;
        }
        frames.push_back(std::move(recorded));
    };
    ProgramState state(terminal);
    try {
        run_program(state);
    } catch (const ProgramEnd&) {
    } catch (const test::KeysExhausted&) {
        throw std::runtime_error("the recorded session did not reach the end of the program");
    }
    return frames;
}

static_assert(std::is_trivially_copyable_v<Frame>, "frames are saved as raw bytes");

void save_frames(const std::vector<SessionFrame>& session, const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    for (const SessionFrame& f : session)
        file.write(reinterpret_cast<const char*>(&f.frame), sizeof f.frame);
}

std::vector<Frame> load_frames(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<Frame> frames;
    Frame frame;
    while (file.read(reinterpret_cast<char*>(&frame), sizeof frame)) frames.push_back(frame);
    return frames;
}

FrameChange change_between(const Frame& before, const Frame& after) {
    FrameChange change;
    for (int row = 1; row <= screen_rows; ++row) {
        for (int column = 1; column <= screen_columns; ++column) {
            const Cell& cell = after.at(row, column);
            if (cell == before.at(row, column)) continue;
            ++change.cells;
            change.glyph_bytes += static_cast<int>(cp437_glyph_utf8(cell.code).size());
        }
    }
    return change;
}

}  // namespace orbical::bench

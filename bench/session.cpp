/*
 * Plays a fixed script of keys through the whole program and keeps a copy of each frame presented.
 * The one list of steps both feeds the terminal and names the frames, so a frame finds its step by
 * counting the keys already taken. Saved frames are bare memory images, which the loader reads
 * back in the same order.
 */
#include "session.h"

#include <fstream>
#include <stdexcept>
#include <type_traits>

#include "app/run_program.h"
#include "console/cp437.h"
#include "console/key.h"
#include "doubles/paced_terminal.h"
#include "state/program_state.h"

namespace orbical::bench {

namespace {

struct Step {
    Key key;
    std::string label;
    bool typed_in_field = false;
    bool new_screen = false;
};

// The order must follow the program's screens: a step added or removed here shifts what every
// later key answers.
std::vector<Step> session_steps() {
    std::vector<Step> steps;
    const auto screen = [&](Key key, std::string label) {
        steps.push_back({key, label, false, true});
    };
    const auto key = [&](Key key, std::string label) { steps.push_back({key, label}); };
    const auto type = [&](char c) {
        steps.push_back({char_key(c), std::string("typed ") + c, true});
    };
    screen(char_key('x'), "title: a key");
    screen(char_key('E'), "menu: E");
    screen(char_key('x'), "explanations: a key");
    screen(char_key('L'), "menu: L");
    screen(char_key('x'), "list page: a key");
    screen(char_key('A'), "menu: A");
    screen(char_key('x'), "notice: a key");
    screen(char_key('C'), "menu: C");
    screen(char_key('V'), "procedure: V");
    // The longitude typed 7, corrected to 6; no decimals.
    type('7');
    key(keys::left, "Left");
    type('6');
    key(keys::enter, "Enter: longitude, decimals");
    key(keys::enter, "Enter: latitude");
    // The latitude typed 49, corrected to 48.
    type('4');
    type('9');
    key(keys::backspace, "Backspace");
    type('8');
    key(keys::enter, "Enter: latitude, decimals");
    key(keys::enter, "Enter: action bar");
    screen(char_key('V'), "location: V");
    // Sent with key rather than type, so this digit is not marked as typed in a field.
    key(char_key('3'), "choice: 3");
    screen(keys::enter, "choice: Enter");
    screen(char_key('x'), "results: a key");
    screen(char_key('Q'), "menu: Q");
    return steps;
}

}  // namespace

std::vector<SessionFrame> record_session() {
    const std::vector<Step> steps = session_steps();
    test::Keys keys;
    for (const Step& step : steps) keys.push_back(step.key);

    test::PacedTerminal terminal(keys);
    std::vector<SessionFrame> frames;
    // Set before the state is built and the program runs, so that the opening frames are caught
    // too.
    terminal.on_present = [&](const Frame& frame) {
        // With 2 keys taken, given is 2 and the frame belongs to steps[1], "menu: E". Frames
        // presented before the next key share that label; with none taken, the frame stays
        // "start".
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
        // Running out of keys means the script and the screens no longer agree, so no partial
        // recording is returned.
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

// A short read ends the loop, so an incomplete last frame is dropped, and a file that cannot be
// opened gives an empty list.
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
            // Counts glyphs alone, without cursor or colour sequences: a full block adds 3 bytes,
            // a plain letter 1.
            change.glyph_bytes += static_cast<int>(cp437_glyph_utf8(cell.code).size());
        }
    }
    return change;
}

}  // namespace orbical::bench

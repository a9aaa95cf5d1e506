// The whole program driven by arbitrary keys on the scripted terminal. Every frame stays on
// the screen, the typed texts never exceed their fields, the results screen never shows an
// infinity or a NaN, and the program ends only through the closing screen (or the break
// message of the line input after Ctrl+C).
#include <cstdint>
#include <string>

#include "app/run_program.h"
#include "console/cp437.h"
#include "screens/closing_screen.h"
#include "state/program_state.h"
#include "support/fuzz_input.h"
#include "support/invariants.h"

using namespace orbical;
using orbical::fuzz::require;

namespace {

const Frame& closing_frame() {
    static const Frame frame = [] {
        test::ScriptedTerminal terminal;
        ProgramState state(terminal);
        show_closing_screen(state.console);
        return state.console.frame();
    }();
    return frame;
}

// Rows 10 and 11 stand above the values; a value too wide for its field moves the rows
// after it down, so the whole lower part is looked at.
bool is_results_screen(const Frame& frame) {
    return fuzz::row_contains(frame, 10, "Coordonnées Géographiqyes de l'Antenne"_cp) &&
           fuzz::row_contains(frame, 11, "Radians   Degrés"_cp);
}

void check_results(const Frame& frame) {
    for (int row = 12; row <= 24; ++row) {
        const std::string text = fuzz::row_codes(frame, row);
        require(text.find("INF") == std::string::npos && text.find("NAN") == std::string::npos,
                "an infinity or a NaN on the results screen");
    }
}

void check_texts(const ProgramState& state) {
    require(state.longitude_int_text.size() <= 4 && state.latitude_int_text.size() <= 4 &&
                state.longitude_dec_text.size() <= 2 && state.latitude_dec_text.size() <= 2,
            "a site text longer than its field");
    require(state.orbit_int_text.size() <= 3 && state.orbit_dec_text.size() <= 2,
            "an orbital position text longer than its field");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz::CheckedTerminal terminal(fuzz::keys_from_bytes(bytes));
    ProgramState state(terminal);
    terminal.on_present = [&](const Frame& frame) {
        check_texts(state);
        if (is_results_screen(frame)) check_results(frame);
    };
    try {
        run_program(state);
    } catch (const test::KeysExhausted&) {
        return 0;
    } catch (const ProgramEnd&) {
        const Frame& last = terminal.last_presented();
        require(last == closing_frame() || fuzz::shows_break_message(last),
                "the program ended without the closing screen");
        require(state.console.frame() == last, "the program ended without showing its last screen");
    }
    return 0;
}

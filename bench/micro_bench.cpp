// Micro-benchmarks of the pure parts and of the renderer, with ncurses drawing the same
// frames beside it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/number_format.h"
#include "console/text_console.h"
#include "console/text_to_number.h"
#include "doubles/scripted_terminal.h"
#include "figures/look_angles.h"
#include "ncurses_screen.h"
#include "session.h"
#include "terminal/key_decoder.h"
#include "terminal/renderer.h"
#include "terminal/terminal_style.h"

using namespace orbical;
using namespace orbical::bench;

namespace {

void BM_compute_look_angles(benchmark::State& state) {
    // Sites from the equator to the far north, east and west, and the twelve satellites.
    constexpr std::array<float, 12> satellites = {60, 23.5f, 19.2f, 16,  13,     10,
                                                  -1, -5,    -19,   -19, -27.5f, -31};
    // Each pair is longitude then latitude, in degrees: {19, 0} lies on the equator. The call
    // below therefore passes site[1] before site[0].
    constexpr std::array<std::array<float, 2>, 5> sites = {
        {{6, 48}, {-120, 80}, {19, 0}, {2.35f, 48.85f}, {-5.3f, 36}}};
    std::size_t n = 0;
    for (auto _ : state) {
        // Both indices come from the same n. Since 5 and 12 share no factor, 60 iterations go
        // through all 60 pairings before one repeats: n = 13 takes site 3 with satellite 1.
        const auto& site = sites[n % sites.size()];
        const float orbit = satellites[n % satellites.size()] / degrees_per_radian;
        benchmark::DoNotOptimize(
            compute_look_angles(site[1] / degrees_per_radian, site[0] / degrees_per_radian, orbit));
        ++n;
    }
}
BENCHMARK(BM_compute_look_angles);

void BM_free_form(benchmark::State& state) {
    // Whole, negative, fractional, very small and large values take turns, so the figure is a mean
    // over them and not the cost of one kind.
    const std::array<float, 6> values = {162, -18, 0.5f, 0.0001234f, 12345678, 33};
    std::size_t n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(free_form(values[n++ % values.size()]));
}
BENCHMARK(BM_free_form);

// The azimuth line of the results screen: text, two numbers in free form, text.
void BM_write_number(benchmark::State& state) {
    test::ScriptedTerminal terminal;
    TextConsole console(terminal);
    for (auto _ : state) {
        // Going back to the same place makes each iteration write over the same cells; without it
        // the text would run on from where the last iteration stopped.
        console.move_cursor(18, 1);
        console.write_text("      Azimut = ");
        console.write_number(162.0f);
        console.write_text(" degrés soit "_cp);
        console.write_number(18.0f);
    }
}
BENCHMARK(BM_write_number);

// The two # fields take the two values given below, in order: 0.10472 is 6 degrees in radians (6 x
// pi / 180), and 6.0 the degrees themselves.
constexpr auto longitude_line =
    "          Longitude de la position de réception --- #.###    ###.##"_cp;

void BM_format_template(benchmark::State& state) {
    const std::vector<FormatValue> values = {0.10472f, 6.0f};
    for (auto _ : state) benchmark::DoNotOptimize(format_template(longitude_line, values));
}
BENCHMARK(BM_format_template);

// Takes the same line and values as BM_format_template, but through a console, so the two timings
// can be set side by side.
void BM_write_formatted(benchmark::State& state) {
    test::ScriptedTerminal terminal;
    TextConsole console(terminal);
    const std::vector<FormatValue> values = {0.10472f, 6.0f};
    for (auto _ : state) {
        console.move_cursor(12, 1);
        console.write_formatted(longitude_line, values, true);
    }
}
BENCHMARK(BM_write_formatted);

void BM_text_to_number(benchmark::State& state) {
    // Built before the loop, so that making the strings is not timed.
    const std::array<std::string, 6> texts = {"6.", "48.", "-45.30", "  1 2.5", "&H1F", "1.5D-3"};
    std::size_t n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(text_to_number(texts[n++ % texts.size()]));
}
BENCHMARK(BM_text_to_number);

// What terminals send, mixed: text, UTF-8, cursor and function keys with modifiers, SS3 and
// kitty keys, a mouse report, a paste, a colour reply.
std::string mixed_input(std::size_t size) {
    const std::array<std::string, 12> pieces = {"48",
                                                "\r",
                                                "é",
                                                "\x1b[D",
                                                "\x1b[1;5C",
                                                "\x1bOP",
                                                "\x1b[3~",
                                                "\x1b[97;5u",
                                                "\x1b[<0;10;5M",
                                                "\x1b[200~12,5\x1b[201~",
                                                "\x1b]11;rgb:0000/0000/aaaa\x1b\\",
                                                "\x1b[Z"};
    std::string out;
    // Pieces are added whole, so the result can pass the size asked for. One round of the twelve
    // is 82 bytes; for 65536 the loop makes 799 rounds and seven more pieces, 65539 bytes in all.
    for (std::size_t n = 0; out.size() < size; ++n) out += pieces[n % pieces.size()];
    return out;
}

void BM_key_decoder(benchmark::State& state) {
    const std::string input = mixed_input(1 << 16);
    KeyQueue keys;
    for (auto _ : state) {
        // A new decoder for each pass, so that every pass starts from the same state. The queue is
        // shared between passes, but is drained after each feed.
        KeyDecoder decoder;
        // In reads of 4096 bytes, as the terminal reads them, the keys taken as they come.
        for (std::size_t at = 0; at < input.size(); at += 4096) {
            // Reads cut sequences where they fall: 4096 is 49 rounds of 82 bytes and 78 more, so
            // the first read stops one byte before the end of a colour reply, whose backslash
            // opens the second.
            std::string_view read = std::string_view(input).substr(at, 4096);
            while (!read.empty()) {
                // feed returns how many bytes it took, which may be fewer than offered, so the
                // rest is offered again once the queue is drained. The loop ends only if feed then
                // takes at least one byte.
                read.remove_prefix(decoder.feed(read, keys));
                while (keys.take()) {
                }
            }
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}
BENCHMARK(BM_key_decoder);

// Two frames of the session: the main menu and the explanations screen (a full-screen
// change), and the menu with one cell changed.
struct Frames {
    Frame menu, other_screen, one_cell;
};

const Frames& frames() {
    // Recorded once, at the first call. The benchmarks call this for their arguments, before any
    // timing loop starts, so the recording is not timed.
    static const Frames f = [] {
        const std::vector<SessionFrame> session = record_session();
        Frames out{session[1].frame, session[2].frame, session[1].frame};
        Cell& cell = out.one_cell.at(19, 66);
        // Guarantees a different cell whatever the menu shows there: a point becomes a colon,
        // anything else a point.
        cell.code = cell.code == '.' ? ':' : '.';
        return out;
    }();
    return f;
}

void renderer_between(benchmark::State& state, const Frame& a, const Frame& b) {
    Renderer renderer(style_for("xterm-256color", "", ""));
    renderer.screen_cleared();
    renderer.set_terminal_columns(screen_columns);
    // Shows the first frame outside the timing, so that the loop measures changes between two
    // known frames and not the first drawing.
    benchmark::DoNotOptimize(renderer.render(a));
    std::size_t bytes = 0;
    bool flip = false;
    for (auto _ : state) {
        // Starts with b, because a is already shown; from then on each iteration is a real change.
        // The bytes per frame are thus a mean over both directions.
        const std::string out = renderer.render(flip ? a : b);
        bytes += out.size();
        flip = !flip;
    }
    state.counters["bytes/frame"] =
        static_cast<double>(bytes) / static_cast<double>(state.iterations());
}

void ncurses_between(benchmark::State& state, const Frame& a, const Frame& b) {
    std::FILE* null = std::fopen("/dev/null", "w");
    {
        // The inner block destroys the screen before the file is closed, since its destructor
        // still ends ncurses on that file.
        NcursesScreen screen(null);
        screen.draw(a);
        bool flip = false;
        for (auto _ : state) {
            screen.draw(flip ? a : b);
            flip = !flip;
        }
    }
    std::fclose(null);
}

void BM_renderer_full_screen(benchmark::State& state) {
    renderer_between(state, frames().menu, frames().other_screen);
}
BENCHMARK(BM_renderer_full_screen);
void BM_ncurses_full_screen(benchmark::State& state) {
    ncurses_between(state, frames().menu, frames().other_screen);
}
BENCHMARK(BM_ncurses_full_screen);
void BM_renderer_one_cell(benchmark::State& state) {
    renderer_between(state, frames().menu, frames().one_cell);
}
BENCHMARK(BM_renderer_one_cell);
// NcursesScreen::draw compares every cell with the last frame before it hands over the changed
// one, so this time holds that scan as well as the refresh.
void BM_ncurses_one_cell(benchmark::State& state) {
    ncurses_between(state, frames().menu, frames().one_cell);
}
BENCHMARK(BM_ncurses_one_cell);

}  // namespace

BENCHMARK_MAIN();

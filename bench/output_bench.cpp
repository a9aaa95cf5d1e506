// The program's terminal output beside ncurses': a recorded session replayed through the
// program's renderer and through ncurses, frame by frame, in bytes and in CPU time.
//
// Usage: orbical_output_bench [--dump DIRECTORY]   (writes both byte streams there)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "ncurses_screen.h"
#include "session.h"
#include "terminal/renderer.h"
#include "terminal/terminal_sequences.h"
#include "terminal/terminal_style.h"

using namespace orbical;
using namespace orbical::bench;

namespace {

// The CPU times are summed over this many replays and then divided by it, which evens out the
// noise of a single short one.
constexpr int replays = 200;

const TerminalStyle style = style_for("xterm-256color", "", "");

// Bytes of each part of one replay: the start, every frame, the end.
struct Output {
    std::string start;
    std::vector<std::string> frames;
    std::string end;
    std::size_t total() const {
        std::size_t n = start.size() + end.size();
        for (const auto& f : frames) n += f.size();
        return n;
    }
};

// What the real terminal sends: its take-over, the renderer's frames, and the hand-back that
// leaves the cursor below the last row.
Output orbical_output(const std::vector<SessionFrame>& session) {
    Output out;
    out.start = take_over_sequence(style, screen_rows);
    // orbical_cpu prepares its renderer with these same steps; a change here belongs there too, or
    // the bytes and the times would describe different work.
    Renderer renderer(style);
    renderer.screen_cleared();
    renderer.set_terminal_columns(screen_columns);
    // One renderer takes the frames in order, and each gets one entry, so frames[i] answers
    // session[i]; main relies on that.
    for (const SessionFrame& f : session) out.frames.push_back(renderer.render(f.frame));
    // The session must not be empty, as its last frame gives the row. With the cursor on row 25
    // this adds ESC [25;1H and a newline, eight bytes.
    out.end = hand_back_sequence(style, std::nullopt) + "\x1b[" +
              std::to_string(session.back().frame.cursor.row) + ";1H\n";
    return out;
}

// Returns what was written to the file after mark and moves mark to the end: with mark at 100 and
// the end at 340 it returns 240 bytes and leaves mark at 340. The file must be open for reading as
// well as writing.
std::string bytes_since(std::FILE* file, long& mark) {
    std::fflush(file);
    const long end = std::ftell(file);
    std::string bytes(static_cast<std::size_t>(end - mark), '\0');
    std::fseek(file, mark, SEEK_SET);
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    // After a short read, drops the zero bytes that were only filling, so they are not counted as
    // output.
    bytes.resize(got);
    // Stdio requires a seek between a read and a following write; this one also leaves the
    // position at the end, where the next frame's bytes belong.
    std::fseek(file, end, SEEK_SET);
    mark = end;
    return bytes;
}

Output ncurses_output(const std::vector<SessionFrame>& session) {
    Output out;
    std::FILE* file = std::tmpfile();
    long mark = 0;
    {
        NcursesScreen screen(file);
        // Holds what ncurses wrote while being set up. Anything it keeps back until the first
        // refresh is counted with the first frame.
        out.start = bytes_since(file, mark);
        for (const SessionFrame& f : session) {
            screen.draw(f.frame);
            out.frames.push_back(bytes_since(file, mark));
        }
        // Called here and not left to the destructor, so that the closing bytes can still be read
        // from the open file. The destructor's own call then does nothing.
        screen.end();
        out.end = bytes_since(file, mark);
    }
    std::fclose(file);
    return out;
}

// Counts the CPU time of the whole process, system calls included, but not time spent waiting.
// Only differences between two calls are used.
double cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// CPU time of one whole replay, start and end included, each writing to /dev/null: the mean
// over many replays.
struct Cpu {
    double whole;
    double frames;
};

Cpu orbical_cpu(const std::vector<SessionFrame>& session) {
    const int null = open("/dev/null", O_WRONLY);
    double whole = 0, frames = 0;
    for (int n = 0; n < replays; ++n) {
        // The four readings split the replay: t0 to t1 is the start, t1 to t2 the frames, t2 to t3
        // the end. The style is already made and /dev/null already open, so neither is timed.
        const double t0 = cpu_seconds();
        const std::string start = take_over_sequence(style, screen_rows);
        [[maybe_unused]] ssize_t w = write(null, start.data(), start.size());
        Renderer renderer(style);
        renderer.screen_cleared();
        renderer.set_terminal_columns(screen_columns);
        const double t1 = cpu_seconds();
        for (const SessionFrame& f : session) {
            const std::string bytes = renderer.render(f.frame);
            // The write is inside the timing because NcursesScreen::draw also writes its output,
            // at its refresh.
            w = write(null, bytes.data(), bytes.size());
        }
        const double t2 = cpu_seconds();
        const std::string end = hand_back_sequence(style, std::nullopt);
        w = write(null, end.data(), end.size());
        const double t3 = cpu_seconds();
        whole += t3 - t0;
        frames += t2 - t1;
    }
    close(null);
    return {whole / replays, frames / replays};
}

Cpu ncurses_cpu(const std::vector<SessionFrame>& session) {
    double whole = 0, frames = 0;
    for (int n = 0; n < replays; ++n) {
        std::FILE* null = std::fopen("/dev/null", "w");
        const double t0 = cpu_seconds();
        {
            // Setting up the terminal counts in the whole time but not in that of the frames, as
            // the take-over does in orbical_cpu.
            NcursesScreen screen(null);
            const double t1 = cpu_seconds();
            for (const SessionFrame& f : session) screen.draw(f.frame);
            frames += cpu_seconds() - t1;
            screen.end();
        }
        // Read after the block closes, so the destructor's release of the screen is part of the
        // whole. Opening and closing the file stay outside.
        whole += cpu_seconds() - t0;
        std::fclose(null);
    }
    return {whole / replays, frames / replays};
}

// Gives 0 when there is nothing to compare with, so a part for which ncurses wrote no bytes prints
// as 0.00 instead of dividing by zero.
double ratio(double a, double b) {
    return b == 0 ? 0 : a / b;
}

// Writes two files for each program: .bytes is the exact stream, .frames the same frames apart,
// each under a heading with its number and size. The directory must exist, as an ofstream does not
// create one.
void dump(const std::string& directory, const Output& ours, const Output& theirs) {
    for (const auto& [name, output] :
         {std::pair{"orbical", &ours}, std::pair{"ncurses", &theirs}}) {
        std::ofstream file(directory + "/" + name + ".bytes", std::ios::binary);
        file << output->start;
        for (const auto& f : output->frames) file << f;
        file << output->end;
        std::ofstream frames(directory + "/" + name + ".frames", std::ios::binary);
        for (std::size_t i = 0; i < output->frames.size(); ++i)
            frames << "--- frame " << i + 1 << " (" << output->frames[i].size() << ")\n"
                   << output->frames[i] << "\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<SessionFrame> session = record_session();
    const Output ours = orbical_output(session);
    const Output theirs = ncurses_output(session);
    if (argc == 3 && std::strcmp(argv[1], "--dump") == 0) dump(argv[2], ours, theirs);

    std::printf(
        "Terminal output of a recorded session (%zu frames), TERM=xterm-256color, 80x25\n\n",
        session.size());
    std::printf("%5s  %-28s %7s %7s  %8s %8s %6s\n", "frame", "after", "cells", "glyphs", "orbical",
                "ncurses", "ratio");
    std::printf("%5s  %-28s %7s %7s  %8zu %8zu %6.2f\n", "", "start", "", "", ours.start.size(),
                theirs.start.size(), ratio(ours.start.size(), theirs.start.size()));
    // The first frame is compared with a default Frame, then each with the one before it; shown
    // must therefore be updated only after change_between has used it.
    Frame shown{};
    double worst_new_screen = 0;
    std::size_t worst_typed = 0;
    for (std::size_t i = 0; i < session.size(); ++i) {
        const FrameChange change = change_between(shown, session[i].frame);
        shown = session[i].frame;
        const std::size_t a = ours.frames[i].size(), b = theirs.frames[i].size();
        const bool new_screen = session[i].new_screen;
        if (new_screen) worst_new_screen = std::max(worst_new_screen, ratio(a, b));
        // Looks at the program's own bytes alone: this goal is a fixed limit, not a ratio to
        // ncurses.
        if (session[i].typed_in_field) worst_typed = std::max(worst_typed, a);
        std::printf("%5zu  %-28s %7d %7d  %8zu %8zu %6.2f%s\n", i + 1, session[i].step.c_str(),
                    change.cells, change.glyph_bytes, a, b, ratio(a, b),
                    new_screen ? "  new screen" : "");
    }
    std::printf("%5s  %-28s %7s %7s  %8zu %8zu %6.2f\n", "", "end", "", "", ours.end.size(),
                theirs.end.size(), ratio(ours.end.size(), theirs.end.size()));
    std::printf("%5s  %-28s %7s %7s  %8zu %8zu %6.2f\n\n", "", "whole session", "", "",
                ours.total(), theirs.total(), ratio(ours.total(), theirs.total()));

    const Cpu our_cpu = orbical_cpu(session);
    const Cpu their_cpu = ncurses_cpu(session);
    std::printf("CPU time per replay (mean of %d)      orbical    ncurses   ratio\n", replays);
    std::printf("  frames only                      %8.1f us %8.1f us  %6.2f\n",
                our_cpu.frames * 1e6, their_cpu.frames * 1e6,
                ratio(our_cpu.frames, their_cpu.frames));
    std::printf("  with start and end               %8.1f us %8.1f us  %6.2f\n\n",
                our_cpu.whole * 1e6, their_cpu.whole * 1e6, ratio(our_cpu.whole, their_cpu.whole));

    const double session_ratio = ratio(ours.total(), theirs.total());
    // The verdicts use the unrounded figures: a session ratio of 0.904 prints as 0.90 and still
    // gets NO.
    std::printf("Goals                                          reached\n");
    std::printf("  session bytes <= 0.9 x ncurses'          %6.2f x  %s\n", session_ratio,
                session_ratio <= 0.9 ? "yes" : "NO");
    std::printf("  no new screen larger than ncurses'       %6.2f x  %s\n", worst_new_screen,
                worst_new_screen <= 1.0 ? "yes" : "NO");
    std::printf("  a typed character in a field <= 24 bytes %6zu B  %s\n", worst_typed,
                worst_typed <= 24 ? "yes" : "NO");
    // The goals are reported, not enforced: the exit status is 0 even when one of them says NO.
    return 0;
}

// A real session of the program, recorded frame by frame on a paced scripted terminal: the
// title, the menu, E, L and A, then C through the procedure, a site typed with corrections,
// a satellite, the results and Q.
#pragma once

#include <string>
#include <vector>

#include "console/frame.h"

namespace orbical::bench {

struct SessionFrame {
    Frame frame;
    std::string step;             // what the user had just done: "start", "E", "typed 6"…
    bool typed_in_field = false;  // the step was a character typed into a field
    bool new_screen = false;      // the program cleared the screen and drew a new one
};

// Every frame the program presents, in order, from its start to its end.
std::vector<SessionFrame> record_session();

// The frames alone, as raw bytes in a file, for a program that shows them without running the
// session itself.
void save_frames(const std::vector<SessionFrame>& session, const std::string& path);
std::vector<Frame> load_frames(const std::string& path);

// The cells that differ between two frames, and the UTF-8 bytes of their glyphs.
struct FrameChange {
    int cells = 0;
    int glyph_bytes = 0;
};
FrameChange change_between(const Frame& before, const Frame& after);

}  // namespace orbical::bench

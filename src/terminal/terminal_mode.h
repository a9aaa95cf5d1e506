// Raw mode on the terminal, and the terminal handed back on every way out: the destructor,
// every signal whose default is to end the program (handed back, then the program dies of
// the signal as it would have), a stop from outside (handed back while stopped, taken again
// on continuing), and crashes, best effort. Neither a handler nor the end waits long on a
// terminal that does not read. For the run the terminal blocks (a non-blocking one is made blocking
// and left non-blocking again at the end). Only one may exist at a time: signal handlers reach it.
#pragma once

#include <cstddef>
#include <string_view>

namespace orbical {

class TerminalMode {
public:
    // Saves the mode of the terminal on input_fd, installs the signal handlers and switches
    // to raw mode. hand_back: the bytes that give the terminal its state back (at most 128);
    // the cursor then goes to column 1 of the row below the last row set. take_again: the
    // bytes that set the terminal up again when the program continues after a stop (at most
    // 32).
    TerminalMode(int input_fd, int output_fd, std::string_view hand_back,
                 std::string_view take_again);
    ~TerminalMode();
    TerminalMode(const TerminalMode&) = delete;
    TerminalMode& operator=(const TerminalMode&) = delete;

    // New bytes for giving the terminal its state back, once it has told more about itself
    // (at most 128, as above).
    void set_hand_back(std::string_view hand_back);
    // New bytes for setting it up again after a stop (at most 32, as above).
    void set_take_again(std::string_view take_again);
    // The row of the screen's cursor: the terminal's cursor goes to the row below it when
    // the terminal is handed back, as a line end would.
    void set_last_row(int row);
    // Readable when a signal asks for attention (a resize, a continue after a stop).
    int wake_fd() const;
    // Empties the wake descriptor; true when the terminal must be drawn whole again (it was
    // resized, or the program was stopped and continued, raw mode taken again).
    bool take_redraw();
};

// Writes all the bytes, whatever the interruptions and however long the terminal takes;
// false when the terminal is gone.
bool write_all(int fd, const char* bytes, std::size_t length);

}  // namespace orbical

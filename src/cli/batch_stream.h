// --batch between real descriptors: each line's record written as soon as the line is read
// (and sent on at once when the output is a pipe or a terminal), memory flat whatever the
// input's length, and a read or write error named in one French line.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "cli/figures_batch.h"

namespace orbical {

// How texts cross to and from the locale's character set: messages for people go to it, the
// records to to_output (the locale's set for text, UTF-8 for the data formats).
struct TextCrossing {
    using Conversion = std::function<std::string(std::string_view)>;
    Conversion from_locale, to_locale, to_output;
};

// Reads input_fd to its end. The exit status: 0, 1 when a line was refused or the output
// could not be written, 2 when the input could not be read or its header not understood. A
// closed reader of the output ends the program at once, by SIGPIPE, as a pipeline expects.
int stream_batch(FiguresBatch& batch, int input_fd, int output_fd, int error_fd,
                 const TextCrossing& crossing);

// What an error number means, in French, for the messages about standard input and output.
std::string io_error_text(int error_number);

// Writes all of text to fd, through interruptions and partial writes; false with errno set
// when it cannot.
bool write_all(int fd, std::string_view text);

}  // namespace orbical

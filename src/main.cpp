#include <cstdio>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/run_to_end.h"
#include "app/terminal_run.h"

int main(int argc, char** argv) {
    using namespace orbical;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (const auto reply = reply_to_command_line(arguments)) {
        std::FILE* stream = reply->stream == CommandLineReply::Stream::output ? stdout : stderr;
        // A reply that could not be written (a full disk, a closed pipe) is a failure.
        if (std::fputs(reply->text.c_str(), stream) == EOF || std::fflush(stream) != 0) return 1;
        return reply->status;
    }
    return run_on_terminal(run_whole_program);
}

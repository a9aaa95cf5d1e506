#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/run_to_end.h"
#include "app/terminal_run.h"
#include "terminal/locale_charset.h"

int main(int argc, char** argv) {
    using namespace orbical;
    // The arguments and the reply in the locale's character set.
    std::vector<std::string> texts;
    for (int i = 1; i < argc; ++i) texts.push_back(from_locale_text(argv[i]));
    const std::vector<std::string_view> arguments(texts.begin(), texts.end());
    if (const auto reply = reply_to_command_line(arguments)) {
        std::FILE* stream = reply->stream == CommandLineReply::Stream::output ? stdout : stderr;
        // A reply that could not be written (a full disk, a closed pipe) is a failure.
        const std::string text = to_locale_text(reply->text);
        if (std::fputs(text.c_str(), stream) == EOF || std::fflush(stream) != 0) return 1;
        return reply->status;
    }
    return run_on_terminal(run_whole_program);
}

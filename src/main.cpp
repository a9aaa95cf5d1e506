#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "app/run_to_end.h"
#include "app/terminal_run.h"
#include "cli/command_line.h"
#include "cli/figures_command.h"
#include "terminal/locale_charset.h"

namespace {

// Today's date in UTC, for the figures when no date is given.
orbical::CivilDate today() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday};
}

std::string all_of_standard_input() {
    std::string text;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;)
        text.append(buffer, n);
    return text;
}

// A text, written in the locale's character set; one that could not be written (a full disk,
// a closed pipe) is a failure.
bool written(const std::string& utf8, std::FILE* stream) {
    const std::string text = orbical::to_locale_text(utf8);
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
           std::fflush(stream) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace orbical;
    // The arguments, and standard input for --batch, in the locale's character set.
    std::vector<std::string> texts;
    for (int i = 1; i < argc; ++i) texts.push_back(from_locale_text(argv[i]));
    const std::vector<std::string_view> arguments(texts.begin(), texts.end());
    const Command command = parse_command_line(arguments);
    if (command.action == Command::Action::screens) return run_on_terminal(run_whole_program);
    std::string standard_input;
    if (command.action == Command::Action::batch)
        standard_input = from_locale_text(all_of_standard_input());
    const CommandLineReply reply = reply_to(command, {today(), standard_input});
    std::FILE* stream = reply.stream == CommandLineReply::Stream::output ? stdout : stderr;
    if (!written(reply.text, stream) || !written(reply.error_text, stderr)) return 1;
    return reply.status;
}

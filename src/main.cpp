#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "app/run_to_end.h"
#include "app/terminal_run.h"
#include "cli/batch_stream.h"
#include "cli/command_line.h"
#include "cli/figures_command.h"
#include "cli/system_time_zone.h"
#include "console/program_message.h"
#include "terminal/locale_charset.h"

namespace {

// A standard descriptor that came closed stays closed for the program's writes and reads, but
// /dev/null holds its number, so that no file the program opens takes its place.
bool came_closed(int fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) return false;
    const int held = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (held >= 0 && held != fd) close(held);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace orbical;
    const bool closed[] = {came_closed(STDIN_FILENO), came_closed(STDOUT_FILENO),
                           came_closed(STDERR_FILENO)};
    const auto fd_of = [&](int fd) { return closed[fd] ? -1 : fd; };
    // The arguments, and standard input for --batch, in the locale's character set.
    std::vector<std::string> texts;
    for (int i = 1; i < argc; ++i) texts.push_back(from_locale_text(argv[i]));
    const std::vector<std::string_view> arguments(texts.begin(), texts.end());
    const Command command = parse_command_line(arguments);
    if (command.action == Command::Action::screens) return run_on_terminal(run_whole_program);

    const CommandLineInput input{utc_date(std::time(nullptr)), {}, system_time_zone};
    // The figures as JSON or CSV are data for programs: UTF-8 whatever the locale. Texts for
    // people are written in the locale's character set.
    const bool data =
        command.action != Command::Action::reply && command.options.format != FiguresFormat::text;
    const auto to_locale = [](std::string_view text) { return to_locale_text(text); };
    const auto as_data = [](std::string_view text) { return std::string(text); };
    // A batch's lines cross one by one: in a UTF-8 locale the locale is not asked each time.
    const bool utf8 = locale_keeps_utf8();
    const TextCrossing crossing{
        utf8 ? TextCrossing::Conversion(as_data)
             : [](std::string_view text) { return from_locale_text(text); },
        utf8 ? TextCrossing::Conversion(as_data) : TextCrossing::Conversion(to_locale),
        data || utf8 ? TextCrossing::Conversion(as_data) : TextCrossing::Conversion(to_locale)};
    if (command.action == Command::Action::batch) {
        const FiguresOptions options = dated(command.options, input.today);
        const ZoneOrRefusal zone = moment_zone(options, input);
        if (zone.refusal) {
            write_all(fd_of(STDERR_FILENO), to_locale_text(zone.refusal->text));
            return zone.refusal->status;
        }
        FiguresBatch batch(options, zone.zone);
        return stream_batch(batch, fd_of(STDIN_FILENO), fd_of(STDOUT_FILENO), fd_of(STDERR_FILENO),
                            crossing);
    }
    const CommandLineReply reply = reply_to(command, input);
    const int stream =
        reply.stream == CommandLineReply::Stream::output ? STDOUT_FILENO : STDERR_FILENO;
    const bool as_is = data && stream == STDOUT_FILENO;
    if (!write_all(fd_of(stream), as_is ? reply.text : to_locale_text(reply.text))) {
        const std::string_view name =
            stream == STDOUT_FILENO ? "la sortie standard" : "la sortie d'erreur";
        write_all(fd_of(STDERR_FILENO),
                  to_locale_text(program_message("impossible d'écrire " + std::string(name) +
                                                 " : " + io_error_text(errno) + ".\n")));
        return 1;
    }
    return reply.status;
}

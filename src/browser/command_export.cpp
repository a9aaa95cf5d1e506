// The command line for the page: its arguments as a JSON array of strings, its reply as one
// JSON object, {"status":0,"output":"…","error":""}, exactly what the command line would
// print on each stream and its exit status. Every figure the command line gives (one site,
// today's satellites, those in view) reaches the page through this one call.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "browser/json_text.h"
#include "cli/command_line.h"
#include "cli/figures_command.h"
#include "console/program_message.h"

namespace {

// A refusal of bad usage that the command line itself never gives.
std::string usage_refusal(std::string_view text) {
    return "{\"status\":2,\"output\":\"\",\"error\":" +
           orbical::json_quoted(orbical::program_message(text)) + "}";
}

std::string reply_json(const std::vector<std::string>& texts) {
    using namespace orbical;
    const std::vector<std::string_view> arguments(texts.begin(), texts.end());
    // No arguments would start the screens, which the page runs apart: no question.
    const Command command = parse_command_line(arguments);
    if (command.action == Command::Action::screens) return usage_refusal("aucun argument.");
    const CommandLineReply reply =
        reply_to(command, {orbical::utc_date(std::time(nullptr)), {}, {}});
    const bool output = reply.stream == CommandLineReply::Stream::output;
    return "{\"status\":" + std::to_string(reply.status) +
           ",\"output\":" + json_quoted(output ? reply.text : "") +
           ",\"error\":" + json_quoted((output ? "" : reply.text) + reply.error_text) + "}";
}

}  // namespace

// The reply is made with malloc; the page frees it.
extern "C" EMSCRIPTEN_KEEPALIVE char* orbical_command(const char* arguments_json) {
    using namespace orbical;
    const auto arguments = json_string_array(arguments_json);
    const std::string json =
        arguments ? reply_json(*arguments)
                  : usage_refusal("les arguments ne sont pas une liste JSON de textes.");
    char* text = static_cast<char*>(std::malloc(json.size() + 1));
    if (text) std::memcpy(text, json.c_str(), json.size() + 1);
    return text;
}

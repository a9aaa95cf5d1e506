// The JSON the exports hand the page: texts quoted, and the page's list of arguments read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbical {

// The UTF-8 text as a JSON string, quotes included.
std::string json_quoted(std::string_view text);

// A JSON array of strings ("[\"--list\",\"--today\"]"), or nothing when the text is not one.
std::optional<std::vector<std::string>> json_string_array(std::string_view json);

}  // namespace orbical

// The command line's options: one table that drives the parsing and --help's list. A new
// option is a row here (and its meaning where the parse reads it). Pure, no I/O.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orbical {

enum class Option {
    help,
    version,
    site,
    satellite,
    date,
    offset,
    dish,
    obstacle,
    motor,
    second,
    format,
    tz,
    no_sun,
    batch,
    list,
    today,
    visible,
};

enum class OptionGroup {
    // --help and --version: matched whole, given any number of times, the first one answers
    // whatever else the line asks.
    answer,
    // The installer's figures: each at most once; a value after a blank or after "=".
    figures,
};

struct OptionRow {
    Option option;
    OptionGroup group;
    std::string_view name;        // "--site"
    std::string_view short_name;  // "-h", or none
    std::string_view value;       // its value as --help names it ("LON,LAT"); none: it takes none
    std::string help;             // --help's words for it, lines apart by '\n'
    bool takes_value() const { return !value.empty(); }
};

std::span<const OptionRow> option_table();
const OptionRow& option_row(Option option);

// The row an argument names: "--site" and "--site=2,48" both name --site; the answer group
// is named whole ("-h", "--help"). Nothing for any other argument.
const OptionRow* option_named(std::string_view argument);

// --help's list of one group's options, each line ended.
std::string option_help(OptionGroup group);

}  // namespace orbical

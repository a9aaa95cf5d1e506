# Writes the program's table of today's broadcast satellites from data/broadcast-slots.csv,
# with the date its sources file gives: a C++ source of constant data. CMake alone runs it,
# so every build (native, WebAssembly, the package's) makes the table with what it has.
#
#   cmake -DSLOTS=broadcast-slots.csv -DSOURCES=broadcast-slots-sources.md -DOUTPUT=out.cpp
#         -P today_satellites.cmake
#
# A row's name field may carry remarks in brackets or parentheses ("Astra 3C (ex Astra 5B,
# ...)"): the name is what comes before the first of them, the remarks its note.

foreach(variable SLOTS SOURCES OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "today_satellites.cmake: ${variable} not given")
    endif()
endforeach()

file(READ "${SOURCES}" sources_text)
if(NOT sources_text MATCHES "Valid for: \\*\\*([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\*\\*")
    message(FATAL_ERROR "${SOURCES}: no \"Valid for: **YYYY-MM-DD**\" line")
endif()
set(table_date "${CMAKE_MATCH_1}")

# Semicolons and brackets mean something to CMake's lists: they travel as placeholders until
# the text is written out.
file(READ "${SLOTS}" slots_text)
string(REPLACE "\r" "" slots_text "${slots_text}")
string(REPLACE ";" "@SEMICOLON@" slots_text "${slots_text}")
string(REPLACE "[" "@OPEN@" slots_text "${slots_text}")
string(REPLACE "]" "@CLOSE@" slots_text "${slots_text}")
string(REGEX MATCHALL "[^\n]+" lines "${slots_text}")

list(POP_FRONT lines header)
if(NOT header STREQUAL "position_east,name,operator,region,known_for,source")
    message(FATAL_ERROR "${SLOTS}: unexpected columns: ${header}")
endif()

# One field of a CSV line: quoted (with "" for a quote) or bare, up to the next comma.
function(next_field line_var field_var)
    set(line "${${line_var}}")
    if(line MATCHES "^\"")
        string(REGEX MATCH "^\"(([^\"]|\"\")*)\"(,|$)" whole "${line}")
        if(whole STREQUAL "")
            message(FATAL_ERROR "${SLOTS}: unclosed quote in: ${line}")
        endif()
        set(field "${CMAKE_MATCH_1}")
        string(REPLACE "\"\"" "\"" field "${field}")
    else()
        string(REGEX MATCH "^[^,]*(,|$)" whole "${line}")
        string(REGEX REPLACE ",$" "" field "${whole}")
    endif()
    string(LENGTH "${whole}" used)
    string(SUBSTRING "${line}" ${used} -1 rest)
    set(${line_var} "${rest}" PARENT_SCOPE)
    set(${field_var} "${field}" PARENT_SCOPE)
endfunction()

# The text as a C++ string literal.
function(literal text_var out_var)
    set(text "${${text_var}}")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "@SEMICOLON@" ";" text "${text}")
    string(REPLACE "@OPEN@" "[" text "${text}")
    string(REPLACE "@CLOSE@" "]" text "${text}")
    set(${out_var} "\"${text}\"" PARENT_SCOPE)
endfunction()

set(rows "")
set(count 0)
set(previous "")
foreach(line IN LISTS lines)
    set(rest "${line}")
    foreach(column position name operator region known_for source)
        next_field(rest ${column})
    endforeach()
    if(NOT rest STREQUAL "")
        message(FATAL_ERROR "${SLOTS}: more than six fields in: ${line}")
    endif()
    if(NOT position MATCHES "^-?[0-9]+\\.[0-9]$")
        message(FATAL_ERROR "${SLOTS}: not a position with one decimal: ${position}")
    endif()
    # The rows come sorted by position, west to east: the program looks them up so.
    if(NOT previous STREQUAL "")
        string(REPLACE "." "" here_tenths "${position}")
        string(REPLACE "." "" previous_tenths "${previous}")
        if(NOT here_tenths GREATER previous_tenths)
            message(FATAL_ERROR "${SLOTS}: ${position} does not come after ${previous}")
        endif()
    endif()
    set(previous "${position}")

    set(note "")
    if(name MATCHES "^([^(@]*[^ (@]) *((\\(|@OPEN@).*)$")
        set(name "${CMAKE_MATCH_1}")
        set(note "${CMAKE_MATCH_2}")
    endif()
    foreach(column name note operator region known_for source)
        literal(${column} ${column}_literal)
    endforeach()
    string(APPEND rows "    {${position}, ${name_literal},\n     ${note_literal},\n"
                       "     ${operator_literal}, ${region_literal},\n"
                       "     ${known_for_literal},\n     ${source_literal}},\n")
    math(EXPR count "${count} + 1")
endforeach()

file(WRITE "${OUTPUT}.new"
"// Written by tools/today_satellites.cmake from data/broadcast-slots.csv: edit the data.
#include \"figures/today_satellites.h\"

namespace orbical {

namespace {

// clang-format off
constexpr TodaySatellite table[${count}] = {
${rows}};
// clang-format on

}  // namespace

const std::string_view today_satellites_date = \"${table_date}\";

std::span<const TodaySatellite> today_satellites() {
    return table;
}

}  // namespace orbical
")
# Written only when it changed, so that a new run rebuilds nothing.
configure_file("${OUTPUT}.new" "${OUTPUT}" COPYONLY)
file(REMOVE "${OUTPUT}.new")

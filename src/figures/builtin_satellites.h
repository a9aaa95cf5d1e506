// The twelve satellites built into the program, as the 1991 list gives them: the number the
// user types for each, its name, its countries of origin and its orbital position. The
// satellite choice takes the positions; the satellite list screen and --list show the rows
// composed from them. Pure, no I/O.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace orbical {

struct BuiltinSatellite {
    int number;                  // what the user types to choose it
    std::string_view name;       // UTF-8, as the list writes it
    std::string_view countries;  // UTF-8, written in parentheses after the name
    // The column where the list opens the parenthesis: the 1991 list set each one by eye.
    int countries_column;
    float position;  // degrees, east of Greenwich positive
};

// clang-format off
inline constexpr auto builtin_satellites = std::to_array<BuiltinSatellite>({
    { 1, "Intelsat 5A F15", "Allemagne/USA",             30,  60.0f},
    { 2, "DFS 1",           "Allemagne/France/Suisse",   25,  23.5f},
    { 3, "ASTRA",           "Luxembourg/Angleterre",     26,  19.2f},
    { 4, "Eutelsat 1 F1",   "Norvège",                   32,  16.0f},
    { 5, "Eutelsat 2 F1",   "France/Royaume Uni/..",     26,  13.0f},
    { 6, "Eutelsat 1 F5",   "Allemagne/Italie/..",       27,  10.0f},
    { 7, "Intelsat 5 F12",  "Norvège/Suède",             30,  -1.0f},
    { 8, "Telecom 1c-F3r",  "France/Italie",             30,  -5.0f},
    { 9, "TDF 1/2",         "France",                    33, -19.0f},
    {10, "TV-SAT 2",        "Allemagne/Autriche/Suisse", 25, -19.0f},
    {11, "Intelsat 5A F11", "Royaume Uni/USA",           29, -27.5f},
    {12, "Marco Polo 1",    "Royaume Uni",               31, -31.0f},
});
// clang-format on

// The user names satellite n by n, and it is held in entry n - 1.
static_assert([] {
    for (std::size_t i = 0; i < builtin_satellites.size(); ++i)
        if (builtin_satellites[i].number != static_cast<int>(i) + 1) return false;
    return true;
}());

// The number typed for a satellite off the list: the one after the last.
inline constexpr int other_satellite_number = static_cast<int>(builtin_satellites.size()) + 1;

// The column where the list's lines begin: their number, then "=", then the rest.
inline constexpr int satellite_list_column = 5;

// "3  = ASTRA           (Luxembourg/Angleterre)      +19.2 degrés EST": the number in
// columns 5-6, "=" in 8, the name from 10, the countries at their column, the signed position
// from 55, "degrés" (or "degré" below two degrees) from 61 and "EST" or "OUEST" from 68. UTF-8,
// from column 5.
std::string satellite_row(const BuiltinSatellite& satellite);
// "13 = Autre satellite": a line of the list with its number and "=" where the satellites'
// stand, the text from column 10.
std::string numbered_row(int number, std::string_view text);

}  // namespace orbical

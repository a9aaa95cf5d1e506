/*
 * Turns key presses into the PC's key values: a character code, or code 0 with a scan code. pc_key
 * looks a named key up in a constant table by its modifiers, while pc_text_key works out a typed
 * character by rule, through a keyboard layout for Alt and a switch for Ctrl. PcKey::text gives
 * the string for either kind of value.
 */
#include "console/pc_keyboard.h"

#include <cstddef>
#include <iterator>
#include <string_view>

#include "console/cp437.h"
#include "console/keys.h"

namespace orbical {
namespace {

constexpr PcKey code(int c) {
    return {static_cast<unsigned char>(c), 0};
}
constexpr PcKey scan_code(int s) {
    return {0, static_cast<unsigned char>(s)};
}
constexpr PcKey no_key{};

struct Row {
    PcKey plain, shift, ctrl, alt;
};

// Each modifier has its own run of ten codes, so n = 9 (F10) gives 68, 93, 103 and 113. F11 and
// F12 do not continue these runs and have rows of their own.
constexpr Row function_key_row(int n) {  // F1-F10, n from 0
    return {scan_code(59 + n), scan_code(84 + n), scan_code(94 + n), scan_code(104 + n)};
}

// In the order of NamedKey. A shifted cursor or editing key gives the plain key's code.
constexpr Row rows[] = {
    {scan_code(72), scan_code(72), scan_code(141), scan_code(152)},  // Up
    {scan_code(80), scan_code(80), scan_code(145), scan_code(160)},  // Down
    {scan_code(75), scan_code(75), scan_code(115), scan_code(155)},  // Left
    {scan_code(77), scan_code(77), scan_code(116), scan_code(157)},  // Right
    {scan_code(71), scan_code(71), scan_code(119), scan_code(151)},  // Home
    {scan_code(79), scan_code(79), scan_code(117), scan_code(159)},  // End
    {scan_code(76), scan_code(76), scan_code(143), no_key},          // keypad 5
    {scan_code(82), scan_code(82), scan_code(146), scan_code(162)},  // Ins
    {scan_code(83), scan_code(83), scan_code(147), scan_code(163)},  // Del
    {scan_code(73), scan_code(73), scan_code(132), scan_code(153)},  // PgUp
    {scan_code(81), scan_code(81), scan_code(118), scan_code(161)},  // PgDn
    function_key_row(0),
    function_key_row(1),
    function_key_row(2),
    function_key_row(3),
    function_key_row(4),
    function_key_row(5),
    function_key_row(6),
    function_key_row(7),
    function_key_row(8),
    function_key_row(9),
    {scan_code(133), scan_code(135), scan_code(137), scan_code(139)},  // F11
    {scan_code(134), scan_code(136), scan_code(138), scan_code(140)},  // F12
    {code(key_tab), scan_code(15), scan_code(148), scan_code(165)},
    {code(key_enter), code(key_enter), code(10), scan_code(28)},
    {code(key_backspace), code(key_backspace), code(127), scan_code(14)},
    {code(key_escape), code(key_escape), code(key_escape), scan_code(1)},
    {code(key_enter), code(key_enter), code(10), scan_code(166)},  // keypad Enter
    {code('/'), code('/'), scan_code(149), scan_code(164)},
    {code('*'), code('*'), scan_code(150), scan_code(55)},
    {code('-'), code('-'), scan_code(142), scan_code(74)},
    {code('+'), code('+'), scan_code(144), scan_code(78)},
};
// Catches a missing or extra row, but not two rows in the wrong order: pc_key indexes by the
// enumerator's value alone.
static_assert(std::size(rows) == static_cast<std::size_t>(NamedKey::keypad_add) + 1);

// The scan code of the key bearing c on the PC's (QWERTY) keyboard, as Alt gives it; 0 for none.
int alt_scan_code(char32_t c) {
    struct KeyRow {
        std::string_view keys;
        int first_scan;
    };
    // Each string runs over consecutive scan codes, so a key's place in it is its offset: 's' is
    // at index 1 of the second row and gives 30 + 1 = 31.
    static constexpr KeyRow key_rows[] = {
        {"qwertyuiop[]", 16}, {"asdfghjkl;'`", 30}, {"\\zxcvbnm,./", 43}, {"1234567890-=", 120}};
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    // Has to come before the cast to char below, which could cut a larger code point down to a
    // listed key: U+0171 would become 0x71, 'q'.
    if (c > 127) return 0;
    for (const KeyRow& row : key_rows) {
        const auto at = row.keys.find(static_cast<char>(c));
        if (at != std::string_view::npos) return row.first_scan + static_cast<int>(at);
    }
    return 0;
}

// Letters of either case give 1 to 26, so 'c' and 'C' are both 3.
PcKey ctrl_text_key(char32_t c) {
    if (c >= 'a' && c <= 'z') return code(static_cast<int>(c - 'a' + 1));
    if (c >= 'A' && c <= 'Z') return code(static_cast<int>(c - 'A' + 1));
    switch (c) {
        case '[':
            return code(27);
        case '\\':
            return code(28);
        case ']':
            return code(29);
        case '6':
            return code(30);
        case '-':
            return code(31);
        case ' ':
            return code(' ');
        case '2':
            return scan_code(3);  // the PC's NUL key
        default:
            return no_key;
    }
}

}  // namespace

std::string PcKey::text() const {
    return code != 0 ? char_key(code) : extended_key(scan);
}

PcKey pc_key(NamedKey key, Modifiers mods) {
    const Row& row = rows[static_cast<std::size_t>(key)];
    // Alt outranks Ctrl and Ctrl outranks Shift, the same order as in pc_text_key.
    if (mods.alt) return row.alt;
    if (mods.ctrl) return row.ctrl;
    return mods.shift ? row.shift : row.plain;
}

int typed_character_code(char32_t c) {
    if (c >= 32 && c < 127) return static_cast<int>(c);
    // Table codes below 127 are turned down, so a character outside ASCII cannot come out as a
    // control code.
    const int found = c >= 127 ? cp437_code_of(c) : -1;
    return found >= 127 ? found : -1;
}

PcKey pc_text_key(char32_t c, Modifiers mods) {
    if (mods.alt) {
        if (c == ' ') return code(' ');
        const int scan = alt_scan_code(c);
        return scan != 0 ? scan_code(scan) : no_key;
    }
    if (mods.ctrl) return ctrl_text_key(c);
    // Only a to z are raised here; '1' with Shift stays '1', so other characters must arrive
    // already shifted.
    if (mods.shift && c >= 'a' && c <= 'z') c -= 'a' - 'A';
    const int typed = typed_character_code(c);
    return typed >= 0 ? code(typed) : no_key;
}

}  // namespace orbical

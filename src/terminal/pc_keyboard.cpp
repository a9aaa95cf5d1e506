#include "terminal/pc_keyboard.h"

#include <cstddef>
#include <iterator>
#include <string_view>

#include "console/cp437.h"

namespace orbical {
namespace {

constexpr Key code(int c) {
    return char_key(c);
}
constexpr Key scan_code(int s) {
    return extended_key(s);
}
constexpr Key no_key{};

struct Row {
    Key plain, shift, ctrl, alt;
};

constexpr Row function_key_row(int n) {  // F1-F10, n from 0
    return {scan_code(scan::f1 + n), scan_code(scan::shift_f1 + n), scan_code(scan::ctrl_f1 + n),
            scan_code(scan::alt_f1 + n)};
}
constexpr Row f11_row(int n) {  // F11-F12, n from 0
    return {scan_code(scan::f11 + n), scan_code(scan::shift_f11 + n), scan_code(scan::ctrl_f11 + n),
            scan_code(scan::alt_f11 + n)};
}
// A cursor or editing key: Shift gives the plain key's code.
constexpr Row cursor_row(int plain, int ctrl, int alt) {
    return {scan_code(plain), scan_code(plain), scan_code(ctrl), scan_code(alt)};
}

namespace s = scan;

// In the order of NamedKey.
constexpr Row rows[] = {
    cursor_row(s::up, s::ctrl_up, s::alt_up),
    cursor_row(s::down, s::ctrl_down, s::alt_down),
    cursor_row(s::left, s::ctrl_left, s::alt_left),
    cursor_row(s::right, s::ctrl_right, s::alt_right),
    cursor_row(s::home, s::ctrl_home, s::alt_home),
    cursor_row(s::end, s::ctrl_end, s::alt_end),
    {scan_code(s::keypad_5), scan_code(s::keypad_5), scan_code(s::ctrl_keypad_5), no_key},
    cursor_row(s::insert, s::ctrl_insert, s::alt_insert),
    cursor_row(s::del, s::ctrl_del, s::alt_del),
    cursor_row(s::page_up, s::ctrl_page_up, s::alt_page_up),
    cursor_row(s::page_down, s::ctrl_page_down, s::alt_page_down),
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
    f11_row(0),
    f11_row(1),
    {keys::tab, keys::shift_tab, scan_code(s::ctrl_tab), scan_code(s::alt_tab)},
    {keys::enter, keys::enter, code(10), scan_code(s::alt_enter)},
    {keys::backspace, keys::backspace, code(127), scan_code(s::alt_backspace)},
    {keys::escape, keys::escape, keys::escape, scan_code(s::alt_escape)},
    {keys::enter, keys::enter, code(10), scan_code(s::alt_keypad_enter)},
    {code('/'), code('/'), scan_code(s::ctrl_keypad_divide), scan_code(s::alt_keypad_divide)},
    {code('*'), code('*'), scan_code(s::ctrl_keypad_multiply), scan_code(s::alt_keypad_multiply)},
    {code('-'), code('-'), scan_code(s::ctrl_keypad_minus), scan_code(s::alt_keypad_minus)},
    {code('+'), code('+'), scan_code(s::ctrl_keypad_plus), scan_code(s::alt_keypad_plus)},
};
static_assert(std::size(rows) == static_cast<std::size_t>(NamedKey::keypad_add) + 1);

// The scan code of the key bearing c on the PC's (QWERTY) keyboard, as Alt gives it; 0 for none.
int alt_scan_code(char32_t c) {
    struct KeyRow {
        std::string_view keys;
        int first_scan;
    };
    static constexpr KeyRow key_rows[] = {{"qwertyuiop[]", scan::alt_q},
                                          {"asdfghjkl;'`", scan::alt_a},
                                          {"\\zxcvbnm,./", scan::alt_backslash},
                                          {"1234567890-=", scan::alt_1}};
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    if (c > 127) return 0;
    for (const KeyRow& row : key_rows) {
        const auto at = row.keys.find(static_cast<char>(c));
        if (at != std::string_view::npos) return row.first_scan + static_cast<int>(at);
    }
    return 0;
}

Key ctrl_text_key(char32_t c) {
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
            return scan_code(scan::ctrl_2);
        default:
            return no_key;
    }
}

}  // namespace

Key pc_key(NamedKey key, Modifiers mods) {
    const Row& row = rows[static_cast<std::size_t>(key)];
    if (mods.alt) return row.alt;
    if (mods.ctrl) return row.ctrl;
    return mods.shift ? row.shift : row.plain;
}

int typed_character_code(char32_t c) {
    if (c >= 32 && c < 127) return static_cast<int>(c);
    const int found = c >= 127 ? cp437_code_of(c) : -1;
    return found >= 127 ? found : -1;
}

Key pc_text_key(char32_t c, Modifiers mods) {
    if (mods.alt) {
        if (c == ' ') return code(' ');
        const int scan = alt_scan_code(c);
        return scan != 0 ? scan_code(scan) : no_key;
    }
    if (mods.ctrl) return ctrl_text_key(c);
    if (mods.shift && c >= 'a' && c <= 'z') c -= 'a' - 'A';
    const int typed = typed_character_code(c);
    return typed >= 0 ? code(typed) : no_key;
}

}  // namespace orbical

/*
 * Turns a key press into the PC's code in two ways: a named key is looked up in a constant table,
 * a typed character is worked out from its value. Both take a single modifier path, so a held Alt
 * hides Ctrl, and Ctrl hides Shift. Characters typed without Alt or Ctrl go on through the
 * full-width folding and the code page lookup. Nothing here keeps state between calls.
 */
#include "terminal/pc_keyboard.h"

#include <cstddef>
#include <iterator>
#include <string_view>

#include "console/cp437.h"

namespace orbical {
namespace {

constexpr Key no_key{};

struct Row {
    Key plain, shift, ctrl, alt;
};

// Adding n works because each of the four groups of scan codes runs without gaps: n = 9 gives F10
// in all of them.
constexpr Row function_key_row(int n) {  // F1-F10, n from 0
    return {extended_key(scan::f1 + n), extended_key(scan::shift_f1 + n),
            extended_key(scan::ctrl_f1 + n), extended_key(scan::alt_f1 + n)};
}
constexpr Row f11_row(int n) {  // F11-F12, n from 0
    return {extended_key(scan::f11 + n), extended_key(scan::shift_f11 + n),
            extended_key(scan::ctrl_f11 + n), extended_key(scan::alt_f11 + n)};
}
// A cursor or editing key: Shift gives the plain key's code.
constexpr Row cursor_row(int plain, int ctrl, int alt) {
    return {extended_key(plain), extended_key(plain), extended_key(ctrl), extended_key(alt)};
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
    {extended_key(s::keypad_5), extended_key(s::keypad_5), extended_key(s::ctrl_keypad_5), no_key},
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
    {keys::tab, keys::shift_tab, extended_key(s::ctrl_tab), extended_key(s::alt_tab)},
    {keys::enter, keys::enter, char_key(10), extended_key(s::alt_enter)},
    {keys::backspace, keys::backspace, char_key(127), extended_key(s::alt_backspace)},
    {keys::escape, keys::escape, keys::escape, extended_key(s::alt_escape)},
    {keys::enter, keys::enter, char_key(10), extended_key(s::alt_keypad_enter)},
    {char_key('/'), char_key('/'), extended_key(s::ctrl_keypad_divide),
     extended_key(s::alt_keypad_divide)},
    {char_key('*'), char_key('*'), extended_key(s::ctrl_keypad_multiply),
     extended_key(s::alt_keypad_multiply)},
    {char_key('-'), char_key('-'), extended_key(s::ctrl_keypad_minus),
     extended_key(s::alt_keypad_minus)},
    {char_key('+'), char_key('+'), extended_key(s::ctrl_keypad_plus),
     extended_key(s::alt_keypad_plus)},
};
// Catches a missing or extra row, but not two rows swapped: pc_key indexes by the enumerator's
// value, so a new key needs its row at the same place, and keypad_add must stay last.
static_assert(std::size(rows) == static_cast<std::size_t>(NamedKey::keypad_add) + 1);

// The scan code of the key bearing c on the PC's (QWERTY) keyboard, as Alt gives it; 0 for none.
int alt_scan_code(char32_t c) {
    struct KeyRow {
        std::string_view keys;
        int first_scan;
    };
    // Each string lists keys in scan code order, so a key's index is its distance from the first:
    // 'e' is at 2, giving alt_q + 2. Shifted signs such as '!' are not listed and give 0.
    static constexpr KeyRow key_rows[] = {{"qwertyuiop[]", scan::alt_q},
                                          {"asdfghjkl;'`", scan::alt_a},
                                          {"\\zxcvbnm,./", scan::alt_backslash},
                                          {"1234567890-=", scan::alt_1}};
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    // Must come before the cast to char, which could cut U+0171 down to 0x71 and find it as 'q'.
    if (c > 127) return 0;
    for (const KeyRow& row : key_rows) {
        const auto at = row.keys.find(static_cast<char>(c));
        if (at != std::string_view::npos) return row.first_scan + static_cast<int>(at);
    }
    return 0;
}

// Letters give 1-26 in either case, so 'c' and 'C' both give 3. The digits 6 and 2 stand for their
// keys; '^' and '@' themselves give no key.
Key ctrl_text_key(char32_t c) {
    if (c >= 'a' && c <= 'z') return char_key(static_cast<int>(c - 'a' + 1));
    if (c >= 'A' && c <= 'Z') return char_key(static_cast<int>(c - 'A' + 1));
    switch (c) {
        case '[':
            return char_key(27);
        case '\\':
            return char_key(28);
        case ']':
            return char_key(29);
        case '6':
            return char_key(30);
        case '-':
            return char_key(31);
        case ' ':
            return char_key(' ');
        case '2':
            return extended_key(scan::ctrl_2);
        default:
            return no_key;
    }
}

// The ordinary character of a full-width form: U+FF01-FF5E are ASCII's 33-126 and
// U+FFE0-FFE6 the signs ¢ £ ¬ ¯ ¦ ¥ ₩.
char32_t narrow_form(char32_t c) {
    // For example, U+FF21 is 32 past U+FF01, and 33 + 32 = 65, 'A'.
    if (c >= 0xFF01 && c <= 0xFF5E) return c - 0xFF01 + '!';
    static constexpr char32_t signs[] = {U'\u00A2', U'\u00A3', U'\u00AC', U'\u00AF',
                                         U'\u00A6', U'\u00A5', U'\u20A9'};
    if (c >= 0xFFE0 && c <= 0xFFE6) return signs[c - 0xFFE0];
    return c;
}

}  // namespace

Key pc_key(NamedKey key, Modifiers mods) {
    const Row& row = rows[static_cast<std::size_t>(key)];
    if (mods.alt) return row.alt;
    if (mods.ctrl) return row.ctrl;
    return mods.shift ? row.shift : row.plain;
}

int typed_character_code(char32_t c) {
    c = narrow_form(c);
    if (c >= 32 && c < 127) return static_cast<int>(c);
    const int found = c >= 127 ? cp437_code_of(c) : -1;
    // One test turns away both a failed lookup and the glyphs whose codes are below 32.
    return found >= 127 ? found : -1;
}

// Alt and Ctrl return before the full-width folding, so a full-width letter held with either gives
// no_key.
Key pc_text_key(char32_t c, Modifiers mods) {
    if (mods.alt) {
        // Space is in none of the key rows, so the lookup would give no_key.
        if (c == ' ') return char_key(' ');
        const int scan = alt_scan_code(c);
        return scan != 0 ? extended_key(scan) : no_key;
    }
    if (mods.ctrl) return ctrl_text_key(c);
    // Only a-z are raised; any other character is taken as already shifted, so '1' stays '1'.
    if (mods.shift && c >= 'a' && c <= 'z') c -= 'a' - 'A';
    // Stopped ahead of the lookup, whose failure gives foreign_key, a key that screens answer with
    // a sound.
    if (c >= 0x80 && c < 0xA0) return no_key;
    const int typed = typed_character_code(c);
    return typed >= 0 ? char_key(typed) : foreign_key;
}

}  // namespace orbical

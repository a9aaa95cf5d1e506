// One key press as the PC's keyboard reports it: a character code, or an extended key (code 0)
// and its scan code. Keys travel in this form from the terminal to the screen that waits.
#pragma once

namespace orbical {

struct Key {
    unsigned char code = 0;  // the character code; 0 for an extended key
    unsigned char scan = 0;  // an extended key's scan code

    constexpr bool exists() const { return code != 0 || scan != 0; }
    constexpr bool extended() const { return code == 0; }
    friend constexpr bool operator==(Key, Key) = default;
};

constexpr Key char_key(int code) {
    return {static_cast<unsigned char>(code), 0};
}
constexpr Key extended_key(int scan_code) {
    return {0, static_cast<unsigned char>(scan_code)};
}

namespace scan {
inline constexpr int ctrl_2 = 3;  // the PC's NUL key
inline constexpr int alt_escape = 1;
inline constexpr int alt_backspace = 14;
inline constexpr int shift_tab = 15;
inline constexpr int alt_q = 16;  // Alt+letter scan codes: QWERTYUIOP 16-25, ASDFGHJKL 30-38,
inline constexpr int alt_a = 30;  // ZXCVBNM 44-50
inline constexpr int alt_backslash = 43;
inline constexpr int alt_enter = 28;
inline constexpr int f1 = 59;  // F1-F10 are 59-68
inline constexpr int f10 = 68;
inline constexpr int home = 71;
inline constexpr int up = 72;
inline constexpr int page_up = 73;
inline constexpr int left = 75;
inline constexpr int keypad_5 = 76;
inline constexpr int right = 77;
inline constexpr int end = 79;
inline constexpr int down = 80;
inline constexpr int page_down = 81;
inline constexpr int insert = 82;
inline constexpr int del = 83;
inline constexpr int shift_f1 = 84;  // Shift, Ctrl, Alt+F1-F10: 84-93, 94-103, 104-113
inline constexpr int ctrl_f1 = 94;
inline constexpr int alt_f1 = 104;
inline constexpr int ctrl_left = 115;
inline constexpr int ctrl_right = 116;
inline constexpr int ctrl_end = 117;
inline constexpr int ctrl_page_down = 118;
inline constexpr int ctrl_home = 119;
inline constexpr int alt_1 = 120;  // Alt+1234567890-= are 120-131
inline constexpr int ctrl_page_up = 132;
inline constexpr int f11 = 133;  // F11, F12, then Shift, Ctrl, Alt+F11-F12 in pairs: 135-140
inline constexpr int f12 = 134;
inline constexpr int shift_f11 = 135;
inline constexpr int ctrl_f11 = 137;
inline constexpr int alt_f11 = 139;
// The Ctrl and Alt forms of the cursor, editing and keypad keys.
inline constexpr int ctrl_up = 141, alt_up = 152;
inline constexpr int ctrl_down = 145, alt_down = 160;
inline constexpr int alt_left = 155, alt_right = 157;
inline constexpr int alt_home = 151, alt_end = 159;
inline constexpr int ctrl_keypad_5 = 143;
inline constexpr int ctrl_insert = 146, alt_insert = 162;
inline constexpr int ctrl_del = 147, alt_del = 163;
inline constexpr int alt_page_up = 153, alt_page_down = 161;
inline constexpr int ctrl_tab = 148, alt_tab = 165;
inline constexpr int alt_keypad_enter = 166;
inline constexpr int ctrl_keypad_divide = 149, alt_keypad_divide = 164;
inline constexpr int ctrl_keypad_multiply = 150, alt_keypad_multiply = 55;
inline constexpr int ctrl_keypad_minus = 142, alt_keypad_minus = 74;
inline constexpr int ctrl_keypad_plus = 144, alt_keypad_plus = 78;
}  // namespace scan

// The keys the screens act on, by name.
namespace keys {
inline constexpr Key ctrl_c = char_key(3);
inline constexpr Key backspace = char_key(8);
inline constexpr Key tab = char_key(9);
inline constexpr Key enter = char_key(13);
inline constexpr Key escape = char_key(27);
inline constexpr Key shift_tab = extended_key(scan::shift_tab);
inline constexpr Key home = extended_key(scan::home);
inline constexpr Key up = extended_key(scan::up);
inline constexpr Key left = extended_key(scan::left);
inline constexpr Key insert = extended_key(scan::insert);
inline constexpr Key del = extended_key(scan::del);
inline constexpr Key f1 = extended_key(scan::f1);
}  // namespace keys

}  // namespace orbical

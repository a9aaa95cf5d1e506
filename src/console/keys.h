// Key texts as the keyboard gives them: one code, or code 0 followed by a scan code.
#pragma once

#include <string>

namespace orbical {

namespace scan {
inline constexpr int shift_tab = 15;
inline constexpr int alt_q = 16;  // Alt+letter scan codes: QWERTYUIOP 16-25, ASDFGHJKL 30-38,
inline constexpr int alt_a = 30;  // ZXCVBNM 44-50
inline constexpr int f1 = 59;     // F1-F10 are 59-68
inline constexpr int home = 71;
inline constexpr int up = 72;
inline constexpr int page_up = 73;
inline constexpr int left = 75;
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
inline constexpr int ctrl_page_up = 132;
inline constexpr int f11 = 133;
inline constexpr int f12 = 134;
}  // namespace scan

inline std::string extended_key(int scan_code) {
    return std::string{'\0', static_cast<char>(scan_code)};
}
inline std::string char_key(int code) { return std::string(1, static_cast<char>(code)); }

inline constexpr int key_backspace = 8;
inline constexpr int key_tab = 9;
inline constexpr int key_enter = 13;
inline constexpr int key_escape = 27;
inline constexpr int key_ctrl_c = 3;

}  // namespace orbical

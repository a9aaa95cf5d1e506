// The codes that act on the text screen instead of showing a glyph.
#pragma once

namespace orbical::control {

inline constexpr unsigned char bell = 7;
inline constexpr unsigned char tab = 9;
inline constexpr unsigned char line_feed = 10;
inline constexpr unsigned char home = 11;
inline constexpr unsigned char form_feed = 12;
inline constexpr unsigned char carriage_return = 13;
inline constexpr unsigned char cursor_right = 28;
inline constexpr unsigned char cursor_left = 29;
inline constexpr unsigned char cursor_up = 30;
inline constexpr unsigned char cursor_down = 31;

}  // namespace orbical::control

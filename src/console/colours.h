// The PC's text colours the screens use, by name: foregrounds 0-15, backgrounds 0-7.
#pragma once

namespace orbical::colour {

inline constexpr int black = 0;
inline constexpr int blue = 1;
inline constexpr int green = 2;
inline constexpr int light_grey = 7;
inline constexpr int light_green = 10;
inline constexpr int yellow = 14;

}  // namespace orbical::colour

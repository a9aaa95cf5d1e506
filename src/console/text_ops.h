// The text operations of the screens and the field editor, on texts of code page 437 codes.
// Positions are 1-based; lengths and counts are in characters. Pure, no I/O.
#pragma once

#include <string>
#include <string_view>

namespace orbical {

// Position of the first occurrence of part in text; 0 if none or text is empty; 1 if part is
// empty and text is not.
int find_text(std::string_view text, std::string_view part);
std::string left_part(std::string_view text, int count);
std::string right_part(std::string_view text, int count);
// From position start to the end, or at most count characters; empty past the end.
std::string mid_part(std::string_view text, int start);
std::string mid_part(std::string_view text, int start, int count);
// Overwrites characters of text from position start with the first characters of source,
// at most count of them (or all of source), never past the end: the length never changes.
void overwrite_part(std::string& text, int start, std::string_view source);
void overwrite_part(std::string& text, int start, int count, std::string_view source);
// count copies of the first character of text.
std::string repeat_char(int count, std::string_view text);
std::string blanks(int count);
std::string char_text(int code);
int char_code(std::string_view text);
int text_length(std::string_view text);

}  // namespace orbical

// What the PC's keyboard gives for a key pressed alone or with Shift, Ctrl or Alt: a character
// code, or code 0 and a scan code. When several are held, Alt counts first, then Ctrl, then
// Shift, as the PC's keyboard routine looks at them.
#pragma once

#include "console/key.h"

namespace orbical {

struct Modifiers {
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
};

// The keys a terminal reports by name rather than by the character they type. The keypad's
// operators and Enter are only told apart from the main keys by the kitty protocol.
// clang-format off
enum class NamedKey : unsigned char {
    up, down, left, right, home, end, begin, insert, del, page_up, page_down,
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
    tab, enter, backspace, escape,
    keypad_enter, keypad_divide, keypad_multiply, keypad_subtract, keypad_add,
};
// clang-format on

Key pc_key(NamedKey key, Modifiers mods);

// What a character the PC's keyboard cannot type gives (one code page 437 lacks, or bytes that
// are no character): an extended key that no screen acts on, so that each screen refuses it
// as it refuses any key it has no use for, with its bell or its tone, and the refusal is
// heard.
inline constexpr Key foreign_key = extended_key(0xFF);

// The key that types the Unicode character c (a letter in either case), with modifiers.
// Alt gives the scan code of the key that bears c on the PC's keyboard (QWERTY), Ctrl the
// control code; alone or with Shift, c's code page 437 code, or the foreign key when the code
// page lacks c. The C1 controls are no keys.
Key pc_text_key(char32_t c, Modifiers mods);

// The code a typed character gives: itself for 32-126, its code page 437 code from 127 up;
// -1 for a character the code page lacks, and for those whose code is a control key's (the
// glyphs of codes 1-31: ♪ would otherwise act as Enter, ◘ as Backspace). A full-width form
// (typed by the input methods of East Asia, or made of Big5's ¢ £ ¥ by the C library) is
// its ordinary character.
int typed_character_code(char32_t c);

}  // namespace orbical

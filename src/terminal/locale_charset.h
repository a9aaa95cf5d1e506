// The character set of the user's locale (LC_CTYPE), and what writing and reading the
// terminal in it takes. A locale that was never chosen (C, POSIX) tells nothing of the
// terminal: UTF-8 is kept there, as for a UTF-8 locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "terminal/glyph_set.h"
#include "terminal/key_decoder.h"
#include "terminal/locale_input.h"

namespace orbical {

struct LocaleCharset {
    bool utf8 = true;
    // Each glyph in the set where it has it and it takes one column there, none of its bytes
    // a C1 control (0x80-0x9F, which an 8-bit terminal obeys); the DEC set or the nearest
    // ASCII character otherwise.
    GlyphSet glyphs = GlyphSet::utf8();
    // In a single-byte set: what typed bytes 0x80-0xFF are.
    std::optional<KeyDecoder::SingleByteCharset> typed;
    // In a multi-byte set other than UTF-8: typed text made UTF-8 for the decoder.
    LocaleInput input;
};

// Sets the program's locale for character types from the environment and reads it.
LocaleCharset locale_charset();

// A message for standard output or error, written in the locale's character set. What the
// set lacks, or has only in bytes 0x80-0x9F (which an 8-bit terminal obeys as C1 controls, as
// it would KOI8-R's °), is written in ASCII: "deg", or the nearest letters (e for é).
std::string to_locale_text(std::string_view utf8);
// Whether the locale's texts are UTF-8 as they are (or no locale was chosen): then neither
// conversion changes a byte, and a caller converting line after line may skip them.
bool locale_keeps_utf8();
// A text from outside (an argument, an environment variable), given in the locale's character
// set, as UTF-8; a byte that is no character of the set is kept as it is.
std::string from_locale_text(std::string_view bytes);

}  // namespace orbical

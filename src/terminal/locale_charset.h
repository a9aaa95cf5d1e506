// The character set of the user's locale (LC_CTYPE), and what writing and reading the
// terminal in it takes. A locale that was never chosen (C, POSIX) tells nothing of the
// terminal: UTF-8 is kept there, as for a UTF-8 locale.
#pragma once

#include "terminal/glyph_set.h"
#include "terminal/key_decoder.h"

namespace orbical {

struct LocaleCharset {
    bool utf8 = true;
    GlyphSet glyphs = GlyphSet::utf8();
    KeyDecoder::SingleByteCharset typed{};  // what typed bytes 0x80-0xFF are, when not UTF-8
};

// Sets the program's locale for character types from the environment and reads it.
LocaleCharset locale_charset();

}  // namespace orbical

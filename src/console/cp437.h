// Code page 437: the glyph of every code, and the conversion of the program's UTF-8 texts.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace orbical {

// The Unicode character shown for each code; code 0 shows as a blank. Laid out by hand, eight
// or sixteen codes a row as the code page's own table runs.
// clang-format off
inline constexpr std::array<char32_t, 256> cp437_glyphs = {
    U' ',    U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~',
    U'\u2302',
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};
// clang-format on

// The code whose glyph is c, or -1 when code page 437 has none. A blank is 32, never 0.
constexpr int cp437_code_of(char32_t c) {
    if (c >= 32 && c < 127) return static_cast<int>(c);
    for (int code = 1; code < 256; ++code) {
        if (cp437_glyphs[static_cast<std::size_t>(code)] == c) return code;
    }
    return -1;
}

namespace detail {

// Decodes one UTF-8 character of s at i, advancing i; an invalid sequence gives U+FFFD.
constexpr char32_t next_utf8(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i++);
    int extra = lead < 0x80           ? 0
                : (lead >> 5) == 0x6  ? 1
                : (lead >> 4) == 0xE  ? 2
                : (lead >> 3) == 0x1E ? 3
                                      : -1;
    if (extra < 0) return U'\uFFFD';
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return U'\uFFFD';
        c = (c << 6) | (byte(i++) & 0x3F);
    }
    return c;
}

constexpr std::size_t utf8_length(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) next_utf8(s, i);
    return n;
}

template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    consteval Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
    }
    constexpr std::string_view view() const { return {bytes, N - 1}; }
};

template <std::size_t N>
struct Cp437Text {
    char codes[N + 1]{};
    constexpr std::string_view view() const { return {codes, N}; }
    constexpr operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
};

}  // namespace detail

// "Votre choix ."_cp is the text in code page 437 codes, converted at compile time; a
// character that code page 437 lacks stops the build.
template <detail::Utf8Literal S>
consteval auto operator""_cp() {
    constexpr std::size_t n = detail::utf8_length(S.view());
    detail::Cp437Text<n> out;
    std::size_t i = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const int code = cp437_code_of(detail::next_utf8(S.view(), i));
        if (code < 0) throw "character not in code page 437";
        out.codes[k] = static_cast<char>(code);
    }
    return out;
}

namespace detail {
// Each text converted once and kept for the whole run, so that a table can hold a view of it.
template <Utf8Literal S>
inline constexpr auto kept_cp437 = operator""_cp<S>();
}  // namespace detail

// "degrés"_cpv: the same codes as "degrés"_cp, as a view that stays valid for the whole run,
// for the texts of constexpr tables.
template <detail::Utf8Literal S>
consteval std::string_view operator""_cpv() {
    return detail::kept_cp437<S>.view();
}

// Run-time conversions, for input and for tests: UTF-8 to codes (characters without a code
// are dropped) and codes to UTF-8 (code 0 as a blank).
std::string utf8_to_cp437(std::string_view utf8);
std::string cp437_to_utf8(std::string_view codes);
// The UTF-8 bytes of one code's glyph.
std::string cp437_glyph_utf8(unsigned char code);
// The UTF-8 bytes of one Unicode character (the counterpart of detail::next_utf8).
std::string utf8_of(char32_t c);

}  // namespace orbical

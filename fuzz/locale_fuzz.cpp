// The locale's path, in real locales (Latin-1, KOI8-R, EUC-JP, EUC-KR, GB18030, Big5, made by
// tools/setup): typed bytes through the locale's input and the key decoder, and frames through
// the renderer in the locale's glyphs. The C library of the same locale is the judge:
//  - typed text of whole characters gives one key per character (the key of that character,
//    or none), never a key per byte, however the reads cut it;
//  - what the renderer sends holds no byte 0x80-0x9F (C1 controls on an 8-bit terminal), and
//    every character it writes is one column wide there.
// The first byte picks the locale, the second where the reads are cut; the rest is typed, and
// is also the codes of the frame's cells. A locale that is missing is skipped.
#include <langinfo.h>

#include <array>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/invariants.h"
#include "terminal/key_decoder.h"
#include "terminal/locale_charset.h"
#include "terminal/pc_keyboard.h"
#include "terminal/renderer.h"

using namespace orbical;
using orbical::fuzz::require;

namespace {

constexpr std::size_t longest_read = 7;  // at most 7 keys a read: the queue drops none

struct Locale {
    explicit Locale(const char* locale_name) : name(locale_name) {}
    const char* name;
    bool read = false;
    std::optional<LocaleCharset> charset;  // none: missing, or UTF-8 after all
};

std::array<Locale, 6> locales = {Locale("fr_FR.ISO-8859-1"), Locale("ru_RU.KOI8-R"),
                                 Locale("ja_JP.EUC-JP"),     Locale("ko_KR.EUC-KR"),
                                 Locale("zh_CN.GB18030"),    Locale("zh_TW.BIG5")};

// Sets the locale for character types, and reads it the first time.
const LocaleCharset* enter(Locale& locale) {
    if (!locale.read) {
        locale.read = true;
        setenv("LC_ALL", locale.name, 1);
        LocaleCharset charset = locale_charset();
        if (!charset.utf8) locale.charset.emplace(std::move(charset));
    }
    if (!locale.charset || std::setlocale(LC_CTYPE, locale.name) == nullptr) return nullptr;
    return &*locale.charset;
}

// The keys of the bytes read step bytes at a time, as the real terminal reads them.
std::vector<Key> decode(const LocaleCharset& charset, std::string_view bytes, std::size_t step) {
    KeyDecoder decoder;
    if (charset.typed) decoder.read_single_byte(*charset.typed);
    LocaleInput input = charset.typed ? LocaleInput() : LocaleInput(nl_langinfo(CODESET));
    KeyQueue queue;
    std::vector<Key> keys;
    for (std::size_t at = 0; at < bytes.size(); at += step) {
        decoder.feed(input.to_utf8(bytes.substr(at, step)), queue);
        while (const auto key = queue.take()) {
            require(key->exists(), "a key that is neither a code nor an extended key's scan code");
            keys.push_back(*key);
        }
    }
    return keys;
}

// The keys of a text of whole characters without control codes, as the C library reads its
// characters; nothing for other bytes.
std::optional<std::vector<Key>> keys_of_characters(std::string_view bytes) {
    std::vector<Key> keys;
    std::mbstate_t state{};
    for (std::size_t at = 0; at < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x20 || byte == 0x7F) return std::nullopt;
        wchar_t c = 0;
        const std::size_t used = std::mbrtowc(&c, bytes.data() + at, bytes.size() - at, &state);
        if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2) ||
            used == 0)
            return std::nullopt;
        for (std::size_t k = 1; k < used; ++k) {
            const auto trail = static_cast<unsigned char>(bytes[at + k]);
            if (trail < 0x20 || trail == 0x7F) return std::nullopt;
        }
        if (const Key key = pc_text_key(static_cast<char32_t>(c), {}); key.exists())
            keys.push_back(key);
        at += used;
    }
    return keys;
}

// Skips a sequence the renderer sends: CSI with its parameters, or ESC and one byte (the
// character set's designation takes two).
std::size_t after_sequence(std::string_view out, std::size_t at) {
    ++at;  // ESC
    if (at < out.size() && out[at] == '[') {
        for (++at; at < out.size(); ++at) {
            const auto byte = static_cast<unsigned char>(out[at]);
            if (byte >= 0x40 && byte <= 0x7E) return at + 1;
        }
        return at;
    }
    if (at < out.size() && (out[at] == '(' || out[at] == ')')) ++at;
    return at + 1;
}

void check_output(std::string_view out) {
    std::mbstate_t state{};
    for (std::size_t at = 0; at < out.size();) {
        const auto byte = static_cast<unsigned char>(out[at]);
        if (byte == 0x1B) {
            at = after_sequence(out, at);
            continue;
        }
        if (byte < 0x80) {
            ++at;
            continue;
        }
        wchar_t c = 0;
        const std::size_t used = std::mbrtowc(&c, out.data() + at, out.size() - at, &state);
        require(used != static_cast<std::size_t>(-1) && used != static_cast<std::size_t>(-2) &&
                    used != 0,
                "the renderer sends bytes that are no character of the locale");
        for (std::size_t k = 0; k < used; ++k) {
            const auto part = static_cast<unsigned char>(out[at + k]);
            require(part < 0x80 || part > 0x9F, "the renderer sends a byte of the C1 range");
        }
        require(wcwidth(c) == 1, "the renderer sends a character that is not one column wide");
        at += used;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const LocaleCharset* charset = enter(locales[data[0] % locales.size()]);
    if (charset == nullptr) return 0;
    const std::size_t step = 1 + data[1] % (longest_read - 1);
    const std::string_view typed(reinterpret_cast<const char*>(data + 2), size - 2);

    const std::vector<Key> whole = decode(*charset, typed, longest_read);
    require(decode(*charset, typed, step) == whole,
            "the keys depend on how the bytes were split between reads");
    if (const auto expected = keys_of_characters(typed))
        require(whole == *expected, "typed characters do not give one key each");

    // The typed bytes as the codes of the cells, from the top left, over a frame of every
    // code; then the same frame drawn whole.
    Frame frame;
    for (int i = 0; i < screen_columns * screen_rows; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        frame.at(i / screen_columns + 1, i % screen_columns + 1).code =
            k < typed.size() ? static_cast<std::uint8_t>(typed[k]) : static_cast<std::uint8_t>(i);
    }
    Renderer renderer(TerminalStyle{.truecolor = (data[1] & 0x80) != 0}, charset->glyphs);
    renderer.screen_cleared();
    check_output(renderer.render(frame));
    check_output(renderer.redraw(frame));
    return 0;
}

#include "terminal/locale_charset.h"

#include <iconv.h>
#include <langinfo.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>

#include "console/cp437.h"

namespace orbical {

namespace {

// One conversion with iconv, whole and exact, or nothing.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (valid()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    std::optional<std::string> operator()(std::string_view text) const {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // the initial shift state
        std::string in(text);
        char buffer[32];
        char* in_at = in.data();
        std::size_t in_left = in.size();
        char* out_at = buffer;
        std::size_t out_left = sizeof buffer;
        if (iconv(cd_, &in_at, &in_left, &out_at, &out_left) != 0 || in_left != 0)
            return std::nullopt;  // not in the set, or only approximately
        if (iconv(cd_, nullptr, nullptr, &out_at, &out_left) == static_cast<std::size_t>(-1))
            return std::nullopt;
        return std::string(buffer, static_cast<std::size_t>(out_at - buffer));
    }

private:
    iconv_t cd_;
};

// The locale for character types as the environment names it.
std::string_view locale_name() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return "";
}

// A name that says UTF-8, or no locale chosen: the locale's data need not be loaded (a UTF-8
// locale's tables weigh a third of a megabyte).
bool keeps_utf8(std::string_view name) {
    const std::size_t dot = name.find('.');
    std::string codeset(dot == std::string_view::npos ? "" : name.substr(dot + 1));
    codeset = codeset.substr(0, codeset.find('@'));
    for (char& c : codeset) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name.empty() || name == "C" || name == "POSIX" || codeset == "utf-8" ||
           codeset == "utf8";
}

// Sets the program's locale for character types from the environment: its character set when
// that is not UTF-8, nothing otherwise.
const char* other_codeset() {
    if (keeps_utf8(locale_name())) return nullptr;
    const char* locale = std::setlocale(LC_CTYPE, "");
    if (locale == nullptr) return nullptr;
    const std::string_view name = locale;
    if (name == "C" || name == "POSIX") return nullptr;
    const char* codeset = nl_langinfo(CODESET);
    if (codeset == nullptr || std::string_view(codeset) == "UTF-8") return nullptr;
    return codeset;
}

// The text converted as far as it goes; each byte that does not convert is passed through
// (keep) or made a question mark.
std::string convert_text(const char* to, const char* from, std::string_view text, bool keep) {
    const iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
    std::string out;
    const auto bad = [&](char byte) { out += keep ? byte : '?'; };
    const std::size_t cut = convert_with(cd, text, out, bad);
    for (const char byte : text.substr(text.size() - cut)) bad(byte);
    iconv_close(cd);
    return out;
}

bool has_c1_byte(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char byte) {
        const auto b = static_cast<unsigned char>(byte);
        return b >= 0x80 && b <= 0x9F;
    });
}

// One character in ASCII: "deg" for the degree sign, elsewhere as near as the C library can
// (e for é, << for «), or '?'.
std::string nearest_ascii(std::string_view character) {
    if (character == "\u00B0") return "deg";
    return convert_text("ASCII//TRANSLIT", "UTF-8", character, false);
}

}  // namespace

std::string to_locale_text(std::string_view utf8) {
    const char* codeset = other_codeset();
    if (codeset == nullptr) return std::string(utf8);
    const Converter to_charset(codeset, "UTF-8");
    if (!to_charset.valid()) return std::string(utf8);
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        detail::next_utf8(utf8, i);
        const std::string_view character = utf8.substr(start, i - start);
        if (static_cast<unsigned char>(character[0]) < 0x80) {
            out += character;
        } else if (const auto bytes = to_charset(character); bytes && !has_c1_byte(*bytes)) {
            out += *bytes;
        } else {
            out += nearest_ascii(character);
        }
    }
    return out;
}

bool locale_keeps_utf8() {
    return other_codeset() == nullptr;
}

std::string from_locale_text(std::string_view bytes) {
    const char* codeset = other_codeset();
    return codeset == nullptr ? std::string(bytes) : convert_text("UTF-8", codeset, bytes, true);
}

LocaleCharset locale_charset() {
    const char* codeset = other_codeset();
    if (codeset == nullptr) return {};
    const Converter to_charset(codeset, "UTF-8");
    const Converter from_charset("UTF-8", codeset);
    if (!to_charset.valid() || !from_charset.valid()) return {};

    LocaleCharset charset;
    charset.utf8 = false;
    // The legacy CJK sets make accented letters, Greek and symbols two columns wide.
    charset.glyphs =
        GlyphSet::for_charset([&](std::string_view utf8) -> std::optional<std::string> {
            std::size_t i = 0;
            const char32_t c = detail::next_utf8(utf8, i);
            if (c > WCHAR_MAX || wcwidth(static_cast<wchar_t>(c)) != 1) return std::nullopt;
            return to_charset(utf8);
        });
    if (MB_CUR_MAX > 1) {
        charset.input = LocaleInput(codeset);
        return charset;
    }
    // What each byte is alone.
    KeyDecoder::SingleByteCharset& typed = charset.typed.emplace();
    for (int byte = 0x80; byte < 0x100; ++byte) {
        const auto utf8 = from_charset(std::string(1, static_cast<char>(byte)));
        if (!utf8 || utf8->empty()) continue;
        std::size_t i = 0;
        const char32_t c = detail::next_utf8(*utf8, i);
        if (i == utf8->size() && c != U'\uFFFD') typed[static_cast<std::size_t>(byte - 0x80)] = c;
    }
    return charset;
}

}  // namespace orbical

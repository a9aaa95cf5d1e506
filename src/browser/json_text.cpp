/*
 * Writes text as JSON string literals and reads one shape of JSON back, an array of strings. The
 * reader holds a view and a position that only moves forward: each step consumes what it expects
 * or reports failure, and the array function gives up at the first failure, so a caller gets the
 * complete list or nothing. The view is not copied, so its text must stay alive during the parse,
 * while the strings returned own their bytes.
 */
#include "browser/json_text.h"

#include <cstdio>

namespace orbical {

std::string json_quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\n':
                quoted += "\\n";
                break;
            default:
                // Without the cast, a signed char would make every UTF-8 byte above 0x7F negative,
                // hence below 0x20, and escape it; with it those bytes pass through unchanged.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[7];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    quoted += escaped;
                } else {
                    quoted += c;
                }
        }
    }
    return quoted + '"';
}

namespace {

// Reads JSON text from the start of a view, step by step.
class Reader {
public:
    explicit Reader(std::string_view json) : json_(json) {}

    void skip_blanks() {
        while (at_ < json_.size() && (json_[at_] == ' ' || json_[at_] == '\t' ||
                                      json_[at_] == '\n' || json_[at_] == '\r'))
            ++at_;
    }
    // On a mismatch the blanks are consumed but the character is not, so the caller can try
    // another one at the same place.
    bool take(char c) {
        skip_blanks();
        if (at_ >= json_.size() || json_[at_] != c) return false;
        ++at_;
        return true;
    }
    bool at_end() {
        skip_blanks();
        return at_ == json_.size();
    }
    // A string after its opening quote, to its closing one.
    std::optional<std::string> string_rest() {
        std::string text;
        while (at_ < json_.size()) {
            // The position steps past the byte before it is judged, so on return it stands just
            // after the closing quote.
            const char c = json_[at_++];
            if (c == '"') return text;
            // JSON allows control characters inside a string only as escapes, so a raw newline or
            // tab refuses the text.
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c != '\\') {
                text += c;
                continue;
            }
            if (at_ >= json_.size()) return std::nullopt;
            const char e = json_[at_++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    text += e;
                    break;
                case 'b':
                    text += '\b';
                    break;
                case 'f':
                    text += '\f';
                    break;
                case 'n':
                    text += '\n';
                    break;
                case 'r':
                    text += '\r';
                    break;
                case 't':
                    text += '\t';
                    break;
                case 'u':
                    if (!unicode_escape(text)) return std::nullopt;
                    break;
                default:
                    return std::nullopt;
            }
        }
        return std::nullopt;
    }

private:
    std::optional<unsigned> hex4() {
        // The position is at most the size, so this unsigned subtraction cannot wrap round.
        if (json_.size() - at_ < 4) return std::nullopt;
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = json_[at_++];
            const int digit = h >= '0' && h <= '9'   ? h - '0'
                              : h >= 'a' && h <= 'f' ? h - 'a' + 10
                              : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                     : -1;
            if (digit < 0) return std::nullopt;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        return value;
    }
    // \uXXXX, or a pair of them for a character beyond the first plane, as UTF-8.
    bool unicode_escape(std::string& text) {
        auto code = hex4();
        // A low surrogate may only follow a high one, so alone or in first place it refuses the
        // string.
        if (!code || (*code >= 0xDC00 && *code < 0xE000)) return false;
        char32_t c = *code;
        if (*code >= 0xD800 && *code < 0xDC00) {
            // Uses take_raw, since take would skip blanks and accept a pair whose halves stand
            // apart.
            if (!(take_raw('\\') && take_raw('u'))) return false;
            const auto low = hex4();
            if (!low || *low < 0xDC00 || *low >= 0xE000) return false;
            c = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
        }
        const auto byte = [&](char32_t b) { text += static_cast<char>(b); };
        if (c < 0x80) {
            byte(c);
        } else if (c < 0x800) {
            byte(0xC0 | (c >> 6));
            byte(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            byte(0xE0 | (c >> 12));
            byte(0x80 | ((c >> 6) & 0x3F));
            byte(0x80 | (c & 0x3F));
        } else {
            byte(0xF0 | (c >> 18));
            byte(0x80 | ((c >> 12) & 0x3F));
            byte(0x80 | ((c >> 6) & 0x3F));
            byte(0x80 | (c & 0x3F));
        }
        return true;
    }
    bool take_raw(char c) {
        if (at_ >= json_.size() || json_[at_] != c) return false;
        ++at_;
        return true;
    }

    std::string_view json_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<std::vector<std::string>> json_string_array(std::string_view json) {
    Reader reader(json);
    if (!reader.take('[')) return std::nullopt;
    std::vector<std::string> strings;
    // An empty array ends here. Otherwise a string is demanded after each comma, so a trailing
    // one, as in ["a",], is refused.
    if (!reader.take(']')) {
        do {
            if (!reader.take('"')) return std::nullopt;
            auto text = reader.string_rest();
            if (!text) return std::nullopt;
            strings.push_back(std::move(*text));
        } while (reader.take(','));
        if (!reader.take(']')) return std::nullopt;
    }
    // Blanks may follow the closing bracket; other text after it refuses the whole input.
    if (!reader.at_end()) return std::nullopt;
    return strings;
}

}  // namespace orbical

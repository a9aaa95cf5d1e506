#include "terminal/key_decoder.h"

#include <optional>

#include "terminal/pc_keyboard.h"

namespace orbical {
namespace {

constexpr unsigned char escape_byte = 0x1B;
constexpr Modifiers alt_held{.alt = true};
constexpr Modifiers ctrl_held{.ctrl = true};
constexpr Modifiers shift_held{.shift = true};
constexpr int key_release = 3;  // the kitty protocol's event type of a released key
// The markers around a bracketed paste: CSI 200 ~ and CSI 201 ~.
constexpr int paste_start = 200;
constexpr int paste_end = 201;

void emit(Key key, KeyQueue& keys) {
    if (key.exists()) keys.push_back(key);
}

// A modifier parameter is 1 + a bit field: Shift 1, Alt 2, Ctrl 4. Super, Hyper, Meta, Caps
// Lock and Num Lock have no PC counterpart and are ignored.
Modifiers modifiers_of(int parameter) {
    const int bits = parameter > 1 ? parameter - 1 : 0;
    return {.shift = (bits & 1) != 0, .alt = (bits & 2) != 0, .ctrl = (bits & 4) != 0};
}

NamedKey function_key(int n) {  // F1 is 0
    return static_cast<NamedKey>(static_cast<int>(NamedKey::f1) + n);
}

// The key of CSI 1;m X and SS3 X.
std::optional<NamedKey> letter_key(unsigned char final_byte) {
    switch (final_byte) {
        case 'A':
            return NamedKey::up;
        case 'B':
            return NamedKey::down;
        case 'C':
            return NamedKey::right;
        case 'D':
            return NamedKey::left;
        case 'H':
            return NamedKey::home;
        case 'F':
            return NamedKey::end;
        case 'E':
            return NamedKey::begin;
        case 'P':
            return NamedKey::f1;
        case 'Q':
            return NamedKey::f2;
        case 'R':
            return NamedKey::f3;
        case 'S':
            return NamedKey::f4;
        default:
            return std::nullopt;
    }
}

// The key of CSI n;m ~ (and of rxvt's CSI n ^, CSI n $, CSI n @).
std::optional<NamedKey> tilde_key(int number) {
    switch (number) {
        case 1:
        case 7:
            return NamedKey::home;
        case 2:
            return NamedKey::insert;
        case 3:
            return NamedKey::del;
        case 4:
        case 8:
            return NamedKey::end;
        case 5:
            return NamedKey::page_up;
        case 6:
            return NamedKey::page_down;
        case 23:
            return NamedKey::f11;
        case 24:
            return NamedKey::f12;
        default:
            break;
    }
    if (number >= 11 && number <= 15) return function_key(number - 11);
    if (number >= 17 && number <= 21) return function_key(number - 12);
    return std::nullopt;
}

// A keypad key that types c: its operators have their own PC codes with Ctrl and Alt; its
// digits, point, comma and equal sign give nothing with them (Alt and digits compose codes
// on the PC, which a terminal cannot report).
Key keypad_key(char32_t c, Modifiers mods) {
    switch (c) {
        case '\r':
            return pc_key(NamedKey::keypad_enter, mods);
        case '/':
            return pc_key(NamedKey::keypad_divide, mods);
        case '*':
            return pc_key(NamedKey::keypad_multiply, mods);
        case '-':
            return pc_key(NamedKey::keypad_subtract, mods);
        case '+':
            return pc_key(NamedKey::keypad_add, mods);
        default:
            return mods.alt || mods.ctrl ? Key{} : pc_text_key(c, {});
    }
}

// The key of the kitty protocol's CSI code[:shifted];m u: a Unicode character, a C0 key, or
// a functional key from the private use area.
Key kitty_key(int code, int shifted, Modifiers mods) {
    constexpr int private_use_first = 57344, private_use_last = 63743;
    constexpr int keypad_0 = 57399;
    constexpr NamedKey keypad_cursor_keys[] = {
        NamedKey::left,    NamedKey::right,     NamedKey::up,   NamedKey::down,
        NamedKey::page_up, NamedKey::page_down, NamedKey::home, NamedKey::end,
        NamedKey::insert,  NamedKey::del,       NamedKey::begin};  // 57417-57427
    switch (code) {
        case 27:
            return pc_key(NamedKey::escape, mods);
        case 13:
            return pc_key(NamedKey::enter, mods);
        case 9:
            return pc_key(NamedKey::tab, mods);
        case 8:
        case 127:
            return pc_key(NamedKey::backspace, mods);
        default:
            break;
    }
    if (code >= keypad_0 && code <= keypad_0 + 16) {
        return keypad_key(U"0123456789./*-+\r="[code - keypad_0], mods);
    }
    if (code == 57416) return keypad_key(',', mods);
    if (code >= 57417 && code <= 57427) return pc_key(keypad_cursor_keys[code - 57417], mods);
    // Other functional keys (F13 and up, locks, media, modifier keys) have no PC key.
    if (code < 32 || (code >= private_use_first && code <= private_use_last) || code > 0x10FFFF) {
        return {};
    }
    if (mods.shift && !mods.alt && !mods.ctrl && shifted > 0) code = shifted;
    return pc_text_key(static_cast<char32_t>(code), mods);
}

Key tilde_sequence_key(int number, Modifiers mods) {
    if (const auto key = tilde_key(number)) return pc_key(*key, mods);
    if (number >= 57344) return kitty_key(number, 0, mods);  // kitty's keypad 5: CSI 57427 ~
    return {};                                               // keys the PC lacks
}

}  // namespace

std::size_t KeyDecoder::feed(std::string_view bytes, KeyQueue& keys) {
    std::size_t used = 0;
    paste_ended_ = false;
    while (used < bytes.size() && keys.has_room()) {
        const auto byte = static_cast<unsigned char>(bytes[used++]);
        if (!take(byte, keys)) {
            state_ = State::ground;
            take_ground(byte, keys);
        }
        if (paste_ended_) break;
    }
    return used;
}

bool KeyDecoder::holds_sent_bytes() const {
    switch (state_) {
        case State::ground:
        case State::escape:
            return false;
        case State::utf8:
            return true;
        default:
            return sequence_length_ > 0;
    }
}

void KeyDecoder::timeout(KeyQueue& keys) {
    if (state_ == State::utf8) {
        refuse_character(keys);
    } else if (state_ == State::escape) {
        emit(pc_key(NamedKey::escape, {}), keys);
    } else if ((state_ == State::csi || state_ == State::ss3 || state_ == State::string) &&
               sequence_length_ == 0) {
        emit_bare_introducer(keys);
    }
    state_ = State::ground;
}

bool KeyDecoder::take(unsigned char byte, KeyQueue& keys) {
    switch (state_) {
        case State::ground:
            return take_ground(byte, keys);
        case State::utf8:
            return take_utf8(byte, keys);
        case State::escape:
            return take_escape(byte, keys);
        default:
            return take_sequence(byte, keys);
    }
}

bool KeyDecoder::take_ground(unsigned char byte, KeyQueue& keys) {
    if (byte == escape_byte) {
        state_ = State::escape;
    } else if (byte >= 0x80 && single_byte_) {
        // A byte that is no character of the set is a C1 control there, or no key.
        if (const char32_t c = high_bytes_[byte - 0x80u]) emit(pc_text_key(c, {}), keys);
    } else if (byte >= 0x80) {
        start_utf8(byte, false, keys);
    } else if (byte == 0x7F || byte == 0x08) {
        emit(pc_key(NamedKey::backspace, {}), keys);
    } else if (byte == 0) {
        emit(pc_text_key('2', ctrl_held), keys);  // NUL: the PC's Ctrl+2
    } else {
        keys.push_back(char_key(byte));
    }
    return true;
}

void KeyDecoder::start_utf8(unsigned char lead, bool dropped, KeyQueue& keys) {
    const auto start = [&](int missing, unsigned value_bits, char32_t minimum) {
        state_ = State::utf8;
        utf8_dropped_ = dropped;
        utf8_missing_ = missing;
        utf8_value_ = lead & value_bits;
        utf8_minimum_ = minimum;
    };
    if (lead >= 0xC2 && lead <= 0xDF) {
        start(1, 0x1F, 0x80);
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        start(2, 0x0F, 0x800);
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        start(3, 0x07, 0x10000);
    } else {
        // A stray continuation byte belongs to a character already told; a byte UTF-8 never
        // uses is a character no one can type.
        state_ = State::ground;
        if (lead >= 0xC0 && !dropped) emit(foreign_key, keys);
    }
}

void KeyDecoder::refuse_character(KeyQueue& keys) {
    state_ = State::ground;
    if (!utf8_dropped_) emit(foreign_key, keys);
}

bool KeyDecoder::take_utf8(unsigned char byte, KeyQueue& keys) {
    if ((byte & 0xC0) != 0x80) {  // the character is cut short: no character at all
        refuse_character(keys);
        return false;
    }
    utf8_value_ = (utf8_value_ << 6) | (byte & 0x3Fu);
    if (--utf8_missing_ > 0) return true;
    // Overlong forms, surrogates and values beyond Unicode are no characters.
    if (utf8_value_ < utf8_minimum_ || utf8_value_ > 0x10FFFF ||
        (utf8_value_ >= 0xD800 && utf8_value_ <= 0xDFFF)) {
        refuse_character(keys);
        return true;
    }
    state_ = State::ground;
    if (!utf8_dropped_) emit(pc_text_key(utf8_value_, {}), keys);
    return true;
}

bool KeyDecoder::take_escape(unsigned char byte, KeyQueue& keys) {
    switch (byte) {
        case '[':
            start_sequence(State::csi, byte);
            return true;
        case 'O':
            start_sequence(State::ss3, byte);
            return true;
        case 'P':
        case ']':
        case 'X':
        case '^':
        case '_':
            start_sequence(State::string, byte);
            return true;
        case escape_byte:
            // Two Escapes together: the first is the Escape key, the second may start a
            // sequence.
            emit(pc_key(NamedKey::escape, {}), keys);
            return true;
        default:
            break;
    }
    // ESC and a key: that key with Alt.
    state_ = State::ground;
    if (byte >= 0x80) {
        if (!single_byte_)
            start_utf8(byte, true, keys);  // Alt and a non-ASCII character: no PC key
    } else if (byte == 0x08 || byte == 0x7F) {
        emit(pc_key(NamedKey::backspace, alt_held), keys);
    } else if (byte == '\t') {
        emit(pc_key(NamedKey::tab, alt_held), keys);
    } else if (byte == '\r' || byte == '\n') {
        emit(pc_key(NamedKey::enter, alt_held), keys);
    } else if (byte >= 1 && byte <= 26) {
        emit(pc_text_key(U'a' + byte - 1, alt_held), keys);  // Ctrl+Alt+letter: Alt counts first
    } else if (byte >= 32) {
        emit(pc_text_key(byte, alt_held), keys);
    }
    return true;  // NUL and codes 28-31 with Alt have no PC key
}

void KeyDecoder::start_sequence(State state, unsigned char introducer) {
    state_ = state;
    introducer_ = introducer;
    sequence_length_ = 0;
    prefix_ = 0;
    intermediate_ = false;
    broken_ = false;
    parameters_ = {};
    string_length_ = 0;
}

void KeyDecoder::finish_string() {
    state_ = State::ground;
    if (introducer_ != 'P' || string_length_ > string_text_.size()) return;
    if (const auto style =
            cursor_style_reply(std::string_view(string_text_.data(), string_length_)))
        replies_.cursor_style = style;
}

// The answers to the take-over's questions: CSI ? flags u for the kitty protocol, CSI ? ... c
// for the device attributes.
void KeyDecoder::finish_reply(unsigned char final_byte) {
    if (prefix_ != '?' || intermediate_ || broken_) return;
    if (final_byte == 'u' && !parameters_.overflow) {
        replies_.kitty_keys = (parameters_.value(0) & 1) != 0;
    } else if (final_byte == 'c') {
        replies_.complete = true;
    }
}

void KeyDecoder::emit_bare_introducer(KeyQueue& keys) {
    emit(pc_text_key(introducer_, alt_held), keys);
}

bool KeyDecoder::take_sequence(unsigned char byte, KeyQueue& keys) {
    ++sequence_length_;
    switch (state_) {
        case State::string:
            if (byte == 0x07) {
                finish_string();
            } else if (byte == escape_byte) {
                state_ = State::string_escape;
            } else if (string_length_ < string_text_.size()) {
                string_text_[string_length_++] = static_cast<char>(byte);
            } else {
                string_length_ = string_text_.size() + 1;
            }
            return true;
        case State::string_escape:
            if (byte == '\\') {
                finish_string();
                return true;
            }
            state_ = State::escape;  // a new sequence cuts the string short
            return take_escape(byte, keys);
        case State::mouse:
            if (--mouse_missing_ == 0) state_ = State::ground;
            return true;
        case State::linux_function_key:
            if (byte < 0x40 || byte > 0x7E) return false;
            state_ = State::ground;
            if (byte >= 'A' && byte <= 'E') emit(pc_key(function_key(byte - 'A'), {}), keys);
            return true;
        default:
            break;
    }
    if (byte >= 0x30 && byte <= 0x3F) {
        add_parameter_byte(byte);
        return true;
    }
    if (byte >= 0x20 && byte <= 0x2F) {
        // rxvt ends Shift+Home and the like with '$', elsewhere an intermediate byte (as in the
        // reply CSI ? 2026;2 $ y); rxvt's form has one parameter and no private marker.
        if (byte == '$' && state_ == State::csi && !intermediate_ && prefix_ == 0 &&
            parameters_.fields == 1 && tilde_key(parameters_.value(0))) {
            state_ = State::ground;
            emit(pc_key(*tilde_key(parameters_.value(0)), shift_held), keys);
            return true;
        }
        intermediate_ = true;
        return true;
    }
    if (byte >= 0x40 && byte <= 0x7E) {
        const State state = state_;
        state_ = State::ground;
        if (state == State::csi && byte == '[' && sequence_length_ == 1) {
            state_ = State::linux_function_key;
        } else if (state == State::csi) {
            finish_csi(byte, keys);
        } else {
            finish_ss3(byte, keys);
        }
        return true;
    }
    // A control or non-ASCII byte cuts the sequence short. What was read is dropped, except
    // an introducer alone, which was an Alt key (ESC [ is Alt+[); the byte is read afresh.
    if (sequence_length_ == 1) emit_bare_introducer(keys);
    return false;
}

void KeyDecoder::add_parameter_byte(unsigned char byte) {
    Parameters& p = parameters_;
    if (byte >= '<') {  // a private marker belongs before the parameters
        if (sequence_length_ == 1) {
            prefix_ = byte;
        } else {
            broken_ = true;
        }
        return;
    }
    if (intermediate_) {
        broken_ = true;  // parameters belong before the intermediates
        return;
    }
    if (p.fields == 0) p.fields = 1;
    // More fields or parts than any key uses: the sequence is no key.
    if (byte == ';') {
        p.overflow = p.overflow || p.fields == Parameters::max_fields;
        if (!p.overflow) {
            ++p.fields;
            p.part = 0;
        }
    } else if (byte == ':') {
        p.overflow = p.overflow || p.part + 1 == Parameters::max_parts;
        if (!p.overflow) ++p.part;
    } else if (!p.overflow) {
        int& value = p.values[p.fields - 1][p.part];
        if (value < 10'000'000) value = value * 10 + (byte - '0');
    }
}

void KeyDecoder::finish_csi(unsigned char final_byte, KeyQueue& keys) {
    const Parameters& p = parameters_;
    if (prefix_ != 0) finish_reply(final_byte);
    if (broken_ || prefix_ != 0 || intermediate_ || p.overflow || p.value(1, 1) == key_release) {
        return;  // replies, mouse reports, releases: no key
    }
    const Modifiers mods = modifiers_of(p.value(1));
    switch (final_byte) {
        case 'P':
            // F1 in kitty's protocol; st's Delete, its keypad being in numeric mode (no other
            // terminal sends it bare for F1).
            emit(pc_key(p.fields == 0 && !replies_.kitty_keys ? NamedKey::del : NamedKey::f1, mods),
                 keys);
            return;
        case 'h':  // st's Insert, in the same mode
            if (p.fields == 1 && p.value(0) == 4) emit(pc_key(NamedKey::insert, {}), keys);
            return;
        case 'u':
            emit(kitty_key(p.value(0), p.value(0, 1), mods), keys);
            return;
        case '~':
            if (p.value(0) == paste_start || p.value(0) == paste_end) {
                in_paste_ = p.value(0) == paste_start;
                paste_ended_ = !in_paste_;
            } else if (p.value(0) == 27) {  // xterm's modifyOtherKeys: CSI 27;m;code ~
                emit(kitty_key(p.value(2), 0, mods), keys);
            } else {
                emit(tilde_sequence_key(p.value(0), mods), keys);
            }
            return;
        case '^':  // rxvt's Ctrl and Ctrl+Shift forms
        case '@':
            emit(tilde_sequence_key(p.value(0), ctrl_held), keys);
            return;
        case 'Z': {
            Modifiers shifted = mods;
            shifted.shift = true;
            emit(pc_key(NamedKey::tab, shifted), keys);
            return;
        }
        case 'R':
            // F3 is CSI R or CSI 1;m R; any other CSI ... R is a cursor position report.
            if (p.fields == 0 || (p.fields == 2 && p.value(0) == 1)) {
                emit(pc_key(NamedKey::f3, mods), keys);
            }
            return;
        case 'a':
        case 'b':
        case 'c':
        case 'd':  // rxvt's Shift+arrows
            emit(pc_key(*letter_key(final_byte - ('a' - 'A')), shift_held), keys);
            return;
        case 'M':
            if (p.fields == 0) {  // an X10 mouse report: three raw bytes follow
                state_ = State::mouse;
                mouse_missing_ = 3;
            }
            return;
        default:
            if (const auto key = letter_key(final_byte)) emit(pc_key(*key, mods), keys);
            return;  // focus reports CSI I and CSI O, and the rest: no key
    }
}

void KeyDecoder::finish_ss3(unsigned char final_byte, KeyQueue& keys) {
    const Parameters& p = parameters_;
    if (broken_ || prefix_ != 0 || intermediate_ || p.overflow || p.value(1, 1) == key_release) {
        return;
    }
    // Old terminals put the modifier alone (SS3 5 A) or after a 1 (SS3 1;5 A).
    const Modifiers mods = modifiers_of(p.fields >= 2 ? p.value(1) : p.value(0));
    if (final_byte >= 'a' && final_byte <= 'd') {  // rxvt's Ctrl+arrows
        emit(pc_key(*letter_key(final_byte - ('a' - 'A')), ctrl_held), keys);
    } else if (final_byte >= 'j' && final_byte <= 'y') {  // the keypad in application mode
        emit(keypad_key(U"*+,-./0123456789"[final_byte - 'j'], mods), keys);
    } else if (final_byte == 'M' || final_byte == 'X') {
        emit(keypad_key(final_byte == 'M' ? U'\r' : U'=', mods), keys);
    } else if (const auto key = letter_key(final_byte)) {
        emit(pc_key(*key, mods), keys);
    }
}

}  // namespace orbical

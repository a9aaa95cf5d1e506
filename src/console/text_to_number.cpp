#include "console/text_to_number.h"

#include <cstdlib>
#include <string>

namespace orbical {

namespace {

bool ignored(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

int digit_value(char c, int base) {
    int v = base;  // not a digit of this base
    if (is_digit(c))
        v = c - '0';
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    return v < base ? v : -1;
}

// Reads the text past the ignored characters, one character at a time.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}
    char peek() {
        while (at_ < text_.size() && ignored(text_[at_])) ++at_;
        return at_ < text_.size() ? text_[at_] : '\0';
    }
    void skip() { ++at_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// &H, &O or & followed by digits: their value as a whole number.
double whole_number(Reader& in) {
    int base = 8;
    const char letter = in.peek();
    if (letter == 'H' || letter == 'h')
        base = 16, in.skip();
    else if (letter == 'O' || letter == 'o')
        in.skip();
    double value = 0;
    for (int d; (d = digit_value(in.peek(), base)) >= 0; in.skip()) value = value * base + d;
    return value;
}

double decimal_number(Reader& in) {
    const bool negative = in.peek() == '-';
    if (negative || in.peek() == '+') in.skip();
    std::string mantissa;  // the digits and at most one point
    bool point = false;
    for (char c = in.peek(); is_digit(c) || (c == '.' && !point); in.skip(), c = in.peek()) {
        point = point || c == '.';
        mantissa += c;
    }
    const auto first = mantissa.find_first_of("123456789");
    if (first == std::string::npos) return 0.0;  // no digits, or zeros only

    long exponent = 0;
    if (const char e = in.peek(); e == 'E' || e == 'e' || e == 'D' || e == 'd') {
        in.skip();
        const bool exponent_negative = in.peek() == '-';
        if (exponent_negative || in.peek() == '+') in.skip();
        // Far beyond the double range already: a larger exponent changes nothing.
        constexpr long exponent_limit = 1'000'000;
        for (char c; is_digit(c = in.peek()); in.skip())
            if (exponent < exponent_limit) exponent = exponent * 10 + (c - '0');
        if (exponent_negative) exponent = -exponent;
    }

    // strtod rounds correctly, and gives infinity past the largest double and 0 (or a
    // subnormal value) below the smallest.
    const std::string number = mantissa + 'e' + std::to_string(exponent);
    const double value = std::strtod(number.c_str(), nullptr);
    return negative ? -value : value;
}

}  // namespace

double text_to_number(std::string_view text) {
    Reader in(text);
    if (in.peek() == '&') {
        in.skip();
        return whole_number(in);
    }
    return decimal_number(in);
}

}  // namespace orbical

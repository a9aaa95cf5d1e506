#include "console/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace orbical {

namespace {

// A magnitude as 0.d1…dn × 10^exponent, d1 not zero and no trailing zeros; zero is the
// single digit 0.
struct Decimal {
    std::string digits;
    int exponent = 0;

    bool is_zero() const { return digits == "0"; }
    // The digit at 1-based position j, zero outside the digits written.
    char digit_at(int j) const {
        return j >= 1 && j <= static_cast<int>(digits.size()) ? digits[j - 1] : '0';
    }
};

const Decimal zero_decimal{"0", 1};

void drop_trailing_zeros(Decimal& d) {
    const auto last = d.digits.find_last_not_of('0');
    if (last == std::string::npos)
        d = zero_decimal;
    else
        d.digits.resize(last + 1);
}

// At most 16 significant digits, correctly rounded from the binary value. The C library's
// %e conversion is exact in every library this is built with (std::to_chars is not in all
// of them).
Decimal decimal_digits(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15e", std::fabs(value));
    // d.ddddddddddddddde±X
    Decimal d;
    d.digits.push_back(buffer[0]);
    const char* p = buffer + 2;
    while (*p != 'e') d.digits.push_back(*p++);
    d.exponent = std::atoi(p + 1) + 1;
    drop_trailing_zeros(d);
    return d;
}

// Keeps the first `keep` digits, rounding half up on the digits dropped, with carry.
Decimal round_to(Decimal d, int keep) {
    const int n = static_cast<int>(d.digits.size());
    if (d.is_zero() || keep >= n) return d;
    if (keep < 0) return zero_decimal;
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int j = keep - 1;
        while (j >= 0 && d.digits[j] == '9') d.digits[j--] = '0';
        if (j >= 0) {
            ++d.digits[j];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    drop_trailing_zeros(d);
    return d;
}

// Values the program never writes; shown plainly rather than as digits.
std::optional<std::string> non_finite_text(double value) {
    if (std::isnan(value)) return std::string("NAN");
    if (std::isinf(value)) return std::string(value < 0 ? "-INF" : "INF");
    return std::nullopt;
}

std::string free_form(double value, int precision, char exponent_letter) {
    if (const auto text = non_finite_text(value)) return (value < 0 ? "" : " ") + *text;
    const Decimal d = round_to(decimal_digits(value), precision);
    const int n = static_cast<int>(d.digits.size());
    const int e = d.exponent - n;
    // Negative zero is zero: no sign.
    std::string out(1, value < 0 ? '-' : ' ');
    if (-precision <= e && e <= precision && d.exponent <= precision) {
        if (d.exponent >= n) {
            out += d.digits + std::string(e, '0');
        } else if (d.exponent > 0) {
            out += d.digits.substr(0, d.exponent) + '.' + d.digits.substr(d.exponent);
        } else {
            out += '.' + std::string(-d.exponent, '0') + d.digits;
        }
        return out;
    }
    out += d.digits[0];
    if (n > 1) out += '.' + d.digits.substr(1);
    const int power = d.exponent - 1;
    const std::string magnitude = std::to_string(std::abs(power));
    out += exponent_letter;
    out += power < 0 ? '-' : '+';
    out += (magnitude.size() < 2 ? "0" : "") + magnitude;
    return out;
}

// One template field: numeric (before/after the point) or a string field of some width.
struct Field {
    bool numeric = false;
    int before = 0;
    int after = 0;
    bool point = false;
    int width = 0;  // string fields
};

// The field that starts at position `at`, and its length in the template, if one does.
std::optional<std::pair<Field, std::size_t>> field_at(std::string_view t, std::size_t at) {
    const auto count_hashes = [&](std::size_t& p) {
        int n = 0;
        while (p < t.size() && t[p] == '#') ++n, ++p;
        return n;
    };
    const char c = t[at];
    if (c == '#' || (c == '.' && at + 1 < t.size() && t[at + 1] == '#')) {
        Field f{.numeric = true};
        std::size_t p = at;
        f.before = count_hashes(p);
        if (p < t.size() && t[p] == '.') {
            f.point = true;
            ++p;
            f.after = count_hashes(p);
        }
        return std::pair{f, p - at};
    }
    if (c == '!') return std::pair{Field{.width = 1}, std::size_t{1}};
    if (c == '\\') {
        std::size_t p = at + 1;
        while (p < t.size() && t[p] == ' ') ++p;
        if (p < t.size() && t[p] == '\\') {
            const auto length = p + 1 - at;
            return std::pair{Field{.width = static_cast<int>(length)}, length};
        }
    }
    return std::nullopt;
}

std::string number_in_field(double value, const Field& field) {
    if (const auto text = non_finite_text(value)) return '%' + *text;
    Decimal d = decimal_digits(value);
    d = round_to(d, d.exponent + field.after);
    const bool negative = value < 0 && !d.is_zero();
    const int m = !d.is_zero() && d.exponent > 0 ? d.exponent : 0;
    const int needed = m + (negative ? 1 : 0);
    std::string out;
    int before = field.before;
    if (needed > before) {
        // Wider than the field: marked, and laid out with the positions it needs.
        out += '%';
        before = needed;
    }
    int free = before - needed;
    const bool lead_zero = m == 0 && free >= 1;
    if (lead_zero) --free;
    out += std::string(free, ' ');
    if (negative) out += '-';
    for (int j = 1; j <= m; ++j) out += d.digit_at(j);
    if (lead_zero) out += '0';
    if (field.point) {
        out += '.';
        for (int k = 1; k <= field.after; ++k)
            out += d.is_zero() ? '0' : d.digit_at(d.exponent + k);
    }
    return out;
}

std::string text_in_field(const std::string& text, int width) {
    std::string out = text.substr(0, width);
    out.resize(width, ' ');
    return out;
}

std::string value_in_field(const FormatValue& value, const Field& field) {
    const int cells =
        field.numeric ? field.before + field.after + (field.point ? 1 : 0) : field.width;
    if (field.numeric) {
        if (const auto* number = std::get_if<double>(&value))
            return number_in_field(*number, field);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        return text_in_field(*text, field.width);
    }
    // A value of the wrong kind for its field: the field stays blank.
    return std::string(cells, ' ');
}

}  // namespace

std::string free_form(float value) {
    return free_form(static_cast<double>(value), 7, 'E');
}
std::string free_form(double value) {
    return free_form(value, 16, 'D');
}

std::string format_template(std::string_view template_text,
                            const std::vector<FormatValue>& values) {
    std::string out;
    std::size_t at = 0;
    const auto literals_to_field = [&] {
        while (at < template_text.size() && !field_at(template_text, at))
            out += template_text[at++];
    };
    bool field_seen = false;
    for (const FormatValue& value : values) {
        literals_to_field();
        if (at == template_text.size()) {
            if (!field_seen) return out;  // a template without a field takes no value
            at = 0;
            literals_to_field();
        }
        field_seen = true;
        const auto [field, length] = *field_at(template_text, at);
        out += value_in_field(value, field);
        at += length;
        // The literals up to the following field or the end: the scan stops there.
        literals_to_field();
    }
    return out;
}

}  // namespace orbical

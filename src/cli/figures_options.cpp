/*
 * Reads the typed longitude, latitude, satellite, offset and date into numbers, and words the
 * French messages for a value that is unreadable or refused. A site goes from SiteTexts through
 * read_site_values, which keeps each value read and the first complaint, to into_query, which
 * fills the query; read_site does both and stops between them on a complaint. Reading checks only
 * the form of a text; ranges are refused later under a FiguresRefusal, for which refused_text
 * finds the typed text again. SiteTexts holds views, so the typed characters must outlive it.
 */
#include "cli/figures_options.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "cli/figures_report.h"
#include "cli/joined_text.h"
#include "cli/satellite_choice.h"
#include "console/printable.h"

namespace orbical {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string echoed(std::string_view text) {
    constexpr std::size_t longest = 80;
    const std::string shown = printable(text);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. The cut
        // therefore falls where the 81st character starts, never inside one, and a text of exactly
        // 80 characters comes back whole.
        if ((static_cast<unsigned char>(shown[i]) & 0xC0) == 0x80) continue;
        if (characters++ == longest) return joined({std::string_view(shown).substr(0, i), "…"});
    }
    return shown;
}

std::string quoted(std::string_view text) {
    return joined({"« ", echoed(text), " »"});
}

std::string not_a_number(std::string_view what, std::string_view text) {
    std::string message = joined({what, " ", quoted(text), " : ce n'est pas un nombre décimal"});
    // A comma for the decimal point, as French writes numbers.
    std::string with_point(text);
    for (char& c : with_point)
        if (c == ',') c = '.';
    // The hint appears only when a comma was replaced and the result then reads as a coordinate:
    // "2,35E" suggests "2.35E", while "1,2,3" becomes "1.2.3", which is no number, and gets no
    // hint.
    if (with_point != text &&
        (parse_degrees(with_point, Axis::longitude) || parse_degrees(with_point, Axis::latitude)))
        message += joined({" ; le séparateur décimal est le point : ", with_point});
    return message;
}

// Gathers all digits into one whole number and counts those after the point: "-48.85" gives
// mantissa 4885 and 2 decimals, so 4885 / 100, then the sign. An exponent, a blank or any other
// leftover character refuses the text.
std::optional<double> parse_decimal(std::string_view text) {
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::size_t digits = 0, decimals = 0;
    std::uint64_t mantissa = 0;
    const auto digit = [&] {
        // Nineteen digits always fit 64 bits. Later ones are counted but not added, which does no
        // harm: past 15 digits the mantissa is not used.
        if (digits < 19) mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[i] - '0');
        ++digits;
        ++i;
    };
    while (i < text.size() && is_digit(text[i])) digit();
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && is_digit(text[i])) digit(), ++decimals;
    }
    // At least one digit is needed on either side of the point: "5." and ".5" pass, while "", "-"
    // and "." do not.
    if (digits == 0 || i != text.size()) return std::nullopt;
    // Up to 15 digits and 22 decimals, mantissa and power of ten are both exact doubles, so
    // their quotient is the correctly rounded value; a batch reads millions of these.
    constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (digits <= 15 && decimals <= 22) {
        const double value = static_cast<double>(mantissa) / powers[decimals];
        return negative ? -value : value;
    }
    // Otherwise strtod: only digits, a sign and a full stop remain, which it reads alike in
    // every locale this program runs in (it never sets LC_NUMERIC).
    const std::string copy(text);
    // The copy supplies the terminating zero that a view lacks, and it still holds the sign, so
    // negative is not applied here.
    return std::strtod(copy.c_str(), nullptr);
}

std::optional<double> parse_degrees(std::string_view text, Axis axis) {
    constexpr std::string_view degree_sign = "°";
    const auto without_sign = [&] {
        if (text.size() >= degree_sign.size() &&
            text.substr(text.size() - degree_sign.size()) == degree_sign)
            text.remove_suffix(degree_sign.size());
    };
    // The degree sign is taken off before and after the letter, so "2.35°O" and "2.35O°" both
    // leave "2.35" and give -2.35.
    without_sign();
    if (text.empty()) return std::nullopt;
    const char last = text.back();
    const std::string_view positive = axis == Axis::longitude ? "Ee" : "Nn";
    const std::string_view negative = axis == Axis::longitude ? "OoWw" : "Ss";
    double sign = 0.0;
    if (positive.find(last) != std::string_view::npos) sign = 1.0;
    if (negative.find(last) != std::string_view::npos) sign = -1.0;
    // A letter of the other axis also ends up here and is refused by parse_decimal, so "48.85N" is
    // no longitude.
    if (sign == 0.0) return parse_decimal(text);
    text.remove_suffix(1);
    without_sign();
    const std::string_view number = text;
    // A letter says the side: a sign before it as well would say it twice.
    if (number.empty() || number.front() == '-' || number.front() == '+') return std::nullopt;
    const auto value = parse_decimal(number);
    if (!value) return std::nullopt;
    return sign * *value;
}

std::optional<CivilDate> parse_date(std::string_view text) {
    // The length is tested first, which makes the fixed positions below valid to read. Only the
    // shape is checked: 2026-02-31 passes, and a day that does not exist has its own refusal,
    // FiguresRefusal::date.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    constexpr std::size_t digits_at[] = {0, 1, 2, 3, 5, 6, 8, 9};
    for (const std::size_t i : digits_at)
        if (!is_digit(text[i])) return std::nullopt;
    const auto number = [&](std::size_t from, std::size_t length) {
        int value = 0;
        for (std::size_t i = from; i < from + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    return CivilDate{number(0, 4), number(5, 2), number(8, 2)};
}

SiteTexts in_order(SiteTexts typed) {
    const auto ends_in = [](std::string_view text, std::string_view letters) {
        text = trimmed(text);
        constexpr std::string_view degree_sign = "°";
        if (text.size() >= degree_sign.size() &&
            text.substr(text.size() - degree_sign.size()) == degree_sign)
            text.remove_suffix(degree_sign.size());
        return !text.empty() && letters.find(text.back()) != std::string_view::npos;
    };
    // Both letters must point to the other axis. With "48.85N" and a bare "2.35" nothing moves,
    // and the longitude is then refused. read_site does not call this, so the order must be
    // settled before it.
    if (ends_in(typed.longitude, "NnSs") && ends_in(typed.latitude, "EeOoWw"))
        std::swap(typed.longitude, typed.latitude);
    return typed;
}

SiteValues read_site_values(const SiteTexts& typed) {
    SiteValues v;
    v.longitude = parse_degrees(typed.longitude, Axis::longitude);
    v.latitude = parse_degrees(typed.latitude, Axis::latitude);
    SatelliteChoice satellite = read_satellite(typed.satellite);
    v.satellite = satellite.position;
    // An empty offset stays absent and is no mistake; the last test below needs the same condition
    // to tell it from an unreadable one.
    if (!typed.offset.empty()) v.offset = parse_decimal(typed.offset);
    if (!v.longitude)
        v.wrong = not_a_number("longitude", typed.longitude);
    else if (!v.latitude)
        v.wrong = not_a_number("latitude", typed.latitude);
    else if (!v.satellite)
        v.wrong = std::move(satellite.refusal);
    else if (!typed.offset.empty() && !v.offset)
        v.wrong = not_a_number("angle d'offset", typed.offset);
    return v;
}

// An unread value becomes 0.0, a valid coordinate, so wrong must be checked first, as read_site
// does. Without a typed offset the query keeps the one it had.
void into_query(const SiteValues& values, FiguresQuery& query) {
    query.longitude = values.longitude.value_or(0.0);
    query.latitude = values.latitude.value_or(0.0);
    query.satellite = values.satellite.value_or(0.0);
    if (values.offset) query.offset = values.offset;
}

std::optional<std::string> read_site(const SiteTexts& typed, FiguresQuery& query) {
    SiteValues values = read_site_values(typed);
    // Leaving here keeps the query untouched when any value is unreadable.
    if (values.wrong) return std::move(values.wrong);
    into_query(values, query);
    return std::nullopt;
}

std::string refused_text(const FiguresOptions& options, FiguresRefusal refusal) {
    switch (refusal) {
        case FiguresRefusal::latitude:
            return echoed(options.typed.latitude);
        case FiguresRefusal::longitude:
            return echoed(options.typed.longitude);
        case FiguresRefusal::satellite:
            return echoed(options.typed.satellite);
        case FiguresRefusal::offset:
            return echoed(options.typed.offset);
        case FiguresRefusal::date:
            break;
    }
    // Today's date when none was typed.
    if (options.date_text.empty()) return date_text(options.query.date);
    return echoed(options.date_text);
}

std::string refusal_with_hint(const FiguresOptions& options, FiguresRefusal refusal) {
    // For "45 120" the latitude 120 is refused, yet 45 could be a latitude and 120 a longitude, so
    // the hint about the order is added. For "120 95" the swap would not help, and it is left out.
    std::string message = refusal_message(refusal, refused_text(options, refusal));
    // Only for plain numbers: letters already say which is which.
    if (refusal == FiguresRefusal::latitude && parse_decimal(options.typed.latitude) &&
        parse_decimal(options.typed.longitude) && std::abs(options.query.longitude) <= 90.0 &&
        std::abs(options.query.latitude) <= 180.0)
        message += " ; l'ordre est longitude puis latitude";
    return message;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    // A text of nothing but blanks gives an empty view; without this test substr would throw on
    // npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace orbical

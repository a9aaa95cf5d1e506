#include "figures/satellite_search.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace orbical {

namespace {

// The letter without its accent for the UTF-8 characters C3 80 to C3 BF (Latin-1's letters);
// a blank where the character is kept as it is.
constexpr std::string_view latin1_letters =
    "aaaaaaaceeeeiiii"
    "dnooooo ouuuuy s"
    "aaaaaaaceeeeiiii"
    "dnooooo ouuuuy y";

bool ignored(char c) {
    return c == ' ' || c == '\t' || c == '-' || c == '\'' || c == '_';
}

// The places where the search may begin within a field: the field itself, and each part
// that follows one of the separators.
std::vector<std::string_view> parts(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> found;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && separators.find(text[i]) == std::string_view::npos) continue;
        std::string_view part = text.substr(start, i - start);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        if (!part.empty()) found.push_back(part);
        start = i + 1;
    }
    return found;
}

// A package's words without its remarks in parentheses: "TNT Sat & Canal+ (France)" is
// "TNT Sat & Canal+".
std::string without_remarks(std::string_view text) {
    std::string kept;
    int depth = 0;
    for (const char c : text) {
        if (c == '(') ++depth;
        if (depth == 0) kept += c;
        if (c == ')' && depth > 0) --depth;
    }
    return kept;
}

// " and " between two packages separates them as a comma does.
std::string and_as_comma(std::string_view text) {
    constexpr std::string_view and_word = " and ";
    std::string out;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(and_word, from);
        out += text.substr(from, at == std::string_view::npos ? at : at - from);
        if (at == std::string_view::npos) return out;
        out += ',';
        from = at + and_word.size();
    }
}

// The names a satellite answers to: its name, and each name it lists ("A & B", "A, B",
// "A/B" where a letter follows the stroke).
std::vector<std::string> names_of(const TodaySatellite& s) {
    std::vector<std::string> keys{search_key(s.name)};
    for (const std::string_view part : parts(s.name, "&,")) {
        keys.push_back(search_key(part));
        for (std::size_t slash = part.find('/'); slash != std::string_view::npos;
             slash = part.find('/', slash + 1))
            if (slash + 1 < part.size() &&
                std::isalpha(static_cast<unsigned char>(part[slash + 1])))
                keys.push_back(search_key(part.substr(slash + 1)));
    }
    return keys;
}

// Its packages, without their remarks in parentheses.
std::vector<std::string> packages_of(const TodaySatellite& s) {
    std::vector<std::string> keys;
    const std::string packages = and_as_comma(without_remarks(s.known_for));
    for (const std::string_view part : parts(packages, ";,&")) keys.push_back(search_key(part));
    return keys;
}

struct Matches {
    std::vector<const TodaySatellite*> whole, beginning;
};

void add(std::vector<const TodaySatellite*>& list, const TodaySatellite* s) {
    if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
}

// A name that is whole counts before the longer ones it begins; a package does not, since
// a package's name alone ("Canal+") is as good as its regional ones ("Canal+ Réunion").
Matches matches(std::string_view key) {
    Matches m;
    if (key.empty()) return m;
    for (const TodaySatellite& s : today_satellites()) {
        for (const std::string& k : names_of(s)) {
            if (k == key) add(m.whole, &s);
            if (k.starts_with(key)) add(m.beginning, &s);
        }
        for (const std::string& k : packages_of(s))
            if (k.starts_with(key)) add(m.beginning, &s);
    }
    return m;
}

// "19,2° E", "5 ouest", "13 est" as a reader of numbers takes them: "19.2E", "5O", "13E".
std::optional<double> position_in(std::string_view text, PositionReader read_position) {
    std::string compact;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "\xC2\xB0") {  // the degree sign
            ++i;
            continue;
        }
        if (text[i] == ' ' || text[i] == '\t') continue;
        compact += text[i] == ',' ? '.' : text[i];
    }
    constexpr std::array<std::pair<std::string_view, std::string_view>, 4> sides = {
        {{"ouest", "O"}, {"west", "W"}, {"est", "E"}, {"east", "E"}}};
    const std::string lower = search_key(compact);
    for (const auto& [word, letter] : sides)
        if (lower.size() > word.size() && lower.ends_with(word) && compact.size() > word.size()) {
            std::string number(std::string_view(compact).substr(0, compact.size() - word.size()));
            number += letter;
            return read_position(number);
        }
    return read_position(compact);
}

SatelliteFound at_position(double position) {
    SatelliteFound found;
    found.outcome = SatelliteSearch::position;
    found.position = position;
    found.satellite = today_satellite_at(position);
    return found;
}

SatelliteFound named(const TodaySatellite* s) {
    SatelliteFound found;
    found.outcome = SatelliteSearch::named;
    found.position = s->position;
    found.satellite = s;
    return found;
}

}  // namespace

std::string search_key(std::string_view text) {
    std::string key;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0xC3 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0xBF && latin1_letters[next - 0x80] != ' ') {
                key += latin1_letters[next - 0x80];
                ++i;
                continue;
            }
        }
        if (ignored(text[i])) continue;
        key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : text[i];
    }
    return key;
}

SatelliteFound find_satellite(std::string_view text, PositionReader read_position) {
    if (const auto position = position_in(text, read_position)) return at_position(*position);

    const Matches m = matches(search_key(text));
    if (m.whole.size() == 1) return named(m.whole.front());
    if (m.beginning.size() == 1) return named(m.beginning.front());
    if (m.beginning.size() > 1) {
        SatelliteFound found;
        found.outcome = SatelliteSearch::ambiguous;
        found.candidates = m.beginning;  // in the table's order, west to east
        return found;
    }

    // A name followed by a position, "astra 19,2": the satellite at the position, if its name
    // begins so.
    for (std::size_t blank = text.find(' '); blank != std::string_view::npos;
         blank = text.find(' ', blank + 1)) {
        const auto position = position_in(text.substr(blank + 1), read_position);
        if (!position) continue;
        const TodaySatellite* s = today_satellite_at(*position);
        if (!s) continue;
        const std::string key = search_key(text.substr(0, blank));
        for (const std::string& k : names_of(*s))
            if (!key.empty() && k.starts_with(key)) return named(s);
    }
    return {};
}

}  // namespace orbical

// What the page may know of the screens: for each kind of screen it tells apart, the texts
// that mark it (a row and a text that row holds), and for the entry screens where their
// fields stand. The field positions are the entry screens' own tables; the marks are checked
// against every golden screen by the page's tests.
#include <emscripten.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "browser/json_text.h"
#include "entry/location_entry.h"
#include "entry/orbit_entry.h"
#include "figures/builtin_satellites.h"
#include "screens/satellite_list_screen.h"

namespace {

using namespace orbical;

struct Mark {
    int row;  // from 1
    std::string_view text;
    bool after_other_number = false;  // the text follows the number of an unlisted satellite
};

struct ScreenKind {
    std::string_view kind;
    std::array<Mark, 2> marks;  // an empty text marks nothing
    std::span<const FieldPart> (*fields)();
};

// In the order the page tries them: the action bar stands below an entry screen's fields.
// clang-format off
constexpr std::array kinds{
    ScreenKind{"bar", {{{23, "[C]orrection"}, {23, "[F]in programme"}}}, nullptr},
    ScreenKind{"menu", {{{6, "M E N U"}}}, nullptr},
    ScreenKind{"location", {{{8, "Situation Géographique"}}}, location_field_parts},
    ScreenKind{"field", {{{6, "Saisie des coordonnées Orbitales"}}}, orbit_field_parts},
    ScreenKind{"prompt", {{{other_satellite_row, " = Autre satellite", true}}}, nullptr},
    ScreenKind{"results", {{{16, "Orientation de l'Antenne"}}}, nullptr},
    ScreenKind{"end", {{{7, "Fin du Programme"}}}, nullptr},
};
// clang-format on

// A field's integer and decimal parts as the columns where the cursor may stand in each:
// from its first cell to the cell just after its last.
std::string part_json(const FieldPart& part) {
    return "[" + std::to_string(part.column) + "," + std::to_string(part.column + part.length) +
           "]";
}

std::string fields_json(std::span<const FieldPart> parts) {
    std::string json = "[";
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (i) json += ',';
        json += "{\"row\":" + std::to_string(parts[i].row) + ",\"integer\":" + part_json(parts[i]) +
                ",\"decimal\":" + part_json(parts[i + 1]) + "}";
    }
    return json + "]";
}

std::string screens_json() {
    std::string json = "[";
    for (const ScreenKind& k : kinds) {
        if (json.size() > 1) json += ',';
        json += "{\"kind\":" + json_quoted(k.kind) + ",\"marks\":[";
        bool first = true;
        for (const Mark& mark : k.marks) {
            if (mark.text.empty()) continue;
            if (!first) json += ',';
            first = false;
            const std::string text =
                mark.after_other_number
                    ? std::to_string(other_satellite_number) + std::string(mark.text)
                    : std::string(mark.text);
            json += "{\"row\":" + std::to_string(mark.row) + ",\"text\":" + json_quoted(text) + "}";
        }
        json += "]";
        if (k.fields) json += ",\"fields\":" + fields_json(k.fields());
        json += "}";
    }
    return json + "]";
}

}  // namespace

// Made once; the page reads it and leaves it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* orbical_screens() {
    static const std::string json = screens_json();
    return json.c_str();
}

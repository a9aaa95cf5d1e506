/*
 * Steps an index through the parts, storing each edited text in the state before the last key
 * moves the index; an empty span returns at once.
 */
#include "entry/field_parts.h"

#include "console/colours.h"
#include "console/key.h"
#include "entry/field_editor.h"

namespace orbical {

void edit_field_parts(ProgramState& state, std::span<const FieldPart> parts) {
    std::size_t current = 0;
    while (current < parts.size()) {
        const FieldPart& part = parts[current];
        state.console.set_colour(colour::yellow, colour::blue);
        std::string& text = state.*part.text;
        const EditedField edited = edit_field(state, part.row, part.column, part.length, text);
        text = edited.text;
        // At 0 a decrement of the unsigned index would wrap round and end the loop.
        if (edited.last_key == keys::shift_tab) {
            if (current > 0) --current;
        } else {
            ++current;
        }
    }
}

}  // namespace orbical

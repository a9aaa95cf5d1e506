#include "support/program_run.h"

#include "app/run_program.h"
#include "console/cp437.h"

namespace orbical::testing {

std::vector<std::string> typed(std::string_view utf8) {
    std::vector<std::string> out;
    // Enter, Tab, Escape and Backspace are keys of their own code, not glyphs.
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = detail::next_utf8(utf8, i);
        const int code = c < 32 ? static_cast<int>(c) : cp437_code_of(c);
        if (code >= 0) out.emplace_back(1, static_cast<char>(code));
    }
    return out;
}

std::vector<std::string> keys(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

ProgramRun::ProgramRun(std::vector<std::string> script)
    : terminal(std::move(script)), state(terminal) {
    load_satellite_table(state);
}

Outcome ProgramRun::run(const std::function<void(ProgramState&)>& routine) {
    try {
        routine(state);
        return Outcome::returned;
    } catch (const KeysExhausted&) {
        return Outcome::waiting;
    } catch (const ProgramEnd&) {
        return Outcome::ended;
    }
}

Outcome ProgramRun::run_program() {
    return run([](ProgramState& s) { orbical::run_program(s); });
}

}  // namespace orbical::testing

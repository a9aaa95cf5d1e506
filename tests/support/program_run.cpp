#include "support/program_run.h"

#include "app/run_program.h"
#include "console/cp437.h"

namespace orbical::test {

Keys typed(std::string_view utf8) {
    Keys out;
    // Enter, Tab, Escape and Backspace are keys of their own code, not glyphs.
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = detail::next_utf8(utf8, i);
        const int code = c < 32 ? static_cast<int>(c) : cp437_code_of(c);
        if (code >= 0) out.push_back(char_key(code));
    }
    return out;
}

Keys concat(std::initializer_list<Keys> parts) {
    Keys out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

ProgramRun::ProgramRun(Keys script) : terminal(std::move(script)), state(terminal) {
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

Outcome ProgramRun::run(const std::function<void(TextConsole&)>& routine) {
    return run([&](ProgramState& s) { routine(s.console); });
}

Outcome ProgramRun::run_program() {
    return run([](ProgramState& s) { orbical::run_program(s); });
}

}  // namespace orbical::test

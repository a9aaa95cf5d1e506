// A scripted terminal that hands over each key only once the program waits for it, as a
// person typing does: the program then presents every screen it waits on, and a test can
// watch each one go by.
#pragma once

#include <functional>
#include <string>

#include "doubles/scripted_terminal.h"

namespace orbical::test {

class PacedTerminal : public ScriptedTerminal {
public:
    using ScriptedTerminal::ScriptedTerminal;

    std::optional<Key> poll_key() override;
    void wait_for_key() override;
    void present(const Frame& frame) override;

    // Called with every frame presented, before it is kept as the last one.
    std::function<void(const Frame&)> on_present;

private:
    bool key_due_ = false;
};

}  // namespace orbical::test

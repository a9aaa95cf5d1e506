// A script typed on an entry screen of several parts, for the location and orbit entry tests:
// the texts it leaves and the action bar's answer.
#pragma once

#include <string>
#include <vector>

#include "doubles/scripted_terminal.h"
#include "entry/action_bar.h"

namespace orbical::test {

struct PartsCase {
    const char* name;
    Keys script;
    std::vector<std::string> texts;  // as kept in the program state, in field order
    Action result;
};

}  // namespace orbical::test

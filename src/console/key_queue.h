// The keys that have arrived and wait to be read, oldest first.
#pragma once

#include <deque>

#include "console/key.h"

namespace orbical {

using KeyQueue = std::deque<Key>;

}  // namespace orbical

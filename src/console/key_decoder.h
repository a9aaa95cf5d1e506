// Turns the bytes a terminal sends into the PC's key texts: one code, or code 0 and a scan
// code. Pure, no I/O: the terminal feeds it what it read and tells it when a pause came.
#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace orbical {

class KeyDecoder {
public:
    // Decodes the bytes; every key completed by them is appended to keys, in order. A
    // sequence cut between two reads is held until the rest comes.
    void feed(std::string_view bytes, std::deque<std::string>& keys);
    // True while the start of a sequence is held (a lone Escape, or a cut sequence).
    bool pending() const { return !held_.empty(); }
    // No byte came for the escape timeout: a held lone Escape becomes the Escape key, and
    // anything else held is dropped.
    void timeout(std::deque<std::string>& keys);

private:
    std::string held_;
};

}  // namespace orbical

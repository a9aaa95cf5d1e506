// An independent terminal emulator (libvterm) that shows what a program's bytes draw, read as
// UTF-8 or as Latin-1; the DEC special graphics set is understood in both.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct VTerm;

namespace orbical::e2e {

class Emulator {
public:
    Emulator(int columns, int rows, bool latin1 = false);
    ~Emulator();
    Emulator(const Emulator&) = delete;
    Emulator& operator=(const Emulator&) = delete;

    void feed(std::string_view bytes);
    void resize(int columns, int rows);
    // The screen, one UTF-8 string per row, trailing blanks removed.
    std::vector<std::string> rows() const;

private:
    VTerm* vterm_;
    bool latin1_;
};

}  // namespace orbical::e2e

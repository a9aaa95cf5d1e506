// Real terminals on a virtual X display, for end-to-end tests: an Xvfb server of its own, the
// terminal windows started on it, keys typed into them with XTEST, and screenshots.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orbical::e2e {

// A child process in a process group of its own, killed with its group when this goes (and
// when the test program dies, whatever the way).
class Child {
public:
    // display: the X display it is to use; keep_fd: a descriptor it is to inherit.
    Child(const std::vector<std::string>& argv, const std::string& display, int keep_fd = -1);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    int pid() const { return pid_; }

private:
    int pid_ = -1;
};

// An Xvfb server on the first free display number.
class XDisplay {
public:
    XDisplay();
    const std::string& name() const { return name_; }  // ":N"

private:
    std::string name_;
    std::unique_ptr<Child> server_;
};

// A terminal window running a bash command line.
class XTerminal {
public:
    // terminal: the terminal's command and options, before the one that runs the command
    // (-e). The window has the focus.
    XTerminal(const XDisplay& display, const std::vector<std::string>& terminal,
              const std::string& command);

    // xdotool key names: "F1", "Delete", "x".
    void key(const std::string& name);
    // The window as a PNG file.
    void screenshot(const std::string& path);

private:
    std::string run(const std::string& command);
    std::string display_;
    Child process_;
    std::string window_;
};

// How many pixels differ between two images of the same size.
long differing_pixels(const std::string& a, const std::string& b);

// Polls the condition until it holds or the time runs out; true when it held.
bool eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

}  // namespace orbical::e2e

// A scratch directory for what the shell around a program records, removed with its contents.
#pragma once

#include <filesystem>
#include <string>

namespace orbical::e2e {

class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::string path() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // The file's contents; empty while it does not exist.
    std::string read(const std::string& name) const;

private:
    std::filesystem::path path_;
};

}  // namespace orbical::e2e

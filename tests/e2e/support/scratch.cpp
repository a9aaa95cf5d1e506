/*
 * Makes a uniquely named directory under /tmp, its six X's replaced by mkdtemp in the string
 * itself, and deletes the whole tree with the object.
 */
#include "support/scratch.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace orbical::e2e {

Scratch::Scratch() {
    std::string pattern = "/tmp/orbical-e2e-XXXXXX";
    path_ = mkdtemp(pattern.data());  // mode 700, as GNU screen wants its directory
}

Scratch::~Scratch() {
    std::filesystem::remove_all(path_);
}

std::string Scratch::read(const std::string& name) const {
    std::ifstream in(file(name));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace orbical::e2e

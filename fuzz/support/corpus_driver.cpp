// Runs a fuzz target without the fuzzer, over the files of its seed corpus and a fixed set of
// small mutations of each: the test build uses it so that a regression shows in ctest on
// any machine, with g++ and the sanitizers alone.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// A byte changed, inserted or removed, or the input cut short: the fuzzer's simplest moves,
// from a fixed seed so that every run tries the same inputs.
std::string mutated(std::string input, std::mt19937& random) {
    const auto at = [&](std::size_t n) { return n == 0 ? 0 : random() % n; };
    const char byte = static_cast<char>(random() % 256);
    switch (random() % 4) {
        case 0:
            if (!input.empty()) input[at(input.size())] = byte;
            break;
        case 1:
            input.insert(input.begin() + static_cast<long>(at(input.size() + 1)), byte);
            break;
        case 2:
            if (!input.empty()) input.erase(at(input.size()), 1);
            break;
        default:
            input.resize(at(input.size() + 1));
    }
    return input;
}

}  // namespace

int main(int argc, char** argv) {
    // Usage: target [--mutations=N] corpus-file-or-directory...
    int mutations = 0;
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--mutations=", 0) == 0) {
            mutations = std::atoi(arg.c_str() + 12);
        } else if (std::filesystem::is_directory(arg)) {
            for (const auto& entry : std::filesystem::directory_iterator(arg))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else {
            files.emplace_back(arg);
        }
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "no corpus files given\n");
        return 1;
    }
    std::mt19937 random(12345);
    long inputs = 0;
    for (const auto& file : files) {
        std::ifstream stream(file, std::ios::binary);
        const std::string seed{std::istreambuf_iterator<char>(stream), {}};
        run(seed);
        ++inputs;
        std::string input = seed;
        for (int n = 0; n < mutations; ++n) {
            // Mostly small steps from the seed, now and then a step further from the last one.
            input = mutated(n % 4 == 0 ? seed : input, random);
            run(input);
            ++inputs;
        }
    }
    std::printf("%ld inputs from %zu corpus files ran clean\n", inputs, files.size());
    return 0;
}

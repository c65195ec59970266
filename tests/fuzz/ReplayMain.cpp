// Runs a fuzz target over committed inputs, with the normal compiler and no fuzzer: every
// file named, or every file in a folder named, is one input. A target aborts on a broken
// contract, so a passing run means each input still gives an allowed outcome.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "core/support/FileIO.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path arg = argv[i];
        std::error_code ec;
        if (fs::is_directory(arg, ec)) {
            for (const auto& entry : fs::directory_iterator(arg)) {
                if (entry.is_regular_file()) inputs.push_back(entry.path());
            }
        } else if (fs::exists(arg, ec)) {
            inputs.push_back(arg);
        }
        // A folder that does not exist yet (no finding so far) is no error.
    }
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path& input : inputs) {
        std::string error;
        const auto bytes = tv::readFileBytes(input, &error);
        if (!bytes) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::fprintf(stderr, "input %s (%zu bytes)\n", input.c_str(), bytes->size());
        LLVMFuzzerTestOneInput(bytes->data(), bytes->size());
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    return inputs.empty() ? 1 : 0;
}

#pragma once
// Helpers of the settings tests; the shared ones are in support/ScratchFiles.h.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/support/FileIO.h"
#include "support/ScratchFiles.h"

namespace tv::test {

inline std::filesystem::path scratchDir() { return scratchDir("settings"); }

inline std::string readText(const std::filesystem::path& path) {
    return readFileText(path).value_or(std::string("<unreadable>"));
}

inline void writeText(const std::filesystem::path& path, const std::string& text) {
    ASSERT_TRUE(writeFileAtomic(path, text)) << path;
}

}  // namespace tv::test

/*
 * Lets a test state a file's exact bytes without going through the code under test. The put
 * helpers append big-endian fields to a byte vector, writeBytes stores the vector, and bytesOf
 * loads a file for comparison.
 */
#pragma once
// Scratch files for the data tests: one fresh folder per test under the test output dir.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tv::test {

inline std::filesystem::path freshDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
        // Parameterized tests have slashes in their names, which would otherwise nest folders.
        if (c == '/') c = '_';
    }
    const std::filesystem::path dir = std::filesystem::path(TORVANTA_TEST_OUTPUT_DIR) / "data" / name;
    // A second call in the same test also wipes what the first one left there.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::vector<std::uint8_t> bytesOf(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty vector, just like an empty file.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void putU16(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

inline void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A fixed-width UTF-16BE field of ASCII text.
inline void putText(std::vector<std::uint8_t>& out, const std::string& ascii, int chars) {
    // "Ab" with chars 4 gives 0 'A' 0 'b' 0 0 0 0; longer text is cut.
    for (int i = 0; i < chars; ++i) putU16(out, i < static_cast<int>(ascii.size()) ? static_cast<unsigned char>(ascii[static_cast<std::size_t>(i)]) : 0);
}

}  // namespace tv::test

#pragma once
// Whole-file reads and atomic whole-file writes, standard library only so that core and
// data can use them headless.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// Reads the whole file; nullopt when it cannot be opened or read (error says why).
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path,
                                                       std::string* error = nullptr);
std::optional<std::string> readFileText(const std::filesystem::path& path, std::string* error = nullptr);

// Writes to a temporary file beside the target, flushes it to disk and renames it over the
// target, so a crash or a failed write leaves the old file intact. Missing parent folders
// are created. Returns false (error says why) when anything fails.
bool writeFileAtomic(const std::filesystem::path& path, const void* data, std::size_t size,
                     std::string* error = nullptr);
inline bool writeFileAtomic(const std::filesystem::path& path, std::string_view text,
                            std::string* error = nullptr) {
    return writeFileAtomic(path, text.data(), text.size(), error);
}
inline bool writeFileAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                            std::string* error = nullptr) {
    return writeFileAtomic(path, bytes.data(), bytes.size(), error);
}

}  // namespace tv

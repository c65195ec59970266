#pragma once
// Whole-file reads and atomic whole-file writes, standard library only so that core and
// data can use them headless; handles that close themselves for everything else that
// opens a file, so no early return or throw can leak a descriptor.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// A POSIX file descriptor owned by one object; closed when it goes, unless released.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() { reset(); }
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes now; false (errno says why) when the close itself failed. The descriptor is
    // gone either way.
    bool close();
    void reset(int fd = -1);

private:
    int fd_ = -1;
};

// A stdio stream owned by one object.
struct FileCloser {
    void operator()(std::FILE* file) const;
};
using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

// The flush to disk and the rename that atomic writes and appends go through. Tests swap
// them for failing ones to show what a failed flush or rename leaves; the game never does.
struct FileSyncCalls {
    int (*flush)(int fd);
    int (*rename)(const char* from, const char* to);
};
// The calls in force; the system's own unless a test replaced them.
FileSyncCalls& fileSyncCalls();
// Flushes fd to disk through fileSyncCalls(); the system's return value and errno.
int flushToDisk(int fd);

// Reads the whole file; nullopt when it cannot be opened or read (error says why).
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path,
                                                       std::string* error = nullptr);
std::optional<std::string> readFileText(const std::filesystem::path& path, std::string* error = nullptr);

// Writes to a temporary file beside the target, flushes it to disk and renames it over the
// target, so a crash or a failed write leaves the old file intact. A failed write leaves no
// temporary file; what a crash left is removed by the next atomic write in that folder (or
// by removeLeftoverTemporaries). Missing parent folders are created. Returns false (error
// names the file and says why) when anything fails.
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

// True for the names of the temporary files and folders beside a target: the target's name,
// ".tmp-" and six letters or digits.
bool isTemporaryName(std::string_view name);

// Removes the temporary files and folders (isTemporaryName) that interrupted writes left
// directly in folder. One that a live writer is still using is locked by it and kept.
// Best effort; returns how many went.
int removeLeftoverTemporaries(const std::filesystem::path& folder);

// A new, empty folder beside target (same parent, a temporary name), where something is built
// and then moved into place in one rename. This process holds it while the object lives: the
// folder is removed when the object goes unless it was moved (release). A crash leaves it
// for removeLeftoverTemporaries.
class TemporaryFolder {
public:
    // Throws std::runtime_error (naming target) when the folder cannot be made.
    explicit TemporaryFolder(const std::filesystem::path& target);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Renames the folder to target (absent, or an empty folder) and flushes the parent
    // folder; false (error says why) when the rename fails, and the folder stays temporary.
    bool moveTo(const std::filesystem::path& target, std::string* error = nullptr);

private:
    std::filesystem::path path_;
    UniqueFd lock_;
    bool moved_ = false;
};

}  // namespace tv

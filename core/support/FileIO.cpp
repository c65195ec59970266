#include "core/support/FileIO.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tv {

namespace fs = std::filesystem;

namespace {
void setError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kTempLetters = 6;

// A writer holds an exclusive lock on its temporary file or folder for as long as it uses
// it; the kernel drops the lock when the writer dies, which is how a leftover is told from
// one in use.
bool lockForWriting(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

// A cleaner may have taken a fresh temporary file in the moment before its writer locked it.
bool stillLinked(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_nlink > 0;
}

void flushFolder(const fs::path& folder) {
    // A rename survives a crash only once its folder is flushed (best effort).
    const UniqueFd dirFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dirFd) ::fsync(dirFd.get());
}

fs::path folderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }
}  // namespace

bool isTemporaryName(std::string_view name) {
    if (name.size() <= kTempMark.size() + kTempLetters) return false;
    const std::size_t mark = name.size() - kTempLetters - kTempMark.size();
    if (name.substr(mark, kTempMark.size()) != kTempMark) return false;
    for (char c : name.substr(name.size() - kTempLetters)) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum) return false;
    }
    return true;
}

int removeLeftoverTemporaries(const fs::path& folder) {
    std::error_code ec;
    std::vector<fs::path> candidates;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (isTemporaryName(it->path().filename().string())) candidates.push_back(it->path());
    }
    int removed = 0;
    for (const fs::path& candidate : candidates) {
        // O_NOFOLLOW: a link of that name is removed itself, never what it points to.
        const UniqueFd fd(::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd && !lockForWriting(fd.get())) continue;  // a live writer's
        std::error_code removeError;
        const auto status = fs::symlink_status(candidate, removeError);
        if (fs::is_directory(status)) {
            fs::remove_all(candidate, removeError);
        } else {
            fs::remove(candidate, removeError);
        }
        if (!removeError) ++removed;
    }
    return removed;
}

TemporaryFolder::TemporaryFolder(const fs::path& target) {
    const fs::path parent = folderOf(target);
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) throw std::runtime_error("cannot create folder " + parent.string() + ": " + ec.message());
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string name = (parent / target.filename()).string() + std::string(kTempMark) + "XXXXXX";
        if (!::mkdtemp(name.data())) {
            throw std::runtime_error("cannot create a temporary folder beside " + target.string() + ": " +
                                     std::strerror(errno));
        }
        // Once moved it is an ordinary folder: the usual mode, not mkdtemp's 0700.
        ::chmod(name.c_str(), 0755);
        UniqueFd fd(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (fd && lockForWriting(fd.get()) && stillLinked(fd.get())) {
            path_ = name;
            lock_ = std::move(fd);
            return;
        }
    }
    throw std::runtime_error("cannot hold a temporary folder beside " + target.string());
}

TemporaryFolder::~TemporaryFolder() {
    if (moved_) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
}

bool TemporaryFolder::moveTo(const fs::path& target, std::string* error) {
    if (fileSyncCalls().rename(path_.c_str(), target.c_str()) != 0) {
        setError(error, "cannot move " + path_.string() + " to " + target.string() + ": " + std::strerror(errno));
        return false;
    }
    moved_ = true;
    path_ = target;
    flushFolder(folderOf(target));
    lock_.reset();
    return true;
}

bool UniqueFd::close() {
    if (fd_ < 0) return true;
    const int fd = release();
    return ::close(fd) == 0;
}

void UniqueFd::reset(int fd) {
    if (fd_ >= 0) {
        const int saved = errno;  // a close in unwinding must not hide the error being reported
        ::close(fd_);
        errno = saved;
    }
    fd_ = fd;
}

void FileCloser::operator()(std::FILE* file) const {
    if (file) std::fclose(file);
}

FileSyncCalls& fileSyncCalls() {
    static FileSyncCalls calls{::fsync, ::rename};
    return calls;
}

int flushToDisk(int fd) { return fileSyncCalls().flush(fd); }

std::optional<std::vector<std::uint8_t>> readFileBytes(const fs::path& path, std::string* error) {
    // Plain POSIX reads: a stream would throw from its buffer on a read error (a folder opens
    // fine and then fails with EISDIR), and errno after a stream failure is unreliable.
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) {
        setError(error, "cannot open " + path.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    struct stat st {};
    const bool statOk = ::fstat(fd.get(), &st) == 0;
    if (!statOk || !S_ISREG(st.st_mode)) {
        const std::string reason = !statOk                   ? std::string(std::strerror(errno))
                                   : S_ISDIR(st.st_mode) ? std::string("it is a folder")
                                                         : std::string("not a regular file");
        setError(error, "cannot read " + path.string() + ": " + reason);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            setError(error, "cannot read " + path.string() + ": " + std::strerror(errno));
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

std::optional<std::string> readFileText(const fs::path& path, std::string* error) {
    auto bytes = readFileBytes(path, error);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool writeFileAtomic(const fs::path& path, const void* data, std::size_t size, std::string* error) {
    std::error_code ec;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec) {
            setError(error, "cannot create folder " + path.parent_path().string() + ": " + ec.message());
            return false;
        }
    }
    removeLeftoverTemporaries(folderOf(path));
    std::string temp;
    UniqueFd fd;
    for (int attempt = 0; attempt < 8 && !fd; ++attempt) {
        temp = path.string() + std::string(kTempMark) + "XXXXXX";
        fd.reset(::mkostemp(temp.data(), O_CLOEXEC));
        if (!fd) {
            setError(error, "cannot create a temporary file beside " + path.string() + ": " + std::strerror(errno));
            return false;
        }
        if (!lockForWriting(fd.get()) || !stillLinked(fd.get())) fd.reset();
    }
    if (!fd) {
        setError(error, "cannot hold a temporary file beside " + path.string());
        return false;
    }
    const auto fail = [&](const char* what) {
        const std::string reason = std::strerror(errno);
        fd.reset();
        ::unlink(temp.c_str());
        setError(error, std::string("cannot ") + what + " " + path.string() + ": " + reason);
        return false;
    };
    const auto* bytes = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd.get(), bytes + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("write");
        }
        done += static_cast<std::size_t>(n);
    }
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(fd.get(), old.st_mode & 07777);  // best effort: a replaced file keeps its mode
    } else {
        ::fchmod(fd.get(), 0644);  // a new file gets the usual mode, not the temporary file's 0600
    }
    if (flushToDisk(fd.get()) != 0) return fail("flush");
    // The file stays open (and locked) until it is renamed, so no cleaner takes it meanwhile.
    if (fileSyncCalls().rename(temp.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temp.c_str());
        setError(error, "cannot replace " + path.string() + ": " + reason);
        return false;
    }
    fd.reset();  // flushed already: the new file is in place whatever its close says
    flushFolder(folderOf(path));
    return true;
}

}  // namespace tv

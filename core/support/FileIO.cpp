#include "core/support/FileIO.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tv {

namespace fs = std::filesystem;

namespace {
void setError(std::string* error, const std::string& text) {
    if (error) *error = text;
}
}  // namespace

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
    std::string temp = path.string() + ".tmp-XXXXXX";
    UniqueFd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (!fd) {
        setError(error, "cannot create a temporary file beside " + path.string() + ": " + std::strerror(errno));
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
    if (!fd.close()) {
        const std::string reason = std::strerror(errno);
        ::unlink(temp.c_str());
        setError(error, "cannot close " + path.string() + ": " + reason);
        return false;
    }
    if (fileSyncCalls().rename(temp.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temp.c_str());
        setError(error, "cannot replace " + path.string() + ": " + reason);
        return false;
    }
    // The rename itself survives a crash only once the folder is flushed (best effort).
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const UniqueFd dirFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dirFd) ::fsync(dirFd.get());
    return true;
}

}  // namespace tv

/*
 * Loads whole files into memory and replaces files in one step. A failure comes back as an empty
 * optional or false, with the reason in the error string when the caller passed one.
 * writeFileAtomic fills a temporary file, flushes it and then renames it over the target; that
 * order keeps the old content in place until the new is complete.
 */
#include "core/FileIO.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace tv {

namespace fs = std::filesystem;

namespace {
void setError(std::string* error, const std::string& text) {
    if (error) *error = text;
}
}  // namespace

std::optional<std::vector<std::uint8_t>> readFileBytes(const fs::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        setError(error, "cannot open " + path.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        setError(error, "cannot read " + path.string());
        return std::nullopt;
    }
    // An empty file gives an empty vector, which callers can tell from nullopt.
    return bytes;
}

std::optional<std::string> readFileText(const fs::path& path, std::string* error) {
    auto bytes = readFileBytes(path, error);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool writeFileAtomic(const fs::path& path, const void* data, std::size_t size, std::string* error) {
    std::error_code ec;
    // A bare file name has no parent, so there is no folder to create.
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec) {
            setError(error, "cannot create folder " + path.parent_path().string() + ": " + ec.message());
            return false;
        }
    }
    // It sits in the target's folder because rename cannot cross file systems. mkstemp fills in
    // the X's in place, so temp then holds the real name.
    std::string temp = path.string() + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        setError(error, "cannot create a temporary file beside " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    const auto fail = [&](const char* what) {
        // Saved first, since close and unlink may overwrite errno.
        const std::string reason = std::strerror(errno);
        ::close(fd);
        ::unlink(temp.c_str());
        setError(error, std::string("cannot ") + what + " " + path.string() + ": " + reason);
        return false;
    };
    const auto* bytes = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        // write may take fewer bytes than asked: if it takes 6 of 10, the next round sends the
        // last 4.
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("write");
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return fail("flush");
    // From here on fail is not used, as it would close the descriptor a second time.
    if (::close(fd) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temp.c_str());
        setError(error, "cannot close " + path.string() + ": " + reason);
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temp.c_str());
        setError(error, "cannot replace " + path.string() + ": " + reason);
        return false;
    }
    return true;
}

}  // namespace tv

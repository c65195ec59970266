/*
 * Silences the log and turns file flushes into no-ops once per process, then gives the targets a
 * scratch folder, raw file writes and checks. Each failed check ends in violated(), which prints
 * its reason and aborts. The folder is built on the first scratch() call, which begin() triggers,
 * and later calls return the same path.
 */
#include "fuzz/FuzzSupport.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include "core/support/FileIO.h"
#include "core/support/Log.h"

namespace tv::fuzz {

namespace {

struct SilentSink : LogSink {
    void write(LogLevel, std::string_view) override {}
};

}  // namespace

void begin() {
    static const bool ready = [] {
        Log::get().setSink(std::make_shared<SilentSink>());
        // Scratch files need no durability, and a flush to disk per write would make the
        // league targets a hundred times slower.
        fileSyncCalls().flush = [](int) { return 0; };
        scratch();
        return true;
    }();
    (void)ready;
}

void violated(std::string_view what) {
    std::fprintf(stderr, "fuzz contract broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

const std::filesystem::path& scratch() {
    static const std::filesystem::path folder = [] {
        const char* base = std::getenv("TMPDIR");
        // The process id keeps fuzzers running side by side out of each other's files. An unset or
        // empty TMPDIR means /tmp.
        auto dir = std::filesystem::path(base && *base ? base : "/tmp") /
                   ("torvanta-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(scratch(), ec);
        });
        return dir;
    }();
    return folder;
}

void writeFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    UniqueFd fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    require(static_cast<bool>(fd), "cannot write the scratch file " + file.string());
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;  // the fuzzer's timer interrupts now and then
        // A short write only moves done forward and the loop sends the rest. Zero counts as
        // failure, since retrying it could loop forever.
        require(n > 0, "cannot write the scratch file " + file.string());
        done += static_cast<std::size_t>(n);
    }
}

// The iterator's own descriptor is counted too, which cancels out when two counts are compared.
int openDescriptorCount() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

DescriptorCheck::~DescriptorCheck() noexcept(false) {
    const int after = openDescriptorCount();
    // A fall fails as well as a rise: 5 before and 4 after reports -1.
    if (after != before_) {
        violated("the input left " + std::to_string(after - before_) + " more file descriptors open");
    }
}

void requireNamesFile(std::string_view message, const std::filesystem::path& file) {
    const std::string name = file.string();
    require(message.find(name) != std::string_view::npos,
            "the message does not name the file: " + std::string(message));
    // The name plus two characters, such as a colon and a space, is no reason: for the 8
    // characters of fuzz.fnt the message needs at least 11.
    require(message.size() > name.size() + 2, "the message does not say what is wrong: " + std::string(message));
}

}  // namespace tv::fuzz

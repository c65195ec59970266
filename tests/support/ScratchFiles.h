#pragma once
// Scratch folders, a log recorder, write-failure switches and a descriptor count shared by
// the tests that read and write files.

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>

#include "core/support/FileIO.h"
#include "core/support/Log.h"

namespace tv::test {

// A fresh, empty folder under the test output folder's `area`, named after the running test.
inline std::filesystem::path scratchDir(std::string_view area) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    const auto dir = std::filesystem::path(TORVANTA_TEST_OUTPUT_DIR) / area / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Records every message while it lives.
class LogRecorder {
public:
    LogRecorder() : sink_(std::make_shared<Sink>()) { Log::get().setSink(sink_); }
    ~LogRecorder() { Log::get().setSink(nullptr); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    const std::vector<std::string>& messages() const { return sink_->messages; }
    int count(const std::string& part) const {
        int n = 0;
        for (const auto& m : sink_->messages) n += m.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    bool contains(const std::string& part) const { return count(part) > 0; }

private:
    struct Sink : LogSink {
        void write(LogLevel, std::string_view message) override { messages.emplace_back(message); }
        std::vector<std::string> messages;
    };
    std::shared_ptr<Sink> sink_;
};

// While it lives, no file of this process can grow beyond `bytes`: writes past that fail
// (EFBIG) for every user, root included.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// While it lives, the flush to disk or the rename of atomic writes and appends fails with
// EIO, as a full or failing disk makes them fail.
class FailingSync {
public:
    enum class Call { Flush, Rename };
    explicit FailingSync(Call call) : saved_(fileSyncCalls()) {
        if (call == Call::Flush) {
            fileSyncCalls().flush = [](int) {
                errno = EIO;
                return -1;
            };
        } else {
            fileSyncCalls().rename = [](const char*, const char*) {
                errno = EIO;
                return -1;
            };
        }
    }
    ~FailingSync() { fileSyncCalls() = saved_; }
    FailingSync(const FailingSync&) = delete;
    FailingSync& operator=(const FailingSync&) = delete;

private:
    FileSyncCalls saved_;
};

// The descriptors this process holds open.
inline int openDescriptorCount() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

}  // namespace tv::test

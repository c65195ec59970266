#pragma once
// Scratch folders, a log recorder, a write-failure switch and small teams for the league
// tests.

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "core/FileIO.h"
#include "core/Log.h"
#include "core/SquadTeam.h"

namespace tv::test {

// A fresh, empty folder under the test output folder, named after the running test.
inline std::filesystem::path scratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    const auto dir = std::filesystem::path(TORVANTA_TEST_OUTPUT_DIR) / "league" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    return readFileBytes(path).value_or(std::vector<std::uint8_t>{});
}

inline void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    ASSERT_TRUE(writeFileAtomic(path, bytes)) << path;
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

// Database-like teams made in memory: team i has database index i, eleven players with
// database indices 11 * i .. 11 * i + 10, and the given rating.
class TeamSet {
public:
    TeamSet(int count, const std::vector<std::string>& names = {}, int rating = 60) {
        for (int i = 0; i < count; ++i) {
            auto team = std::make_unique<PlainSquadTeam>();
            team->index = i;
            team->name = i < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(i)]
                                                            : "Team " + std::to_string(i);
            team->country = Country::ENG;
            team->note = "n/a";
            team->rating = static_cast<std::int8_t>(rating + (i * 7) % 19);
            team->homeKit.colours = {0xffff0000u + static_cast<std::uint32_t>(i), 0xffffffffu, 0xff000000u, 0, 0};
            team->awayKit.colours = {0xff0000ffu, 0xff00ff00u + static_cast<std::uint32_t>(i), 0xffffffffu, 0, 0};
            for (int p = 0; p < 11; ++p) {
                auto player = team->createPlayer();
                player->index = 11 * i + p;
                player->firstName = "First" + std::to_string(p);
                player->lastName = "Last" + std::to_string(i);
                player->shortName = "F. Last" + std::to_string(i) + "-" + std::to_string(p);
                player->country = Country::ENG;
                player->position = p == 0 ? Position::GK : Position::CB;
                player->skills.setAll(40 + p);
                team->squad.push_back(std::move(player));
            }
            teams_.push_back(std::move(team));
        }
    }

    std::vector<const SquadTeam*> pointers() const {
        std::vector<const SquadTeam*> out;
        for (const auto& t : teams_) out.push_back(t.get());
        return out;
    }
    PlainSquadTeam& operator[](int i) { return *teams_[static_cast<std::size_t>(i)]; }

private:
    std::vector<std::unique_ptr<PlainSquadTeam>> teams_;
};

}  // namespace tv::test

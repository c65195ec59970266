/*
 * Checks the process-wide logger by exchanging its output for a sink that stores the lines. A
 * message passes the switch for its level, is formatted if it came through one of the f variants,
 * and then reaches the sink's write. Because the logger outlives the tests, the fixture sets the
 * switches before each one and puts sink, switches and listener back afterwards.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/support/Log.h"

namespace tv {
namespace {

class CapturingSink : public LogSink {
public:
    std::vector<std::pair<LogLevel, std::string>> lines;
    // The text is copied, since a string_view does not keep the characters alive after the call.
    void write(LogLevel level, std::string_view message) override { lines.emplace_back(level, std::string(message)); }
};

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        sink_ = std::make_shared<CapturingSink>();
        Log::get().setSink(sink_);
        Log::get().setInfoEnabled(true);
        Log::get().setDebugEnabled(false);
    }
    void TearDown() override {
        Log::get().setSink(nullptr);
        Log::get().setInfoEnabled(false);
        Log::get().setDebugEnabled(false);
        // A test's listener may refer to its local variables, so it must not stay installed after
        // the test.
        Log::get().setExceptionListener(nullptr);
    }
    std::shared_ptr<CapturingSink> sink_;
};

TEST_F(LogTest, MessagesAreNeverFormatStrings) {
    // Full of conversion marks: a plain call must not interpret them, and logf gets the text as an
    // argument, not as the format.
    const std::string hostile = "100%s done %n %d%%";
    Log::get().log(hostile);
    Log::get().warn(hostile);
    Log::get().error(hostile);
    Log::get().logf("%s", hostile.c_str());
    ASSERT_EQ(sink_->lines.size(), 4u);
    for (const auto& line : sink_->lines) EXPECT_EQ(line.second, hostile);
    EXPECT_EQ(sink_->lines[1].first, LogLevel::Warning);
    EXPECT_EQ(sink_->lines[2].first, LogLevel::Error);
}

TEST_F(LogTest, FormatsAndFilters) {
    Log::get().logf("Replay buffer size: %d kb", 1234);
    // Debug is still off from SetUp, so this leaves no line.
    Log::get().debugf("hidden %d", 1);
    Log::get().setDebugEnabled(true);
    EXPECT_TRUE(Log::get().isDebugEnabled());
    Log::get().debugf("shown %d", 2);
    // Turning info off silences log(), but warnings and errors still come through.
    Log::get().setInfoEnabled(false);
    Log::get().log("quiet");
    Log::get().warnf("FAST MOVING BALL HIT: %s", "post");
    // Long enough to overrun a small fixed buffer; the "|" after it shows that the end was not cut
    // off.
    const std::string longText(5000, 'x');
    Log::get().errorf("%s|", longText.c_str());
    ASSERT_EQ(sink_->lines.size(), 4u);
    EXPECT_EQ(sink_->lines[0].second, "Replay buffer size: 1234 kb");
    EXPECT_EQ(sink_->lines[1].second, "shown 2");
    EXPECT_EQ(sink_->lines[2].second, "FAST MOVING BALL HIT: post");
    EXPECT_EQ(sink_->lines[3].second, longText + "|");
}

TEST_F(LogTest, ExceptionsReachListener) {
    std::string seen;
    Log::get().setExceptionListener([&](const std::exception& e) { seen = e.what(); });
    // With an exception the line goes out as an error, with what() after a colon, and the listener
    // gets the exception too.
    Log::get().log("cannot save", std::runtime_error("disk full"));
    EXPECT_EQ(seen, "disk full");
    ASSERT_EQ(sink_->lines.size(), 1u);
    EXPECT_EQ(sink_->lines[0].second, "cannot save: disk full");
    EXPECT_EQ(sink_->lines[0].first, LogLevel::Error);
}

TEST_F(LogTest, NullSinkRestoresDefaultAndFileSinkAppends) {
    Log::get().setSink(nullptr);
    EXPECT_NE(Log::get().sink(), nullptr);

    const std::string path = std::string(TORVANTA_TEST_OUTPUT_DIR) + "/core-log-file-sink.txt";
    std::filesystem::create_directories(TORVANTA_TEST_OUTPUT_DIR);
    // The sink appends, so lines from an earlier run would spoil the comparison.
    std::filesystem::remove(path);
    Log::get().setSink(std::make_shared<FileLogSink>(path));
    Log::get().warn("first %s");
    Log::get().error("second");
    // Read while the logger still holds the sink, so each line must have reached the file without
    // waiting for it to close.
    std::ifstream in(path);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, "warning: first %s\nerror: second\n");
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace tv

// The ring of recorded frames: its size, the recorded span and the frame search before and
// across the wrap, recording and clearing.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ReplayTestSupport.h"
#include "core/support/Log.h"

namespace tv::test {

namespace {

class InfoCapture : public LogSink {
public:
    void write(LogLevel, std::string_view message) override { messages.emplace_back(message); }
    std::vector<std::string> messages;
};

bool allZero(std::span<const std::uint8_t> bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

}  // namespace

TEST(ReplayBuffer, IsOneMebibyteOfWholeFramesZeroFilledAndSaysSo) {
    auto sink = std::make_shared<InfoCapture>();
    Log::get().setSink(sink);
    Log::get().setInfoEnabled(true);
    auto core = std::make_unique<GameCore>(GameCore::Seeds{1u, 2u});
    Log::get().setInfoEnabled(false);
    Log::get().setSink(nullptr);

    EXPECT_EQ(std::count(sink->messages.begin(), sink->messages.end(), "Replay buffer size: 1023 kb"), 1);
    Replay& replay = core->replay();
    EXPECT_EQ(replay.buffer().size(), 1048302u);
    EXPECT_EQ(Replay::FRAMES, 2157);
    EXPECT_TRUE(allZero(replay.buffer()));
    EXPECT_TRUE(replay.isEmpty());
    EXPECT_EQ(replay.playbackState(), ReplayPlayback::PLAY);
    EXPECT_EQ(replay.mode(), ReplayMode::NORMAL);
}

TEST(ReplayBuffer, RecordStoresTheFrameStampedWithTheScaledMatchTime) {
    BareCore b;
    b.core->setTimeScale(0.5f);
    b.core->advanceTimes(kStep);
    b.core->advanceTimes(kStep);
    b.recordNow();
    EXPECT_EQ(b.frame.time, b.core->matchTime());
    EXPECT_FLOAT_EQ(b.frame.time, kStep);  // two steps at half speed
    EXPECT_EQ(b.replay().writeOffset(), Replay::FRAME_SIZE);
    EXPECT_EQ(b.replay().timeAt(0), b.frame.time);

    FrameSnapshot stored;
    stored.decode(b.replay().buffer(), 0);
    EXPECT_EQ(stored.ballPosition(), ballAt(b.frame.time));
    EXPECT_EQ(stored.playerPosition(1, 10), playerAt(21, b.frame.time));
    EXPECT_EQ(stored.playerFrames[1][10], 21);

    // A frame that cannot be stored leaves the ring as it was.
    b.frame.stateId = 300;
    EXPECT_THROW(b.replay().record(b.frame), std::invalid_argument);
    EXPECT_EQ(b.replay().writeOffset(), Replay::FRAME_SIZE);
    EXPECT_EQ(b.replay().recordedFrames(), 1);
    EXPECT_TRUE(allZero(b.replay().buffer().subspan(Replay::FRAME_SIZE)));
}

TEST(ReplayBuffer, SpanAndSearchBeforeTheRingIsFull) {
    BareCore b;
    b.recordFrames(100);  // times 1/60 .. 100/60
    const Replay& r = b.replay();
    EXPECT_EQ(r.recordedFrames(), 100);
    EXPECT_EQ(r.writeOffset(), 100 * Replay::FRAME_SIZE);
    EXPECT_EQ(r.earliestTime(), b.times.front());
    EXPECT_EQ(r.latestTime(), b.times.back());

    const std::vector<float>& t = b.times;
    struct Case {
        float time;
        int frame;
    };
    for (const Case& c : {Case{(t[41] + t[42]) / 2.f, 41}, Case{t[60], 60}, Case{t[0], 0}, Case{t[99], 99},
                          Case{0.f, 0}, Case{0.001f, 0}, Case{100.f, 99}}) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(r.findFrame(c.time), c.frame * Replay::FRAME_SIZE);
    }
}

TEST(ReplayBuffer, WrappingOverwritesTheOldestAndTheSearchCrossesTheWrapPoint) {
    constexpr int N = Replay::FRAMES;
    for (int total : {N, N + 10, 3 * N + 7}) {
        SCOPED_TRACE(total);
        BareCore b;
        b.recordFrames(total);
        const Replay& r = b.replay();
        const std::size_t oldest = static_cast<std::size_t>(total - N);
        const std::size_t newest = static_cast<std::size_t>(total - 1);

        EXPECT_EQ(r.recordedFrames(), N);
        EXPECT_EQ(r.writeOffset(), BareCore::offsetOf(static_cast<std::size_t>(total)));
        EXPECT_EQ(r.earliestTime(), b.times[oldest]);
        EXPECT_EQ(r.latestTime(), b.times[newest]);
        EXPECT_EQ(r.timeAt(0), b.times[(total - 1) / N * N]);  // slot 0 holds a newer frame

        // The oldest, the frames either side of the buffer's end and of the write point,
        // the newest: each found at its own time, and for a time between it and the next.
        const std::size_t lastSlot = oldest + (N - 1 - oldest % N);
        for (std::size_t i : {oldest, oldest + 1, lastSlot, lastSlot + 1, newest - 1, newest}) {
            if (i > newest) continue;
            SCOPED_TRACE(i);
            EXPECT_EQ(r.findFrame(b.times[i]), BareCore::offsetOf(i));
            if (i < newest) {
                EXPECT_EQ(r.findFrame((b.times[i] + b.times[i + 1]) / 2.f), BareCore::offsetOf(i));
            }
        }
        // A time that was overwritten, or before anything recorded, gives the oldest frame.
        EXPECT_EQ(r.findFrame(b.times[oldest] - 1.f), BareCore::offsetOf(oldest));
        EXPECT_EQ(r.findFrame(0.f), BareCore::offsetOf(oldest));
    }
}

TEST(ReplayBuffer, FramesRecordedAtTimeZeroAreFoundInsteadOfTheEmptySlots) {
    // The view may draw and record before the first step: a real frame at time 0, which a
    // search over the whole ring would confuse with the never-written slots.
    BareCore b;
    b.recordNow();
    b.recordNow();
    b.recordFrames(30);
    Replay& r = b.replay();
    EXPECT_EQ(r.earliestTime(), 0.f);
    EXPECT_LE(r.findFrame(0.f), Replay::FRAME_SIZE);  // one of the two frames at time 0

    r.startPlayback();
    r.advance(-1.f);
    EXPECT_EQ(r.playbackTime(), 0.f);
    ASSERT_TRUE(r.showsRecordedFrame());
    EXPECT_EQ(r.shownFrame().ballPosition(), ballAt(0.f));
    EXPECT_GT(r.shownFrame().ballOrientation().len2(), 0.5f);
}

TEST(ReplayBuffer, ClearZeroFillsAndEmptiesTheSpan) {
    BareCore b;
    b.recordFrames(Replay::FRAMES + 10);
    Replay& r = b.replay();
    r.startPlayback();
    r.advance(100.f);  // to the end: paused
    ASSERT_EQ(r.playbackState(), ReplayPlayback::PAUSE);

    r.clear();
    EXPECT_TRUE(allZero(r.buffer()));
    EXPECT_TRUE(r.isEmpty());
    EXPECT_EQ(r.readOffset(), 0);
    EXPECT_EQ(r.writeOffset(), 0);
    EXPECT_EQ(r.earliestTime(), 0.f);
    EXPECT_EQ(r.latestTime(), 0.f);
    EXPECT_EQ(r.playbackTime(), 0.f);
    EXPECT_EQ(r.startTime(), 0.f);
    EXPECT_EQ(r.endTime(), 0.f);
    EXPECT_EQ(r.playbackState(), ReplayPlayback::PLAY);
    EXPECT_FALSE(r.showsRecordedFrame());
    EXPECT_EQ(r.shownFrame().ballOrientation().len2(), 0.f);  // an unwritten frame

    // A new recording starts at the first slot and nothing of the old one is found.
    const std::size_t first = b.times.size();
    b.recordFrames(3);
    EXPECT_EQ(r.recordedFrames(), 3);
    EXPECT_EQ(r.earliestTime(), b.times[first]);
    EXPECT_EQ(r.latestTime(), b.times[first + 2]);
    EXPECT_EQ(r.findFrame(b.times[first - 1]), 0);
    EXPECT_EQ(r.findFrame(b.times[first + 2] + 10.f), 2 * Replay::FRAME_SIZE);
}

}  // namespace tv::test

// Playback of the ring: where it starts, how it moves and stops, blending between stored
// frames, and the frame-by-frame movie mode.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <set>
#include <vector>

#include "ReplayTestSupport.h"
#include "core/tactics/MatchAI.h"

namespace tv::test {

namespace {

// Each axis is checked with a non-fatal EXPECT, so one bad component does not hide the others and
// the calling loop carries on.
void expectNear(const Vec3& actual, const Vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Puts the playback at time t (inside the span).
void playAt(Replay& r, float t) { r.advance(t - r.playbackTime()); }

}  // namespace

TEST(ReplayPlayback, PlayingThroughTheWholeRingShowsOnlyRecordedFramesInTimeOrder) {
    // Every field of a recorded frame is a linear function of its time, so a correctly
    // found and blended frame shows exactly the ball of the playback time.
    for (int total : {50, Replay::FRAMES + 10}) {
        // The first pass leaves most of the ring unwritten; the second wraps it by ten frames, so
        // the search must also cross the end of the buffer.
        SCOPED_TRACE(total);
        BareCore b;
        b.recordFrames(total);
        Replay& r = b.replay();
        std::set<int> written;
        // The times list keeps every frame ever recorded, the ring only the last recordedFrames()
        // of them. With 2167 recorded and 2157 kept, the loop starts at index 10, the oldest
        // survivor.
        for (std::size_t i = b.times.size() - static_cast<std::size_t>(r.recordedFrames()); i < b.times.size(); ++i) {
            written.insert(BareCore::offsetOf(i));
        }

        r.startPlayback();
        // Playback starts near the end of a long recording, so it is first rewound. The overshoot
        // is cut to the earliest stored time and, unlike at the end, playback goes on.
        r.advance(-1000.f);
        ASSERT_EQ(r.playbackTime(), b.times[b.times.size() - static_cast<std::size_t>(r.recordedFrames())]);
        ASSERT_EQ(r.playbackState(), ReplayPlayback::PLAY);

        float lastShown = -1.f;
        int steps = 0;
        // The step limit only ends the loop if playback never pauses; a correct run needs about
        // two steps per frame.
        while (r.playbackState() == ReplayPlayback::PLAY && steps < 10 * total) {
            // Half a frame per step makes about every second position fall between two stored
            // frames, so both exact and blended frames are exercised.
            r.advance(0.5f * kStep);
            ++steps;
            const FrameSnapshot& s = r.shownFrame();
            ASSERT_TRUE(written.count(r.readOffset())) << r.readOffset();
            // A never-written slot is all zeros and decodes to an orientation of length 0, which
            // this tells apart from a recorded one.
            ASSERT_GT(s.ballOrientation().len2(), 0.5f);
            // The shown time is that of the earlier stored frame, not the playback time, so it may
            // repeat for two half steps but must not go back.
            ASSERT_GE(s.time, lastShown);
            ASSERT_GE(s.time, r.startTime());
            ASSERT_LE(s.time, r.endTime());
            lastShown = s.time;
            expectNear(s.ballPosition(), ballAt(r.playbackTime()), 2e-3f);
            // Players are numbered through both teams, eleven to a side: team 1, slot 3 is 11 + 3
            // = 14.
            expectNear(s.playerPosition(1, 3), playerAt(14, r.playbackTime()), 2e-3f);
            ASSERT_EQ(r.ballSubject().getPosition(), s.ballPosition());
        }
        EXPECT_EQ(r.playbackState(), ReplayPlayback::PAUSE);
        EXPECT_EQ(r.playbackTime(), b.times.back());
        EXPECT_EQ(r.shownFrame().ballPosition(), ballAt(b.times.back()));
        // n frames have n - 1 gaps of two half steps each: 50 frames take about 98 steps. The
        // slack of 2 absorbs rounding in the summed playback time.
        EXPECT_NEAR(static_cast<float>(steps), 2.f * static_cast<float>(r.recordedFrames() - 1), 2.f);
    }
}

TEST(ReplayPlayback, AdvanceStopsAndPausesAtTheEndButKeepsPlayingAtTheStart) {
    struct Case {
        float dt;
        bool toEnd;  // else to the start
        ReplayPlayback state;
    };
    // The last two rows are extreme input: a huge step must stop at the end like any overshoot,
    // and NAN, which compares false with everything, must land on the start and keep playing.
    for (const Case& c : {Case{100.f, true, ReplayPlayback::PAUSE}, Case{-100.f, false, ReplayPlayback::PLAY},
                          Case{1e30f, true, ReplayPlayback::PAUSE}, Case{NAN, false, ReplayPlayback::PLAY}}) {
        SCOPED_TRACE(c.dt);
        BareCore b;
        b.recordFrames(100);
        Replay& r = b.replay();
        r.startPlayback();
        r.advance(c.dt);
        const float expected = c.toEnd ? b.times.back() : b.times.front();
        EXPECT_EQ(r.playbackTime(), expected);
        EXPECT_EQ(r.playbackState(), c.state);
        EXPECT_EQ(r.shownFrame().time, expected);
        EXPECT_EQ(r.shownFrame().ballPosition(), ballAt(expected));  // not blended past the span
    }
}

TEST(ReplayPlayback, BetweenTwoStoredFramesPositionsAreBlendedAndTheRestIsTheEarlierFrame) {
    BareCore b;
    b.core->advanceTimes(1.f);
    const float t1 = b.core->matchTime();
    fillFrame(b.frame, t1, MatchStateId::PLAY_ON);
    // The facings 1 and 2 tell the rules apart: at a quarter of the way a blend would give 1.25,
    // the mean gives 1.5.
    b.frame.playerFacing[0][4] = 1.f;
    b.replay().record(b.frame);
    b.core->advanceTimes(0.2f);
    const float t2 = b.core->matchTime();
    fillFrame(b.frame, t2, MatchStateId::PLAY_ON);
    b.frame.playerFacing[0][4] = 2.f;
    b.frame.playerFrames[0][4] = 40;
    b.frame.ballLoose = false;
    b.replay().record(b.frame);

    Replay& r = b.replay();
    r.startPlayback();
    playAt(r, t1 + 0.25f * (t2 - t1));
    const FrameSnapshot& s = r.shownFrame();
    // The fraction is taken from the time playback really reached, since moving there by a
    // relative step can round.
    const float f = (r.playbackTime() - t1) / (t2 - t1);
    ASSERT_NEAR(f, 0.25f, 1e-5f);
    Vec3 ball;
    Vec3::lerp(ball, ballAt(t1), ballAt(t2), f);
    expectNear(s.ballPosition(), ball, 1e-5f);
    Vec3 camera;
    Vec3::lerp(camera, cameraAt(t1), cameraAt(t2), f);
    expectNear(s.cameraTarget(), camera, 1e-5f);
    Vec3 player;
    Vec3::lerp(player, playerAt(21, t1), playerAt(21, t2), f);
    expectNear(s.playerPosition(1, 10), player, 1e-5f);

    const Quaternion q = slerpShorter(orientationAt(t1), orientationAt(t2), f);
    EXPECT_NEAR(s.ballOrientation().z, q.z, 1e-6f);
    EXPECT_NEAR(s.ballOrientation().w, q.w, 1e-6f);
    // The length must stay 1, which a plain component-wise blend of two different rotations would
    // not keep.
    EXPECT_NEAR(s.ballOrientation().len2(), 1.f, 1e-5f);

    EXPECT_FLOAT_EQ(s.playerFacing[0][4], 1.5f);  // the mean, whatever the fraction
    EXPECT_EQ(s.playerFrames[0][4], 4);           // the earlier frame's
    EXPECT_TRUE(s.ballLoose);
    EXPECT_EQ(s.time, t1);
    EXPECT_EQ(r.ballSubject().getPosition(), s.ballPosition());
}

TEST(ReplayPlayback, FramesAcrossAChangeOfStateAreNeverBlended) {
    BareCore b;
    b.recordFrames(10, MatchStateId::PLAY_ON);
    b.recordFrames(10, MatchStateId::GOAL);  // a goal after frame 9
    Replay& r = b.replay();
    r.startPlayback();
    const std::vector<float>& t = b.times;

    // Frames 0 to 9 are PLAY_ON and 10 to 19 GOAL. Halfway between 9 and 10 the ball must still be
    // exactly that of frame 9, hence the exact comparison.
    playAt(r, (t[9] + t[10]) / 2.f);
    EXPECT_EQ(r.shownFrame().ballPosition(), ballAt(t[9]));
    EXPECT_EQ(r.shownFrame().stateId, ordinal(MatchStateId::PLAY_ON));
    playAt(r, t[10]);
    EXPECT_EQ(r.shownFrame().ballPosition(), ballAt(t[10]));
    EXPECT_EQ(r.shownFrame().stateId, ordinal(MatchStateId::GOAL));
    playAt(r, (t[10] + t[11]) / 2.f);  // within the goal state: blended again
    expectNear(r.shownFrame().ballPosition(), ballAt((t[10] + t[11]) / 2.f), 1e-4f);
}

TEST(ReplayPlayback, StartsTwoSecondsBeforeTheLastKickAtMostFifteenSecondsBackInsideTheSpan) {
    struct Case {
        const char* name;
        float recordSeconds;
        float kickAt;  // negative: no kick
        float idleSeconds;  // the clock runs on without recording
        float startNear;
    };
    // The start is the later of kick - 2 s and clock - 15 s, then held inside the span. In order:
    // max(16, 5) = 16; max(1, 5) = 5; 5 - 15 = -10, raised to the first frame at 1/60; with the
    // clock at 30, max(2, 15) = 15, lowered to the last frame at 5.
    const Case cases[] = {
        {"recent kick", 20.f, 18.f, 0.f, 16.f},
        {"kick too long ago", 20.f, 3.f, 0.f, 5.f},
        {"no kick, short recording", 5.f, -1.f, 0.f, 1.f / 60.f},
        {"recording stopped long ago", 5.f, 4.f, 25.f, 5.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BareCore b;
        const int frames = static_cast<int>(std::lround(c.recordSeconds * 60.f));
        // Frames are counted from 1 here, so -1 matches none and no kick is recorded.
        const int kickFrame = c.kickAt < 0.f ? -1 : static_cast<int>(std::lround(c.kickAt * 60.f));
        for (int i = 1; i <= frames; ++i) {
            b.recordFrames(1);
            if (i == kickFrame) b.core->ai().recordKick(Vec3(34.f, 52.5f, 0.f));
        }
        for (int i = 0; i < static_cast<int>(std::lround(c.idleSeconds * 60.f)); ++i) b.core->advanceTimes(kStep);
        Replay& r = b.replay();
        // Paused beforehand, so that the PLAY expected below can only come from startPlayback().
        r.setState(ReplayPlayback::PAUSE);

        r.startPlayback();
        EXPECT_EQ(r.playbackState(), ReplayPlayback::PLAY);
        EXPECT_EQ(r.startTime(), b.times.front());
        EXPECT_EQ(r.endTime(), b.times.back());
        // The start snaps to a stored frame at or before the wanted time, so it may be about a
        // frame early.
        EXPECT_NEAR(r.playbackTime(), c.startNear, 1.5f / 60.f);
        const std::size_t i = b.lastAtOrBefore(r.playbackTime());
        EXPECT_EQ(r.playbackTime(), b.times[i]);  // the stored time of the frame found
        EXPECT_EQ(r.readOffset(), BareCore::offsetOf(i));
        // Shown at once: a replay paused before its first step still draws its start.
        ASSERT_TRUE(r.showsRecordedFrame());
        EXPECT_EQ(r.shownFrame().ballPosition(), ballAt(b.times[i]));
        EXPECT_EQ(r.ballSubject().getPosition(), ballAt(b.times[i]));
    }
}

TEST(ReplayPlayback, WithNothingRecordedNothingIsShown) {
    BareCore b;
    // A position away from the origin shows that the subject falls back to the live ball and not
    // to a zeroed frame.
    b.core->ballPosition().set(12.f, 34.f, 0.f);
    Replay& r = b.replay();
    r.startPlayback();
    EXPECT_EQ(r.playbackState(), ReplayPlayback::PLAY);
    EXPECT_FALSE(r.showsRecordedFrame());
    EXPECT_EQ(r.ballSubject().getPosition(), Vec3(12.f, 34.f, 0.f));
    r.advance(-kStep);
    EXPECT_EQ(r.playbackState(), ReplayPlayback::PLAY);
    // The empty span starts and ends at 0, so any forward step is already past the end and pauses,
    // while the backward step above kept playing.
    r.advance(kStep);
    EXPECT_EQ(r.playbackState(), ReplayPlayback::PAUSE);
    EXPECT_EQ(r.playbackTime(), 0.f);
    EXPECT_FALSE(r.showsRecordedFrame());
    EXPECT_EQ(r.ballSubject().getPosition(), Vec3(12.f, 34.f, 0.f));
}

TEST(ReplayPlayback, MovieModeShowsEveryStoredFrameOnceUnblendedThenPauses) {
    for (int total : {5, Replay::FRAMES + 3}) {
        SCOPED_TRACE(total);
        BareCore b;
        // This replay has a ring of its own beside the core's, so the frames are filled and
        // recorded into it by hand.
        Replay movie(*b.core, ReplayMode::REPLAY_2_MOVIE);
        std::vector<float> times;
        for (int i = 0; i < total; ++i) {
            b.core->advanceTimes(kStep);
            fillFrame(b.frame, b.core->matchTime(), MatchStateId::PLAY_ON);
            movie.record(b.frame);
            times.push_back(b.frame.time);
        }
        movie.startPlayback();
        std::vector<float> shown;
        // The size limit lets one frame too many through, so a playback that fails to stop ends
        // the loop and still shows up as a mismatch below.
        while (movie.playbackState() == ReplayPlayback::PLAY && shown.size() <= times.size()) {
            movie.advance(0.001f);  // the step does not matter: one frame per advance
            // The advance that finds no further frame pauses and stays on the newest one; without
            // the break that frame would be listed twice.
            if (movie.playbackState() == ReplayPlayback::PAUSE) break;
            shown.push_back(movie.shownFrame().time);
            ASSERT_EQ(movie.shownFrame().ballPosition(), ballAt(movie.shownFrame().time));
            ASSERT_EQ(movie.playbackTime(), movie.shownFrame().time);
        }
        // 5 frames are all expected; of 2160 the first three were overwritten and the last 2157
        // remain.
        const std::vector<float> expected(times.end() - std::min<std::ptrdiff_t>(total, Replay::FRAMES), times.end());
        EXPECT_EQ(shown, expected);
        // Played out: going on stays on the newest frame.
        movie.setState(ReplayPlayback::PLAY);
        movie.advance(kStep);
        EXPECT_EQ(movie.playbackState(), ReplayPlayback::PAUSE);
        EXPECT_EQ(movie.shownFrame().time, times.back());
    }
}

}  // namespace tv::test

// The replay of a real match: recorded from the live snapshot as the match view does, played
// back by the replay step mode under the pad, followed by the camera, cleared by a new match.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "ReplayTestSupport.h"

namespace tv::test {

namespace {

float distanceXY(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The ball the recording holds for time t: the recorded frame at or before t, blended
// towards the next one when both belong to the same match state.
Vec3 recordedBallAt(const RecordedMatch& m, float t) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < m.timeLog.size(); ++k) {
        if (m.timeLog[k] <= t) i = k;
    }
    if (i + 1 >= m.timeLog.size() || m.stateLog[i] != m.stateLog[i + 1] || !(m.timeLog[i + 1] > m.timeLog[i])) {
        return m.ballLog[i];
    }
    Vec3 out;
    Vec3::lerp(out, m.ballLog[i], m.ballLog[i + 1], (t - m.timeLog[i]) / (m.timeLog[i + 1] - m.timeLog[i]));
    return out;
}

}  // namespace

TEST(ReplayOfAMatch, ShowsTheRecordedBallAndTheCameraFollowsIt) {
    RecordedMatch m;
    m.play(20 * 60);
    Replay& r = m.core->replay();
    ASSERT_EQ(r.recordedFrames(), 20 * 60);

    m.enterReplay();
    EXPECT_EQ(&m.core->camera().target(), &r.ballSubject().getPosition());
    ASSERT_TRUE(r.showsRecordedFrame());
    EXPECT_EQ(r.shownFrame().ballPosition(), recordedBallAt(m, r.playbackTime()));
    m.core->render();
    EXPECT_EQ(m.display.replayRenders, 1);

    const float before = distanceXY(m.core->camera().getPosition(), r.ballSubject().getPosition());
    for (int i = 0; i < 180; ++i) {
        const float t = r.playbackTime();
        m.core->update(kStep);
        ASSERT_NEAR(r.playbackTime() - t, 0.5f * kStep, 1e-5f);  // half speed without the stick
        const Vec3 expected = recordedBallAt(m, r.playbackTime());
        ASSERT_NEAR(r.shownFrame().ballPosition().x, expected.x, 1e-4f) << i;
        ASSERT_NEAR(r.shownFrame().ballPosition().y, expected.y, 1e-4f) << i;
        ASSERT_NEAR(r.shownFrame().ballPosition().z, expected.z, 1e-4f) << i;
        ASSERT_EQ(r.ballSubject().getPosition(), r.shownFrame().ballPosition());
    }
    EXPECT_LT(distanceXY(m.core->camera().getPosition(), r.ballSubject().getPosition()), std::max(before, 1.f));
}

TEST(ReplayOfAMatch, ThePadSetsTheSpeedAndPassPausesAndResumes) {
    RecordedMatch m;
    m.play(20 * 60);
    m.enterReplay();
    Replay& r = m.core->replay();
    m.core->update(kStep);  // off the start of the playback
    struct Row {
        float stickX;
        float speed;
    };
    for (const Row& row : {Row{0.f, 0.5f}, Row{-1.f, -3.f}, Row{0.5f, 1.5f}, Row{0.1f, 0.5f}, Row{-0.11f, -0.33f},
                           Row{1.f, 3.f}}) {
        SCOPED_TRACE(row.stickX);
        m.pad.setStick(row.stickX, 0.f);
        for (int i = 0; i < 5; ++i) {
            const float t = r.playbackTime();
            m.core->update(kStep);
            ASSERT_NEAR(r.playbackTime() - t, row.speed * kStep, 1e-5f);
            ASSERT_EQ(r.playbackState(), ReplayPlayback::PLAY);
        }
    }

    m.pad.setStick(0.f, 0.f);
    m.pad.hold(PadAction::PASS, true);
    m.core->update(kStep);
    ASSERT_EQ(r.playbackState(), ReplayPlayback::PAUSE);
    const float paused = r.playbackTime();
    const Vec3 camera = m.core->camera().getPosition();
    m.pad.hold(PadAction::PASS, false);
    m.run(3);
    EXPECT_EQ(r.playbackTime(), paused);  // nothing advances, not even the camera
    EXPECT_EQ(m.core->camera().getPosition(), camera);

    // A stick deflection plays again at once, backwards here.
    m.pad.setStick(-1.f, 0.f);
    m.core->update(kStep);
    EXPECT_EQ(r.playbackState(), ReplayPlayback::PLAY);
    EXPECT_NEAR(r.playbackTime() - paused, -3.f * kStep, 1e-5f);
}

TEST(ReplayOfAMatch, ANewMatchStartsWithAnEmptyReplay) {
    RecordedMatch m;
    m.play(300);
    m.enterReplay();
    m.core->replay().setState(ReplayPlayback::PAUSE);
    m.core->setMode(m.core->stepModes().matchMode());

    m.core->startMatch(m.assignment, {&m.pad});
    Replay& r = m.core->replay();
    EXPECT_TRUE(r.isEmpty());
    EXPECT_EQ(r.writeOffset(), 0);
    EXPECT_TRUE(std::all_of(r.buffer().begin(), r.buffer().end(), [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(r.playbackState(), ReplayPlayback::PLAY);
    EXPECT_FALSE(r.showsRecordedFrame());

    // The new match's frames carry its own clock from zero, not the old match's.
    m.timeLog.clear();
    m.play(10);
    EXPECT_EQ(r.recordedFrames(), 10);
    EXPECT_NEAR(r.earliestTime(), kStep, 1e-6f);
}

}  // namespace tv::test

/*
 * Checks what happens between a request to play a sound and its playback: dropped repeats, clamped
 * volumes and computed levels. RecordingSink overrides playNow, so a test calls the public play
 * and reads in `played` what came through. The clock is a float in the test, attached by address,
 * so assigning to it moves time. CountingVolumes listens to the settings' change hook in the same
 * way.
 */
#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/support/AudioSink.h"

namespace tv {
namespace {

class RecordingSink : public NullAudio {
public:
    std::vector<std::pair<SoundId, float>> played;

protected:
    void playNow(SoundId sound, float volume) override { played.emplace_back(sound, volume); }
};

TEST(AudioSink, RepeatWithinQuarterSecondIsDropped) {
    struct Case {
        float gap;
        std::size_t heard;
    };
    // The limit itself counts as a repeat: a gap of exactly 0.25 is dropped, 0.3 is heard.
    for (const Case c : {Case{0.2f, 1}, Case{0.3f, 2}, Case{0.25f, 1}, Case{0.f, 1}}) {
        // A new sink for each gap, or the play times remembered from the last case would decide
        // this one.
        RecordingSink sink;
        float realTime = 0.f;
        sink.attachClock(&realTime);
        sink.play(SoundId::WHISTLE, 0.75f);  // at time 0: the first whistle is heard
        realTime = c.gap;
        sink.play(SoundId::WHISTLE, 0.75f);
        EXPECT_EQ(sink.played.size(), c.heard) << "gap " << c.gap;
    }
}

TEST(AudioSink, OtherSoundsAreIndependentAndTimesReset) {
    RecordingSink sink;
    float realTime = 5.f;
    sink.attachClock(&realTime);
    sink.play(SoundId::BOUNCE, 0.5f);
    sink.play(SoundId::PASS, 0.5f);
    // Time still stands at 5, so this second BOUNCE is dropped, while the PASS in between was
    // heard.
    sink.play(SoundId::BOUNCE, 0.5f);
    EXPECT_EQ(sink.played.size(), 2u);

    // A new match starts its clock at 0 again: without the reset every sound would be
    // silenced until the clock passed the old times.
    realTime = 0.f;
    sink.play(SoundId::BOUNCE, 0.5f);
    EXPECT_EQ(sink.played.size(), 2u);
    sink.resetTimes();
    sink.play(SoundId::BOUNCE, 0.5f);
    EXPECT_EQ(sink.played.size(), 3u);
}

TEST(AudioSink, VolumeIsClamped) {
    RecordingSink sink;
    float realTime = 0.f;
    sink.attachClock(&realTime);
    // Four different sounds, because the clock stays at 0 and a repeated one would be dropped
    // before its volume could be seen.
    sink.play(SoundId::BOUNCE, 3.f);
    sink.play(SoundId::PASS, -1.f);
    // NaN becomes silence, yet the call still reaches playNow.
    sink.play(SoundId::SHOOT, std::nanf(""));
    sink.play(SoundId::GOAL, 0.4f);
    ASSERT_EQ(sink.played.size(), 4u);
    EXPECT_EQ(sink.played[0].second, 1.f);
    EXPECT_EQ(sink.played[1].second, 0.f);
    EXPECT_EQ(sink.played[2].second, 0.f);
    EXPECT_EQ(sink.played[3].second, 0.4f);
}

class CountingVolumes : public VolumeSettings {
public:
    int changes = 0;

protected:
    void changed() override { ++changes; }
};

TEST(VolumeSettings, SetClampsRecomputesAndNotifies) {
    CountingVolumes v;
    v.set(1.f, 0.5f, 0.3f);
    EXPECT_EQ(v.changes, 1);
    EXPECT_EQ(v.effectsLevel(), 0.5f);
    EXPECT_EQ(v.musicLevel(), 0.3f);
    // A level is master times channel, so master 0 mutes both channels whatever their own values
    // are.
    v.set(0.f, 0.5f, 0.3f);  // sound switched off
    EXPECT_EQ(v.effectsLevel(), 0.f);
    EXPECT_EQ(v.musicLevel(), 0.f);
    v.set(2.f, -1.f, std::nanf(""));
    EXPECT_EQ(v.master(), 1.f);
    EXPECT_EQ(v.effects(), 0.f);
    EXPECT_EQ(v.music(), 0.f);
    EXPECT_EQ(v.changes, 3);
}

TEST(NullAudio, OwnsItsVolumes) {
    NullAudio a;
    NullAudio b;
    a.getVolumes().set(0.5f, 0.5f, 0.5f);
    // 0.5 * 0.5 = 0.25.
    EXPECT_EQ(a.getVolumes().effectsLevel(), 0.25f);
    EXPECT_EQ(b.getVolumes().master(), 1.f);
    a.play(SoundId::GOAL, 1.f);  // does nothing, without a clock too
}

TEST(SoundId, NamesAndOrdinals) {
    EXPECT_EQ(ordinal(SoundId::WHISTLE), 11);
    EXPECT_EQ(ordinal(SoundId::AUDIENCE_BOO), 15);
    EXPECT_EQ(name(SoundId::GOALIE_CATCH), "GOALIE_CATCH");
    for (SoundId id : soundIdValues()) EXPECT_EQ(soundIdByName(name(id)), id);
    EXPECT_FALSE(soundIdByName("whistle").has_value());
}

}  // namespace
}  // namespace tv

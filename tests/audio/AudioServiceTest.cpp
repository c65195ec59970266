// The audio service's logic against a recording backend: which file each sound plays, the
// pitch and volume it gets, the crowd's rise and fall, switching off, music volumes and
// the release of every sound exactly once.

#include "FakeAudioBackend.h"
#include "TestSupport.h"

#include "platform/files/Files.h"
#include "view/audio/AudioService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace tv {
namespace {

using test::FakeAudioBackend;

// Float values near 1 are about 1e-7 apart, so this leaves room for several roundings, yet still
// tells apart the volume and pitch steps checked below.
constexpr float kEps = 1e-6f;

// Gives each test its own asset folder, a clock it sets by hand, and a service over the recording
// fake. The service reads the clock through a pointer to time_, so time_ is declared before
// service_ and therefore destroyed after it.
class AudioServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = test::scratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root_ / "audio");
        // THROW_IN and GOALIE_CATCH name the same file, which is simply written twice. An id
        // without a file returns an empty name and is skipped.
        for (const SoundId id : soundIdValues()) {
            if (!AudioService::soundFile(id).empty()) writeDummy(AudioService::soundFile(id));
        }
        writeDummy(AudioService::musicFile(MusicTrack::MENU));
        // Must come before make(), because the service loads its files while it is being
        // constructed.
        files::setAssetsRoot(root_);
    }
    void TearDown() override { files::setAssetsRoot(files::defaultAssetsRoot()); }

    void writeDummy(std::string_view name) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // a service looks for them.
        std::ofstream(root_ / "audio" / std::string(name)) << "bytes the fake does not read";
    }

    // Builds the service; the fake stays reachable through backend().
    AudioService& make(bool desktop = true) {
        auto backend = std::make_unique<FakeAudioBackend>();
        // The raw pointer has to be taken before the move empties the unique_ptr. From then on the
        // service owns the fake, so fake_ is valid only as long as service_ lives.
        fake_ = backend.get();
        service_ = std::make_unique<AudioService>(std::move(backend), desktop);
        service_->attachClock(&time_);
        return *service_;
    }
    FakeAudioBackend& backend() { return *fake_; }

    // Plays a sound and reports the voice it started, if any.
    std::optional<FakeAudioBackend::VoiceState> playOnce(SoundId id, float volume) {
        time_ += 1.f;  // well past the repeat interval
        // A refused play leaves playOrder unchanged, so growth of that list is the sign that a
        // voice really started. The returned state is a copy and does not show later volume or
        // pitch changes.
        const std::size_t before = fake_->playOrder.size();
        service_->play(id, volume);
        if (fake_->playOrder.size() == before) return std::nullopt;
        return fake_->voices.at(fake_->playOrder.back());
    }

    // Stopped loops stay in the result, and the states are copies, so call this again after each
    // update to see new values.
    std::vector<FakeAudioBackend::VoiceState> crowdVoices() const {
        return fake_->voicesOf("audio/audience_ambient_short.wav");
    }

    std::filesystem::path root_;
    float time_ = 0.f;
    FakeAudioBackend* fake_ = nullptr;
    std::unique_ptr<AudioService> service_;
};

TEST_F(AudioServiceTest, EverySoundPlaysItsFileWithItsPitchAndScaledVolume) {
    struct Case {
        SoundId id;
        const char* file;  // nullptr: plays nothing
        float pitch;
    };
    const Case cases[] = {
        {SoundId::BOUNCE, "audio/bounce.wav", 1.f},
        {SoundId::DRIBBLE, "audio/dribble.wav", 1.f},
        {SoundId::HIT_POST, "audio/hit_post.wav", 1.f},
        {SoundId::HIT_NET, "audio/hit_net.wav", 1.f},
        {SoundId::BALL_HIT_BOARD, nullptr, 1.f},
        {SoundId::GOAL, "audio/audience_goal.ogg", 1.f},
        {SoundId::SHOOT, "audio/shoot.wav", 1.f},
        {SoundId::GOALIE_PARRY, "audio/goalie_parry.wav", 1.f},
        {SoundId::GOALIE_CATCH, "audio/goalie_catch.wav", 1.f},
        {SoundId::PASS, "audio/pass.wav", 1.f},
        {SoundId::THROW_IN, "audio/goalie_catch.wav", 1.f},
        {SoundId::WHISTLE, "audio/whistle.wav", 1.f},
        {SoundId::AUDIENCE_AMBIENT, "audio/audience_ambient_short.wav", 1.f},
        {SoundId::AUDIENCE_NEAR_MISS, "audio/audience_near_miss.ogg", 0.85f},
        {SoundId::AUDIENCE_DRUMS, "audio/audience_drums.ogg", 1.f},
        {SoundId::AUDIENCE_BOO, "audio/audience_boo.ogg", 0.8f},
    };
    AudioService& audio = make();
    // The arguments are master, effects and music. The music level differs from the other two, so
    // using it by mistake would change the expected volume.
    audio.getVolumes().set(0.5f, 0.8f, 0.3f);
    audio.setEnabled(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(name(c.id)));
        const auto voice = playOnce(c.id, 0.75f);
        // The voice is an empty optional here, so the loop must move on before the checks that
        // dereference it.
        if (!c.file) {
            EXPECT_FALSE(voice);
            continue;
        }
        ASSERT_TRUE(voice);
        EXPECT_EQ(backend().soundNames.at(voice->sound), c.file);
        EXPECT_FLOAT_EQ(voice->pitch, c.pitch);
        // Requested volume times effects times master: 0.75 * 0.8 * 0.5 = 0.3.
        EXPECT_NEAR(voice->volume, 0.75f * 0.8f * 0.5f, kEps);
        EXPECT_FALSE(voice->loop);
    }
}

TEST_F(AudioServiceTest, EachFileIsLoadedOnceAndReleasedOnce) {
    for (const bool disposeFirst : {true, false}) {
        SCOPED_TRACE(disposeFirst ? "dispose, then destroy" : "destroy only");
        make();
        std::map<std::string, int> loads;
        // soundNames is keyed by handle, so a file loaded twice would show up as two handles with
        // one name and a count of 2.
        for (const auto& [handle, file] : backend().soundNames) ++loads[file];
        EXPECT_EQ(loads.size(), 14u);  // sixteen sounds: BALL_HIT_BOARD has none, THROW_IN shares
        for (const auto& [file, n] : loads) EXPECT_EQ(n, 1) << file;
        ASSERT_EQ(backend().music.size(), 1u);

        // Copies the shared pointer, not the map. Resetting the service destroys the fake, and
        // this copy keeps the journal readable and up to date through that.
        const auto journal = backend().releaseJournal;
        if (disposeFirst) {
            service_->dispose();
            // The second call, and the destructor after it, must not release anything again; the
            // counts of 1 below depend on that.
            service_->dispose();
            // Nothing plays after dispose.
            service_->setEnabled(true);
            EXPECT_FALSE(playOnce(SoundId::WHISTLE, 1.f));
        }
        service_.reset();
        EXPECT_EQ(journal->size(), 15u);  // fourteen sounds and the music
        for (const auto& [handle, n] : *journal) EXPECT_EQ(n, 1) << "handle " << handle;
    }
}

TEST_F(AudioServiceTest, ThrowInAndCatchShareOneSound) {
    AudioService& audio = make();
    audio.setEnabled(true);
    const auto catchVoice = playOnce(SoundId::GOALIE_CATCH, 1.f);
    const auto throwVoice = playOnce(SoundId::THROW_IN, 1.f);
    ASSERT_TRUE(catchVoice && throwVoice);
    EXPECT_EQ(catchVoice->sound, throwVoice->sound);
}

TEST_F(AudioServiceTest, RepeatWithinAQuarterSecondIsDropped) {
    AudioService& audio = make();
    audio.setEnabled(true);
    time_ = 10.f;
    // Calls play() directly because playOnce() would move the clock a full second and hide the
    // repeat rule. The whistle at 10.2 comes 0.2 s after the first and is dropped; the one at 10.5
    // is 0.3 s past even the dropped attempt, so it sounds.
    audio.play(SoundId::WHISTLE, 0.75f);
    time_ = 10.2f;
    audio.play(SoundId::WHISTLE, 0.75f);
    audio.play(SoundId::BOUNCE, 0.5f);  // another sound is not held back
    EXPECT_EQ(backend().voicesOf("audio/whistle.wav").size(), 1u);
    EXPECT_EQ(backend().voicesOf("audio/bounce.wav").size(), 1u);
    time_ = 10.5f;
    audio.play(SoundId::WHISTLE, 0.75f);
    EXPECT_EQ(backend().voicesOf("audio/whistle.wav").size(), 2u);
}

TEST_F(AudioServiceTest, TheFirstWhistleOfAMatchIsHeardAtTimeZero) {
    AudioService& audio = make();
    audio.setEnabled(true);
    // If a sound that was never played counted as last played at 0, the gap here would be 0 and
    // the whistle would be dropped as a repeat.
    time_ = 0.f;
    audio.play(SoundId::WHISTLE, 0.75f);
    EXPECT_EQ(backend().voicesOf("audio/whistle.wav").size(), 1u);
}

TEST_F(AudioServiceTest, SoundOffOrEffectsOffSilencesEvents) {
    AudioService& audio = make();
    audio.setEnabled(true);
    audio.getVolumes().set(0.f, 1.f, 1.f);  // the sound switch is the master volume
    // A product of zero starts no voice at all for an event, whereas the crowd loops below keep
    // running at volume 0 so that they can come back without a restart.
    EXPECT_FALSE(playOnce(SoundId::SHOOT, 1.f));
    audio.getVolumes().set(1.f, 0.f, 1.f);
    EXPECT_FALSE(playOnce(SoundId::SHOOT, 1.f));
    // The crowd keeps its loop, at volume 0.
    audio.updateCrowd(0.5f);
    ASSERT_EQ(crowdVoices().size(), 2u);
    for (const auto& v : crowdVoices()) EXPECT_EQ(v.volume, 0.f);
    audio.getVolumes().set(1.f, 1.f, 1.f);
    EXPECT_TRUE(playOnce(SoundId::SHOOT, 1.f));
}

TEST_F(AudioServiceTest, DisabledServicePlaysNothing) {
    AudioService& audio = make();
    // A new service starts disabled. In that state updateCrowd() starts no loop and crowdLevel()
    // is an empty optional rather than 0.
    EXPECT_FALSE(audio.isEnabled());
    EXPECT_FALSE(playOnce(SoundId::WHISTLE, 1.f));
    audio.updateCrowd(1.f);
    EXPECT_TRUE(crowdVoices().empty());
    EXPECT_FALSE(audio.crowdLevel());
}

TEST_F(AudioServiceTest, VolumesOutsideTheUnitRangeAreClamped) {
    AudioService& audio = make();
    audio.setEnabled(true);
    // 3 becomes 1 and -1 becomes 0. NaN compares false with everything, so an ordinary clamp can
    // let it through; here it has to end up as 0.
    audio.getVolumes().set(3.f, -1.f, NAN);
    EXPECT_EQ(audio.getVolumes().master(), 1.f);
    EXPECT_EQ(audio.getVolumes().effectsLevel(), 0.f);
    EXPECT_EQ(audio.getVolumes().musicLevel(), 0.f);
    audio.getVolumes().set(1.f, 1.f, 1.f);
    const auto loud = playOnce(SoundId::SHOOT, 5.f);
    ASSERT_TRUE(loud);
    EXPECT_EQ(loud->volume, 1.f);
    // Either outcome is accepted for a NaN volume: no voice, or a voice at volume 0.
    if (const auto quiet = playOnce(SoundId::PASS, NAN)) {
        EXPECT_EQ(quiet->volume, 0.f);
    }
}

TEST_F(AudioServiceTest, CrowdRisesQuicklyAndFallsSlowly) {
    AudioService& audio = make(false);
    audio.setEnabled(true);
    audio.updateCrowd(0.f);
    ASSERT_EQ(crowdVoices().size(), 1u);
    EXPECT_TRUE(crowdVoices()[0].loop);
    // At level 0 the loop has volume 0.1 and pitch 0.9. These are unscaled because the default
    // master and effects levels are expected to be 1.
    EXPECT_NEAR(crowdVoices()[0].volume, 0.1f, kEps);
    EXPECT_NEAR(crowdVoices()[0].pitch, 0.9f, kEps);

    audio.updateCrowd(1.f);
    // A rising level blends as (10 * old + new) / 11, so going from 0 towards 1 gives 0.0909,
    // pitch 0.918 and volume 0.123.
    EXPECT_NEAR(*audio.crowdLevel(), 1.f / 11.f, kEps);
    EXPECT_NEAR(crowdVoices()[0].pitch, 0.9f + (1.f / 11.f) / 5.f, kEps);
    EXPECT_NEAR(crowdVoices()[0].volume, 0.1f + (1.f / 11.f) / 4.f, kEps);

    // Each rise leaves 10/11 of the gap to 1, so after 400 updates nothing measurable remains.
    for (int i = 0; i < 400; ++i) audio.updateCrowd(1.f);
    EXPECT_NEAR(*audio.crowdLevel(), 1.f, 1e-4f);
    audio.updateCrowd(0.f);
    // A falling level blends as (150 * old + new) / 151, so one silent update only lowers 1 to
    // about 0.993.
    EXPECT_NEAR(*audio.crowdLevel(), 150.f / 151.f, 1e-4f);
    EXPECT_EQ(crowdVoices().size(), 1u);  // the loop is changed, never started again
}

TEST_F(AudioServiceTest, DesktopCrowdHasTwoHalfVolumeLoopsTheSecondDetuned) {
    AudioService& audio = make(true);
    audio.getVolumes().set(1.f, 0.5f, 1.f);
    audio.setEnabled(true);
    time_ = 0.f;
    audio.updateCrowd(0.f);
    ASSERT_EQ(crowdVoices().size(), 2u);
    // The first update already uses the effects volume.
    for (const auto& v : crowdVoices()) EXPECT_NEAR(v.volume, 0.1f * 0.5f * 0.5f, kEps);

    struct Case {
        float time;
        float level;
    };
    // Two rises and one fall, at different clock times. The level carries over from case to case,
    // so their order matters: about 0.091, 0.174, then 0.172.
    for (const Case c : {Case{12.f, 1.f}, Case{40.f, 1.f}, Case{75.f, 0.f}}) {
        time_ = c.time;
        // Has to be read before the update, which replaces the level that the expected blend
        // starts from.
        const float before = *audio.crowdLevel();
        audio.updateCrowd(c.level);
        const float crowd = c.level > before ? (10.f * before + c.level) / 11.f : (150.f * before + c.level) / 151.f;
        const float pitch = 0.9f + crowd / 5.f;
        const float volume = (0.1f + crowd / 4.f) * 0.5f * 0.5f;
        // The second loop sits 0.15 to 0.25 below the first, drifting with the clock. At time 12
        // the pitch is 0.918 and the offset 0.2 + 0.05 * cos(1.2) = 0.218, giving 0.700. For
        // levels from 0 to 1 the result stays between 0.65 and 0.95, within the clamp.
        const float second = std::clamp(pitch - (0.2f + 0.05f * std::cos(0.1f * c.time)), 0.6f, 1.9f);
        const auto voices = crowdVoices();
        EXPECT_NEAR(voices[0].pitch, pitch, kEps);
        EXPECT_NEAR(voices[0].volume, volume, kEps);
        EXPECT_NEAR(voices[1].pitch, second, kEps);
        EXPECT_NEAR(voices[1].volume, volume, kEps);
    }
}

TEST_F(AudioServiceTest, CrowdLevelStaysInRangeAndIgnoresNaN) {
    AudioService& audio = make(false);
    audio.setEnabled(true);
    audio.updateCrowd(7.f);
    // The first update has no earlier level to blend with, so the clamped 7 is taken as it is:
    // exactly 1, not 1/11.
    EXPECT_EQ(*audio.crowdLevel(), 1.f);
    audio.updateCrowd(NAN);
    EXPECT_FALSE(std::isnan(*audio.crowdLevel()));
    audio.updateCrowd(-5.f);
    EXPECT_GE(*audio.crowdLevel(), 0.f);
    EXPECT_LE(crowdVoices()[0].volume, 1.f);
}

TEST_F(AudioServiceTest, SwitchingOffStopsEverythingAndRestartsTheCrowd) {
    AudioService& audio = make(false);
    audio.setEnabled(true);
    audio.playMusic(MusicTrack::MENU);
    audio.updateCrowd(0.f);
    // Brings the level to about 0.99, so a level that survived switching off would be easy to see
    // afterwards.
    for (int i = 0; i < 50; ++i) audio.updateCrowd(1.f);
    audio.play(SoundId::GOAL, 1.f);

    audio.setEnabled(false);
    EXPECT_FALSE(audio.crowdLevel());
    for (const auto& [voice, state] : backend().voices) EXPECT_TRUE(state.stopped);
    EXPECT_FALSE(backend().music.begin()->second.playing);

    audio.setEnabled(true);
    audio.updateCrowd(0.f);
    const auto voices = crowdVoices();
    // The stopped loop is still on record and a new one follows it. Volume 0.1 shows that the
    // level started afresh; blending on from 0.99 would give about 0.35.
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_FALSE(voices[1].stopped);
    EXPECT_NEAR(voices[1].volume, 0.1f, kEps);
}

TEST_F(AudioServiceTest, MusicFollowsTheMusicLevel) {
    AudioService& audio = make();
    audio.getVolumes().set(1.f, 1.f, 0.3f);
    audio.playMusic(MusicTrack::MENU);  // the menus play it while no match runs
    // A reference into the map stays valid while the entry exists, so track shows each later
    // change without another lookup. The service is never enabled in this test, and music plays
    // all the same.
    auto& track = backend().music.begin()->second;
    EXPECT_EQ(track.name, "audio/menu_music.ogg");
    EXPECT_TRUE(track.playing);
    EXPECT_TRUE(track.loop);
    EXPECT_NEAR(track.volume, 0.3f, kEps);

    audio.getVolumes().set(0.5f, 1.f, 0.8f);
    // Changing the levels must reach a track that is already playing: 0.5 * 0.8 = 0.4.
    EXPECT_NEAR(track.volume, 0.4f, kEps);
    // With true the given volume is scaled by master and music, 0.5 * 0.4 = 0.2. With false it is
    // used directly, but still limited to 1.
    audio.setMusicVolume(MusicTrack::MENU, 0.5f, true);
    EXPECT_NEAR(track.volume, 0.2f, kEps);
    audio.setMusicVolume(MusicTrack::MENU, 0.5f, false);
    EXPECT_NEAR(track.volume, 0.5f, kEps);
    audio.setMusicVolume(MusicTrack::MENU, 4.f, false);
    EXPECT_NEAR(track.volume, 1.f, kEps);

    audio.stopMusic(MusicTrack::MENU);
    EXPECT_FALSE(track.playing);
    audio.update();
    EXPECT_EQ(backend().updates, 1);
}

TEST_F(AudioServiceTest, MissingOrDamagedFilesWarnAndStaySilent) {
    std::filesystem::remove(root_ / "audio" / "whistle.wav");
    std::filesystem::remove(root_ / "audio" / "menu_music.ogg");
    // The capture and the refused name must both be in place before the service is constructed,
    // since loading and its warnings happen there. That is why this test does not use make().
    test::LogCapture capture;
    auto backend = std::make_unique<FakeAudioBackend>();
    backend->refuse.insert("audio/goalie_catch.wav");
    FakeAudioBackend& fake = *backend;
    AudioService audio(std::move(backend), true);
    audio.attachClock(&time_);
    audio.setEnabled(true);

    EXPECT_EQ(capture.log().countContaining("audio/whistle.wav"), 1u);
    EXPECT_EQ(capture.log().countContaining("audio/goalie_catch.wav"), 1u);
    EXPECT_EQ(capture.log().countContaining("audio/menu_music.ogg"), 1u);
    // Three bad files give three warnings, although four ids and tracks are affected: GOALIE_CATCH
    // and THROW_IN share one file, which is reported once.
    EXPECT_EQ(capture.log().warnings().size(), 3u);

    for (const SoundId id : {SoundId::WHISTLE, SoundId::GOALIE_CATCH, SoundId::THROW_IN}) {
        // Spaces the calls out, so that silence comes from the missing sound and not from the
        // repeat rule.
        time_ += 1.f;
        audio.play(id, 1.f);
    }
    EXPECT_TRUE(fake.playOrder.empty());
    audio.playMusic(MusicTrack::MENU);
    EXPECT_TRUE(fake.music.empty());
    time_ += 1.f;
    audio.play(SoundId::BOUNCE, 1.f);
    EXPECT_EQ(fake.playOrder.size(), 1u);
    audio.dispose();
    // Readable after dispose() because the service keeps the backend itself until it is destroyed.
    for (const auto& [handle, n] : fake.releases) EXPECT_EQ(n, 1);
}

}  // namespace
}  // namespace tv

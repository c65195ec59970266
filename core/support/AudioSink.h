#pragma once
// The sound output the match engine raises its sound events on. The engine plays nothing
// itself: the audio service implements AudioSink, and NullAudio stands in when there is none.
//
// play() drops a repeat of the same sound within 0.25 s of unscaled match time, so the
// rule is the same at every game speed. The time comes from a clock the engine attaches;
// without one the time reads 0.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tv {

enum class SoundId : int {
    BOUNCE = 0,
    DRIBBLE,
    HIT_POST,
    HIT_NET,
    BALL_HIT_BOARD,
    GOAL,
    SHOOT,
    GOALIE_PARRY,
    GOALIE_CATCH,
    PASS,
    THROW_IN,
    WHISTLE,
    AUDIENCE_AMBIENT,
    AUDIENCE_NEAR_MISS,
    AUDIENCE_DRUMS,
    AUDIENCE_BOO,
};

inline constexpr std::size_t kSoundIdCount = 16;

constexpr int ordinal(SoundId id) { return static_cast<int>(id); }
std::string_view name(SoundId id);
const std::array<SoundId, kSoundIdCount>& soundIdValues();
std::optional<SoundId> soundIdByName(std::string_view text);

enum class MusicTrack : int {
    MENU = 0,
};

inline constexpr std::size_t kMusicTrackCount = 1;

constexpr int ordinal(MusicTrack track) { return static_cast<int>(track); }
std::string_view name(MusicTrack track);

// Master, effects and music volumes (each 0..1) and the products the output uses.
class VolumeSettings {
public:
    virtual ~VolumeSettings() = default;

    // Stores the three volumes clamped to [0, 1] (NaN counts as 0), recomputes both
    // products and calls changed().
    void set(float master, float effects, float music);

    float master() const { return master_; }
    float effects() const { return effects_; }
    float music() const { return music_; }
    float effectsLevel() const { return effectsLevel_; }  // effects x master
    float musicLevel() const { return musicLevel_; }      // music x master

protected:
    // Called after every set(); the audio service applies the music level here.
    virtual void changed() {}

private:
    float master_ = 1.f;
    float effects_ = 1.f;
    float music_ = 1.f;
    float effectsLevel_ = 1.f;
    float musicLevel_ = 1.f;
};

class AudioSink {
public:
    static constexpr float kRepeatInterval = 0.25f;  // seconds of unscaled match time

    AudioSink();
    virtual ~AudioSink() = default;
    AudioSink(const AudioSink&) = delete;
    AudioSink& operator=(const AudioSink&) = delete;

    virtual VolumeSettings& getVolumes() = 0;
    virtual void updateCrowd(float level) = 0;  // crowd excitement 0..1
    virtual void vibrate(int milliseconds) = 0;
    virtual void playMusic(MusicTrack track) = 0;
    // relative: volume is scaled by the music level.
    virtual void setMusicVolume(MusicTrack track, float volume, bool relative) = 0;
    // Plays the sound unless the same sound was played less than 0.25 s ago (the boundary
    // itself is a repeat). The volume is clamped to [0, 1], NaN to 0.
    void play(SoundId sound, float volume);
    virtual void setEnabled(bool enabled) = 0;
    virtual void stopMusic(MusicTrack track) = 0;

    // The engine's unscaled match time (s); the pointer must outlive this sink or be
    // detached with nullptr. Virtual so that a sink that also reads the clock hears of it
    // however it is attached; an override must call this one.
    virtual void attachClock(const float* realTime) { realTime_ = realTime; }
    // Forgets every last-played time, so the first sound of a new match is heard.
    void resetTimes();

protected:
    virtual void playNow(SoundId sound, float volume) = 0;
    // The attached clock's time, 0 without a clock.
    float clockTime() const { return realTime_ ? *realTime_ : 0.f; }

private:

    const float* realTime_ = nullptr;
    std::array<float, kSoundIdCount> lastPlayed_{};
};

// Plays nothing.
class NullAudio : public AudioSink {
public:
    VolumeSettings& getVolumes() override { return volumes_; }
    void updateCrowd(float) override {}
    void vibrate(int) override {}
    void playMusic(MusicTrack) override {}
    void setMusicVolume(MusicTrack, float, bool) override {}
    void setEnabled(bool) override {}
    void stopMusic(MusicTrack) override {}

protected:
    void playNow(SoundId, float) override {}

private:
    VolumeSettings volumes_;
};

}  // namespace tv

/*
 * Filters sound events before they reach an output: play() turns away unknown ids and quick
 * repeats, then hands a clamped volume to the subclass's playNow(). VolumeSettings uses the same
 * clamp and refreshes both products before changed() runs, so an override reads current levels.
 * Names and ids convert through tables indexed by enum value.
 */
#include "core/support/AudioSink.h"

#include <cmath>
#include <limits>

namespace tv {

namespace {

// Order must follow SoundId, since the value is the index.
constexpr std::array<std::string_view, kSoundIdCount> kSoundNames{
    "BOUNCE",       "DRIBBLE",  "HIT_POST",         "HIT_NET",
    "BALL_HIT_BOARD", "GOAL",   "SHOOT",            "GOALIE_PARRY",
    "GOALIE_CATCH", "PASS",     "THROW_IN",         "WHISTLE",
    "AUDIENCE_AMBIENT", "AUDIENCE_NEAR_MISS", "AUDIENCE_DRUMS", "AUDIENCE_BOO",
};

constexpr std::array<SoundId, kSoundIdCount> makeSoundIds() {
    std::array<SoundId, kSoundIdCount> ids{};
    for (std::size_t i = 0; i < kSoundIdCount; ++i) ids[i] = static_cast<SoundId>(i);
    return ids;
}

constexpr std::array<SoundId, kSoundIdCount> kSoundIds = makeSoundIds();

float unitVolume(float v) {
    // NaN fails both range comparisons, so it needs its own test.
    if (std::isnan(v) || v < 0.f) return 0.f;
    return v > 1.f ? 1.f : v;
}

}  // namespace

std::string_view name(SoundId id) {
    const auto i = static_cast<std::size_t>(id);
    return i < kSoundIdCount ? kSoundNames[i] : std::string_view("?");
}

const std::array<SoundId, kSoundIdCount>& soundIdValues() { return kSoundIds; }

std::optional<SoundId> soundIdByName(std::string_view text) {
    for (std::size_t i = 0; i < kSoundIdCount; ++i) {
        if (kSoundNames[i] == text) return kSoundIds[i];
    }
    return std::nullopt;
}

std::string_view name(MusicTrack track) {
    switch (track) {
        case MusicTrack::MENU: return "MENU";
    }
    return "?";
}

void VolumeSettings::set(float master, float effects, float music) {
    master_ = unitVolume(master);
    effects_ = unitVolume(effects);
    music_ = unitVolume(music);
    effectsLevel_ = effects_ * master_;
    musicLevel_ = music_ * master_;
    changed();
}

AudioSink::AudioSink() { resetTimes(); }

// With minus infinity the first play passes even at time 0; zeros would drop it.
void AudioSink::resetTimes() { lastPlayed_.fill(-std::numeric_limits<float>::infinity()); }

void AudioSink::play(SoundId sound, float volume) {
    const auto i = static_cast<std::size_t>(sound);
    // A negative id converts to a huge index and is caught here too.
    if (i >= kSoundIdCount) return;
    const float t = clockTime();
    // Played at 1.0, a sound is dropped at 1.25 and heard at 1.5. Dropped repeats leave the stored
    // time alone, so steady triggering cannot silence it.
    if (!(t - lastPlayed_[i] > kRepeatInterval)) return;
    lastPlayed_[i] = t;
    playNow(sound, unitVolume(volume));
}

}  // namespace tv

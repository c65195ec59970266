/*
 * Loads sounds and the menu track into an audio backend at construction, then gates, scales and
 * forwards play requests to it. Handle 0 stands for anything that could not be loaded, and the
 * play paths for single sounds and music drop it. Two flags steer the rest: enabled_ starts false
 * and blocks effects and crowd until setEnabled(true), while disposed_ is final. The crowd loops
 * run from the first updateCrowd() after enabling, and an empty crowdLevel_ marks them as not
 * started.
 */
#include "view/audio/AudioService.h"

#include "core/support/Log.h"
#include "platform/audio/AudioEngine.h"
#include "platform/files/Files.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tv {

namespace {

constexpr std::string_view kAudioFolder = "audio/";
constexpr float kCrowdBaseVolume = 0.1f;

// In SoundId order; THROW_IN has no file of its own.
constexpr std::array<std::string_view, kSoundIdCount> kSoundFiles{
    "bounce.wav",       "dribble.wav",        "hit_post.wav",     "hit_net.wav",
    "",                 "audience_goal.ogg",  "shoot.wav",        "goalie_parry.wav",
    "goalie_catch.wav", "pass.wav",           "",                 "whistle.wav",
    "audience_ambient_short.wav", "audience_near_miss.ogg", "audience_drums.ogg", "audience_boo.ogg",
};

constexpr std::array<std::string_view, kMusicTrackCount> kMusicFiles{"menu_music.ogg"};

// Makes no range check; callers that may receive an unknown id compare the result with
// kSoundIdCount.
std::size_t index(SoundId id) { return static_cast<std::size_t>(ordinal(id)); }

float clamp01(float v) {
    if (!(v > 0.f)) return 0.f;  // also NaN
    return v > 1.f ? 1.f : v;
}

}  // namespace

// Pushes a new level to tracks that are already playing. Effects need no push, since they read
// their level when they start.
void AudioServiceVolumes::changed() { service_.applyMusicLevel(); }

AudioService::AudioService() : AudioService(std::make_unique<AudioEngine>(), true) {}

AudioService::AudioService(std::unique_ptr<AudioBackend> backend, bool desktop)
    : backend_(std::move(backend)), desktop_(desktop) {
    // Checked before the loops below, which load through the backend at once.
    if (!backend_) throw std::invalid_argument("AudioService needs an audio backend.");
    for (const SoundId id : soundIdValues()) {
        // Skipped here because its slot is filled from the catch's handle after the loop.
        if (id == SoundId::THROW_IN) continue;
        const std::string_view file = kSoundFiles[index(id)];
        if (!file.empty()) sounds_[index(id)] = loadSound(file);
    }
    // The throw-in shares the catch's sound; it is owned (and freed) once.
    sounds_[index(SoundId::THROW_IN)] = sounds_[index(SoundId::GOALIE_CATCH)];

    for (const SoundId id : soundIdValues()) pitch_[index(id)] = soundPitch(id);

    music_[static_cast<std::size_t>(ordinal(MusicTrack::MENU))] = loadMusic(musicFile(MusicTrack::MENU));
}

AudioService::~AudioService() { dispose(); }

// Answers with the catch's file for the throw-in, matching the shared handle, although its own
// table entry is empty.
std::string_view AudioService::soundFile(SoundId id) {
    if (id == SoundId::THROW_IN) return kSoundFiles[index(SoundId::GOALIE_CATCH)];
    const std::size_t i = index(id);
    return i < kSoundIdCount ? kSoundFiles[i] : std::string_view();
}

float AudioService::soundPitch(SoundId id) {
    if (id == SoundId::AUDIENCE_NEAR_MISS) return 0.85f;
    if (id == SoundId::AUDIENCE_BOO) return 0.8f;
    return 1.f;
}

std::string_view AudioService::musicFile(MusicTrack track) {
    const auto i = static_cast<std::size_t>(ordinal(track));
    return i < kMusicTrackCount ? kMusicFiles[i] : std::string_view();
}

// Returns 0 on a failed read or decode, after a warning, so one bad file does not stop
// construction. Only a handle that loaded enters owned_, which is the list dispose() releases.
AudioBackend::SoundHandle AudioService::loadSound(std::string_view name) {
    const std::string path = std::string(kAudioFolder) + std::string(name);
    std::string error;
    std::optional<std::vector<std::uint8_t>> bytes = files::readAsset(path, &error);
    if (!bytes) {
        Log::get().warnf("Sound \"%s\" is missing (%s); it stays silent.", path.c_str(), error.c_str());
        return 0;
    }
    const AudioBackend::SoundHandle handle = backend_->loadSound(path, *bytes, &error);
    if (handle == 0) {
        Log::get().warnf("Sound \"%s\" cannot be read: %s; it stays silent.", path.c_str(), error.c_str());
        return 0;
    }
    owned_.push_back(handle);
    return handle;
}

AudioBackend::MusicHandle AudioService::loadMusic(std::string_view name) {
    const std::string path = std::string(kAudioFolder) + std::string(name);
    std::string error;
    std::optional<std::vector<std::uint8_t>> bytes = files::readAsset(path, &error);
    if (!bytes) {
        Log::get().warnf("Music \"%s\" is missing (%s); it stays silent.", path.c_str(), error.c_str());
        return 0;
    }
    // The bytes are moved to the backend and must not be read here afterwards.
    const AudioBackend::MusicHandle handle = backend_->openMusic(path, std::move(*bytes), &error);
    if (handle == 0) {
        Log::get().warnf("Music \"%s\" cannot be read: %s; it stays silent.", path.c_str(), error.c_str());
    }
    return handle;
}

void AudioService::playNow(SoundId sound, float volume) {
    // The negated comparison turns away a NaN level as well as zero.
    if (!enabled_ || disposed_ || !(volumes_.effectsLevel() > 0.f)) return;
    const std::size_t i = index(sound);
    if (i >= kSoundIdCount || sounds_[i] == 0) return;
    // A volume of 0.5 at an effects level of 0.8 plays at 0.4; products above 1 are cut to 1. The
    // last argument is the loop flag, so the sound plays once.
    backend_->play(sounds_[i], clamp01(volume * volumes_.effectsLevel()), pitch_[i], false);
}

// Smooths the excitement level and derives volume and pitch for the crowd loops from it. The first
// call takes the level as it is and starts the loops; later calls only adjust the voices kept in
// crowdVoices_.
void AudioService::updateCrowd(float level) {
    if (!enabled_ || disposed_) return;
    // A NaN would stay in the smoothed level for good.
    if (std::isnan(level)) level = 0.f;
    const bool starting = !crowdLevel_.has_value();
    if (starting) {
        crowdLevel_ = std::clamp(level, 0.f, 1.f);
    } else {
        // The weights apply per call, so the speed of the change follows the call rate. From 0.5,
        // a level of 1 gives (5 + 1) / 11 = 0.545, while a level of 0 gives 75 / 151 = 0.497.
        float c = *crowdLevel_;
        // Quick to rise, slow to fall.
        c = level > c ? (10.f * c + level) / 11.f : (150.f * c + level) / 151.f;
        crowdLevel_ = std::clamp(c, 0.f, 1.f);
    }
    const float c = *crowdLevel_;
    // With c in 0..1 the pitch runs from 0.9 to 1.1. The volume below runs from 0.1 to 0.35 before
    // the effects level, and halving on desktop makes that 0.05 to 0.175 for each of the two
    // loops.
    const float pitch = 0.9f + c / 5.f;
    float volume = (kCrowdBaseVolume + c / 4.f) * volumes_.effectsLevel();
    if (desktop_) volume *= 0.5f;
    volume = clamp01(volume);
    // The second loop drifts slowly below the first, so the two never sound like one.
    const float t = clockTime();  // unscaled match time, s
    // The offset swings between 0.15 and 0.25, so the second loop's pitch stays between 0.9 - 0.25
    // = 0.65 and 1.1 - 0.15 = 0.95.
    const float secondPitch = std::clamp(pitch - (0.2f + 0.05f * std::cos(0.1f * t)), 0.6f, 1.9f);

    const AudioBackend::SoundHandle ambient = sounds_[index(SoundId::AUDIENCE_AMBIENT)];
    if (starting) {
        crowdVoices_[0] = backend_->play(ambient, volume, pitch, true);
        if (desktop_) crowdVoices_[1] = backend_->play(ambient, volume, secondPitch, true);
        return;
    }
    backend_->setPitch(crowdVoices_[0], pitch);
    backend_->setVolume(crowdVoices_[0], volume);
    if (desktop_) {
        backend_->setPitch(crowdVoices_[1], secondPitch);
        backend_->setVolume(crowdVoices_[1], volume);
    }
}

void AudioService::vibrate(int milliseconds) {
    // Desktop machines have nothing to vibrate.
    (void)milliseconds;
}

void AudioService::playMusic(MusicTrack track) {
    const auto i = static_cast<std::size_t>(ordinal(track));
    if (disposed_ || i >= kMusicTrackCount || music_[i] == 0) return;
    // The level is set before the start, so the track does not begin at an older volume.
    backend_->setMusicVolume(music_[i], volumes_.musicLevel());
    backend_->playMusic(music_[i], true);
}

// With relative set, the volume is a share of the music setting: 0.5 at a level of 0.6 gives 0.3.
// Otherwise the clamped volume is used directly. A later change of the settings replaces either
// value with the plain music level.
void AudioService::setMusicVolume(MusicTrack track, float volume, bool relative) {
    const auto i = static_cast<std::size_t>(ordinal(track));
    if (disposed_ || i >= kMusicTrackCount || music_[i] == 0) return;
    const float v = clamp01(volume);
    backend_->setMusicVolume(music_[i], relative ? v * volumes_.musicLevel() : v);
}

void AudioService::stopMusic(MusicTrack track) {
    const auto i = static_cast<std::size_t>(ordinal(track));
    if (disposed_ || i >= kMusicTrackCount || music_[i] == 0) return;
    backend_->stopMusic(music_[i]);
}

// Disabling stops crowd, effects and music at once. Enabling only sets the flag: the crowd returns
// with the next updateCrowd(), and music needs a new playMusic().
void AudioService::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled || disposed_) return;
    stopCrowd();
    backend_->stopAllSounds();
    for (const AudioBackend::MusicHandle music : music_) {
        if (music != 0) backend_->stopMusic(music);
    }
    // The next updateCrowd starts the loops afresh.
    crowdLevel_.reset();
}

void AudioService::stopCrowd() {
    for (AudioBackend::Voice& voice : crowdVoices_) {
        if (voice != 0) backend_->stop(voice);
        // Cleared so that a second stopCrowd() does not stop a voice that is already gone.
        voice = 0;
    }
}

void AudioService::applyMusicLevel() {
    if (disposed_ || !backend_) return;
    for (const AudioBackend::MusicHandle music : music_) {
        if (music != 0) backend_->setMusicVolume(music, volumes_.musicLevel());
    }
}

void AudioService::update() {
    if (!disposed_) backend_->update();
}

// Runs once, whether called directly or by the destructor. The flag set first makes the other
// methods leave the backend alone from then on.
void AudioService::dispose() {
    if (disposed_) return;
    disposed_ = true;
    // Voices are stopped before the sounds they play are released below.
    stopCrowd();
    backend_->stopAllSounds();
    for (AudioBackend::MusicHandle& music : music_) {
        if (music == 0) continue;
        backend_->stopMusic(music);
        backend_->releaseMusic(music);
        music = 0;
    }
    // Goes through owned_ and not sounds_, where the catch's handle stands twice.
    for (const AudioBackend::SoundHandle sound : owned_) backend_->releaseSound(sound);
    owned_.clear();
    sounds_.fill(0);
    crowdLevel_.reset();
}

}  // namespace tv

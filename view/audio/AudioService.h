#pragma once
// The game's one sound output: plays the match's sound events with a pitch per sound, keeps
// the crowd murmur looping with a volume and pitch that follow the excitement, plays the
// menu music and applies the volume settings. Runs on the render thread.
//
// A sound file that is missing or damaged is reported once and that sound stays silent;
// without an audio device the whole service is silent.

#include "core/support/AudioSink.h"
#include "platform/audio/AudioBackend.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tv {

class AudioService;

// The volume settings that also put the music level on every loaded music track.
class AudioServiceVolumes : public VolumeSettings {
public:
    explicit AudioServiceVolumes(AudioService& service) : service_(service) {}
    AudioServiceVolumes(const AudioServiceVolumes&) = delete;
    AudioServiceVolumes& operator=(const AudioServiceVolumes&) = delete;

protected:
    void changed() override;

private:
    AudioService& service_;
};

class AudioService : public AudioSink {
public:
    // The OpenAL output on the default device.
    AudioService();
    // desktop: two crowd loops at half volume each, the second one slightly detuned.
    explicit AudioService(std::unique_ptr<AudioBackend> backend, bool desktop = true);
    ~AudioService() override;

    // The built-in file under "audio/" of a sound ("" when the sound plays nothing) and its pitch.
    static std::string_view soundFile(SoundId id);
    static float soundPitch(SoundId id);
    static std::string_view musicFile(MusicTrack track);

    VolumeSettings& getVolumes() override { return volumes_; }
    void updateCrowd(float level) override;
    void vibrate(int milliseconds) override;
    void playMusic(MusicTrack track) override;
    void setMusicVolume(MusicTrack track, float volume, bool relative) override;
    void setEnabled(bool enabled) override;
    void stopMusic(MusicTrack track) override;

    // Keeps the music streaming; once per frame.
    void update();
    // Stops and frees every sound and music track once; afterwards the service is silent.
    void dispose();

    bool isEnabled() const { return enabled_; }
    std::optional<float> crowdLevel() const { return crowdLevel_; }

protected:
    void playNow(SoundId sound, float volume) override;

private:
    friend class AudioServiceVolumes;

    AudioBackend::SoundHandle loadSound(std::string_view name);
    AudioBackend::MusicHandle loadMusic(std::string_view name);
    void applyMusicLevel();
    void stopCrowd();

    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioBackend::SoundHandle> owned_;  // each loaded sound once, released once
    std::array<AudioBackend::SoundHandle, kSoundIdCount> sounds_{};
    std::array<float, kSoundIdCount> pitch_{};
    std::array<AudioBackend::MusicHandle, kMusicTrackCount> music_{};
    AudioServiceVolumes volumes_{*this};
    std::optional<float> crowdLevel_;
    std::array<AudioBackend::Voice, 2> crowdVoices_{};
    bool enabled_ = false;
    bool desktop_ = true;
    bool disposed_ = false;
};

}  // namespace tv

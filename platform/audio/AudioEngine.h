#pragma once
// The game's audio output over OpenAL Soft: decoded sounds played from a small pool of
// sources, and streamed Ogg Vorbis music. Without an audio device everything still loads
// (so damaged files are reported) and every playing call does nothing.

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SoundBuffer.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tv {

class AudioDevice;
class AudioSource;
class MusicStream;

class AudioEngine : public AudioBackend {
public:
    static constexpr std::size_t kVoiceCount = 24;  // sounds at once; the oldest one-shot gives way

    // Opens the default device, or the named one.
    explicit AudioEngine(const char* deviceName = nullptr);
    ~AudioEngine() override;
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    bool available() const override;
    SoundHandle loadSound(std::string_view name, const std::vector<std::uint8_t>& bytes, std::string* error) override;
    void releaseSound(SoundHandle sound) override;
    Voice play(SoundHandle sound, float volume, float pitch, bool loop) override;
    void setVolume(Voice voice, float volume) override;
    void setPitch(Voice voice, float pitch) override;
    void stop(Voice voice) override;
    void stopAllSounds() override;
    MusicHandle openMusic(std::string_view name, std::vector<std::uint8_t> bytes, std::string* error) override;
    void releaseMusic(MusicHandle music) override;
    void playMusic(MusicHandle music, bool loop) override;
    void setMusicVolume(MusicHandle music, float volume) override;
    void stopMusic(MusicHandle music) override;
    bool isMusicPlaying(MusicHandle music) const override;
    void update() override;

private:
    struct Slot {
        std::unique_ptr<AudioSource> source;
        Voice voice = 0;
        SoundHandle sound = 0;
        bool loop = false;
        std::uint64_t started = 0;  // play order, to find the oldest
    };

    Slot* findSlot(Voice voice);
    Slot* freeSlot();
    void stopSlot(Slot& slot);

    // Declared first so that it is closed last, after every source and buffer.
    std::unique_ptr<AudioDevice> device_;
    std::unordered_map<SoundHandle, SoundBuffer> sounds_;
    std::unordered_map<MusicHandle, std::unique_ptr<MusicStream>> music_;  // null entries when silent
    std::vector<Slot> slots_;
    SoundHandle nextSound_ = 1;
    MusicHandle nextMusic_ = 1;
    Voice nextVoice_ = 1;
    std::uint64_t playCount_ = 0;
};

}  // namespace tv

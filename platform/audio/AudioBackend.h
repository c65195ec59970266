#pragma once
// The few audio operations the game needs, so that the audio service can be run against
// OpenAL (AudioEngine) or against a recording fake in tests.
//
// Handles are plain numbers; 0 never names anything, and every call accepts a handle that
// is 0, released or stale and then does nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class AudioBackend {
public:
    using SoundHandle = std::uint32_t;  // a loaded sound
    using Voice = std::uint32_t;        // one playing instance of a sound
    using MusicHandle = std::uint32_t;  // an opened music track

    virtual ~AudioBackend() = default;

    // False when there is no audio output (the game then runs silently).
    virtual bool available() const = 0;

    // Decodes a WAV or Ogg Vorbis file. 0 with the reason in error when it cannot.
    virtual SoundHandle loadSound(std::string_view name, const std::vector<std::uint8_t>& bytes,
                                  std::string* error) = 0;
    // Stops the sound's voices and frees it; the handle is dead afterwards.
    virtual void releaseSound(SoundHandle sound) = 0;

    // Starts a new instance; 0 when it cannot play. Volume 0..1, pitch as a speed factor.
    virtual Voice play(SoundHandle sound, float volume, float pitch, bool loop) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
    virtual void setPitch(Voice voice, float pitch) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void stopAllSounds() = 0;

    // Opens an Ogg Vorbis track for streaming; the bytes are kept. 0 with error when it cannot.
    virtual MusicHandle openMusic(std::string_view name, std::vector<std::uint8_t> bytes, std::string* error) = 0;
    virtual void releaseMusic(MusicHandle music) = 0;
    // Plays from where it stands (the start after stop); keeps playing when already playing.
    virtual void playMusic(MusicHandle music, bool loop) = 0;
    virtual void setMusicVolume(MusicHandle music, float volume) = 0;
    // Stops and goes back to the start.
    virtual void stopMusic(MusicHandle music) = 0;
    virtual bool isMusicPlaying(MusicHandle music) const = 0;

    // Keeps streamed music fed; call once per frame.
    virtual void update() = 0;
};

}  // namespace tv

#pragma once
// Streamed music over OpenAL: a few buffers of decoded Ogg Vorbis are queued on one source
// and refilled from update(), so a long track never sits in memory decoded. Looping
// decodes on from the start into the same buffer, so the join has no gap.

#include "platform/audio/AudioSource.h"
#include "platform/audio/OggDecoder.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace tv {

class MusicStream {
public:
    // Needs a current context; valid() is false when OpenAL gave no source or buffers.
    explicit MusicStream(std::unique_ptr<OggStream> stream);
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    bool valid() const;
    void play(bool loop);  // from the start after stop(); no change when playing
    void stop();           // and back to the start
    void setVolume(float volume);
    bool isPlaying() const { return playing_; }
    void update();

private:
    static constexpr std::size_t kBufferCount = 4;
    static constexpr std::size_t kBufferFrames = 8192;  // about 0.19 s at 44.1 kHz

    // Decodes into the buffer; false when the stream has nothing more.
    bool fill(unsigned buffer);

    std::unique_ptr<OggStream> stream_;
    AudioSource source_;
    std::array<unsigned, kBufferCount> buffers_{};
    std::vector<std::int16_t> scratch_;
    bool loop_ = true;
    bool playing_ = false;
    bool warned_ = false;
};

}  // namespace tv

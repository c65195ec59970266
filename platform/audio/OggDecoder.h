#pragma once
// Ogg Vorbis through libvorbisfile, read from bytes in memory: whole files for sound
// effects, and OggStream for music that is decoded a piece at a time.

#include "platform/audio/SoundData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tv {

// nullopt with the reason in error when the bytes are no Ogg Vorbis stream, are damaged,
// have more than two channels or change format between chained streams.
std::optional<SoundData> decodeOgg(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

// Decodes one Ogg Vorbis stream on demand; optionally starts again at the end, without a
// gap, so a looping track joins its end to its start.
class OggStream {
public:
    // nullptr with the reason in error when the bytes cannot be opened as mono or stereo Vorbis.
    static std::unique_ptr<OggStream> open(std::vector<std::uint8_t> bytes, std::string* error = nullptr);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }

    // Fills up to `frames` frames of interleaved samples into out (room for frames x
    // channels). Returns the frames written: fewer only at the end of a non-looping stream
    // or when the stream turns out to be damaged (then failed() is true).
    std::size_t read(std::int16_t* out, std::size_t frames, bool loop);
    // Back to the first sample.
    bool rewind();
    bool failed() const { return failed_; }

private:
    struct Impl;
    explicit OggStream(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
    int channels_ = 0;
    int sampleRate_ = 0;
    bool failed_ = false;
};

}  // namespace tv

#pragma once
// Writes generated sounds as 16-bit PCM WAV or as Ogg Vorbis (libvorbisenc).

#include <cstdint>
#include <vector>

namespace tv::sound {

// channels: 1, or 2 with interleaved samples; samples in [-1, 1] (clamped).
std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int channels, int rate);
// A fixed stream serial number keeps the bytes the same from run to run.
std::vector<std::uint8_t> encodeOgg(const std::vector<float>& samples, int channels, int rate, float quality);

}  // namespace tv::sound

#pragma once
// Decoded sound: interleaved signed 16-bit samples, the form OpenAL takes directly.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

struct SoundData {
    int channels = 0;    // 1 or 2
    int sampleRate = 0;  // frames per second
    std::vector<std::int16_t> samples;  // interleaved, channels x frames

    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

// Decodes a WAV (PCM 8 or 16 bit) or Ogg Vorbis file, told apart by its first bytes.
// nullopt with the reason in error when the bytes are neither or are damaged.
std::optional<SoundData> decodeSound(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

}  // namespace tv

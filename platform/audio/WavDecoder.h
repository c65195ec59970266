#pragma once
// RIFF WAVE files with PCM samples: 8-bit unsigned or 16-bit signed, mono or stereo.

#include "platform/audio/SoundData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tv {

// nullopt with the reason in error when the file is not such a WAV file or is damaged
// (a chunk that runs past the end, a missing "fmt " or "data" chunk, an unsupported format).
std::optional<SoundData> decodeWav(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

}  // namespace tv

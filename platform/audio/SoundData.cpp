/*
 * Chooses the decoder by the first four bytes of the data, not by a file name, and passes the
 * decoder's result and error text straight through.
 */
#include "platform/audio/SoundData.h"

#include "platform/audio/OggDecoder.h"
#include "platform/audio/WavDecoder.h"

#include <cstring>

namespace tv {

namespace {

bool startsWith(std::span<const std::uint8_t> bytes, const char* magic) {
    const std::size_t n = std::strlen(magic);
    // The length is tested first, so memcmp never reads past a short file.
    return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

}  // namespace

std::optional<SoundData> decodeSound(std::span<const std::uint8_t> bytes, std::string* error) {
    if (startsWith(bytes, "RIFF")) return decodeWav(bytes, error);
    if (startsWith(bytes, "OggS")) return decodeOgg(bytes, error);
    if (error) *error = bytes.empty() ? "the file is empty" : "neither a WAV nor an Ogg Vorbis file";
    return std::nullopt;
}

}  // namespace tv

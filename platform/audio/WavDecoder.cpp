/*
 * Walks the chunks of a WAV file in memory, takes the sample format from "fmt " and the sample
 * bytes from "data", and skips the others. Conversion to 16 bit waits until the walk is over, so
 * the two chunks may come in either order, and of repeated ones the last counts. Failures return
 * through fail(), which fills in the reason if the caller wants it.
 */
#include "platform/audio/WavDecoder.h"

#include <cstring>

namespace tv {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::uint32_t kMaxSampleRate = 384000;  // frames per second

// Puts the bytes together low byte first, whatever the machine's own order or alignment: 0x44 0xAC
// gives 0xAC44, which is 44100.
std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t u32(const std::uint8_t* p) {
    // Each byte is widened before its shift, as a top byte of 0x80 or more would overflow a signed
    // int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::optional<SoundData> fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<SoundData> decodeWav(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return fail(error, "not a RIFF WAVE file");
    }
    bool haveFormat = false;
    std::uint16_t channels = 0;
    std::uint16_t bits = 0;
    std::uint32_t rate = 0;
    std::span<const std::uint8_t> data;
    bool haveData = false;

    // Chunks follow one another, each padded to an even length.
    std::size_t pos = 12;
    // Fewer than 8 bytes cannot hold a chunk header, so such a tail is ignored.
    while (pos + 8 <= bytes.size()) {
        const std::uint8_t* header = bytes.data() + pos;
        const std::uint32_t size = u32(header + 4);
        pos += 8;
        // The loop condition keeps pos within the file, so this subtraction cannot wrap, whereas
        // pos + size could where size_t has 32 bits.
        if (size > bytes.size() - pos) {
            return fail(error, "chunk \"" + std::string(reinterpret_cast<const char*>(header), 4) +
                                   "\" runs past the end of the file");
        }
        const std::uint8_t* body = bytes.data() + pos;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            if (size < 16) return fail(error, "the \"fmt \" chunk is too short");
            std::uint16_t format = u16(body);
            channels = u16(body + 2);
            rate = u32(body + 4);
            bits = u16(body + 14);
            if (format == kFormatExtensible) {
                // The sub-format GUID starts with the plain format code.
                if (size < 40) return fail(error, "the extensible \"fmt \" chunk is too short");
                format = u16(body + 24);
            }
            if (format != kFormatPcm) return fail(error, "format " + std::to_string(format) + " is not PCM");
            if (channels != 1 && channels != 2) {
                return fail(error, std::to_string(channels) + " channels (only mono and stereo are played)");
            }
            if (bits != 8 && bits != 16) return fail(error, std::to_string(bits) + "-bit samples (only 8 and 16)");
            if (rate == 0 || rate > kMaxSampleRate) return fail(error, "sample rate " + std::to_string(rate));
            haveFormat = true;
        } else if (std::memcmp(header, "data", 4) == 0) {
            // Only a view of the caller's bytes; the samples are copied out below.
            data = std::span<const std::uint8_t>(body, size);
            haveData = true;
        }
        // A chunk of 5 bytes moves pos on by 6. If the last pad byte is absent, pos ends one past
        // the file and the loop stops.
        pos += size + (size & 1u);
    }
    if (!haveFormat) return fail(error, "no \"fmt \" chunk");
    if (!haveData) return fail(error, "no \"data\" chunk");

    SoundData sound;
    sound.channels = channels;
    sound.sampleRate = static_cast<int>(rate);
    const std::size_t bytesPerSample = bits / 8u;
    // A trailing partial frame is dropped rather than played as half a sample.
    const std::size_t frames = data.size() / (bytesPerSample * channels);
    sound.samples.resize(frames * channels);
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        if (bits == 8) {
            // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
            // becomes 32512.
            sound.samples[i] = static_cast<std::int16_t>((static_cast<int>(data[i]) - 128) * 256);
        } else {
            sound.samples[i] = static_cast<std::int16_t>(u16(data.data() + 2 * i));
        }
    }
    return sound;
}

}  // namespace tv

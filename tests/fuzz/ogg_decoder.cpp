// The Ogg Vorbis reader, whole and streamed. Contract: never throws; a refusal says why;
// decoded sound is mono or stereo with whole frames; a stream reads to its end or fails.
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/audio/OggDecoder.h"

TV_FUZZ_TARGET {
    tv::fuzz::begin();
    std::string error;
    const auto sound = tv::decodeOgg(tv::fuzz::bytes(data, size), &error);
    if (!sound) {
        tv::fuzz::require(!error.empty(), "a refusal without a reason");
    } else {
        tv::fuzz::require(sound->channels == 1 || sound->channels == 2, "neither mono nor stereo");
        tv::fuzz::require(sound->samples.size() % static_cast<std::size_t>(sound->channels) == 0, "a cut-off frame");
    }
    error.clear();
    auto stream = tv::OggStream::open(std::vector<std::uint8_t>(data, data + size), &error);
    if (!stream) {
        tv::fuzz::require(!error.empty(), "a refused stream without a reason");
        return 0;
    }
    std::vector<std::int16_t> buffer(1024 * 2);
    // Looping: a few buffers, however short the stream.
    for (int i = 0; i < 4 && !stream->failed(); ++i) stream->read(buffer.data(), 1024, true);
    return 0;
}

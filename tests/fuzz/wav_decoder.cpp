// The WAV reader. Contract: never throws; a refusal says why; decoded sound is mono or
// stereo with whole frames.
#include "fuzz/FuzzSupport.h"
#include "platform/audio/SoundData.h"
#include "platform/audio/WavDecoder.h"

TV_FUZZ_TARGET {
    tv::fuzz::begin();
    std::string error;
    const auto sound = tv::decodeWav(tv::fuzz::bytes(data, size), &error);
    if (!sound) {
        tv::fuzz::require(!error.empty(), "a refusal without a reason");
        return 0;
    }
    tv::fuzz::require(sound->channels == 1 || sound->channels == 2, "neither mono nor stereo");
    tv::fuzz::require(sound->sampleRate > 0, "no sample rate");
    tv::fuzz::require(sound->samples.size() % static_cast<std::size_t>(sound->channels) == 0, "a cut-off frame");
    return 0;
}

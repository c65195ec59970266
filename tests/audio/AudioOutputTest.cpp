// The OpenAL output for real, mixed into a file by OpenAL Soft's wave writer: the whistle
// and the crowd are heard, and the whistle at its pitch. Also the silent fallback when no
// device opens.

#include "TestSupport.h"

#include "core/support/FileIO.h"
#include "platform/audio/AudioEngine.h"
#include "platform/files/Files.h"
#include "platform/audio/SoundData.h"
#include "view/audio/AudioService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace tv {
namespace {

// Plays sounds through the real audio engine into a wave file, then reads the file back and
// measures it. The reader averages all channels into one, so the checks on loudness and pitch need
// not know the output's layout. Each recording sits in its own block, because the file is finished
// only when the engine is destroyed; reading comes after that. The mixing follows real time, so
// the tests have to sleep for as long as the sound they want to hear.
struct MixedFile {
    int channels = 0;
    int rate = 0;
    std::vector<float> mono;  // channels averaged
};

std::uint32_t le32(const std::uint8_t* p) {
    // The top byte is widened to unsigned before the shift, since a value of 128 or more would
    // otherwise be shifted into the sign bit of an int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// The wave writer writes 32-bit float or 16-bit PCM, plain or extensible.
std::optional<MixedFile> readMixed(const std::filesystem::path& path) {
    const auto bytes = readFileBytes(path);
    // The first 12 bytes are the RIFF tag, the total size and the form type; the chunks begin
    // after them.
    if (!bytes || bytes->size() < 12 || std::memcmp(bytes->data(), "RIFF", 4) != 0) return std::nullopt;
    MixedFile out;
    int bits = 0;
    int format = 0;
    std::size_t pos = 12;
    const std::vector<std::uint8_t>& b = *bytes;
    // Each chunk starts with a 4-byte name and a 4-byte size, so at least 8 bytes must remain to
    // read another one.
    while (pos + 8 <= b.size()) {
        const std::uint32_t size = le32(&b[pos + 4]);
        const std::uint8_t* body = &b[pos + 8];
        // The size of the data chunk may still read 0 when the writer was cut off; take what is there.
        const std::size_t available = std::min<std::size_t>(size == 0 ? b.size() - pos - 8 : size, b.size() - pos - 8);
        if (std::memcmp(&b[pos], "fmt ", 4) == 0) {
            format = le16(body);
            out.channels = le16(body + 2);
            out.rate = static_cast<int>(le32(body + 4));
            bits = le16(body + 14);
            // In the extensible form the real format code stands in the first two bytes of the
            // sub-format, 24 bytes into the chunk. Afterwards 1 means integer PCM and 3 means
            // float, as in the plain form.
            if (format == 0xFFFE) format = le16(body + 24);
        } else if (std::memcmp(&b[pos], "data", 4) == 0 && out.channels > 0) {
            // The frame size comes from the "fmt " chunk, which is why a data chunk counts only
            // once the channels are known. Two channels of 16 bits give 4 bytes.
            const std::size_t frameBytes = static_cast<std::size_t>(out.channels * bits / 8);
            // A frame cut off at the end of the file is left out and not read in part.
            for (std::size_t f = 0; f + frameBytes <= available; f += frameBytes) {
                float sum = 0.f;
                for (int c = 0; c < out.channels; ++c) {
                    const std::uint8_t* s = body + f + static_cast<std::size_t>(c * bits / 8);
                    // Other combinations of format and width add nothing, so such a file reads as
                    // silence and fails the loudness checks.
                    if (format == 3 && bits == 32) {
                        float v;
                        std::memcpy(&v, s, 4);
                        sum += v;
                    } else if (format == 1 && bits == 16) {
                        // The cast to a signed type restores negative samples: 0x8000 becomes
                        // -32768 and so -1.0.
                        sum += static_cast<float>(static_cast<std::int16_t>(le16(s))) / 32768.f;
                    }
                }
                out.mono.push_back(sum / static_cast<float>(out.channels));
            }
            return out;
        }
        // Chunks are padded to an even length and the size does not count the padding: a chunk of
        // 5 bytes moves the position by 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1u);
    }
    return std::nullopt;
}

std::vector<float> slice(const std::vector<float>& x, std::size_t from, std::size_t to) {
    // The end is limited first and the start then to the end, so the range is never reversed. From
    // 10 samples, 8 to 20 gives the last two, and 15 to 20 gives an empty vector.
    to = std::min(to, x.size());
    from = std::min(from, to);
    return std::vector<float>(x.begin() + static_cast<std::ptrdiff_t>(from), x.begin() + static_cast<std::ptrdiff_t>(to));
}

TEST(AudioOutput, WhistleAndCrowdReachTheMixedOutput) {
    const std::filesystem::path file = test::useWaveOutput("whistle");
    files::setAssetsRoot(TORVANTA_ASSETS_DIR);
    // Removes the output of an earlier run, which could otherwise pass the checks when nothing was
    // written this time.
    std::filesystem::remove(file);
    {
        auto engine = std::make_unique<AudioEngine>();
        ASSERT_TRUE(engine->available()) << "OpenAL Soft's wave writer did not open";
        AudioService audio(std::move(engine), true);
        float time = 0.f;
        audio.attachClock(&time);
        audio.setEnabled(true);
        audio.updateCrowd(0.3f);
        audio.play(SoundId::WHISTLE, 0.75f);
        // The writer mixes in real time; the whistle lasts 0.8 s, then only the crowd.
        for (int i = 0; i < 100; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            time += 0.016f;
            audio.updateCrowd(0.3f);
            audio.update();
        }
    }  // closing the device finishes the file
    files::setAssetsRoot(files::defaultAssetsRoot());

    const auto mixed = readMixed(file);
    ASSERT_TRUE(mixed) << "no readable output in " << file;
    const std::size_t rate = static_cast<std::size_t>(mixed->rate);
    // Also makes the slices below valid: with more than one second of samples, going back a
    // quarter of a second from the end cannot fall below zero.
    ASSERT_GT(mixed->mono.size(), rate) << "less than a second was mixed";
    EXPECT_GT(test::rms(mixed->mono), 0.005) << "the output is silent";

    // The whistle's energy lies at its pitch, well above the crowd's and the tone's neighbours.
    const std::vector<float> early = slice(mixed->mono, 0, rate);
    const double tone = test::bandPower(early, 2600.0 * mixed->rate / 44100.0, 30.0, mixed->rate);
    for (const double other : {700.0, 1300.0, 1950.0, 3400.0, 5000.0}) {
        EXPECT_GT(tone, 20.0 * test::bandPower(early, other, 30.0, mixed->rate)) << other << " Hz";
    }
    // After the whistle the crowd murmurs on.
    const std::vector<float> late = slice(mixed->mono, mixed->mono.size() - rate / 4, mixed->mono.size());
    EXPECT_GT(test::rms(late), 0.002) << "no crowd after the whistle";
    EXPECT_LT(test::bandPower(late, 2600.0, 30.0, mixed->rate), tone / 100.0) << "the whistle went on";
}

TEST(AudioOutput, WithoutADeviceEverythingIsSilentAfterOneWarning) {
    test::useWaveOutput("no-device");
    files::setAssetsRoot(TORVANTA_ASSETS_DIR);
    // Must start before the engine is made, so that a warning from its constructor is counted too.
    test::LogCapture capture;
    {
        auto engine = std::make_unique<AudioEngine>("No such audio device");
        EXPECT_FALSE(engine->available());
        // The service takes over the engine in the next line. This reference stays usable only
        // while the service lives, that is, inside this block.
        AudioEngine& raw = *engine;
        AudioService audio(std::move(engine), true);
        audio.setEnabled(true);
        audio.updateCrowd(1.f);
        audio.play(SoundId::GOAL, 1.f);
        audio.playMusic(MusicTrack::MENU);
        audio.getVolumes().set(1.f, 0.5f, 0.5f);
        audio.update();
        EXPECT_FALSE(raw.isMusicPlaying(1));
        audio.stopMusic(MusicTrack::MENU);
        audio.setEnabled(false);
    }
    files::setAssetsRoot(files::defaultAssetsRoot());
    // Counted after the block, so the shutdown is covered as well: none of the calls above may add
    // a second warning.
    EXPECT_EQ(capture.log().warnings().size(), 1u);
    EXPECT_EQ(capture.log().countContaining("without sound"), 1u);
}

TEST(AudioOutput, StreamedMusicLoopsAndStops) {
    const std::filesystem::path file = test::useWaveOutput("music");
    const auto bytes = readFileBytes(std::filesystem::path(TORVANTA_ASSETS_DIR) / "audio" / "audience_near_miss.ogg");
    ASSERT_TRUE(bytes);
    const auto decoded = decodeSound(*bytes);
    ASSERT_TRUE(decoded);
    const double length = decoded->seconds();  // 2.5 s: swells at once, fades out at the end
    std::filesystem::remove(file);
    {
        AudioEngine engine;
        ASSERT_TRUE(engine.available());
        std::string error;
        const auto looping = engine.openMusic("looping", *bytes, &error);
        // The same bytes are opened twice as two tracks with their own handles, so one can loop
        // while the other ends. A handle of 0 means that opening failed.
        const auto once = engine.openMusic("once", *bytes, &error);
        ASSERT_NE(looping, 0u) << error;
        ASSERT_NE(once, 0u) << error;
        engine.playMusic(looping, true);
        engine.playMusic(once, false);
        engine.setMusicVolume(looping, 1.f);
        engine.setMusicVolume(once, 1.f);
        const auto start = std::chrono::steady_clock::now();
        auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
        bool stoppedOnItsOwn = false;
        // With 2.5 s of music this runs for 3.4 s, long enough for the looping track to be well
        // into its second pass.
        while (elapsed() < length + 0.9) {
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            engine.update();
            // The single track is looked at only after 3.0 s, half a second past its nominal end,
            // which leaves time for sound already buffered to play out.
            if (elapsed() > length + 0.5 && !engine.isMusicPlaying(once)) stoppedOnItsOwn = true;
        }
        EXPECT_TRUE(stoppedOnItsOwn) << "a track that does not loop ends";
        EXPECT_TRUE(engine.isMusicPlaying(looping));
        engine.stopMusic(looping);
        EXPECT_FALSE(engine.isMusicPlaying(looping));
    }
    const auto mixed = readMixed(file);
    ASSERT_TRUE(mixed);
    const auto rate = static_cast<std::size_t>(mixed->rate);
    // Asks for 3.3 s, a little less than the 3.4 s the loop ran, since the writer may lag slightly
    // behind the clock.
    ASSERT_GT(mixed->mono.size(), static_cast<std::size_t>((length + 0.8) * static_cast<double>(rate)));
    // The looping copy starts again after its end: the swell is heard a second time.
    const auto from = static_cast<std::size_t>((length + 0.3) * static_cast<double>(rate));
    const std::vector<float> second = slice(mixed->mono, from, from + rate / 4);
    EXPECT_GT(test::rms(second), 0.02) << "nothing after the end of the first pass";
}

}  // namespace
}  // namespace tv

// The sound loaders: WAV (PCM 8/16-bit, mono/stereo) and Ogg Vorbis, whole and streamed,
// and their answers to damaged files.

#include "TestSupport.h"

#include "core/support/FileIO.h"
#include "platform/audio/OggDecoder.h"
#include "platform/audio/SoundData.h"
#include "platform/audio/WavDecoder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tv {
namespace {

using Bytes = std::vector<std::uint8_t>;

// RIFF numbers are little-endian, so the low byte goes first. Bits above the lowest 16 are
// dropped.
void put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
// Writes one RIFF chunk. The tag needs at least four characters, of which exactly four are copied.
// The default claimedSize means "use the real size"; another value makes the header lie about the
// body. An odd body gets a pad byte that the size does not count: {1, 2, 3} is stored as size 3
// followed by four bytes.
void chunk(Bytes& b, const char* tag, const Bytes& body, std::uint32_t claimedSize = 0xFFFFFFFF) {
    b.insert(b.end(), tag, tag + 4);
    put32(b, claimedSize == 0xFFFFFFFF ? static_cast<std::uint32_t>(body.size()) : claimedSize);
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2) b.push_back(0);
}
Bytes fmtBody(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    Bytes f;
    put16(f, format);
    put16(f, channels);
    put32(f, rate);
    // Bytes per second, then bytes per frame: 22050 Hz stereo at 16 bits gives 88200 and 4.
    put32(f, rate * channels * bits / 8);
    put16(f, static_cast<std::uint16_t>(channels * bits / 8));
    put16(f, bits);
    return f;
}
Bytes riff(const Bytes& chunks) {
    Bytes b = {'R', 'I', 'F', 'F'};
    // The RIFF size covers the "WAVE" tag and the chunks, but not the eight bytes of tag and size
    // before them.
    put32(b, static_cast<std::uint32_t>(4 + chunks.size()));
    b.insert(b.end(), {'W', 'A', 'V', 'E'});
    b.insert(b.end(), chunks.begin(), chunks.end());
    return b;
}

TEST(WavDecoder, ReadsPcmInEverySupportedLayout) {
    {  // 16-bit stereo, with an unknown odd-sized chunk first that must be skipped with its pad byte
        Bytes chunks;
        chunk(chunks, "LIST", {1, 2, 3});
        chunk(chunks, "fmt ", fmtBody(1, 2, 22050, 16));
        Bytes data;
        // Both ends of the range and a small negative value show that the sign and the byte order
        // survive; -2 is stored as FE FF.
        for (const std::int16_t s : {std::int16_t(1), std::int16_t(-2), std::int16_t(32767), std::int16_t(-32768)}) {
            put16(data, static_cast<std::uint16_t>(s));
        }
        chunk(chunks, "data", data);
        std::string error;
        const auto sound = decodeWav(riff(chunks), &error);
        ASSERT_TRUE(sound) << error;
        EXPECT_EQ(sound->channels, 2);
        EXPECT_EQ(sound->sampleRate, 22050);
        EXPECT_EQ(sound->frames(), 2u);
        EXPECT_EQ(sound->samples, (std::vector<std::int16_t>{1, -2, 32767, -32768}));
    }
    {  // 8-bit mono is unsigned around 128; a trailing partial frame is dropped
        Bytes chunks;
        chunk(chunks, "fmt ", fmtBody(1, 1, 8000, 8));
        chunk(chunks, "data", {0, 128, 255});
        const auto sound = decodeWav(riff(chunks));
        ASSERT_TRUE(sound);
        // Each byte becomes (value - 128) * 256, so 0 gives -32768 and 255 gives 32512. The chunk
        // has an odd length, and its pad byte must not turn into a fourth sample.
        EXPECT_EQ(sound->samples, (std::vector<std::int16_t>{-32768, 0, 32512}));
    }
    {  // the extensible header with the PCM sub-format
        Bytes fmt = fmtBody(0xFFFE, 1, 44100, 16);
        put16(fmt, 22);
        put16(fmt, 16);
        put32(fmt, 4);
        put16(fmt, 1);  // sub-format GUID, starting with the PCM code
        // The basic 16 bytes plus the 2-byte extension size and its 22 bytes make 40. The rest of
        // the sub-format stays zero, so the decoder has to accept PCM from the leading code alone.
        fmt.resize(40, 0);
        Bytes chunks;
        chunk(chunks, "fmt ", fmt);
        Bytes data;
        put16(data, 1000);
        chunk(chunks, "data", data);
        std::string error;
        const auto sound = decodeWav(riff(chunks), &error);
        ASSERT_TRUE(sound) << error;
        EXPECT_EQ(sound->samples, (std::vector<std::int16_t>{1000}));
    }
}

TEST(WavDecoder, RefusesDamagedOrUnsupportedFiles) {
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;  // part of the error text
    };
    const Bytes pcm = fmtBody(1, 1, 44100, 16);
    // Builds a file whose chunk sizes are all honest, in the order listed. The truncated case
    // cannot use it, because its data chunk claims 4000 bytes and holds 4.
    auto withChunks = [](std::initializer_list<std::pair<const char*, Bytes>> list) {
        Bytes chunks;
        for (const auto& [tag, body] : list) chunk(chunks, tag, body);
        return riff(chunks);
    };
    Bytes truncated;
    chunk(truncated, "fmt ", pcm);
    chunk(truncated, "data", {1, 2, 3, 4}, 4000);
    std::vector<Case> cases = {
        {"empty", {}, "not a RIFF WAVE"},
        {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "not a RIFF WAVE"},
        {"no format", withChunks({{"data", {0, 0}}}), "\"fmt \""},
        {"no data", withChunks({{"fmt ", pcm}}), "\"data\""},
        {"data past the end", riff(truncated), "past the end"},
        {"float samples", withChunks({{"fmt ", fmtBody(3, 1, 44100, 32)}, {"data", {0, 0, 0, 0}}}), "not PCM"},
        {"24-bit", withChunks({{"fmt ", fmtBody(1, 1, 44100, 24)}, {"data", {0, 0, 0}}}), "24-bit"},
        {"three channels", withChunks({{"fmt ", fmtBody(1, 3, 44100, 16)}, {"data", {0, 0}}}), "3 channels"},
        {"rate zero", withChunks({{"fmt ", fmtBody(1, 1, 0, 16)}, {"data", {0, 0}}}), "sample rate"},
        {"short format", withChunks({{"fmt ", {1, 0, 1, 0}}, {"data", {0, 0}}}), "too short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(decodeWav(c.bytes, &error));
        // Looks for a part of the message only, so the wording may change as long as it still
        // names the cause.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(SoundData, TellsWavFromOggAndRefusesAnythingElse) {
    std::string error;
    EXPECT_FALSE(decodeSound(Bytes{}, &error));
    EXPECT_EQ(error, "the file is empty");
    const Bytes text = {'h', 'e', 'l', 'l', 'o'};
    EXPECT_FALSE(decodeSound(text, &error));
    // The same string still held the previous message, so an exact match shows that the text is
    // replaced, not appended to.
    EXPECT_EQ(error, "neither a WAV nor an Ogg Vorbis file");
    Bytes notVorbis = {'O', 'g', 'g', 'S'};
    // The "OggS" signature gets these bytes past the format check, so the refusal has to come from
    // the Ogg decoder itself.
    notVorbis.resize(200, 0x5A);
    EXPECT_FALSE(decodeSound(notVorbis, &error));
    EXPECT_FALSE(error.empty());
}

TEST(OggDecoder, AnEmptyFileIsRefusedWithAMessage) {
    // An empty music or sound file: no data pointer may reach the decoder's reads.
    std::string error;
    EXPECT_FALSE(decodeOgg(Bytes{}, &error));
    EXPECT_EQ(error, "the file is empty");
    // Cleared so that the message checked next can only come from open().
    error.clear();
    EXPECT_EQ(OggStream::open(Bytes{}, &error), nullptr);
    EXPECT_EQ(error, "the file is empty");
}

class OggFiles : public ::testing::Test {
protected:
    // A missing asset is recorded as a failure but returned as empty bytes, since a helper that
    // returns a value cannot use ASSERT. The first ASSERT in the calling test then stops it.
    static Bytes asset(const char* name) {
        const auto bytes = readFileBytes(std::filesystem::path(TORVANTA_ASSETS_DIR) / "audio" / name);
        if (!bytes) ADD_FAILURE() << "missing generated asset " << name;
        return bytes.value_or(Bytes{});
    }
};

TEST_F(OggFiles, DamagedHeadersAreRefusedWithAReason) {
    Bytes bytes = asset("audience_boo.ogg");
    // Keeps the fixed offsets below inside the buffer. An Ogg page header with a one-entry segment
    // table takes 28 bytes, so the first packet starts at byte 28.
    ASSERT_GT(bytes.size(), 200u);
    // Spoil the identification header's packet type and its "vorbis" signature.
    for (std::size_t i = 28; i < 36; ++i) bytes[i] ^= 0xFF;
    std::string error;
    EXPECT_FALSE(decodeOgg(bytes, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(OggStream::open(bytes, &error));
}

TEST_F(OggFiles, ACutOffFileDecodesWhatIsThere) {
    const Bytes whole = asset("audience_boo.ogg");
    const auto full = decodeOgg(whole);
    ASSERT_TRUE(full);
    const Bytes half(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2));
    std::string error;
    const auto part = decodeOgg(half, &error);
    ASSERT_TRUE(part) << error;
    EXPECT_LT(part->frames(), full->frames());
    // A loose lower bound, because Vorbis spends a varying number of bytes per frame and half of
    // the file need not hold half of the sound.
    EXPECT_GT(part->frames(), full->frames() / 10);
    EXPECT_TRUE(std::equal(part->samples.begin(), part->samples.end(), full->samples.begin()));
}

TEST_F(OggFiles, StreamLoopsStraightBackToTheStart) {
    const Bytes bytes = asset("audience_near_miss.ogg");
    const auto whole = decodeOgg(bytes);
    ASSERT_TRUE(whole);
    const std::size_t frames = whole->frames();

    std::string error;
    auto stream = OggStream::open(bytes, &error);
    ASSERT_TRUE(stream) << error;
    EXPECT_EQ(stream->channels(), whole->channels);
    EXPECT_EQ(stream->sampleRate(), whole->sampleRate);
    // Odd-sized reads across the end, looping.
    std::vector<std::int16_t> looped;
    // read() counts frames while the buffer holds samples, hence the factor for channels.
    std::vector<std::int16_t> piece(777 * static_cast<std::size_t>(whole->channels));
    while (looped.size() < (frames + 3000) * static_cast<std::size_t>(whole->channels)) {
        const std::size_t n = stream->read(piece.data(), 777, true);
        // A looping read must fill the whole request even across the end. Stopping here also
        // prevents an endless loop if a read ever returns 0.
        ASSERT_EQ(n, 777u);
        looped.insert(looped.end(), piece.begin(), piece.end());
    }
    const std::size_t ch = static_cast<std::size_t>(whole->channels);
    EXPECT_TRUE(std::equal(whole->samples.begin(), whole->samples.end(), looped.begin()));
    // The part after the first pass is 3000 to 3776 frames long and is compared with the start of
    // the sound, so the asset must be at least that long.
    EXPECT_TRUE(std::equal(looped.begin() + static_cast<std::ptrdiff_t>(frames * ch), looped.end(), whole->samples.begin()));

    // Without looping the stream ends after the last frame, and rewinds on request.
    ASSERT_TRUE(stream->rewind());
    std::size_t total = 0;
    while (const std::size_t n = stream->read(piece.data(), 777, false)) total += n;
    EXPECT_EQ(total, frames);
    // A read of 0 ends the loop above, and this check tells a normal end from a decoding error.
    EXPECT_FALSE(stream->failed());
}

}  // namespace
}  // namespace tv

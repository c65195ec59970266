/*
 * Feeds Ogg Vorbis bytes in memory to libvorbisfile through read, seek and tell callbacks and gets
 * 16-bit samples back. decodeOgg() and OggStream both work through OpenFile, which opens the
 * bytes, accepts mono or stereo only and reads frames while checking that the format stays the
 * same. decodeOgg() collects a whole file and returns nothing if it is damaged, while OggStream
 * keeps the bytes and the decoder between calls and stops for good once failed_ is set.
 */
#include "platform/audio/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace tv {

namespace {

// libvorbisfile reads through these callbacks from a buffer we hold.
struct MemorySource {
    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;
};

// Follows fread: it copies whole items and returns their number. With 10 bytes left, a size of 4
// and a count of 5, it copies 8 bytes and returns 2. pos never exceeds the byte count, so the
// subtraction cannot wrap.
std::size_t readSource(void* out, std::size_t size, std::size_t count, void* source) {
    auto* s = static_cast<MemorySource*>(source);
    if (size == 0) return 0;
    const std::size_t available = (s->bytes.size() - s->pos) / size;
    const std::size_t n = std::min(count, available);
    if (n == 0) return 0;  // an empty buffer has no data pointer to copy from
    std::memcpy(out, s->bytes.data() + s->pos, n * size);
    s->pos += n * size;
    return n;
}

int seekSource(void* source, ogg_int64_t offset, int whence) {
    auto* s = static_cast<MemorySource*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(s->pos);
    else if (whence == SEEK_END) base = static_cast<ogg_int64_t>(s->bytes.size());
    const ogg_int64_t target = base + offset;
    // The end itself is a valid target, because the library seeks there to find the length. A
    // refused seek leaves pos unchanged, which keeps it within the range readSource() relies on.
    if (target < 0 || target > static_cast<ogg_int64_t>(s->bytes.size())) return -1;
    s->pos = static_cast<std::size_t>(target);
    return 0;
}

long tellSource(void* source) { return static_cast<long>(static_cast<MemorySource*>(source)->pos); }

// The null entry is the close callback: the library has nothing to close, as the bytes belong to
// the caller or to OggStream::Impl.
constexpr ov_callbacks kCallbacks{readSource, seekSource, nullptr, tellSource};

std::string vorbisError(long code) {
    switch (code) {
        case OV_EREAD: return "read error";
        case OV_ENOTVORBIS: return "not an Ogg Vorbis stream";
        case OV_EVERSION: return "unsupported Vorbis version";
        case OV_EBADHEADER: return "damaged Vorbis header";
        case OV_EFAULT: return "decoder fault";
        case OV_EBADLINK: return "damaged stream link";
        case OV_EINVAL: return "invalid stream";
        case OV_HOLE: return "missing or damaged data";
        default: return "decoder error " + std::to_string(code);
    }
}

// An open Vorbis file over bytes; the source must stay at one address while it is open.
struct OpenFile {
    MemorySource source;
    OggVorbis_File file{};
    bool open = false;

    ~OpenFile() {
        if (open) ov_clear(&file);
    }

    bool openOver(std::span<const std::uint8_t> bytes, std::string* error) {
        if (bytes.empty()) {
            if (error) *error = "the file is empty";
            return false;
        }
        source.bytes = bytes;
        source.pos = 0;
        const int rc = ov_open_callbacks(&source, &file, nullptr, 0, kCallbacks);
        if (rc != 0) {
            if (error) *error = vorbisError(rc);
            return false;
        }
        // Set as soon as the library has opened the file, so the destructor also clears a decoder
        // whose format is rejected just below. A failed open needs no ov_clear.
        open = true;
        // This looks at the current link only; readFrames() checks the links of a chained file as
        // it reaches them.
        const vorbis_info* info = ov_info(&file, -1);
        if (!info || (info->channels != 1 && info->channels != 2) || info->rate <= 0) {
            if (error) *error = info ? std::to_string(info->channels) + " channels (only mono and stereo are played)"
                                     : "no stream information";
            return false;
        }
        return true;
    }

    // Reads up to `frames` frames; -1 on damage (error set), 0 at the end.
    long readFrames(std::int16_t* out, std::size_t frames, int channels, int rate, std::string* error) {
        // Counted in bytes, as ov_read does: 4096 stereo frames are 16384 bytes.
        const std::size_t bytesWanted = frames * static_cast<std::size_t>(channels) * 2;
        std::size_t got = 0;
        while (got < bytesWanted) {
            int section = 0;
            // ov_read takes an int, so one request is capped at 65536 bytes. It may return less
            // than it was asked for, hence the loop.
            const int chunk = static_cast<int>(std::min<std::size_t>(bytesWanted - got, 1 << 16));
            // The arguments 0, 2, 1 ask for little-endian, two-byte, signed samples.
            const long n = ov_read(&file, reinterpret_cast<char*>(out) + got, chunk, 0, 2, 1, &section);
            if (n == OV_HOLE) continue;  // a gap in the data: decoding carries on after it
            if (n < 0) {
                if (error) *error = vorbisError(n);
                return -1;
            }
            if (n == 0) break;
            const vorbis_info* info = ov_info(&file, section);
            // Each link of a chained file has its own format, and section names the one these
            // samples came from. Samples with another rate or channel count would play at the
            // wrong speed or with the channels mixed up.
            if (!info || info->channels != channels || info->rate != rate) {
                if (error) *error = "the format changes inside the stream";
                return -1;
            }
            got += static_cast<std::size_t>(n);
        }
        // The division is exact because ov_read delivers whole frames: 1024 bytes of stereo are
        // 256 frames.
        return static_cast<long>(got / (static_cast<std::size_t>(channels) * 2));
    }
};

}  // namespace

std::optional<SoundData> decodeOgg(std::span<const std::uint8_t> bytes, std::string* error) {
    OpenFile f;
    if (!f.openOver(bytes, error)) return std::nullopt;
    const vorbis_info* info = ov_info(&f.file, -1);
    SoundData sound;
    sound.channels = info->channels;
    sound.sampleRate = static_cast<int>(info->rate);
    // The length comes from the file's last page; a damaged one may claim anything, so it
    // only sizes the first allocation up to a sane bound.
    constexpr ogg_int64_t kMaxReservedFrames = 48000 * 60 * 10;
    const ogg_int64_t total = ov_pcm_total(&f.file, -1);
    // A negative total is an error code, not a length; the vector then simply grows while reading.
    if (total > 0) {
        // The bound is 28,800,000 frames, ten minutes at 48 kHz. A longer sound is still decoded
        // whole, with further allocations.
        sound.samples.reserve(static_cast<std::size_t>(std::min(total, kMaxReservedFrames)) *
                              static_cast<std::size_t>(sound.channels));
    }

    constexpr std::size_t kChunkFrames = 4096;
    std::vector<std::int16_t> chunk(kChunkFrames * static_cast<std::size_t>(sound.channels));
    for (;;) {
        const long n = f.readFrames(chunk.data(), kChunkFrames, sound.channels, sound.sampleRate, error);
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        // n counts frames, so n * channels samples are taken; the rest of a partly filled chunk is
        // left over from earlier.
        sound.samples.insert(sound.samples.end(), chunk.begin(), chunk.begin() + n * sound.channels);
    }
    return sound;
}

// Lives on the heap so that the address the decoder was given for its source stays the same. bytes
// is declared before file and is therefore destroyed after it, so the decoder is cleared while its
// input still exists.
struct OggStream::Impl {
    std::vector<std::uint8_t> bytes;
    OpenFile file;
};

// Expects a file that openOver() has accepted, so the stream information is there.
OggStream::OggStream(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    const vorbis_info* info = ov_info(&impl_->file.file, -1);
    channels_ = info->channels;
    sampleRate_ = static_cast<int>(info->rate);
}

OggStream::~OggStream() = default;

std::unique_ptr<OggStream> OggStream::open(std::vector<std::uint8_t> bytes, std::string* error) {
    auto impl = std::make_unique<Impl>();
    // The bytes move in before the file is opened, because the decoder keeps a view of this
    // vector.
    impl->bytes = std::move(bytes);
    if (!impl->file.openOver(impl->bytes, error)) return nullptr;
    return std::unique_ptr<OggStream>(new OggStream(std::move(impl)));
}

bool OggStream::rewind() {
    // A failure is final: the decoder is not touched again, and read() returns zero frames from
    // then on.
    if (failed_) return false;
    if (ov_pcm_seek(&impl_->file.file, 0) != 0) {
        failed_ = true;
        return false;
    }
    return true;
}

// Joins the end to the start within one call when looping. With 8192 frames wanted and 3000 left,
// it gets 3000, then 0, rewinds, and takes the other 5192 from the start.
std::size_t OggStream::read(std::int16_t* out, std::size_t frames, bool loop) {
    std::size_t done = 0;
    bool rewound = false;  // an empty stream must not spin
    while (done < frames && !failed_) {
        const long n = impl_->file.readFrames(out + done * static_cast<std::size_t>(channels_), frames - done,
                                              channels_, sampleRate_, nullptr);
        if (n < 0) {
            failed_ = true;
            break;
        }
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            rewound = false;
            continue;
        }
        // Tested in this order so that only a looping stream rewinds. A second empty read straight
        // after a rewind means there is nothing to play.
        if (!loop || rewound || !rewind()) break;
        rewound = true;
    }
    return done;
}

}  // namespace tv

/*
 * Owns one OpenAL buffer, with an id of zero meaning none, and hands it on by move so that a
 * single object deletes it. upload() first drops the old buffer, then checks the sound, and stores
 * the new id only once OpenAL has accepted the samples, so a failed upload leaves the object
 * empty.
 */
#include "platform/audio/SoundBuffer.h"

#include <AL/al.h>

#include <limits>
#include <utility>

namespace tv {

SoundBuffer::~SoundBuffer() { reset(); }

SoundBuffer::SoundBuffer(SoundBuffer&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

SoundBuffer& SoundBuffer::operator=(SoundBuffer&& other) noexcept {
    // Without this test a self-move would delete the buffer it should keep.
    if (this != &other) {
        reset();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void SoundBuffer::reset() {
    if (id_ != 0) {
        ALuint id = id_;
        alDeleteBuffers(1, &id);
        id_ = 0;
    }
}

bool SoundBuffer::upload(const SoundData& sound, std::string* error) {
    reset();
    if ((sound.channels != 1 && sound.channels != 2) || sound.sampleRate <= 0) {
        if (error) *error = "unsupported sample format";
        return false;
    }
    const std::size_t size = sound.samples.size() * sizeof(std::int16_t);
    // Checked before the cast below, since ALsizei is a signed int and a larger size would turn
    // into a wrong or negative one.
    if (size > static_cast<std::size_t>(std::numeric_limits<ALsizei>::max())) {
        if (error) *error = "the sound is too long";
        return false;
    }
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR || id == 0) {
        if (error) *error = "OpenAL cannot create a buffer";
        return false;
    }
    // An empty sound still gets a valid (silent) buffer.
    static const std::int16_t kSilence[2] = {0, 0};
    const void* samples = sound.samples.empty() ? kSilence : sound.samples.data();
    // One frame of silence: 2 bytes for mono, 4 for stereo.
    const ALsizei bytes = sound.samples.empty() ? static_cast<ALsizei>(sound.channels * 2) : static_cast<ALsizei>(size);
    alBufferData(id, sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples, bytes, sound.sampleRate);
    if (const ALenum rc = alGetError(); rc != AL_NO_ERROR) {
        // The id is not in id_ yet, so nothing else would free this buffer.
        alDeleteBuffers(1, &id);
        if (error) *error = "OpenAL refuses the samples (error 0x" + std::to_string(rc) + ")";
        return false;
    }
    id_ = id;
    return true;
}

}  // namespace tv

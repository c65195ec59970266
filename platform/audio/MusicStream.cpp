/*
 * Moves decoded samples from an OggStream through one scratch array into four OpenAL buffers that
 * circulate on a single source. play() fills and queues them, update() takes back the ones already
 * heard and requeues them refilled, and stop() empties the queue and rewinds. update() has to run
 * before the queue drains, about 0.74 s at 44.1 kHz, or the music pauses until the next call.
 */
#include "platform/audio/MusicStream.h"

#include "core/support/Log.h"

#include <AL/al.h>

namespace tv {

// The stream must not be null: its channel count sizes the scratch array, 16384 samples for
// stereo.
MusicStream::MusicStream(std::unique_ptr<OggStream> stream) : stream_(std::move(stream)) {
    scratch_.resize(kBufferFrames * static_cast<std::size_t>(stream_->channels()));
    alGetError();
    ALuint ids[kBufferCount] = {};
    alGenBuffers(static_cast<ALsizei>(kBufferCount), ids);
    if (alGetError() == AL_NO_ERROR) {
        // OpenAL creates all the buffers or none, so buffers_[0] alone can later stand for the
        // whole set.
        for (std::size_t i = 0; i < kBufferCount; ++i) buffers_[i] = ids[i];
    }
}

MusicStream::~MusicStream() {
    // The queue has to let go first, as OpenAL refuses to delete a buffer that a source still
    // holds.
    source_.stop();
    if (buffers_[0] != 0) {
        ALuint ids[kBufferCount];
        for (std::size_t i = 0; i < kBufferCount; ++i) ids[i] = buffers_[i];
        alDeleteBuffers(static_cast<ALsizei>(kBufferCount), ids);
    }
}

bool MusicStream::valid() const { return source_.valid() && buffers_[0] != 0; }

bool MusicStream::fill(unsigned buffer) {
    const std::size_t frames = stream_->read(scratch_.data(), kBufferFrames, loop_);
    if (stream_->failed() && !warned_) {
        warned_ = true;
        Log::get().warn("The music stream is damaged; it stops here.");
    }
    if (frames == 0) return false;
    alBufferData(buffer, stream_->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, scratch_.data(),
                 static_cast<ALsizei>(frames * static_cast<std::size_t>(stream_->channels()) * 2),
                 stream_->sampleRate());
    return true;
}

void MusicStream::play(bool loop) {
    // Stored before the check, so a call while music plays still changes whether it loops.
    loop_ = loop;
    if (playing_ || !valid()) return;
    ALsizei queued = 0;
    for (const unsigned buffer : buffers_) {
        // A short track fills fewer buffers: 10000 frames give one of 8192 and one of 1808, and
        // the third fill() returns false.
        if (!fill(buffer)) break;
        ALuint id = buffer;
        alSourceQueueBuffers(source_.id(), 1, &id);
        ++queued;
    }
    if (queued == 0) return;
    source_.play();
    playing_ = true;
}

void MusicStream::stop() {
    if (!valid()) return;
    source_.stop();  // a stopped source with no buffer attached has an empty queue
    stream_->rewind();
    playing_ = false;
}

void MusicStream::setVolume(float volume) { source_.setVolume(volume); }

void MusicStream::update() {
    if (!playing_) return;
    ALint processed = 0;
    alGetSourcei(source_.id(), AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint id = 0;
        alSourceUnqueueBuffers(source_.id(), 1, &id);
        // A buffer without new data stays off the queue, which so runs empty at the end of a
        // track.
        if (id != 0 && fill(id)) alSourceQueueBuffers(source_.id(), 1, &id);
    }
    ALint queued = 0;
    alGetSourcei(source_.id(), AL_BUFFERS_QUEUED, &queued);
    if (queued == 0) {
        // The end of a track that does not loop, or a damaged one.
        stop();
        return;
    }
    // A long frame can drain the queue; the source then stops and must be restarted.
    if (!source_.isPlaying()) source_.play();
}

}  // namespace tv

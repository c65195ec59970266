/*
 * Owns one OpenAL source, with an id of zero standing for none; the methods test for that before
 * they call OpenAL. For a static sound the order is attach(), then play(), and stop() must come
 * before another buffer is attached.
 */
#include "platform/audio/AudioSource.h"

#include <AL/al.h>

#include <cmath>

namespace tv {

namespace {

constexpr float kMinPitch = 0.25f;  // speed factor
constexpr float kMaxPitch = 4.f;

}  // namespace

AudioSource::AudioSource() {
    // OpenAL keeps the first error until it is read, so an old one would look like a failure of
    // alGenSources.
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) return;
    id_ = id;
    // Every sound plays centred on the listener: no panning, no distance fall-off.
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(id, AL_POSITION, 0.f, 0.f, 0.f);
    alSourcef(id, AL_ROLLOFF_FACTOR, 0.f);
}

AudioSource::~AudioSource() {
    if (id_ != 0) {
        ALuint id = id_;
        alSourceStop(id);
        alSourcei(id, AL_BUFFER, 0);
        alDeleteSources(1, &id);
    }
}

void AudioSource::setVolume(float volume) {
    if (!(volume > 0.f)) volume = 0.f;  // also NaN
    if (volume > 1.f) volume = 1.f;
    if (id_) alSourcef(id_, AL_GAIN, volume);
}

void AudioSource::setPitch(float pitch) {
    // NaN fails both comparisons below and would slip through the clamp.
    if (std::isnan(pitch)) pitch = 1.f;
    if (pitch < kMinPitch) pitch = kMinPitch;
    if (pitch > kMaxPitch) pitch = kMaxPitch;
    if (id_) alSourcef(id_, AL_PITCH, pitch);
}

void AudioSource::setLooping(bool loop) {
    if (id_) alSourcei(id_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioSource::attach(unsigned buffer) {
    if (id_) alSourcei(id_, AL_BUFFER, static_cast<ALint>(buffer));
}

void AudioSource::play() {
    if (id_) alSourcePlay(id_);
}

void AudioSource::stop() {
    if (!id_) return;
    alSourceStop(id_);
    // Only after the stop, since OpenAL refuses to change AL_BUFFER on a playing or paused source.
    alSourcei(id_, AL_BUFFER, 0);
}

bool AudioSource::isPlaying() const {
    if (!id_) return false;
    // If the query fails this value stays, and the source counts as silent.
    ALint state = AL_STOPPED;
    alGetSourcei(id_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace tv

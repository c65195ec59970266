#pragma once
// One OpenAL source: a voice that plays a buffer or a queue of buffers. Needs a current
// context (AudioDevice).

namespace tv {

class AudioSource {
public:
    AudioSource();  // valid() tells whether OpenAL gave one
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    bool valid() const { return id_ != 0; }
    unsigned id() const { return id_; }

    void setVolume(float volume);  // clamped to [0, 1]
    void setPitch(float pitch);    // clamped to a sane speed range; NaN plays at 1
    void setLooping(bool loop);
    void attach(unsigned buffer);  // a stopped source only
    void play();
    void stop();  // also detaches a static buffer and empties the queue
    bool isPlaying() const;

private:
    unsigned id_ = 0;
};

}  // namespace tv

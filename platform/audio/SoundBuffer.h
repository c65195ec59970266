#pragma once
// One OpenAL buffer holding a decoded sound. Needs a current context (AudioDevice).

#include "platform/audio/SoundData.h"

#include <string>

namespace tv {

class SoundBuffer {
public:
    SoundBuffer() = default;
    ~SoundBuffer();
    SoundBuffer(SoundBuffer&& other) noexcept;
    SoundBuffer& operator=(SoundBuffer&& other) noexcept;
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    // Creates a buffer and uploads the samples; false with the reason in error.
    bool upload(const SoundData& sound, std::string* error = nullptr);
    unsigned id() const { return id_; }
    bool valid() const { return id_ != 0; }

private:
    void reset();
    unsigned id_ = 0;
};

}  // namespace tv

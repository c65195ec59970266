#pragma once
// The OpenAL output device with its context, made current while this object lives.
// Without a device the game runs silently: opening fails with exactly one warning and
// isOpen() stays false. Only one device may be open at a time (OpenAL has one current
// context per process).

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace tv {

class AudioDevice {
public:
    // The system's default device, or the one named (OpenAL device specifier).
    explicit AudioDevice(const char* deviceName = nullptr);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const { return context_ != nullptr; }

private:
    ALCdevice_struct* device_ = nullptr;
    ALCcontext_struct* context_ = nullptr;
};

}  // namespace tv

/*
 * Opens device and context in turn and undoes the first when the second fails, so that either both
 * pointers are set or neither.
 */
#include "platform/audio/AudioDevice.h"

#include "core/support/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace tv {

AudioDevice::AudioDevice(const char* deviceName) {
    device_ = alcOpenDevice(deviceName);
    if (!device_) {
        Log::get().warn("No audio device could be opened; the game runs without sound.");
        return;
    }
    ALCcontext* context = alcCreateContext(device_, nullptr);
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        // The name and the error code are read from the device, so this comes before it is closed.
        Log::get().warnf("The audio device \"%s\" has no usable context (ALC error 0x%x); the game runs without sound.",
                         alcGetString(device_, ALC_DEVICE_SPECIFIER), static_cast<unsigned>(alcGetError(device_)));
        if (context) alcDestroyContext(context);
        alcCloseDevice(device_);
        // Keeps the destructor from closing it twice.
        device_ = nullptr;
        return;
    }
    context_ = context;
}

AudioDevice::~AudioDevice() {
    if (context_) {
        // A context should not be current when it is destroyed; a different current context is
        // left alone.
        if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

}  // namespace tv

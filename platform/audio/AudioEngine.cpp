/*
 * Plays sounds through a fixed pool of sources and music through one stream per track. loadSound()
 * decodes and uploads a sound under a new handle; play() looks that handle up, takes a slot from
 * freeSlot() and gives out a voice number, by which later calls find the slot again until it is
 * reused or stopped. Music has its own handles and needs update() to be called regularly. With no
 * device the slot pool stays empty, so play() returns 0.
 */
#include "platform/audio/AudioEngine.h"

#include "core/support/Log.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MusicStream.h"
#include "platform/audio/OggDecoder.h"

namespace tv {

AudioEngine::AudioEngine(const char* deviceName) : device_(std::make_unique<AudioDevice>(deviceName)) {
    if (!device_->isOpen()) return;
    slots_.resize(kVoiceCount);
    for (Slot& slot : slots_) {
        slot.source = std::make_unique<AudioSource>();
        if (!slot.source->valid()) {
            // OpenAL Soft gives far more sources than this; a device that gives fewer plays fewer voices.
            Log::get().warnf("OpenAL gave only %zu sound sources.", static_cast<std::size_t>(&slot - slots_.data()));
            // If the sixth source fails, the index is 5 and slots 0 to 4 stay. The resize
            // invalidates the loop's end iterator, so the break has to follow.
            slots_.resize(static_cast<std::size_t>(&slot - slots_.data()));
            break;
        }
    }
}

AudioEngine::~AudioEngine() {
    // Sources go before the buffers they may still have attached.
    slots_.clear();
    music_.clear();
    sounds_.clear();
}

bool AudioEngine::available() const { return device_->isOpen(); }

AudioBackend::SoundHandle AudioEngine::loadSound(std::string_view name, const std::vector<std::uint8_t>& bytes,
                                                 std::string* error) {
    (void)name;
    std::optional<SoundData> data = decodeSound(bytes, error);
    if (!data) return 0;
    SoundBuffer buffer;
    // Without a device the upload is skipped but the sound still gets a handle, so callers see no
    // load error.
    if (available() && !buffer.upload(*data, error)) return 0;
    const SoundHandle handle = nextSound_++;
    sounds_.emplace(handle, std::move(buffer));
    return handle;
}

void AudioEngine::releaseSound(SoundHandle sound) {
    const auto it = sounds_.find(sound);
    if (it == sounds_.end()) return;
    // A buffer still attached to a source cannot be deleted.
    for (Slot& slot : slots_) {
        if (slot.sound == sound) stopSlot(slot);
    }
    sounds_.erase(it);
}

AudioEngine::Slot* AudioEngine::findSlot(Voice voice) {
    // Free slots carry voice 0, so a search for 0 would match one of them.
    if (voice == 0) return nullptr;
    for (Slot& slot : slots_) {
        if (slot.voice == voice) return &slot;
    }
    return nullptr;
}

// Takes the first slot that is free or whose one-shot has ended, else the one-shot started
// earliest. Looping sounds are never displaced; null means that all slots loop or there are none.
AudioEngine::Slot* AudioEngine::freeSlot() {
    Slot* oldest = nullptr;
    for (Slot& slot : slots_) {
        if (slot.voice == 0 || (!slot.loop && !slot.source->isPlaying())) return &slot;
        if (!slot.loop && (!oldest || slot.started < oldest->started)) oldest = &slot;
    }
    return oldest;
}

void AudioEngine::stopSlot(Slot& slot) {
    slot.source->stop();
    slot.voice = 0;
    slot.sound = 0;
    slot.loop = false;
}

AudioBackend::Voice AudioEngine::play(SoundHandle sound, float volume, float pitch, bool loop) {
    const auto it = sounds_.find(sound);
    if (it == sounds_.end() || !it->second.valid()) return 0;
    Slot* slot = freeSlot();
    if (!slot) return 0;
    // Also clears the previous voice number, so a handle to a displaced sound no longer finds this
    // slot.
    stopSlot(*slot);
    AudioSource& source = *slot->source;
    source.attach(it->second.id());
    source.setVolume(volume);
    source.setPitch(pitch);
    source.setLooping(loop);
    source.play();
    slot->voice = nextVoice_++;
    // After 4294967295 the counter wraps to 0, which means no voice.
    if (nextVoice_ == 0) nextVoice_ = 1;
    slot->sound = sound;
    slot->loop = loop;
    // Kept apart from the voice number, whose wrap would spoil the order.
    slot->started = ++playCount_;
    return slot->voice;
}

void AudioEngine::setVolume(Voice voice, float volume) {
    if (Slot* slot = findSlot(voice)) slot->source->setVolume(volume);
}

void AudioEngine::setPitch(Voice voice, float pitch) {
    if (Slot* slot = findSlot(voice)) slot->source->setPitch(pitch);
}

void AudioEngine::stop(Voice voice) {
    if (Slot* slot = findSlot(voice)) stopSlot(*slot);
}

void AudioEngine::stopAllSounds() {
    for (Slot& slot : slots_) {
        if (slot.voice != 0) stopSlot(slot);
    }
}

AudioBackend::MusicHandle AudioEngine::openMusic(std::string_view name, std::vector<std::uint8_t> bytes,
                                                 std::string* error) {
    (void)name;
    std::unique_ptr<OggStream> stream = OggStream::open(std::move(bytes), error);
    if (!stream) return 0;
    std::unique_ptr<MusicStream> music;
    // When silent, music stays null and the handle maps to that null, so the calls below test the
    // pointer as well as the handle.
    if (available()) {
        music = std::make_unique<MusicStream>(std::move(stream));
        if (!music->valid()) {
            if (error) *error = "OpenAL cannot create a music stream";
            return 0;
        }
    }
    const MusicHandle handle = nextMusic_++;
    music_.emplace(handle, std::move(music));
    return handle;
}

void AudioEngine::releaseMusic(MusicHandle music) { music_.erase(music); }

void AudioEngine::playMusic(MusicHandle music, bool loop) {
    const auto it = music_.find(music);
    if (it != music_.end() && it->second) it->second->play(loop);
}

void AudioEngine::setMusicVolume(MusicHandle music, float volume) {
    const auto it = music_.find(music);
    if (it != music_.end() && it->second) it->second->setVolume(volume);
}

void AudioEngine::stopMusic(MusicHandle music) {
    const auto it = music_.find(music);
    if (it != music_.end() && it->second) it->second->stop();
}

bool AudioEngine::isMusicPlaying(MusicHandle music) const {
    const auto it = music_.find(music);
    return it != music_.end() && it->second && it->second->isPlaying();
}

void AudioEngine::update() {
    for (auto& [handle, music] : music_) {
        if (music) music->update();
    }
}

}  // namespace tv

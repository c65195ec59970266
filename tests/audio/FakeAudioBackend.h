/*
 * Stands in for the audio output by keeping each request in public maps and counters that tests
 * read directly; no sound is decoded or played. Loading hands out a handle, play() turns a sound
 * handle into a voice, and later calls change the recorded state of that voice or track. Records
 * are not erased when something is stopped or released, so a test can look back over the whole
 * run. The service owns the fake, so only the shared release journal can be read after the service
 * is gone.
 */
#pragma once
// Records what the audio service asks of its output, so its logic can be checked headless.

#include "platform/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tv::test {

class FakeAudioBackend : public AudioBackend {
public:
    struct VoiceState {
        SoundHandle sound = 0;
        float volume = 0.f;
        float pitch = 0.f;
        bool loop = false;
        bool stopped = false;
    };
    struct MusicState {
        std::string name;
        float volume = 1.f;
        bool playing = false;
        bool loop = false;
        int released = 0;
    };

    // Full names such as "audio/whistle.wav". Fill this before constructing the service, which
    // loads its files at once.
    std::set<std::string> refuse;  // names whose loading fails as if the file were damaged
    std::map<SoundHandle, std::string> soundNames;
    // An entry here also marks the sound as released, which makes play() refuse it.
    std::map<SoundHandle, int> releases;
    std::map<Voice, VoiceState> voices;
    std::vector<Voice> playOrder;
    std::map<MusicHandle, MusicState> music;
    int updates = 0;
    // Every release of a sound or music handle; outlives the fake, which the service owns.
    std::shared_ptr<std::map<std::uint32_t, int>> releaseJournal = std::make_shared<std::map<std::uint32_t, int>>();
    int stopAllCount = 0;

    bool available() const override { return true; }

    SoundHandle loadSound(std::string_view name, const std::vector<std::uint8_t>&, std::string* error) override {
        if (refuse.count(std::string(name))) {
            if (error) *error = "damaged for the test";
            return 0;
        }
        const SoundHandle handle = next_++;
        soundNames[handle] = std::string(name);
        return handle;
    }
    void releaseSound(SoundHandle sound) override {
        // Counts instead of erasing, so a double release shows up as 2.
        ++releases[sound];
        ++(*releaseJournal)[sound];
    }

    Voice play(SoundHandle sound, float volume, float pitch, bool loop) override {
        // An unknown or released sound gives 0 and leaves no trace in voices or playOrder.
        if (!soundNames.count(sound) || releases.count(sound)) return 0;
        const Voice v = next_++;
        voices[v] = VoiceState{sound, volume, pitch, loop, false};
        playOrder.push_back(v);
        return v;
    }
    void setVolume(Voice voice, float volume) override {
        // An unknown voice, including 0, is ignored and no entry is created for it.
        if (auto it = voices.find(voice); it != voices.end()) it->second.volume = volume;
    }
    void setPitch(Voice voice, float pitch) override {
        if (auto it = voices.find(voice); it != voices.end()) it->second.pitch = pitch;
    }
    void stop(Voice voice) override {
        if (auto it = voices.find(voice); it != voices.end()) it->second.stopped = true;
    }
    void stopAllSounds() override {
        ++stopAllCount;
        for (auto& [v, state] : voices) state.stopped = true;
    }

    MusicHandle openMusic(std::string_view name, std::vector<std::uint8_t>, std::string* error) override {
        if (refuse.count(std::string(name))) {
            if (error) *error = "damaged for the test";
            return 0;
        }
        const MusicHandle handle = next_++;
        music[handle].name = std::string(name);
        return handle;
    }
    void releaseMusic(MusicHandle m) override {
        ++music[m].released;
        ++(*releaseJournal)[m];
    }
    void playMusic(MusicHandle m, bool loop) override {
        music[m].playing = true;
        music[m].loop = loop;
    }
    void setMusicVolume(MusicHandle m, float volume) override { music[m].volume = volume; }
    void stopMusic(MusicHandle m) override { music[m].playing = false; }
    bool isMusicPlaying(MusicHandle m) const override {
        const auto it = music.find(m);
        return it != music.end() && it->second.playing;
    }
    void update() override { ++updates; }

    // The voices of one sound file, in the order they were started.
    std::vector<VoiceState> voicesOf(const std::string& name) const {
        std::vector<VoiceState> out;
        for (const Voice v : playOrder) {
            // Neither at() can throw, because play() records only voices of known sounds and no
            // entry is ever erased.
            const VoiceState& s = voices.at(v);
            if (soundNames.at(s.sound) == name) out.push_back(s);
        }
        return out;
    }

private:
    // One counter serves sounds, voices and music, so a number in the release journal is never
    // ambiguous. It starts at 1 because 0 means failure.
    std::uint32_t next_ = 1;
};

}  // namespace tv::test

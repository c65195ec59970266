// Writes every built-in sound and the menu music into the folder given on the command
// line. Fixed seeds throughout, so each run writes the same bytes.

#include "Encoders.h"
#include "Sounds.h"

#include "core/support/FileIO.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

namespace {

using namespace tv::sound;

struct Output {
    const char* file;
    // A plain function pointer, so a recipe fits the table only if it takes no arguments and
    // returns the whole sound as one Buffer.
    Buffer (*make)();
    // Must agree with the layout that make returns, 2 meaning interleaved stereo. A Buffer carries
    // no channel count of its own, so this number is what the encoder goes by.
    int channels;
};

// The file name also picks the format: a name ending in .ogg goes to encodeOgg and any other to
// encodeWav.
constexpr Output kOutputs[] = {
    {"bounce.wav", makeBounce, 1},
    {"dribble.wav", makeDribble, 1},
    {"hit_post.wav", makeHitPost, 1},
    {"hit_net.wav", makeHitNet, 1},
    {"audience_goal.ogg", makeGoalRoar, 1},
    {"shoot.wav", makeShoot, 1},
    {"goalie_parry.wav", makeGoalieParry, 1},
    {"goalie_catch.wav", makeGoalieCatch, 1},
    {"pass.wav", makePass, 1},
    {"whistle.wav", makeWhistle, 1},
    {"audience_ambient_short.wav", makeCrowdAmbient, 1},
    {"audience_near_miss.ogg", makeNearMiss, 1},
    {"audience_drums.ogg", makeDrums, 1},
    {"audience_boo.ogg", makeBoo, 1},
    {"menu_music.ogg", makeMenuMusic, 2},
};

constexpr float kOggQuality = 0.4f;  // libvorbis VBR quality, -0.1 .. 1

bool endsWith(const std::string& s, const char* suffix) {
    const std::string t(suffix);
    // The size test has to come first, because the unsigned subtraction would wrap for a string
    // shorter than the suffix. For "pass.wav" and ".ogg" the compare starts at 8 - 4 = 4.
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

// Returns 2 for wrong usage and 1 for a failure. Sounds are made and written one at a time in
// table order, so a failure leaves the files before it in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    try {
        for (const Output& o : kOutputs) {
            const Buffer samples = o.make();
            const std::string name = o.file;
            const std::vector<std::uint8_t> bytes = endsWith(name, ".ogg")
                                                        ? encodeOgg(samples, o.channels, kRate, kOggQuality)
                                                        : encodeWav(samples, o.channels, kRate);
            std::string error;
            if (!tv::writeFileAtomic(folder / name, bytes, &error)) {
                std::fprintf(stderr, "cannot write %s: %s\n", (folder / name).c_str(), error.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sound generation failed: %s\n", e.what());
        return 1;
    }
    return 0;
}

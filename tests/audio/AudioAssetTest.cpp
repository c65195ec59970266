// The generated sounds as the game loads them: every file the audio service names
// decodes, has its length, is not silent, and the loops join without a click.

#include "TestSupport.h"

#include "platform/files/Files.h"
#include "platform/audio/SoundData.h"
#include "view/audio/AudioService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace tv {
namespace {

constexpr int kRate = 44100;

class AudioAssets : public ::testing::Test {
protected:
    void SetUp() override { files::setAssetsRoot(TORVANTA_ASSETS_DIR); }
    void TearDown() override { files::setAssetsRoot(files::defaultAssetsRoot()); }

    static SoundData load(std::string_view file) {
        const std::string path = "audio/" + std::string(file);
        std::string error;
        const auto bytes = files::readAsset(path, &error);
        if (!bytes) {
            ADD_FAILURE() << path << ": " << error;
            return {};
        }
        auto sound = decodeSound(*bytes, &error);
        if (!sound) {
            ADD_FAILURE() << path << ": " << error;
            return {};
        }
        return *sound;
    }

    // One channel as floats in [-1, 1].
    static std::vector<float> channel(const SoundData& s, int c) {
        std::vector<float> out(s.frames());
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] = static_cast<float>(s.samples[i * static_cast<std::size_t>(s.channels) + static_cast<std::size_t>(c)]) / 32768.f;
        }
        return out;
    }
};

TEST_F(AudioAssets, EveryFileDecodesWithItsLength) {
    // The crowd loop's length sets how often the murmur repeats; the music must last a
    // minute or more; the effects stay short so that rapid events do not pile up.
    const std::map<std::string, double> seconds = {
        {"bounce.wav", 0.3},         {"dribble.wav", 0.15},       {"hit_post.wav", 1.0},
        {"hit_net.wav", 0.6},        {"audience_goal.ogg", 6.0},  {"shoot.wav", 0.4},
        {"goalie_parry.wav", 0.35},  {"goalie_catch.wav", 0.3},   {"pass.wav", 0.25},
        {"whistle.wav", 0.8},        {"audience_ambient_short.wav", 6.0},
        {"audience_near_miss.ogg", 2.5}, {"audience_drums.ogg", 4.0}, {"audience_boo.ogg", 3.0},
        {"menu_music.ogg", 64.0},
    };
    std::map<std::string, int> named;
    for (const SoundId id : soundIdValues()) {
        if (!AudioService::soundFile(id).empty()) named[std::string(AudioService::soundFile(id))] = 1;
    }
    named[std::string(AudioService::musicFile(MusicTrack::MENU))] = 2;
    ASSERT_EQ(named.size(), seconds.size());

    for (const auto& [file, channels] : named) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(seconds.count(file));
        const SoundData s = load(file);
        EXPECT_EQ(s.channels, channels);
        EXPECT_EQ(s.sampleRate, kRate);
        EXPECT_EQ(s.frames(), static_cast<std::size_t>(std::lround(seconds.at(file) * kRate)));
        const std::vector<float> left = channel(s, 0);
        EXPECT_GT(test::rms(left), 0.01) << "silent";
    }
    EXPECT_GE(load("menu_music.ogg").seconds(), 60.0);
}

// A click is a step or a kink that the signal never makes elsewhere: the join from the
// last sample to the first must move no more than 999 of 1000 neighbouring samples do, in
// value (first difference) and in slope (second difference).
void expectSeamlessLoop(const std::vector<float>& x) {
    const std::size_t n = x.size();
    ASSERT_GT(n, 1000u);
    auto at = [&](std::size_t i) { return x[i % n]; };
    auto step = [&](std::size_t i) { return std::fabs(at(i + 1) - at(i)); };
    auto kink = [&](std::size_t i) { return std::fabs(at(i + 2) - 2.f * at(i + 1) + at(i)); };
    std::vector<float> steps, kinks;
    for (std::size_t i = 0; i + 2 < n; ++i) {
        steps.push_back(step(i));
        kinks.push_back(kink(i));
    }
    auto percentile = [](std::vector<float> v, double p) {
        const auto k = static_cast<std::ptrdiff_t>(p * static_cast<double>(v.size() - 1));
        std::nth_element(v.begin(), v.begin() + k, v.end());
        return v[static_cast<std::size_t>(k)];
    };
    const float stepLimit = percentile(steps, 0.999);
    const float kinkLimit = percentile(kinks, 0.999);
    EXPECT_LE(step(n - 1), stepLimit) << "the join jumps";
    EXPECT_LE(kink(n - 2), kinkLimit) << "the slope breaks just before the join";
    EXPECT_LE(kink(n - 1), kinkLimit) << "the slope breaks just after the join";
}

TEST_F(AudioAssets, CrowdMurmurLoopsWithoutASeam) {
    const SoundData s = load("audience_ambient_short.wav");
    expectSeamlessLoop(channel(s, 0));
}

TEST_F(AudioAssets, MenuMusicLoopsWithoutASeam) {
    const SoundData s = load("menu_music.ogg");
    for (int c = 0; c < s.channels; ++c) expectSeamlessLoop(channel(s, c));
}

TEST_F(AudioAssets, WhistleSoundsAtItsPitch) {
    const std::vector<float> x = channel(load("whistle.wav"), 0);
    const double tone = test::bandPower(x, 2600.0, 30.0, kRate);
    for (const double other : {800.0, 1300.0, 1950.0, 3300.0, 5200.0}) {
        EXPECT_GT(tone, 100.0 * test::bandPower(x, other, 30.0, kRate)) << other << " Hz";
    }
}

}  // namespace
}  // namespace tv

#pragma once
// A player's eight ratings (0..100). The match uses rating 0 pace, 1 shot power, 2 shot
// accuracy, 3 passing and 7 kicking strength; 4 to 6 are stored and copied only.

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace tv {

struct PlayerSkills {
    static constexpr int kCount = 8;
    static constexpr int kMaxRating = 100;

    static constexpr int PACE = 0;
    static constexpr int SHOT_POWER = 1;
    static constexpr int SHOT_ACCURACY = 2;
    static constexpr int PASSING = 3;
    static constexpr int KICK_STRENGTH = 7;

    std::array<std::uint8_t, kCount> ratings{};

    // 0.7 at rating 0, 1.1 at rating 100 (single precision).
    static float factor(int rating) { return 0.7f + 0.4f * static_cast<float>(rating) / 100.f; }

    int rating(int which) const { return ratings.at(static_cast<std::size_t>(checked(which))); }
    // Values above 100 are taken as 100, below 0 as 0.
    void setRating(int which, int value) {
        ratings.at(static_cast<std::size_t>(checked(which))) =
            static_cast<std::uint8_t>(std::clamp(value, 0, kMaxRating));
    }
    void setAll(int value) {
        for (int i = 0; i < kCount; ++i) setRating(i, value);
    }
    void copyFrom(const PlayerSkills& other) { ratings = other.ratings; }
    // All eight ratings equal (the human-against-human levels).
    static PlayerSkills uniform(int value) {
        PlayerSkills skills;
        skills.setAll(value);
        return skills;
    }

    // Writes the skill-dependent limits of an outfield match player into target, whose
    // runSpeed and dribbleKickSpeed already hold the team-strength values. Works on any
    // limits type with the seven float fields of the match's MotionLimits.
    template <class Limits>
    void apply(Limits& target) const {
        const float pace = factor(rating(PACE));
        target.runSpeed *= pace;
        target.dribbleKickSpeed *= pace;
        target.secondSpeed = 0.9f * target.runSpeed;
        target.shotPower = factor(rating(SHOT_POWER));
        target.shotAccuracy = std::min(static_cast<float>(rating(SHOT_ACCURACY)) / 100.f, 1.0f);
        target.kickStrength = factor(rating(KICK_STRENGTH));
        target.passPower = factor(rating(PASSING));
    }

    bool operator==(const PlayerSkills&) const = default;

private:
    static int checked(int which) {
        if (which < 0 || which >= kCount) throw std::invalid_argument("Skill rating index out of range.");
        return which;
    }
};

}  // namespace tv

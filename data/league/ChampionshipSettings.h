#pragma once
// A league's own match settings. They replace the user's CPU level, goalkeeper level, match
// length and pitch while a league match is played; the user's settings object is not
// changed. Stored in the league's "settings" file as JSON.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/support/GameConfig.h"
#include "data/settings/SettingsEnums.h"

namespace tv {

struct MatchSettings {
    MatchDuration duration = MatchDuration::_2X5;
    PitchProfile pitchProfile = PitchProfile::RANDOM;

    bool operator==(const MatchSettings&) const = default;
};

struct ChampionshipSettings {
    // Stored, but the league's rules stay two legs, 3 and 1 points.
    std::int32_t numberOfLegs = 2;
    std::int32_t pointsForWin = 3;
    std::int32_t pointsForDraw = 1;
    CpuLevel cpuLevel = CpuLevel::NORMAL;
    GoalieLevel goalieLevel = GoalieLevel::NORMAL;
    MatchSettings matchSettings;

    static const ChampionshipSettings DEFAULTS;
    static ChampionshipSettings createFromDefaults() { return DEFAULTS; }

    // Writes the league's CPU strength, goalkeeper pair, half length and pitch surface (a
    // fresh random one for RANDOM, from GameMath's shared generator) into config.
    void apply(GameConfig& config = GameConfig::get()) const;

    // {numberOfLegs:2,pointsForWin:3,...,matchSettings:{duration:_2X5,pitchProfile:RANDOM}}
    std::string toJson() const;
    // The defaults overwritten by every valid member of text; a bad member keeps its
    // default with a warning naming source. nullopt when text is not a JSON object.
    static std::optional<ChampionshipSettings> fromJson(std::string_view text, std::string_view source);

    bool operator==(const ChampionshipSettings&) const = default;
};

}  // namespace tv

/*
 * Gives settings constants their on-screen text and the numbers or objects that the game works
 * with. The value functions look a constant up by its ordinal, with checkedIndex in front, so the
 * order of each table has to follow the order of its enumeration. Display texts are built once per
 * enumeration and then handed out by reference. surface is the exception among the lookups: for a
 * random pitch it draws from the shared generator, so its result can differ between calls.
 */
#include "data/settings/SettingsEnums.h"

#include <vector>

#include "core/maths/GameMath.h"

namespace tv {

namespace {

// In Unicode these two are the signs for less-or-equal and greater-or-equal, so a bar looks like
// cells only in a font that draws cell shapes at these code points.
constexpr std::string_view kFilledCell = "\u2264";
constexpr std::string_view kEmptyCell = "\u2265";

// `filled` filled cells followed by the empty ones, `cells` in all.
std::string bar(int cells, int filled) {
    // bar(4, 1) gives one filled cell and three empty ones. A cell takes three bytes in UTF-8, so
    // the string is 12 bytes long, not 4.
    std::string out;
    for (int i = 0; i < cells; ++i) out += i < filled ? kFilledCell : kEmptyCell;
    return out;
}

std::string withBlanks(std::string_view constantName) {
    std::string out(constantName);
    for (char& c : out) {
        if (c == '_') c = ' ';
    }
    return out;
}

template <SettingsEnum E>
std::size_t checkedIndex(E e) {
    // A negative value turns into a huge size_t, so the single comparison below catches it too.
    const auto i = static_cast<std::size_t>(static_cast<int>(e));
    if (i >= enumCount<E>()) (void)name(e);  // throws with the enumeration's name
    return i;
}

// if constexpr compiles just the matching branch, so a branch may use a value() that other
// enumerations lack. The static_assert in the last branch stops the build for an enumeration
// without a branch of its own.
template <SettingsEnum E>
std::string makeText(E e) {
    const int i = ordinal(e);
    const std::string_view n = name(e);
    if constexpr (std::is_same_v<E, AutoReplay> || std::is_same_v<E, VirtualJoystickMode>) {
        return std::string(n);
    } else if constexpr (std::is_same_v<E, GameSpeed>) {
        // Picked by ordinal, so these have to stay in step with the rows 0.75, 0.9 and 1.0 of
        // kGameSpeed.
        static constexpr std::array<std::string_view, 3> texts{"75%", "90%", "NORMAL"};
        return std::string(texts[static_cast<std::size_t>(i)]);
    } else if constexpr (std::is_same_v<E, OnScreenControlsSize>) {
        // The smallest size is a real choice and shows one filled cell, hence i + 1. Enumerations
        // that show OFF for ordinal 0 fill i cells instead.
        return bar(6, i + 1);
    } else if constexpr (std::is_same_v<E, OverscanCompensation>) {
        // Five constants need four cells, as the first shows OFF: ordinal 2, with the value 0.5,
        // fills two of the four.
        return i == 0 ? std::string("OFF") : bar(4, i);
    } else if constexpr (std::is_same_v<E, PitchView>) {
        return e == PitchView::VERTICAL ? "VERTICAL" : "HORIZONTAL";
    } else if constexpr (std::is_same_v<E, CameraHeight>) {
        return bar(7, i + 1);
    } else if constexpr (std::is_same_v<E, CameraTilt>) {
        return i == 0 ? std::string("OFF") : bar(3, i);
    } else if constexpr (std::is_same_v<E, RadarSize>) {
        return i == 0 ? std::string("OFF") : bar(5, i);
    } else if constexpr (std::is_same_v<E, MatchDuration>) {
        // Ordinal 1 stands for 5 minutes and reads as 2×5'.
        return "2\u00d7" + std::to_string(value(e)) + "'";
    } else if constexpr (std::is_same_v<E, CpuLevel> || std::is_same_v<E, GoalieLevel> ||
                         std::is_same_v<E, PitchProfile> || std::is_same_v<E, HumanVsHumanLevel>) {
        return withBlanks(n);
    } else if constexpr (std::is_same_v<E, SoundSwitch>) {
        return value(e) == 0.f ? "OFF" : "ON";
    } else {
        static_assert(std::is_same_v<E, EffectsVolume> || std::is_same_v<E, MusicVolume>);
        return i == 0 ? std::string("OFF") : bar(10, i);
    }
}

template <SettingsEnum E>
std::vector<std::string> makeTexts() {
    std::vector<std::string> out;
    for (E e : enumValues<E>()) out.push_back(makeText(e));
    return out;
}

// Each of the tables from here on needs one row per constant in declaration order. checkedIndex
// compares with the enumeration's count and not with the table's size, so a new constant needs its
// row at the same time.
constexpr std::array<float, 3> kGameSpeed{0.75f, 0.9f, 1.0f};
constexpr std::array<float, 6> kOnScreenControlsSize{0.7f, 0.9f, 1.1f, 1.3f, 1.5f, 1.7f};
constexpr std::array<float, 5> kOverscan{0.f, 0.25f, 0.5f, 0.75f, 1.0f};
constexpr std::array<float, 7> kCameraHeight{50.f, 55.f, 60.f, 65.f, 70.f, 75.f, 80.f};
constexpr std::array<float, 4> kCameraTilt{0.f, 5.f, 10.f, 15.f};
constexpr std::array<float, 6> kRadarSize{-1.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
constexpr std::array<int, 5> kMatchMinutes{3, 5, 10, 20, 45};
constexpr std::array<float, 5> kCpuLevel{0.6f, 0.8f, 1.0f, 1.1f, 1.2f};
// The order within a pair matters: applyToConfig takes first as the goalie's reaction and second
// as the dive factor. Both numbers fall from row to row.
constexpr std::array<LevelParams, 5> kGoalieLevel{
    {{0.5f, 3.0f}, {0.3f, 2.5f}, {0.2f, 2.0f}, {0.1f, 1.5f}, {0.03f, 1.3f}}};
constexpr std::array<int, 4> kHumanVsHumanLevel{-1, 50, 75, 99};
constexpr std::array<float, 11> kVolume{0.f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};

}  // namespace

template <SettingsEnum E>
const std::string& displayText(E e) {
    // Each enumeration gets its own vector, filled on the first call and not changed afterwards,
    // so the returned reference stays valid for the rest of the run.
    static const std::vector<std::string> texts = makeTexts<E>();
    return texts[checkedIndex(e)];
}

// The template's body is defined here, so code elsewhere links against these instantiations; a new
// enumeration needs a line of its own.
template const std::string& displayText(AutoReplay);
template const std::string& displayText(GameSpeed);
template const std::string& displayText(OnScreenControlsSize);
template const std::string& displayText(VirtualJoystickMode);
template const std::string& displayText(OverscanCompensation);
template const std::string& displayText(PitchView);
template const std::string& displayText(CameraHeight);
template const std::string& displayText(CameraTilt);
template const std::string& displayText(RadarSize);
template const std::string& displayText(MatchDuration);
template const std::string& displayText(CpuLevel);
template const std::string& displayText(GoalieLevel);
template const std::string& displayText(PitchProfile);
template const std::string& displayText(HumanVsHumanLevel);
template const std::string& displayText(SoundSwitch);
template const std::string& displayText(EffectsVolume);
template const std::string& displayText(MusicVolume);

float value(GameSpeed speed) { return kGameSpeed[checkedIndex(speed)]; }
float value(OnScreenControlsSize size) { return kOnScreenControlsSize[checkedIndex(size)]; }
float value(OverscanCompensation overscan) { return kOverscan[checkedIndex(overscan)]; }
float value(CameraHeight height) { return kCameraHeight[checkedIndex(height)]; }
float value(CameraTilt tilt) { return kCameraTilt[checkedIndex(tilt)]; }
float value(RadarSize size) { return kRadarSize[checkedIndex(size)]; }
int value(MatchDuration duration) { return kMatchMinutes[checkedIndex(duration)]; }
// The length of one half: 5 minutes give 300, which applyToConfig stores as halfLengthSeconds.
int seconds(MatchDuration duration) { return value(duration) * 60; }
float value(CpuLevel level) { return kCpuLevel[checkedIndex(level)]; }
LevelParams value(GoalieLevel level) { return kGoalieLevel[checkedIndex(level)]; }
int value(HumanVsHumanLevel level) { return kHumanVsHumanLevel[checkedIndex(level)]; }
float value(SoundSwitch sound) { return checkedIndex(sound) == 0 ? 0.f : 1.f; }
float value(EffectsVolume volume) { return kVolume[checkedIndex(volume)]; }
float value(MusicVolume volume) { return kVolume[checkedIndex(volume)]; }

std::string_view word(PitchView view) { return checkedIndex(view) == 0 ? "vertical" : "horizontal"; }
float angle(PitchView view) { return checkedIndex(view) == 0 ? 0.f : 90.f; }

std::optional<PlayerSkills> skills(HumanVsHumanLevel level) {
    // Tested before the lookup, so the table's number for INDIVIDUAL is not turned into a skill
    // set.
    if (level == HumanVsHumanLevel::INDIVIDUAL) return std::nullopt;
    return PlayerSkills::uniform(value(level));
}

// Answers without drawing, so asking about RANDOM leaves the shared generator untouched. For the
// other profiles the ordinal is the index into kPitchSurfaces, and the two orders have to agree.
std::optional<PitchSurface> heldSurface(PitchProfile profile) {
    const std::size_t i = checkedIndex(profile);
    if (profile == PitchProfile::RANDOM) return std::nullopt;
    return kPitchSurfaces[i];
}

PitchSurface surface(PitchProfile profile) {
    if (const auto held = heldSurface(profile)) return *held;
    // Only RANDOM gets this far, so a fixed profile does not advance the generator.
    const auto i = GameMath::random().nextInt(static_cast<std::int32_t>(kPitchSurfaceCount));
    return kPitchSurfaces[static_cast<std::size_t>(i)];
}

}  // namespace tv

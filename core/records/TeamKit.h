#pragma once
// A team's kit: five packed ARGB colours (alpha in the top byte), colour 1 to colour 5.
// How far apart two kits look is judged in CIE-Lab on colours 1 to 3.

#include <array>
#include <cstdint>

namespace tv {

struct TeamKit {
    static constexpr int kColourCount = 5;
    // A second team whose first kit is farther than this from the first team's kit wears it.
    static constexpr float kClearlyDifferent = 50.f;

    std::array<std::uint32_t, kColourCount> colours{};

    // n from 1 to 5; throws std::invalid_argument otherwise.
    std::uint32_t colour(int n) const;
    void setColour(int n, std::uint32_t argb);

    // Distance of two colours in CIE-Lab (D50), lightness weighted by 0.1. 0 for equal
    // colours; alpha is ignored.
    static float colourDistance(std::uint32_t argb1, std::uint32_t argb2);
    // Weighted mean of the colour distances between colours 1 to 3 of both kits; the
    // matching pairs 1-1 and 2-2 count twice.
    float kitDistance(const TeamKit& other) const;
    // kitA when it is clearly different from the opponent's kit, otherwise the farther of
    // the two (kitB on a tie). Returns one of the two references.
    static const TeamKit& chooseKit(const TeamKit& opponentKit, const TeamKit& kitA, const TeamKit& kitB);

    bool operator==(const TeamKit&) const = default;
};

}  // namespace tv

#include "core/Tactics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/GameMath.h"
#include "core/MatchTeam.h"
#include "core/Player.h"

namespace tv {

namespace {

// 4-3-3 for a side that defends y = 105 and attacks y = 0, by squad slot.
constexpr std::array<Vec3, 11> kBase{
    Vec3(34.f, 101.f), Vec3(10.f, 86.f), Vec3(26.f, 89.f), Vec3(42.f, 89.f), Vec3(58.f, 86.f), Vec3(17.f, 72.f),
    Vec3(34.f, 75.f),  Vec3(51.f, 72.f), Vec3(14.f, 60.f), Vec3(34.f, 57.f), Vec3(54.f, 60.f)};

constexpr float kCentreCircle = 9.15f;  // metres

}  // namespace

Vec3 Tactics::basePlace(int slot) const {
    Vec3 p = kBase[static_cast<std::size_t>(std::clamp(slot, 0, 10))];
    if (team_.goalEnd() == GoalEnd::DOWN_FIELD) {
        p.x = 68.f - p.x;
        p.y = 105.f - p.y;
    }
    return p;
}

Vec3 Tactics::centreSpot(const Player& player) const { return basePlace(player.index()); }

Vec3 Tactics::spotInPlay(const Player& player) const {
    Vec3 p = basePlace(player.index());
    if (player.isGoalkeeper()) {
        p.x = GameMath::clamp(34.f + (ball_.x - 34.f) * 0.1f, 31.f, 37.f);
        return p;
    }
    // The whole shape slides with the ball: most of the way along the pitch, some across.
    p.x += (ball_.x - 34.f) * 0.3f;
    p.y += (ball_.y - 52.5f) * 0.6f;
    p.x = GameMath::clamp(p.x, 2.f, 66.f);
    p.y = GameMath::clamp(p.y, 2.f, 103.f);
    return p;
}

Vec3 Tactics::kickOffSpot(const Player& player, bool kicksOff) const {
    Vec3 p = basePlace(player.index());
    const float own = -static_cast<float>(direction(team_.goalEnd()));  // towards the own goal
    if (kicksOff && player.index() == 9) return Vec3(34.f, 52.5f + 0.6f * own, 0.f);
    if (kicksOff && player.index() == 10) return Vec3(36.5f, 52.5f + 1.0f * own, 0.f);
    // Everybody else in the own half, the defending side outside the centre circle.
    float y = p.y;
    if (own > 0.f) y = std::max(y, 53.5f);
    else y = std::min(y, 51.5f);
    p.y = y;
    if (!kicksOff) {
        const float dx = p.x - 34.f;
        const float dy = p.y - 52.5f;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d < kCentreCircle + 0.5f) p.y = 52.5f + own * (kCentreCircle + 0.5f);
    }
    p.z = 0.f;
    return p;
}

Player* Tactics::restartTaker(const Vec3& spot) const {
    Player* best = nullptr;
    float bestD2 = 0.f;
    for (Player* p : team_.active()) {
        if (p->isGoalkeeper()) continue;
        const float d2 = p->getPosition().dist2XY(spot);
        if (best == nullptr || d2 < bestD2) {
            best = p;
            bestD2 = d2;
        }
    }
    return best;
}

}  // namespace tv

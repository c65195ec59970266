#pragma once
// Owns the 22 players and relates them to the ball once per play step: parks sent-off
// players, stops a fast ball at the first player on its path, measures and sorts the
// distances to the ball (or to the landing point of a high ball), picks each team's nearest
// outfield player and chaser, steps every player's action state and brain, offers the ball
// to a player within reach, and moves the players.

#include <array>
#include <memory>
#include <span>

#include "core/maths/Vec3.h"

namespace tv {

class GameCore;
class Player;

class BallPlayerContact {
public:
    static constexpr int kPlayerCount = 22;

    explicit BallPlayerContact(GameCore& core);
    ~BallPlayerContact();

    int playerCount() const { return kPlayerCount; }
    // Team 0's goalkeeper and ten outfield players, then team 1's; numbered 0..21. Once.
    void createPlayers();
    void stepPlayers(float dt);
    Player& playerAt(int i) const {
        if (i < 0 || i >= kPlayerCount || !players_[static_cast<std::size_t>(i)]) throwNoPlayer();
        return *players_[static_cast<std::size_t>(i)];
    }
    bool hasPlayers() const { return players_[0] != nullptr; }
    // Players ordered by ball distance (nearest first) as of the last step.
    const std::array<Player*, kPlayerCount>& byBallDistance() const { return byBallDistance_; }
    const std::array<Player*, kPlayerCount>& byTargetDistance() const { return byTargetDistance_; }
    void catchFastBall();
    // Sorts list[start .. start + count - 1] by squared x-y distance to point (stable, so
    // equal distances keep their order). The range must lie inside the list.
    static void sortByDistanceTo(std::span<Player*> list, const Vec3& point, int start, int count);
    // Stable sorts by the distances the last step measured.
    static void sortByBallDistance(std::span<Player*> list);
    static void sortByTargetDistance(std::span<Player*> list);

private:
    [[noreturn]] static void throwNoPlayer();

    GameCore& core_;
    std::array<std::unique_ptr<Player>, kPlayerCount> players_;
    std::array<Player*, kPlayerCount> byBallDistance_{};
    std::array<Player*, kPlayerCount> byTargetDistance_{};
};

}  // namespace tv

#pragma once
// A team's formation table and the positional answers built on it. The pitch is cut into
// 35 ball zones; for each zone the table holds a spot for each of the ten outfield table
// columns (column j belongs to the active player with activeIndex j + 1, so after a
// sending-off the later players move one column down). Every spot is displaced 0.5 to
// 2.5 m in a random direction, and one spot is re-displaced per second of match time, so
// the shape breathes instead of standing on a grid.
//
// The table comes from the caller (the built-in tactics file); there is no formation in code,
// so a team without one cannot play (GameCore refuses to start the match). Table
// coordinates are for a team that defends y = 105 (UP_FIELD); a DOWN_FIELD team uses them
// mirrored through the centre.

#include <array>
#include <cstddef>

#include "core/maths/FixedRateTicker.h"
#include "core/maths/Vec3.h"

namespace tv {

class FreeKickState;
class GameCore;
class MatchTeam;
class PenaltyKickState;
class Player;
class TacticsFile;

class Tactics {
public:
    static constexpr int kZoneCount = 35;
    static constexpr int kPlayerCount = 10;
    static constexpr int kCentreZone = 17;
    // Players keep this far from the ball at a free kick or a penalty (metres).
    static constexpr float kKeepAwayRadius = 9.15f;

    // Starts without a table.
    explicit Tactics(MatchTeam& team);

    // Takes over the spots of the file and displaces every target afresh.
    void setTable(const TacticsFile& file);
    // False until setTable.
    bool hasTable() const { return hasTable_; }
    // A new match: the re-displacement ticker and its round robin start again.
    void reset();

    // The ball's zone for this team; once per whole second of scaled match time one target
    // is re-displaced. Calling it again within a step re-displaces nothing more.
    void update(const Vec3& ballPosition);
    // Where the player stands in open play: its spot of the ball's zone; while a goalkeeper
    // holds the ball, its centre spot, kept more than 5 m from the ball.
    Vec3 spotInPlay(const Player& player) const;
    // Outside both penalty areas and clear of the kick spot.
    Vec3 penaltySpot(const Player& player, const Vec3& kickSpot) const;
    Vec3 penaltySpot(const Player& player, const PenaltyKickState& restart) const;
    // For the match's own penalty state.
    Vec3 penaltySpot(const Player& player) const;
    // The spot of the zone point's zone, clear of the kick spot.
    Vec3 freeKickSpot(const Player& player, const Vec3& kickSpot, const Vec3& zonePoint) const;
    Vec3 freeKickSpot(const Player& player, const FreeKickState& restart) const;
    // For the match's own free-kick state.
    Vec3 freeKickSpot(const Player& player) const;
    Vec3 centreSpot(const Player& player) const;
    // In the own half and outside the centre circle; the kicking side's last two active
    // players stand either side of the centre spot.
    Vec3 kickOffSpot(const Player& player, bool kicking) const;
    // The active outfield player whose target in the point's zone is nearest the point
    // (earlier column on a tie); null when the team has none left.
    Player* restartTaker(const Vec3& point) const;

    // The player's spot for a zone: a goalkeeper's own positioning, an outfield player's
    // target (mirrored for DOWN_FIELD). std::logic_error for a zone outside 0..34.
    Vec3 spotFor(const Player& player, int zone) const;
    // Where a goalkeeper stands: in line with the predicted ball (the team AI's landing
    // point) between the posts, 0.5 m out when the ball is at its line, 17 m out when the
    // ball is at the far end.
    static Vec3 goalkeeperSpot(GameCore& core, const Player& goalkeeper);

    int currentZone() const { return currentZone_; }
    // In table coordinates (UP_FIELD); zone 0..34, column 0..9 (else std::logic_error).
    const Vec3& spot(int zone, int column) const;
    const Vec3& target(int zone, int column) const;

private:
    // Several times per player and step: inline, with the throw kept out of line.
    static std::size_t slot(int zone, int column) {
        if (zone < 0 || zone >= kZoneCount || column < 0 || column >= kPlayerCount) throwBadSlot(zone, column);
        return static_cast<std::size_t>(zone * kPlayerCount + column);
    }
    [[noreturn]] static void throwBadSlot(int zone, int column);
    [[noreturn]] static void throwBadZone(int zone);
    void redisplace(int zone, int column);
    Vec3 seenFromOwnEnd(const Vec3& tableSpot) const;
    // Moves an outfield spot onto the circle around the kick spot when it is inside it.
    void keepAway(Vec3& spot, const Player& player, const Vec3& kickSpot) const;

    MatchTeam& team_;
    GameCore& core_;
    int currentZone_ = kCentreZone;
    std::array<Vec3, kZoneCount * kPlayerCount> spots_{};
    std::array<Vec3, kZoneCount * kPlayerCount> targets_{};
    FixedRateTicker ticker_{1.f};
    float tickedUntil_ = 0.f;  // scaled match time the ticker has been given
    int nextZone_ = 0;
    int nextPlayer_ = 0;
    bool hasTable_ = false;
};

}  // namespace tv

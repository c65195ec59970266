#pragma once
// The kick-off: ball at rest on the centre spot, players in their halves; the whistle
// 1.0 s after entry, then the prepared pass starts play.

#include "core/match/MatchState.h"
#include "core/maths/Vec3.h"

namespace tv {

class MatchTeam;

class KickOffState : public MatchState {
public:
    static constexpr float kWhistleDelay = 1.0f;  // seconds

    explicit KickOffState(GameCore& core) : MatchState(MatchStateId::KICK_OFF, core) {}

    void setKickingTeam(MatchTeam& team);
    void enter() override;
    void accept(PlayerBrain& brain) override;
    void update() override;
    // Null until a kicking team was set.
    MatchTeam* kickingTeam() const { return kickingTeam_; }
    bool whistled() const { return whistled_; }
    const Vec3& spot() const { return spot_; }

private:
    MatchTeam* kickingTeam_ = nullptr;
    Vec3 spot_{34.f, 52.5f, 0.f};
    Vec3 ballVelocity_;
    bool whistled_ = false;
};

}  // namespace tv

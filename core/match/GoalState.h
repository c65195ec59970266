#pragma once
// After a goal: a message for 5 s (less with PASS held), a fade to black, then the kick-off
// of the side that conceded and, with automatic replay on, the replay of the goal.

#include <string>

#include "core/match/MatchEvent.h"
#include "core/match/MatchState.h"

namespace tv {

class Player;

class GoalState : public TimedState {
public:
    static constexpr float kDuration = 5.0f;  // seconds

    explicit GoalState(GameCore& core) : TimedState(MatchStateId::GOAL, core) { message_.reserve(100); }

    // scorer may be null (no outfield touch before the goal).
    void prepare(Player* scorer, const MatchEvent& event);
    std::optional<std::string_view> message() const override { return message_; }
    bool isOwnGoal() const { return event_.ownGoal; }
    // Players of the scoring team start to celebrate one by one 0.3 to 0.8 s after the goal.
    bool isCelebrating(const Player& player) const;
    void accept(PlayerBrain& brain) override;
    void update() override;
    const MatchEvent& event() const { return event_; }
    Player* scorer() const { return scorer_; }

private:
    std::string message_;
    MatchEvent event_;
    Player* scorer_ = nullptr;
};

}  // namespace tv

#pragma once
// A card for a foul: after 3 s the card and the player's name show and the camera moves to
// him; a yellow card ends after 7 s, a severe one when the player has walked off (or after
// 10 s, or PASS held). Then the player is booked or sent off and the restart follows.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/match/MatchState.h"

namespace tv {

class Player;

enum class CardType : int { YELLOW_CARD = 0, SECOND_YELLOW_CARD, RED_CARD };
// "YELLOW CARD", "SECOND YELLOW CARD", "RED CARD"
std::string_view text(CardType type);

class CardState : public MatchState {
public:
    explicit CardState(GameCore& core) : MatchState(MatchStateId::CARD, core) { message_.reserve(200); }

    void prepare(CardType type, Player& player, MatchState& next);
    // Only once the card shows (after 3 s).
    std::optional<std::string_view> message() const override;
    bool isShowing() const { return elapsed_ > 3.f; }
    bool isSevere() const { return cardType_ != CardType::YELLOW_CARD; }
    void enter() override;
    void accept(PlayerBrain& brain) override;
    void update() override;
    void setDone() { done_ = true; }
    Player* player() const { return player_; }
    CardType cardType() const { return cardType_; }

private:
    std::string message_;
    float elapsed_ = 0.f;
    CardType cardType_ = CardType::YELLOW_CARD;
    Player* player_ = nullptr;
    MatchState* next_ = nullptr;
    bool done_ = false;
};

}  // namespace tv

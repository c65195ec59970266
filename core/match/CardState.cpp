/*
 * Runs the card scene as a match state. prepare stores the card, the player and the restart, enter
 * restarts the timing, and update waits for the end, applies the card and hands over to the
 * restart through a stoppage.
 */
#include "core/match/CardState.h"

#include <stdexcept>

#include "core/match/GameCore.h"
#include "core/match/MatchCamera.h"
#include "core/players/Player.h"
#include "core/players/PlayerBrain.h"
#include "core/records/PlayerRecord.h"
#include "core/match/Referee.h"

namespace tv {

std::string_view text(CardType type) {
    switch (type) {
        case CardType::YELLOW_CARD: return "YELLOW CARD";
        case CardType::SECOND_YELLOW_CARD: return "SECOND YELLOW CARD";
        case CardType::RED_CARD: return "RED CARD";
    }
    return "?";
}

// Must come before the state is entered, because update throws without a player and a next state.
// Both are kept as plain pointers and have to outlive the scene.
void CardState::prepare(CardType type, Player& player, MatchState& next) {
    pendingAction_ = nullptr;
    cardType_ = type;
    player_ = &player;
    next_ = &next;
    message_.assign(text(type));
    message_ += "\nfor ";
    if (player.record() != nullptr) message_ += player.record()->text();
    else message_ += player.toString();
}

std::optional<std::string_view> CardState::message() const {
    // The view points into message_, so it holds only until the next prepare.
    if (!isShowing()) return std::nullopt;
    return message_;
}

void CardState::enter() {
    elapsed_ = 0.f;
    done_ = false;
}

void CardState::accept(PlayerBrain& brain) { brain.onCard(*this); }

void CardState::update() {
    if (player_ == nullptr || next_ == nullptr) throw std::logic_error("card state entered before it was prepared.");
    elapsed_ += core_.step();
    if (elapsed_ > 3.f) core_.camera().moveTo(player_->getPosition(), 1.f);
    if (cardType_ == CardType::YELLOW_CARD && elapsed_ > 7.f) done_ = true;
    if (done_) {
        // Only RED_CARD sends off here; a second yellow goes through book like a first one.
        if (cardType_ == CardType::RED_CARD) core_.referee().sendOff(*player_);
        else core_.referee().book(*player_);
        core_.whistleThen(*next_, false);
    } else if (core_.timeInState() > 2.f) {
        // done_ set here takes effect in the next update, which then books the player.
        if (core_.timeInState() > 10.f || isPassHeld()) done_ = true;
    }
}

}  // namespace tv

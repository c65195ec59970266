/*
 * Keeps several views of one squad consistent: fixed slots, the outfield, the active list that
 * shrinks with each sending-off, and the marked players. addPlayer fills the slots once,
 * goalkeeper first; setUp then rebuilds the active list and marks for each match and needs the
 * record and all eleven players beforehand. The team owns its human brains while players only
 * point at them, so replacing the brains has to go through setHumanBrains.
 */
#include "core/players/MatchTeam.h"

#include <algorithm>
#include <stdexcept>

#include "core/players/ComputerBrain.h"
#include "core/match/GameCore.h"
#include "core/players/HumanBrain.h"
#include "core/players/Player.h"
#include "core/records/SquadTeam.h"
#include "core/tactics/Tactics.h"
#include "core/players/TeamControl.h"

namespace tv {

MatchTeam::MatchTeam(GameCore& core, GoalEnd goalEnd, int index)
    : core_(core), goalEnd_(goalEnd), index_(index) {
    tactics_ = std::make_unique<Tactics>(*this);
    control_ = std::make_unique<TeamControl>(core, *this);
    outfield_.reserve(kPlayers - 1);
    active_.reserve(kPlayers);
    marked_.reserve(kPlayers);
}

MatchTeam::~MatchTeam() = default;

Player& MatchTeam::player(int slot) const {
    // Checked against the players added so far, not kPlayers, so an unfilled slot throws instead
    // of yielding a null reference.
    if (slot < 0 || slot >= count_) throw std::out_of_range("no player in that squad slot.");
    return *players_[static_cast<std::size_t>(slot)];
}

// All checks come before the first change, so a throw leaves the lists and the players as they
// were.
void MatchTeam::setUp() {
    if (record_ == nullptr) throw std::invalid_argument("team " + std::to_string(index_) + " has no team record for the match.");
    if (record_->squadSize() < kPlayers) {
        throw std::invalid_argument("team \"" + record_->name + "\" has fewer than eleven players.");
    }
    if (count_ != kPlayers) throw std::logic_error("team set up before its eleven players were created.");
    active_.clear();
    for (int i = 0; i < kPlayers; ++i) {
        Player& p = *players_[static_cast<std::size_t>(i)];
        p.activeIndex = i;
        active_.push_back(&p);
        p.setRecord(&record_->player(i));
    }
    marked_.clear();
    nearestOutfield = players_[1];
    chaser = players_[1];
    control_->reset();
}

Player* MatchTeam::nearestPlayer(const Vec3& point) const {
    Player* best = nullptr;
    float bestD2 = 0.f;
    for (Player* p : outfield_) {
        if (p->isSentOff()) continue;
        const float d2 = p->getPosition().dist2(point);
        if (best == nullptr || d2 < bestD2) {
            best = p;
            bestD2 = d2;
        }
    }
    return best;
}

// Called from the Player constructor before its states exist, so only the goalkeeper flag and the
// index may be used here.
void MatchTeam::addPlayer(Player& player) {
    if (count_ >= kPlayers) throw std::logic_error("a team has at most eleven players.");
    // One comparison rejects both an outfield player in slot 0 and a second goalkeeper later on.
    if ((count_ == 0) != player.isGoalkeeper()) throw std::logic_error("the goalkeeper must be the first player of a team.");
    player.setIndex(count_);
    players_[static_cast<std::size_t>(count_)] = &player;
    byDistance_[static_cast<std::size_t>(count_)] = &player;
    if (!player.isGoalkeeper()) outfield_.push_back(&player);
    ++count_;
}

void MatchTeam::setHumanBrains(std::vector<std::unique_ptr<HumanBrain>> brains) {
    for (int i = 0; i < count_; ++i) {
        Player& p = *players_[static_cast<std::size_t>(i)];
        for (const auto& old : humanBrains_) {
            if (p.brain == old.get()) p.brain = &core_.computerBrain();
        }
    }
    // Destroys the old brains, so it must follow the loop above. The new ones are not given to any
    // player here.
    humanBrains_ = std::move(brains);
}

// The active list stays in squad order, so exactly the players with a higher index move up: when
// slot 4 leaves a full team, slots 5 to 10 take places 4 to 9. A player already removed returns
// early, or its team-mates would be shifted twice.
void MatchTeam::removePlayer(Player& player) {
    auto it = std::find(active_.begin(), active_.end(), &player);
    if (it == active_.end()) return;
    active_.erase(it);
    for (Player* p : active_) {
        if (p->index() > player.index()) p->activeIndex -= 1;
    }
}

void MatchTeam::mark(Player& player) {
    // A player is listed once at most, so a single unmark is enough to clear it.
    if (std::find(marked_.begin(), marked_.end(), &player) == marked_.end()) marked_.push_back(&player);
}

void MatchTeam::unmark(Player& player) {
    auto it = std::find(marked_.begin(), marked_.end(), &player);
    if (it != marked_.end()) marked_.erase(it);
}

// Reads the opponent's chosen kit, so the opponent must have chosen first. If neither distance is
// clearly different, the larger wins: home 10 and away 30 gives the away kit, and a tie does too.
void MatchTeam::chooseKit(const MatchTeam* opponentInFirstKit) {
    if (record_ == nullptr) return;
    if (opponentInFirstKit == nullptr || opponentInFirstKit->record_ == nullptr) {
        kit_ = record_->homeKit;
        return;
    }
    const TeamKit& other = opponentInFirstKit->kit_;
    const float d1 = other.kitDistance(record_->homeKit);
    const float d2 = other.kitDistance(record_->awayKit);
    kit_ = (d1 > TeamKit::kClearlyDifferent || d1 > d2) ? record_->homeKit : record_->awayKit;
}

}  // namespace tv

#pragma once
// A team record with its squad in squad order (slot 0 is the goalkeeper). Whoever reads a
// squad decides the kind of player record through createPlayer.

#include <memory>
#include <vector>

#include "core/records/PlayerRecord.h"
#include "core/records/TeamRecord.h"

namespace tv {

class SquadTeam : public TeamRecord {
public:
    static constexpr int kMaxSquadSize = 32;
    static constexpr int kMinSquadSize = 11;  // a team that cannot field eleven cannot play

    SquadTeam() { squad.reserve(kMaxSquadSize); }
    SquadTeam(const SquadTeam&) = delete;
    SquadTeam& operator=(const SquadTeam&) = delete;
    ~SquadTeam() override = default;

    // An empty player object into which one squad entry is read.
    virtual std::unique_ptr<PlayerRecord> createPlayer() = 0;

    int squadSize() const { return static_cast<int>(squad.size()); }
    const PlayerRecord& player(int slot) const { return *squad.at(static_cast<std::size_t>(slot)); }
    PlayerRecord& player(int slot) { return *squad.at(static_cast<std::size_t>(slot)); }

    std::vector<std::unique_ptr<PlayerRecord>> squad;
};

// A squad of plain player records: what the friendly and new-league flows read into.
class PlainSquadTeam : public SquadTeam {
public:
    std::unique_ptr<PlayerRecord> createPlayer() override { return std::make_unique<PlayerRecord>(); }
};

}  // namespace tv

#pragma once
// One side of a friendly as the database reads it: a squad of fresh player records. It
// knows the flow that asked for it.

#include <memory>

#include "core/records/SquadTeam.h"

namespace tv {

class FriendlyFlow;

class TeamLoadRequest : public SquadTeam {
public:
    explicit TeamLoadRequest(FriendlyFlow& flow) : flow_(flow) {}

    std::unique_ptr<PlayerRecord> createPlayer() override { return std::make_unique<PlayerRecord>(); }
    FriendlyFlow& flow() const { return flow_; }

private:
    FriendlyFlow& flow_;
};

}  // namespace tv

#pragma once
// The two sides of one match, each with its squad. A friendly pairs the two teams it
// loaded; a league fixture pairs two of the league's teams.

#include "core/records/SquadTeam.h"

namespace tv {

class TeamPairing {
public:
    virtual ~TeamPairing() = default;
    virtual const SquadTeam& homeTeam() const = 0;
    virtual const SquadTeam& awayTeam() const = 0;
};

// A pairing over two teams owned elsewhere; both must outlive it.
class PlainTeamPairing : public TeamPairing {
public:
    PlainTeamPairing(const SquadTeam& home, const SquadTeam& away) : home_(&home), away_(&away) {}
    const SquadTeam& homeTeam() const override { return *home_; }
    const SquadTeam& awayTeam() const override { return *away_; }

private:
    const SquadTeam* home_;
    const SquadTeam* away_;
};

}  // namespace tv

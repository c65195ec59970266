#pragma once
// What the hub runs once the picture has faded to black: the menus go and the league match
// of the fixture starts with the hub as its listener.

namespace tv {

class Fixture;
class LeagueHubScreen;

class LeagueMatchTask {
public:
    LeagueMatchTask(LeagueHubScreen& hub, const Fixture& fixture) : hub_(hub), fixture_(fixture) {}

    void run();

private:
    LeagueHubScreen& hub_;
    const Fixture& fixture_;  // owned by the open league, which outlives the match
};

}  // namespace tv

#pragma once
// How the flow that started a match learns of its start and its end.

namespace tv {

class MatchRecord;
class TeamPairing;

class MatchListener {
public:
    virtual ~MatchListener() = default;
    // The record exists and the settings are applied; the match has not started yet.
    virtual void onMatchStart() = 0;
    // The menus are current again. matchRecord is null after a quit; otherwise it holds
    // both final scores.
    virtual void onMatchEnd(const TeamPairing& pairing, const MatchRecord* matchRecord) = 0;
};

}  // namespace tv

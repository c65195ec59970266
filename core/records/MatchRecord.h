#pragma once
// The outcome of one match, from its start back to the flow that started it. A quit match
// has no record at all (hold it in a std::optional or a pointer), so a record always has
// a score, 0:0 until the match ends.

#include "core/records/TeamPairing.h"

namespace tv {

class ScorePair {
public:
    int home() const { return home_; }
    void setHome(int goals) { home_ = goals; }
    int away() const { return away_; }
    void setAway(int goals) { away_ = goals; }

    bool operator==(const ScorePair&) const = default;

private:
    int home_ = 0;
    int away_ = 0;
};

class MatchRecord {
public:
    // The pairing is not owned and must outlive the record.
    explicit MatchRecord(const TeamPairing& pairing) : pairing_(&pairing) {}

    const TeamPairing& pairing() const { return *pairing_; }
    ScorePair& score() { return score_; }
    const ScorePair& score() const { return score_; }

private:
    const TeamPairing* pairing_;
    ScorePair score_;
};

}  // namespace tv

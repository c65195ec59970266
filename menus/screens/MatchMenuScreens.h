#pragma once
// The screens shown over a paused match.

#include <memory>

namespace tv {

class MatchStatisticsScreen;
class MenuManager;
class PauseScreen;

class MatchMenuScreens {
public:
    explicit MatchMenuScreens(MenuManager& manager);
    ~MatchMenuScreens();

    PauseScreen& pause() { return *pause_; }
    MatchStatisticsScreen& statistics() { return *statistics_; }

private:
    std::unique_ptr<PauseScreen> pause_;
    std::unique_ptr<MatchStatisticsScreen> statistics_;
};

}  // namespace tv

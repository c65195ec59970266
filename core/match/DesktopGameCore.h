#pragma once
// The GameCore the desktop program creates; it adds nothing.

#include "core/match/GameCore.h"

namespace tv {

class DesktopGameCore : public GameCore {
public:
    explicit DesktopGameCore(Seeds seeds = Seeds::fromClock()) : GameCore(seeds) {}
};

}  // namespace tv

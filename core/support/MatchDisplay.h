#pragma once
// How the match engine reaches the match picture. The match view implements it; the engine
// calls it once per displayed frame and never includes any drawing code.

#include "core/support/SettingKey.h"

namespace tv {

class MatchDisplay {
public:
    virtual ~MatchDisplay() = default;

    virtual void render() = 0;                      // draw one live frame
    virtual void setFade(float alpha) = 0;          // black overlay, 0 (none) to 1
    virtual void settingChanged(SettingKey key) = 0;
    virtual void renderReplay() = 0;                // draw the replay's current frame
    virtual void attach() = 0;                      // once, when the engine receives it
    virtual void resetForMatch() = 0;               // before every match
    virtual void dispose() = 0;
};

}  // namespace tv

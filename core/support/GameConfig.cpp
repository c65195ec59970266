/*
 * Builds the one shared settings object when get() is first called.
 */
#include "core/support/GameConfig.h"

namespace tv {

GameConfig& GameConfig::get() {
    static GameConfig instance;
    return instance;
}

}  // namespace tv

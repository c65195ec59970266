/*
 * Chooses the sprite-based renderer, so callers depend on the PlayerRenderer interface alone.
 */
#include "view/render/PlayerRenderer.h"

#include "view/render/SpritePlayerRenderer.h"

namespace tv {

std::unique_ptr<PlayerRenderer> PlayerRenderer::create(const Context& context) {
    return std::make_unique<SpritePlayerRenderer>(context);
}

}  // namespace tv

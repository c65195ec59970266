#pragma once
// Drawing into an existing texture through a framebuffer object, for pictures composed once
// on the GPU. While a target lives it is bound, with the viewport over the whole texture and
// no scissor; its end restores the framebuffer, viewport and scissor that were in use, so
// a picture can be drawn in the middle of a frame that goes to another framebuffer.

#include "platform/gfx/Texture.h"

namespace tv {

class TextureTarget {
public:
    // Lent texture; it must outlive the target and not be sampled while drawn into.
    explicit TextureTarget(const Texture& texture);
    ~TextureTarget();
    TextureTarget(const TextureTarget&) = delete;
    TextureTarget& operator=(const TextureTarget&) = delete;

    // False when the driver has no framebuffer objects or refuses this texture (its size,
    // its format): then nothing was bound and drawing still goes where it went before.
    bool complete() const { return complete_; }

private:
    unsigned framebuffer_ = 0;
    int previousFramebuffer_ = 0;
    int previousViewport_[4] = {0, 0, 0, 0};
    bool previousScissor_ = false;
    bool complete_ = false;
};

}  // namespace tv

#pragma once
// A rectangle of a texture in texture coordinates (u, v from the top-left, 0..1) and in
// pixels. Flipping swaps the coordinates, so a flipped region draws mirrored.

namespace tv {

class Texture;

class TextureRegion {
public:
    TextureRegion() = default;
    // The whole texture.
    explicit TextureRegion(const Texture& texture);
    // A pixel rectangle; y counts down from the top row. A negative width or height gives a
    // region flipped on that axis.
    TextureRegion(const Texture& texture, int x, int y, int width, int height);
    // In texture coordinates.
    TextureRegion(const Texture& texture, float u, float v, float u2, float v2);

    void setRegion(int x, int y, int width, int height);
    void setRegion(float u, float v, float u2, float v2);
    // Swaps u with u2 when x is set and v with v2 when y is set.
    void flip(bool x, bool y);
    bool isFlipX() const { return u_ > u2_; }
    bool isFlipY() const { return v_ > v2_; }

    const Texture* texture() const { return texture_; }
    void setTexture(const Texture& texture) { texture_ = &texture; }
    float u() const { return u_; }
    float v() const { return v_; }
    float u2() const { return u2_; }
    float v2() const { return v2_; }
    int regionX() const;
    int regionY() const;
    int regionWidth() const { return regionWidth_; }    // pixels, always positive
    int regionHeight() const { return regionHeight_; }  // pixels, always positive

private:
    const Texture* texture_ = nullptr;
    float u_ = 0.f;
    float v_ = 0.f;
    float u2_ = 1.f;
    float v2_ = 1.f;
    int regionWidth_ = 0;
    int regionHeight_ = 0;
};

}  // namespace tv

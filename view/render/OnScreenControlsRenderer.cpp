/*
 * Draws a stick and a row of buttons as regions cut from one texture. Each draw() refreshes the
 * layout before reading any centre or size from it, then flips y from the layout's direction to
 * the batch's. A missing pad is allowed and leaves the buttons at idle opacity.
 */
#include "view/render/OnScreenControlsRenderer.h"

#include <stdexcept>

#include "core/maths/Vec3.h"
#include "input/devices/VirtualPadDevice.h"
#include "input/onscreen/OnScreenControls.h"
#include "platform/gfx/SpriteBatch.h"

namespace tv {

namespace {

// Pixel rectangles of the sheet's pictures.
constexpr int kRing[4] = {0, 0, 256, 256};
constexpr int kKnob[4] = {256, 0, 128, 128};
// Rows share their index with OnScreenControls::kButtons and buttonCentre(), so the order must
// agree.
constexpr int kButtonPictures[4][4] = {
    {384, 0, 128, 128},    // PASS
    {256, 128, 128, 128},  // SHOOT
    {384, 128, 128, 128},  // CHIP_OR_SLIDING_TACKLE
    {0, 256, 128, 128},    // START
};

// Taking the array by reference makes the compiler insist on exactly four values: x, y, width,
// height.
TextureRegion cut(const Texture& sheet, const int (&r)[4]) { return TextureRegion(sheet, r[0], r[1], r[2], r[3]); }

}  // namespace

OnScreenControlsRenderer::OnScreenControlsRenderer()
    : sheet_(std::make_unique<Texture>(Texture::fromAsset(kSheet))) {
    sheet_->setFilter(TextureFilter::Linear, TextureFilter::Linear);
    ring_ = cut(*sheet_, kRing);
    knob_ = cut(*sheet_, kKnob);
    for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i] = cut(*sheet_, kButtonPictures[i]);
}

OnScreenControlsRenderer::~OnScreenControlsRenderer() = default;

void OnScreenControlsRenderer::draw(SpriteBatch& batch, OnScreenControls& controls) {
    if (!sheet_) throw std::logic_error("OnScreenControlsRenderer::draw after dispose.");
    controls.updateLayout();
    const float height = static_cast<float>(controls.screenHeight());
    const VirtualPadDevice* pad = controls.device();

    batch.setColor(1.f, 1.f, 1.f, kIdleAlpha);
    const float r = controls.stickRadius();
    const Vec3& centre = controls.stickCentre();
    // With height 720, centre y 600 and r 100, the ring's lower edge lands at 720 - 600 - 100 =
    // 20.
    batch.draw(ring_, centre.x - r, height - centre.y - r, 2.f * r, 2.f * r);
    Vec3 direction;
    if (pad) pad->getDirection(direction);
    const float knob = kKnobShare * r;  // half the knob's diameter
    const float kx = centre.x + direction.x * r;
    const float ky = height - (centre.y + direction.y * r);
    batch.draw(knob_, kx - knob, ky - knob, 2.f * knob, 2.f * knob);

    const float size = controls.buttonSize();
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // The null test comes first, so state() is never called without a pad.
        const bool down = pad && held(pad->state(OnScreenControls::kButtons[i]));
        batch.setColor(1.f, 1.f, 1.f, down ? 1.f : kIdleAlpha);
        const Vec3& at = controls.buttonCentre(i);
        batch.draw(buttons_[i], at.x - size / 2.f, height - at.y - size / 2.f, size, size);
    }
    // Puts back opaque white, so later sprites in this batch don't inherit the last button's
    // alpha.
    batch.setColor(1.f, 1.f, 1.f, 1.f);
}

// Repeated calls do nothing more, but a later draw() throws.
void OnScreenControlsRenderer::dispose() { sheet_.reset(); }

}  // namespace tv

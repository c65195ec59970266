/*
 * Runs independent fireworks through waiting and flight and draws their sparks as small squares.
 * The sign of delay_ tells the two phases apart: start gives it a first value, act counts it down,
 * burst relaunches the same sparks once it falls below 0, and scheduleNext sets it anew after the
 * last spark has burnt out.
 */
#include "menus/widgets/CelebrationEffect.h"

#include <cmath>
#include <numbers>

#include "core/maths/GameMath.h"
#include "platform/gfx/SpriteBatch.h"
#include "ui/skin/Drawable.h"

namespace tv {

namespace {

double uniform() { return GameMath::platformDefault().nextDouble(); }

// Firework has no default constructor, so each array element must be written out; the comma
// expression turns every index into one Firework with the same owner.
template <std::size_t... I>
std::array<Firework, sizeof...(I)> makeFireworks(const CelebrationEffect& owner, std::index_sequence<I...>) {
    return {((void)I, Firework(owner))...};
}

}  // namespace

// The velocity changes before the position: from rest, a dt of 0.1 gives velocity.y -2.943 and
// moves y by -0.2943.
void Spark::update(float dt) {
    velocity.y -= dt * 9.81f * 3.f;
    position.x += velocity.x * dt;
    position.y += velocity.y * dt;
    life -= dt;
}

float Firework::scheduleNext() {
    delay_ = static_cast<float>(uniform() * kMaxDelay);
    return delay_;
}

void Firework::burst() {
    const auto channel = [] { return static_cast<float>(kMinColour + (1.0 - kMinColour) * uniform()); };
    const float r = channel();
    const float g = channel();
    const float b = channel();
    colour_ = Color{r, g, b, 1.f};

    const float bx = static_cast<float>(owner_.getWidth() * uniform());
    const float by = static_cast<float>(owner_.getHeight() * uniform());

    // Every burst drifts upward: the shared direction lies in the upper half-plane.
    const float angle = static_cast<float>(uniform() * std::numbers::pi);
    const float speed = static_cast<float>(kMinDriftSpeed + kDriftSpeedRange * uniform());
    const Vec3 drift(std::cos(angle) * speed, std::abs(std::sin(angle)) * speed, 0.f);

    for (Spark& spark : sparks_) {
        spark.position.set(bx, by, 0.f);
        // Each spark gets its own speed of 0 to 33 along x, is turned to a random direction and
        // then receives the shared drift. Adding the drift first would turn it too, and the burst
        // would lose its common direction.
        spark.velocity.set(static_cast<float>(kSparkSpeed * uniform()), 0.f, 0.f);
        spark.velocity.rotateXY(static_cast<float>(2.0 * std::numbers::pi * uniform()));
        spark.velocity.add(drift);
        spark.totalLife = static_cast<float>(kMinLife + kLifeRange * uniform());
        spark.life = spark.totalLife;
        spark.colour = colour_;
        spark.launched = true;
    }
}

void Firework::update(float dt) {
    // On the burst frame the return leaves the sparks at their starting point. Before start,
    // delay_ is so large that subtracting a frame's dt does not change it.
    if (delay_ >= 0.f) {
        delay_ -= dt;
        if (delay_ < 0.f) burst();
        return;
    }
    bool burning = false;
    for (Spark& spark : sparks_) {
        spark.update(dt);
        if (spark.life > 0.f) burning = true;
    }
    if (!burning) scheduleNext();
}

CelebrationEffect::CelebrationEffect(ui::Drawable& spark)
    : spark_(spark), fireworks_(makeFireworks(*this, std::make_index_sequence<kFireworks>{})) {}

void CelebrationEffect::start() {
    for (Firework& firework : fireworks_) firework.scheduleNext();
}

void CelebrationEffect::act(float dt) {
    Widget::act(dt);
    for (Firework& firework : fireworks_) firework.update(dt);
}

std::optional<SparkQuad> CelebrationEffect::quadOf(const Spark& spark, double u) {
    if (!spark.launched) return std::nullopt;
    const float f = spark.life / spark.totalLife;
    if (!(f > 0.f)) return std::nullopt;
    SparkQuad quad;
    // With half the life left and u 0.5, alpha is 0.5 * 1.65 = 0.825; at f 0.8 the product 1.32 is
    // clamped to 1.
    quad.alpha = GameMath::clamp(static_cast<float>(f * (1.0 + 1.3 * u)), 0.f, 1.f);
    quad.side = 1.f + 2.f * f;  // 3 at launch, 1 when burnt out
    quad.x = spark.position.x - quad.side / 2.f;
    quad.y = spark.position.y + quad.side / 2.f;
    return quad;
}

void CelebrationEffect::draw(SpriteBatch& batch, float parentAlpha) {
    validate();
    const Color before = batch.color();
    for (const Firework& firework : fireworks_) {
        for (const Spark& spark : firework.sparks()) {
            // A fresh draw per spark and frame, only for sparks that are drawn.
            if (!spark.launched || !(spark.life > 0.f)) continue;
            const std::optional<SparkQuad> quad = quadOf(spark, uniform());
            if (!quad) continue;
            batch.setColor(spark.colour.r, spark.colour.g, spark.colour.b, quad->alpha * parentAlpha);
            spark_.draw(batch, getX() + quad->x, getY() + quad->y, quad->side, quad->side);
        }
    }
    // Others draw with the same batch, so its colour is put back for whatever comes next.
    batch.setColor(before);
}

}  // namespace tv

#pragma once
// Fireworks behind the league-over trophy: ten fireworks that each wait 0 to 3 s, burst 33
// sparks of one colour from a random point of the widget, let them fly under gravity while
// they shrink and fade, and wait again once every spark has burnt out. Every spark and
// vector is made once, in the constructor; a burst and a frame allocate nothing. Random
// draws come from GameMath's platform-default generator. Render thread only.

#include <array>
#include <limits>
#include <optional>

#include "core/maths/ColorUtil.h"
#include "core/maths/Vec3.h"
#include "ui/layout/Widget.h"

namespace tv::ui {
class Drawable;
}

namespace tv {

class CelebrationEffect;

struct Spark {

    Vec3 position;  // in the widget's frame, y up
    Vec3 velocity;  // units per second
    float totalLife = std::numeric_limits<float>::max();  // seconds given at launch
    float life = std::numeric_limits<float>::max();       // seconds left; burnt out at 0
    Color colour{0.f, 0.f, 0.f, 0.f};
    bool launched = false;  // never drawn before its first burst

    void update(float dt);
};

// Where and how one spark is drawn in a frame.
struct SparkQuad {
    float x = 0.f;  // lower-left corner in the widget's frame
    float y = 0.f;
    float side = 0.f;
    float alpha = 0.f;  // before the parent's alpha
};

class Firework {
public:
    static constexpr int kSparks = 33;
    static constexpr double kMaxDelay = 3.0;       // seconds between bursts, at most
    static constexpr double kMinColour = 0.3;      // each of red, green and blue
    static constexpr double kMinDriftSpeed = 30.0; // units per second, shared by a burst
    static constexpr double kDriftSpeedRange = 33.0;
    static constexpr double kSparkSpeed = 33.0;    // units per second, each spark's own
    static constexpr double kMinLife = 1.0;        // seconds
    static constexpr double kLifeRange = 5.0;

    explicit Firework(const CelebrationEffect& owner) : owner_(owner) {}

    // The next burst in [0, 3) s; answers the delay.
    float scheduleNext();
    void burst();
    void update(float dt);

    // Waiting while >= 0, in flight below 0; the largest float before the first schedule.
    float delay() const { return delay_; }
    const Color& colour() const { return colour_; }
    const std::array<Spark, kSparks>& sparks() const { return sparks_; }

private:
    const CelebrationEffect& owner_;
    Color colour_{0.f, 0.f, 0.f, 0.f};
    std::array<Spark, kSparks> sparks_{};
    float delay_ = std::numeric_limits<float>::max();
};

class CelebrationEffect : public ui::Widget {
public:
    static constexpr int kFireworks = 10;

    // spark: the 1 x 1 white drawable every spark is drawn with (the skin's "white").
    explicit CelebrationEffect(ui::Drawable& spark);

    // Before this no firework ever bursts.
    void start();
    void act(float dt) override;
    void draw(SpriteBatch& batch, float parentAlpha) override;

    // The square of a spark this frame (u: a fresh uniform draw in [0, 1) that makes it
    // twinkle); none when it is burnt out or was never launched.
    static std::optional<SparkQuad> quadOf(const Spark& spark, double u);

    const std::array<Firework, kFireworks>& fireworks() const { return fireworks_; }

private:
    ui::Drawable& spark_;
    std::array<Firework, kFireworks> fireworks_;
};

}  // namespace tv

#pragma once
// Small signal-building blocks for the sound tool. Everything is deterministic: noise comes
// from seeded generators, never from the clock, so a run writes the same bytes every time.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tv::sound {

inline constexpr int kRate = 44100;  // frames per second of every generated file
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTwoPi = 2.f * kPi;

using Buffer = std::vector<float>;

inline std::size_t framesFor(float seconds) { return static_cast<std::size_t>(seconds * kRate + 0.5f); }

// xorshift64*: small, fast and the same everywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    std::uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    float uniform() { return static_cast<float>(next() >> 40) / static_cast<float>(1u << 24); }  // [0, 1)
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
    float noise() { return 2.f * uniform() - 1.f; }  // white, [-1, 1)

private:
    std::uint64_t state_;
};

// RBJ biquad in direct form I.
class Biquad {
public:
    static Biquad lowPass(float freq, float q) { return make(freq, q, 0); }
    static Biquad highPass(float freq, float q) { return make(freq, q, 1); }
    static Biquad bandPass(float freq, float q) { return make(freq, q, 2); }  // peak gain 1

    float process(float x) {
        const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }
    // Retunes without clearing the state (for slowly moving filters).
    void retune(float freq, float q, int kind) { *this = make(freq, q, kind, x1_, x2_, y1_, y2_); }

private:
    static Biquad make(float freq, float q, int kind, float x1 = 0, float x2 = 0, float y1 = 0, float y2 = 0) {
        const float w = kTwoPi * freq / kRate;
        const float cw = std::cos(w);
        const float alpha = std::sin(w) / (2.f * q);
        const float a0 = 1.f + alpha;
        Biquad f;
        if (kind == 0) {
            f.b0_ = (1.f - cw) / 2.f / a0;
            f.b1_ = (1.f - cw) / a0;
            f.b2_ = f.b0_;
        } else if (kind == 1) {
            f.b0_ = (1.f + cw) / 2.f / a0;
            f.b1_ = -(1.f + cw) / a0;
            f.b2_ = f.b0_;
        } else {
            f.b0_ = alpha / a0;
            f.b1_ = 0.f;
            f.b2_ = -alpha / a0;
        }
        f.a1_ = -2.f * cw / a0;
        f.a2_ = (1.f - alpha) / a0;
        f.x1_ = x1;
        f.x2_ = x2;
        f.y1_ = y1;
        f.y2_ = y2;
        return f;
    }

    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One-pole low pass; smooths control signals and softens noise.
class OnePole {
public:
    explicit OnePole(float freq) : a_(std::exp(-kTwoPi * freq / kRate)) {}
    float process(float x) { return y_ = x + a_ * (y_ - x); }

private:
    float a_;
    float y_ = 0.f;
};

// Attack then exponential decay with time constant tau (s); t in seconds.
inline float hitEnvelope(float t, float attack, float tau) {
    if (t < 0.f) return 0.f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// Linear attack, flat hold, linear release; 0 outside [0, length].
inline float gateEnvelope(float t, float length, float attack, float release) {
    if (t < 0.f || t > length) return 0.f;
    float e = 1.f;
    if (t < attack) e = t / attack;
    if (t > length - release) e = std::fmin(e, (length - t) / release);
    return e;
}

// A slowly wandering value in [0, 1]: random targets every `period` seconds, smoothed.
class Wander {
public:
    Wander(std::uint64_t seed, float period) : rng_(seed), step_(1.f / (period * kRate)) {
        from_ = rng_.uniform();
        to_ = rng_.uniform();
    }
    float next() {
        phase_ += step_;
        if (phase_ >= 1.f) {
            phase_ -= 1.f;
            from_ = to_;
            to_ = rng_.uniform();
        }
        const float s = phase_ * phase_ * (3.f - 2.f * phase_);  // smoothstep: no corners
        return from_ + (to_ - from_) * s;
    }

private:
    Rng rng_;
    float step_;
    float phase_ = 0.f;
    float from_ = 0.f;
    float to_ = 0.f;
};

inline float midiToHz(float note) { return 440.f * std::pow(2.f, (note - 69.f) / 12.f); }

// Scales the buffer so that its largest magnitude is `peak`.
inline void normalise(Buffer& b, float peak) {
    float m = 0.f;
    for (const float x : b) m = std::fmax(m, std::fabs(x));
    if (m <= 0.f) return;
    const float g = peak / m;
    for (float& x : b) x *= g;
}

// Short linear fades against clicks at a file's ends.
inline void fadeEnds(Buffer& b, float fadeIn, float fadeOut) {
    const std::size_t in = std::min(b.size(), framesFor(fadeIn));
    const std::size_t out = std::min(b.size(), framesFor(fadeOut));
    for (std::size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

// The last step of most recipes: to the peak, then faded at the ends.
inline void finish(Buffer& b, float peak, float fadeIn, float fadeOut) {
    normalise(b, peak);
    fadeEnds(b, fadeIn, fadeOut);
}

// Makes a buffer loop without a seam: renders `extra` frames past the loop's end and
// cross-fades them (equal power) over its start. `b` holds loop + extra frames on entry
// and exactly `loop` frames on return; the last frame then leads straight into the first.
inline void foldIntoLoop(Buffer& b, std::size_t loop) {
    const std::size_t extra = b.size() - loop;
    for (std::size_t i = 0; i < extra; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(extra);
        const float in = std::sin(0.5f * kPi * t);
        const float out = std::cos(0.5f * kPi * t);
        b[i] = b[i] * in + b[loop + i] * out;
    }
    b.resize(loop);
}

}  // namespace tv::sound

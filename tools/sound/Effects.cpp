// Ball, goal-frame, goalkeeper and whistle sounds: short, mono, built from a pitched body
// (a falling sine) and a filtered noise burst for the contact.

#include "Sounds.h"

namespace tv::sound {

namespace {

struct Thump {
    float seconds = 0.3f;
    float startHz = 180.f;  // the body's pitch falls from here
    float endHz = 80.f;
    float sweepTau = 0.03f;  // s
    float bodyTau = 0.05f;   // s
    float noiseLevel = 0.5f;
    float noiseHz = 1500.f;  // centre of the contact noise
    float noiseQ = 1.f;
    float noiseTau = 0.01f;  // s
    float peak = 0.8f;
    std::uint64_t seed = 1;
};

Buffer thump(const Thump& p) {
    Buffer b(framesFor(p.seconds));
    Rng rng(p.seed);
    Biquad noiseFilter = Biquad::bandPass(p.noiseHz, p.noiseQ);
    float phase = 0.f;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float hz = p.endHz + (p.startHz - p.endHz) * std::exp(-t / p.sweepTau);
        phase += kTwoPi * hz / kRate;
        const float body = std::sin(phase) * hitEnvelope(t, 0.002f, p.bodyTau);
        const float contact = noiseFilter.process(rng.noise()) * hitEnvelope(t, 0.0005f, p.noiseTau);
        b[i] = body + p.noiseLevel * contact * 4.f;
    }
    finish(b, p.peak, 0.f, 0.01f);
    return b;
}

}  // namespace

Buffer makeBounce() {
    return thump({.seconds = 0.3f, .startHz = 170.f, .endHz = 85.f, .bodyTau = 0.045f, .noiseLevel = 0.35f,
                  .noiseHz = 900.f, .noiseTau = 0.008f, .peak = 0.8f, .seed = 11});
}

Buffer makeDribble() {
    return thump({.seconds = 0.15f, .startHz = 220.f, .endHz = 120.f, .sweepTau = 0.015f, .bodyTau = 0.022f,
                  .noiseLevel = 0.4f, .noiseHz = 1800.f, .noiseTau = 0.005f, .peak = 0.55f, .seed = 12});
}

Buffer makeShoot() {
    Buffer b = thump({.seconds = 0.4f, .startHz = 240.f, .endHz = 70.f, .sweepTau = 0.02f, .bodyTau = 0.07f,
                      .noiseLevel = 0.7f, .noiseHz = 2200.f, .noiseQ = 0.8f, .noiseTau = 0.012f, .peak = 0.95f,
                      .seed = 13});
    // The ball rushing away: a soft falling whoosh.
    Rng rng(131);
    Biquad air = Biquad::bandPass(3000.f, 0.7f);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        air.retune(3000.f - 4000.f * t, 0.7f, 2);
        b[i] += 0.25f * air.process(rng.noise()) * gateEnvelope(t, 0.38f, 0.03f, 0.3f);
    }
    finish(b, 0.95f, 0.f, 0.01f);
    return b;
}

Buffer makePass() {
    return thump({.seconds = 0.25f, .startHz = 200.f, .endHz = 100.f, .sweepTau = 0.02f, .bodyTau = 0.04f,
                  .noiseLevel = 0.5f, .noiseHz = 1600.f, .noiseTau = 0.008f, .peak = 0.75f, .seed = 14});
}

Buffer makeHitPost() {
    // A hollow steel tube: inharmonic partials, the higher ones dying first.
    struct Partial {
        float hz;
        float level;
        float tau;  // s
    };
    constexpr Partial kPartials[] = {
        {520.f, 1.0f, 0.35f}, {1432.f, 0.7f, 0.22f}, {2807.f, 0.45f, 0.14f},
        {4640.f, 0.25f, 0.09f}, {6930.f, 0.12f, 0.06f},
    };
    Buffer b(framesFor(1.0f));
    Rng rng(21);
    Biquad click = Biquad::bandPass(3500.f, 0.7f);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float ring = 0.f;
        for (const Partial& q : kPartials) ring += q.level * std::sin(kTwoPi * q.hz * t) * hitEnvelope(t, 0.001f, q.tau);
        b[i] = ring + 2.f * click.process(rng.noise()) * hitEnvelope(t, 0.0005f, 0.004f);
    }
    // The ball's own thud under the ring.
    const Buffer thud = makeBounce();
    for (std::size_t i = 0; i < thud.size() && i < b.size(); ++i) b[i] += 1.5f * thud[i];
    finish(b, 0.9f, 0.f, 0.05f);
    return b;
}

Buffer makeHitNet() {
    // Cords swishing and rattling: high noise with a fast random flutter.
    Buffer b(framesFor(0.6f));
    Rng rng(31);
    Biquad hiss = Biquad::bandPass(4200.f, 0.9f);
    Biquad low = Biquad::bandPass(900.f, 1.2f);
    Wander flutter(32, 0.02f);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = hitEnvelope(t, 0.015f, 0.16f);
        const float n = rng.noise();
        const float f = 0.4f + 0.6f * flutter.next();
        b[i] = env * f * (hiss.process(n) + 0.6f * low.process(n));
    }
    finish(b, 0.7f, 0.002f, 0.05f);
    return b;
}

Buffer makeGoalieCatch() {
    // Gloves closing round the ball: a muffled slap.
    return thump({.seconds = 0.3f, .startHz = 160.f, .endHz = 110.f, .bodyTau = 0.035f, .noiseLevel = 0.9f,
                  .noiseHz = 650.f, .noiseQ = 0.7f, .noiseTau = 0.025f, .peak = 0.8f, .seed = 41});
}

Buffer makeGoalieParry() {
    // A fist or palm knocking the ball away: sharper and brighter than a catch.
    return thump({.seconds = 0.35f, .startHz = 260.f, .endHz = 120.f, .sweepTau = 0.015f, .bodyTau = 0.04f,
                  .noiseLevel = 1.0f, .noiseHz = 1300.f, .noiseQ = 0.9f, .noiseTau = 0.018f, .peak = 0.85f,
                  .seed = 42});
}

Buffer makeWhistle() {
    // A pea whistle: a steady tone warbled by the pea, with a little breath.
    const float seconds = 0.8f;
    Buffer b(framesFor(seconds));
    Rng rng(51);
    Biquad breath = Biquad::bandPass(kWhistleHz, 6.f);
    float phase = 0.f;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float trill = std::sin(kTwoPi * 32.f * t);
        const float hz = kWhistleHz * (1.f + 0.006f * trill);
        phase += kTwoPi * hz / kRate;
        const float tone = std::sin(phase) + 0.08f * std::sin(2.f * phase);
        const float env = gateEnvelope(t, seconds, 0.02f, 0.08f);
        b[i] = env * ((0.8f + 0.2f * trill) * tone + 0.6f * breath.process(rng.noise()));
    }
    normalise(b, 0.8f);
    return b;
}

}  // namespace tv::sound

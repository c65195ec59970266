// The crowd: many voices, each a buzzing source shaped by two wandering formants and
// broken into syllables, over a bed of soft noise. The murmur, the roar, the groan and the
// boo differ in how many voices there are, their pitch, their vowel and their envelope.

#include "Sounds.h"

#include <functional>

namespace tv::sound {

namespace {

struct CrowdStyle {
    int voices = 30;
    float minHz = 110.f, maxHz = 260.f;  // voice pitch
    float glide = 0.f;                    // pitch change over the first `glideTime` (fraction)
    float glideTime = 1.f;                // s
    float f1Lo = 400.f, f1Hi = 800.f;     // first formant range, Hz
    float f2Lo = 900.f, f2Hi = 1800.f;    // second formant range, Hz
    float syllable = 0.2f;                // s between syllable targets; 0 = sustained
    float bed = 0.3f;                     // noise bed level
    float bedHz = 600.f;
    std::uint64_t seed = 1;
};

// Renders `seconds` of crowd, scaled by envelope(t).
Buffer crowd(const CrowdStyle& s, float seconds, const std::function<float(float)>& envelope) {
    Buffer b(framesFor(seconds), 0.f);
    Rng rng(s.seed);
    for (int v = 0; v < s.voices; ++v) {
        const float hz = rng.range(s.minHz, s.maxHz);
        const float level = rng.range(0.4f, 1.f);
        const float delay = rng.range(0.f, 0.15f);  // people do not start together
        Wander pitchDrift(rng.next(), rng.range(0.3f, 0.8f));
        Wander vowel1(rng.next(), rng.range(0.15f, 0.35f));
        Wander vowel2(rng.next(), rng.range(0.15f, 0.35f));
        Wander syllables(rng.next(), s.syllable > 0.f ? s.syllable * rng.range(0.7f, 1.3f) : 1.f);
        Wander phrases(rng.next(), rng.range(0.8f, 2.f));
        Biquad f1 = Biquad::bandPass(s.f1Lo, 4.f);
        Biquad f2 = Biquad::bandPass(s.f2Lo, 5.f);
        float phase = rng.uniform();
        for (std::size_t i = 0; i < b.size(); ++i) {
            const float t = static_cast<float>(i) / kRate - delay;
            if (t < 0.f) continue;
            const float glide = 1.f + s.glide * std::fmin(t / s.glideTime, 1.f);
            phase += hz * glide * (0.95f + 0.1f * pitchDrift.next()) / kRate;
            phase -= std::floor(phase);
            const float saw = 2.f * phase - 1.f;
            // Retuning costs a cosine and a sine; the formants move slowly, so every 32 frames will do.
            if ((i & 31u) == 0) {
                f1.retune(s.f1Lo + (s.f1Hi - s.f1Lo) * vowel1.next(), 4.f, 2);
                f2.retune(s.f2Lo + (s.f2Hi - s.f2Lo) * vowel2.next(), 5.f, 2);
            } else {
                vowel1.next();
                vowel2.next();
            }
            float amp = 0.3f + 0.7f * phrases.next();
            if (s.syllable > 0.f) {
                const float syl = syllables.next();
                amp *= syl * syl;
            }
            b[i] += level * amp * (f1.process(saw) + 0.6f * f2.process(saw));
        }
    }
    // Breath and distance: a soft noise bed under the voices.
    Biquad bedFilter = Biquad::bandPass(s.bedHz, 0.5f);
    // Distance muffles a crowd: little is left above 3 kHz.
    Biquad soften = Biquad::lowPass(2600.f, 0.7f);
    Biquad soften2 = Biquad::lowPass(2600.f, 0.7f);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float x = b[i] / std::sqrt(static_cast<float>(s.voices)) + s.bed * bedFilter.process(rng.noise());
        b[i] = soften2.process(soften.process(x)) * envelope(t);
    }
    return b;
}

}  // namespace

Buffer makeCrowdAmbient() {
    const CrowdStyle s{.voices = 36, .bed = 0.15f, .seed = 61};
    const std::size_t loop = framesFor(kCrowdLoopSeconds);
    const float extra = 0.5f;  // s rendered past the end and folded over the start
    Buffer b = crowd(s, kCrowdLoopSeconds + extra, [](float) { return 1.f; });
    foldIntoLoop(b, loop);
    normalise(b, 0.7f);
    return b;
}

Buffer makeGoalRoar() {
    // Voices rise as the ball goes in.
    const CrowdStyle s{.voices = 64, .minHz = 170.f, .maxHz = 420.f, .glide = 0.15f, .glideTime = 0.8f,
                       .f1Lo = 650.f, .f1Hi = 950.f, .f2Lo = 1100.f, .f2Hi = 1900.f, .syllable = 0.f,
                       .bed = 0.9f, .bedHz = 1000.f, .seed = 71};
    const float seconds = 6.f;
    Buffer b = crowd(s, seconds, [](float t) {
        if (t < 0.3f) return t / 0.3f;
        if (t < 3.2f) return 1.f;
        return std::exp(-(t - 3.2f) / 0.9f);
    });
    finish(b, 0.9f, 0.005f, 0.3f);
    return b;
}

Buffer makeNearMiss() {
    // The "ooh" sinks.
    const CrowdStyle s{.voices = 44, .minHz = 150.f, .maxHz = 280.f, .glide = -0.25f, .glideTime = 1.6f,
                       .f1Lo = 380.f, .f1Hi = 520.f, .f2Lo = 750.f, .f2Hi = 950.f, .syllable = 0.f,
                       .bed = 0.35f, .bedHz = 500.f, .seed = 81};
    const float seconds = 2.5f;
    Buffer b = crowd(s, seconds, [](float t) { return hitEnvelope(t, 0.18f, 0.6f); });
    finish(b, 0.85f, 0.005f, 0.1f);
    return b;
}

Buffer makeBoo() {
    const CrowdStyle s{.voices = 48, .minHz = 95.f, .maxHz = 175.f, .f1Lo = 280.f, .f1Hi = 360.f, .f2Lo = 650.f,
                       .f2Hi = 820.f, .syllable = 0.f, .bed = 0.3f, .bedHz = 400.f, .seed = 91};
    const float seconds = 3.f;
    Buffer b = crowd(s, seconds, [seconds](float t) { return gateEnvelope(t, seconds, 0.35f, 0.9f); });
    normalise(b, 0.85f);
    return b;
}

Buffer makeDrums() {
    // A big bass drum beating a chant, with the crowd clapping along, in a concrete stand.
    const float beat = 60.f / kMusicBpm;
    const float seconds = 8.f * beat;
    Buffer b(framesFor(seconds), 0.f);
    const float hits[] = {0.f, 1.f, 2.f, 2.5f, 3.f, 4.f, 4.5f, 5.f, 6.f, 7.f};
    Rng rng(101);
    for (const float h : hits) {
        const std::size_t start = framesFor(h * beat);
        Biquad skin = Biquad::bandPass(400.f, 1.f);
        float phase = 0.f;
        const float accent = (h == 0.f || h == 4.f) ? 1.f : 0.8f;
        for (std::size_t i = start; i < b.size() && i < start + framesFor(0.6f); ++i) {
            const float t = static_cast<float>(i - start) / kRate;
            phase += kTwoPi * (55.f + 45.f * std::exp(-t / 0.04f)) / kRate;
            b[i] += accent * (std::sin(phase) * hitEnvelope(t, 0.003f, 0.18f) +
                              0.8f * skin.process(rng.noise()) * hitEnvelope(t, 0.001f, 0.02f));
        }
    }
    // Claps on the off-beats: many hands, never quite together.
    for (int k = 0; k < 8; ++k) {
        if (k % 2 == 0) continue;
        for (int hand = 0; hand < 12; ++hand) {
            const std::size_t start = framesFor(static_cast<float>(k) * beat + rng.range(0.f, 0.03f));
            Biquad clap = Biquad::bandPass(rng.range(1100.f, 1900.f), 1.5f);
            for (std::size_t i = start; i < b.size() && i < start + framesFor(0.12f); ++i) {
                const float t = static_cast<float>(i - start) / kRate;
                b[i] += 0.12f * clap.process(rng.noise()) * hitEnvelope(t, 0.001f, 0.015f);
            }
        }
    }
    // The stand: three feedback echoes, short and damped.
    const std::size_t delays[] = {framesFor(0.031f), framesFor(0.047f), framesFor(0.071f)};
    Buffer wet(b.size(), 0.f);
    for (const std::size_t d : delays) {
        Buffer line(b.size(), 0.f);
        for (std::size_t i = d; i < b.size(); ++i) line[i] = b[i - d] + 0.45f * line[i - d];
        for (std::size_t i = 0; i < b.size(); ++i) wet[i] += line[i];
    }
    OnePole dull(2500.f);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] += 0.25f * dull.process(wet[i]);
    finish(b, 0.9f, 0.f, 0.05f);
    return b;
}

}  // namespace tv::sound

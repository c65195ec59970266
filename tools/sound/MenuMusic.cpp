// The menu music: 32 bars of 4/4 at 120 bpm in C major over C G Am F C G F G, with a pad,
// a bass line, drums, an arpeggio and a lead melody in two variations. Every note is
// written round a circular buffer, so whatever rings past the last bar sounds over the
// first one and the loop has no seam.

#include "Sounds.h"

#include <array>

namespace tv::sound {

namespace {

constexpr float kBeat = 60.f / kMusicBpm;  // s
constexpr float kBar = 4.f * kBeat;

// The beats of each melody table line add up to 4. melody only keeps a running sum, so one wrong
// length would shift every later note against the chords.
struct Note {
    int midi;  // -1: rest
    float beats;
};

// One bar per line.
constexpr Note kMelodyA[] = {
    {67, 1}, {72, 1}, {76, 1}, {74, .5f}, {72, .5f},
    {74, 1.5f}, {71, .5f}, {67, 2},
    {69, 1}, {72, 1}, {76, 1}, {79, 1},
    {77, 1.5f}, {76, .5f}, {72, 2},
    {76, 1}, {79, 1}, {84, 1}, {83, .5f}, {81, .5f},
    {79, 1.5f}, {74, .5f}, {71, 2},
    {69, 1}, {72, 1}, {77, 1}, {76, .5f}, {74, .5f},
    {74, 2}, {-1, 1}, {67, 1},
};

constexpr Note kMelodyB[] = {
    {84, .5f}, {83, .5f}, {79, 1}, {76, 1}, {79, 1},
    {83, 1}, {81, .5f}, {79, .5f}, {74, 2},
    {84, 1}, {83, .5f}, {81, .5f}, {76, 1}, {81, 1},
    {81, 1.5f}, {79, .5f}, {77, 2},
    {76, .5f}, {77, .5f}, {79, 1}, {84, 1.5f}, {79, .5f},
    {83, 1}, {86, 1}, {83, 1}, {79, 1},
    {81, 1}, {77, 1}, {84, 1}, {81, 1},
    {79, 3}, {-1, 1},
};

// MIDI notes. The pad notes are voiced to stay close from chord to chord (C to G moves 60, 64, 67
// to 59, 62, 67), and run from low to high, which the arpeggio relies on.
struct Chord {
    int bass;
    std::array<int, 3> pad;
};

constexpr Chord kC{36, {60, 64, 67}};
constexpr Chord kG{43, {59, 62, 67}};
constexpr Chord kAm{45, {60, 64, 69}};
constexpr Chord kF{41, {60, 65, 69}};
// One chord per bar, picked by bar % 8: bar 13, counted from 0, takes entry 5, G.
constexpr std::array<Chord, 8> kProgression{kC, kG, kAm, kF, kC, kG, kF, kG};

// A stereo buffer that wraps: frame N is frame 0.
class LoopMix {
public:
    explicit LoopMix(std::size_t frames) : left_(frames, 0.f), right_(frames, 0.f) {}
    std::size_t frames() const { return left_.size(); }
    void add(std::size_t frame, float sample, float pan) {  // pan -1 left .. 1 right
        // Voices write past the end freely; the modulo brings the tail back to the start. It needs
        // a buffer of at least one frame.
        const std::size_t i = frame % left_.size();
        // The two gains add up to 1.4142: the centre gets 0.707 a side, and a pan of -0.6 gets
        // 1.13 left and 0.28 right.
        left_[i] += sample * (0.5f - 0.5f * pan) * 1.4142f;
        right_[i] += sample * (0.5f + 0.5f * pan) * 1.4142f;
    }
    Buffer interleaved() const {
        Buffer out(2 * left_.size());
        for (std::size_t i = 0; i < left_.size(); ++i) {
            out[2 * i] = left_[i];
            out[2 * i + 1] = right_[i];
        }
        return out;
    }

private:
    Buffer left_;
    Buffer right_;
};

std::size_t at(float seconds) { return framesFor(seconds); }

void pad(LoopMix& mix, float start, float length, int midi, float level) {
    // Two detuned saws per note, softened twice; a slow swell so the chords breathe.
    const float release = 0.6f;
    const float hz = midiToHz(static_cast<float>(midi));
    float pa = 0.f, pb = 0.31f;
    // Each filter keeps its own state, so each side needs its own pair and every note a new set.
    OnePole la(1300.f), lb(1300.f), ra(1300.f), rb(1300.f);
    const std::size_t n = framesFor(length + release);
    const std::size_t s0 = at(start);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        pa += hz * 1.0035f / kRate;
        pb += hz * 0.9965f / kRate;
        pa -= std::floor(pa);
        pb -= std::floor(pb);
        float env = t < 0.35f ? t / 0.35f : 1.f;
        // The release runs 0.6 s into the next chord, which is swelling meanwhile; it is down to
        // about 4% where the loop stops.
        if (t > length) env *= std::exp(-(t - length) / 0.18f);
        const float l = lb.process(la.process(2.f * pa - 1.f));
        const float r = rb.process(ra.process(2.f * pb - 1.f));
        mix.add(s0 + i, level * env * l, -0.6f);
        mix.add(s0 + i, level * env * r, 0.6f);
    }
}

void bass(LoopMix& mix, float start, float length, int midi, float level) {
    const float hz = midiToHz(static_cast<float>(midi));
    const std::size_t n = framesFor(length + 0.05f);
    const std::size_t s0 = at(start);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float w = kTwoPi * hz * t;
        const float tone = std::sin(w) + 0.35f * std::sin(2.f * w) + 0.12f * std::sin(3.f * w);
        float env = hitEnvelope(t, 0.006f, 0.35f);
        // Reaches zero just where the extra 0.05 s ends, so the note is not cut off with a click.
        if (t > length) env *= std::fmax(0.f, 1.f - (t - length) / 0.05f);
        mix.add(s0 + i, level * env * tone, 0.f);
    }
}

void lead(LoopMix& mix, float start, float length, int midi, float level) {
    // A soft square: odd harmonics, vibrato once the note has settled, and an echo.
    const float hz = midiToHz(static_cast<float>(midi));
    const float release = 0.12f;
    const std::size_t n = framesFor(length + release);
    const std::size_t s0 = at(start);
    // 0.75 beat is 0.375 s at 120 bpm; the copies at one and two delays go right, then left, and
    // wrap like the note itself.
    const std::size_t echo = at(0.75f * kBeat);
    OnePole warm(3000.f);
    float phase = 0.f;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Vibrato starts at 0.15 s and reaches full depth, 0.4% of the pitch, by 0.35 s.
        const float vib = t > 0.15f ? 0.004f * std::sin(kTwoPi * 5.5f * t) * std::fmin(1.f, (t - 0.15f) / 0.2f) : 0.f;
        // The phase is summed because the pitch moves: multiplying a wavering pitch by t would
        // make the swing grow as the note goes on.
        phase += kTwoPi * hz * (1.f + vib) / kRate;
        const float tone = std::sin(phase) + std::sin(3.f * phase) / 3.f + std::sin(5.f * phase) / 6.f + std::sin(7.f * phase) / 12.f;
        float env = t < 0.012f ? t / 0.012f : 0.7f + 0.3f * std::exp(-(t - 0.012f) / 0.12f);
        if (t > length) env *= std::fmax(0.f, 1.f - (t - length) / release);
        const float x = level * env * warm.process(tone);
        mix.add(s0 + i, x, 0.f);
        mix.add(s0 + i + echo, 0.28f * x, 0.7f);
        mix.add(s0 + i + 2 * echo, 0.14f * x, -0.7f);
    }
}

void bell(LoopMix& mix, float start, int midi, float level, float pan) {
    const float hz = midiToHz(static_cast<float>(midi));
    const std::size_t n = framesFor(0.5f);
    const std::size_t s0 = at(start);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float w = kTwoPi * hz * t;
        const float x = std::sin(w) * hitEnvelope(t, 0.002f, 0.22f) + 0.4f * std::sin(2.f * w) * hitEnvelope(t, 0.002f, 0.08f);
        mix.add(s0 + i, level * x, pan);
    }
}

void kick(LoopMix& mix, float start, float level) {
    const std::size_t s0 = at(start);
    float phase = 0.f;
    for (std::size_t i = 0; i < framesFor(0.35f); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Falls from 125 Hz towards 45 Hz; after 0.03 s it is near 74 Hz.
        phase += kTwoPi * (45.f + 80.f * std::exp(-t / 0.03f)) / kRate;
        mix.add(s0 + i, level * std::sin(phase) * hitEnvelope(t, 0.002f, 0.12f), 0.f);
    }
}

// The caller passes one rng to all the noise drums, so repeated hits differ; adding, dropping or
// reordering a hit changes the noise of those after it.
void snare(LoopMix& mix, float start, float level, Rng& rng) {
    const std::size_t s0 = at(start);
    Biquad rattle = Biquad::bandPass(2100.f, 0.7f);
    for (std::size_t i = 0; i < framesFor(0.3f); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float x = 1.6f * rattle.process(rng.noise()) * hitEnvelope(t, 0.001f, 0.07f) +
                        0.5f * std::sin(kTwoPi * 190.f * t) * hitEnvelope(t, 0.001f, 0.04f);
        mix.add(s0 + i, level * x, 0.1f);
    }
}

void hat(LoopMix& mix, float start, float level, float decay, Rng& rng) {
    const std::size_t s0 = at(start);
    Biquad hiss = Biquad::highPass(7000.f, 0.7f);
    // The length scales with the decay, so the long hat is not cut short: 0.025 runs 0.15 s and
    // 0.09 runs 0.54 s.
    for (std::size_t i = 0; i < framesFor(decay * 6.f); ++i) {
        const float t = static_cast<float>(i) / kRate;
        mix.add(s0 + i, level * hiss.process(rng.noise()) * hitEnvelope(t, 0.0005f, decay), -0.3f);
    }
}

void crash(LoopMix& mix, float start, float level, Rng& rng) {
    const std::size_t s0 = at(start);
    Biquad hiss = Biquad::highPass(4500.f, 0.6f);
    for (std::size_t i = 0; i < framesFor(2.f); ++i) {
        const float t = static_cast<float>(i) / kRate;
        mix.add(s0 + i, level * hiss.process(rng.noise()) * hitEnvelope(t, 0.001f, 0.5f), 0.4f);
    }
}

template <std::size_t N>
void melody(LoopMix& mix, const Note (&notes)[N], int firstBar, int transpose, float level) {
    float beat = 0.f;
    for (const Note& n : notes) {
        // Rests are tested before transposing: -1 plus 12 would otherwise play as note 11.
        if (n.midi >= 0) {
            // Holding 92% of the length helps repeated notes to be heard apart: one beat holds
            // 0.46 s before the release.
            lead(mix, static_cast<float>(firstBar) * kBar + beat * kBeat, n.beats * kBeat * 0.92f, n.midi + transpose, level);
        }
        beat += n.beats;
    }
}

}  // namespace

Buffer makeMenuMusic() {
    // Everything is summed into one loop, 64 s for 32 bars at 120 bpm. Parts enter in layers: pad,
    // kick, hats and arpeggio from the start, bass at bar 2, snare at bar 4, fuller drums and the
    // melody at bar 8, counting from 0.
    LoopMix mix(framesFor(static_cast<float>(kMusicBars) * kBar));
    Rng rng(201);
    for (int bar = 0; bar < kMusicBars; ++bar) {
        const Chord& chord = kProgression[static_cast<std::size_t>(bar % 8)];
        const float t0 = static_cast<float>(bar) * kBar;
        for (const int note : chord.pad) pad(mix, t0, kBar, note, 0.05f);

        if (bar >= 2) {
            // Root, root, fifth, root: an eighth-note push into beats two and four.
            const Note line[] = {{chord.bass, .75f}, {-1, .75f}, {chord.bass, .5f}, {chord.bass + 7, .75f},
                                 {-1, .25f}, {chord.bass + 12, .5f}, {chord.bass, .5f}};
            // The line fills the bar's 4 beats, with notes at 0, 1.5, 2, 3 and 3.5.
            float beat = 0.f;
            for (const Note& n : line) {
                if (n.midi >= 0) bass(mix, t0 + beat * kBeat, n.beats * kBeat * 0.9f, n.midi, 0.3f);
                beat += n.beats;
            }
        }

        const bool full = bar >= 8;
        for (int b = 0; b < 4; ++b) {
            const float tb = t0 + static_cast<float>(b) * kBeat;
            if (b == 0 || b == 2) kick(mix, tb, full ? 0.45f : 0.35f);
            if (full && b == 2 && bar % 2 == 1) kick(mix, tb + 0.5f * kBeat, 0.32f);
            if (bar >= 4 && (b == 1 || b == 3)) snare(mix, tb, full ? 0.22f : 0.14f, rng);
            hat(mix, tb, 0.035f, 0.025f, rng);
            hat(mix, tb + 0.5f * kBeat, b == 3 ? 0.05f : 0.045f, b == 3 ? 0.09f : 0.03f, rng);
        }
        if (bar % 8 == 0) crash(mix, t0, bar == 0 ? 0.06f : 0.1f, rng);
        // A snare run leads each section into the next.
        if (bar % 8 == 7 && bar >= 7) {
            // Four sixteenths on the last beat, rising from 0.08 to 0.17. In bar 31 they lead back
            // into bar 0.
            for (int k = 0; k < 4; ++k) snare(mix, t0 + (3.f + 0.25f * static_cast<float>(k)) * kBeat, 0.08f + 0.03f * static_cast<float>(k), rng);
        }

        const bool arpeggio = bar < 8 || (bar >= 16 && bar < 24);
        if (arpeggio) {
            const int tones[4] = {chord.pad[0] + 12, chord.pad[1] + 12, chord.pad[2] + 12, chord.pad[0] + 24};
            for (int k = 0; k < 16; ++k) {
                // k from 0 to 7 gives 0 1 2 3 3 2 1 0, so the top tone sounds twice; over C that
                // is 72 76 79 84 84 79 76 72.
                const int tone = tones[(k % 8 < 4) ? k % 4 : 3 - k % 4];  // up, then down
                bell(mix, t0 + 0.25f * static_cast<float>(k) * kBeat, tone, bar < 8 ? 0.05f : 0.035f,
                     k % 2 ? 0.5f : -0.5f);
            }
        }
    }
    // Three passes of 8 bars fill bars 8 to 31, and the echoes of the last note wrap into bar 0.
    melody(mix, kMelodyA, 8, 0, 0.14f);
    melody(mix, kMelodyB, 16, 0, 0.13f);
    melody(mix, kMelodyA, 24, 0, 0.14f);
    melody(mix, kMelodyA, 24, 12, 0.05f);  // the last section doubles the tune an octave up

    Buffer out = mix.interleaved();
    // Comes last: the levels above only set the balance between voices, and this call sets the
    // final level.
    normalise(out, 0.89f);
    return out;
}

}  // namespace tv::sound

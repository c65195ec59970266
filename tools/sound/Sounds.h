#pragma once
// Recipes for every built-in sound. Each returns mono samples at kRate in [-1, 1], except
// the menu music, which is interleaved stereo.

#include "Synth.h"

namespace tv::sound {

inline constexpr float kWhistleHz = 2600.f;     // the pea whistle's fundamental
inline constexpr float kCrowdLoopSeconds = 6.f;  // the murmur loop
inline constexpr float kMusicBpm = 120.f;
inline constexpr int kMusicBars = 32;            // 4/4: 64 s at 120 bpm

Buffer makeBounce();
Buffer makeDribble();
Buffer makeShoot();
Buffer makePass();
Buffer makeHitPost();
Buffer makeHitNet();
Buffer makeGoalieCatch();
Buffer makeGoalieParry();
Buffer makeWhistle();

Buffer makeCrowdAmbient();
Buffer makeGoalRoar();
Buffer makeNearMiss();
Buffer makeBoo();
Buffer makeDrums();

Buffer makeMenuMusic();  // stereo

}  // namespace tv::sound

#pragma once
// Easing curves: progress 0..1 to eased progress 0..1.

namespace tv::ui {

using Interpolation = float (*)(float t);

namespace interpolation {
inline float linear(float t) { return t; }
inline float smooth(float t) { return t * t * (3.f - 2.f * t); }  // 3t^2 - 2t^3
inline float pow2Out(float t) { return 1.f - (1.f - t) * (1.f - t); }  // fast start, gentle end
}  // namespace interpolation

}  // namespace tv::ui

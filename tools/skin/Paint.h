#pragma once
// Shape helpers of the skin generator on top of the art tool's canvas: shapes are signed
// distance functions (negative inside, in pixels), painted with a few samples a pixel so
// their edges are smooth and the output is the same on every build.

#include <functional>

#include "art/Canvas.h"

namespace tv::skin {

using art::Canvas;
using art::Rgba;

// A colour with its coverage folded into alpha.
Rgba withAlpha(const Rgba& c, float alpha);

// Composites shade(x, y) over the canvas inside [x0, x1) x [y0, y1), averaging
// samples x samples points a pixel (the coordinates are the sample's, in pixels).
void paint(Canvas& canvas, int x0, int y0, int x1, int y1, const std::function<Rgba(float, float)>& shade,
           int samples = 4);

// Signed distances.
float circleDistance(float x, float y, float cx, float cy, float radius);
float roundedBoxDistance(float x, float y, float left, float top, float right, float bottom, float radius);
float segmentDistance(float x, float y, float ax, float ay, float bx, float by);

// Coverage of a point at signed distance d for a sampled shape (inside when d < 0).
inline float inside(float d) { return d < 0.f ? 1.f : 0.f; }

}  // namespace tv::skin

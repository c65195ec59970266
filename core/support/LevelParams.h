#pragma once
// The pair of goalkeeper parameters attached to each goalkeeper level: reaction time (s)
// and dive gravity factor.

namespace tv {

struct LevelParams {
    float first = 0.f;
    float second = 0.f;
};

}  // namespace tv

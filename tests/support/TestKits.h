#pragma once
// Two kits the window tests paint and draw: a red-and-white one and a blue one with yellow
// trim, far enough apart that a pixel check cannot mistake one for the other.

#include <cstdint>

#include "core/records/TeamKit.h"

namespace tv::test {

inline TeamKit makeKit(std::uint32_t c1, std::uint32_t c2, std::uint32_t c3, std::uint32_t c4, std::uint32_t c5) {
    TeamKit kit;
    kit.colours = {c1, c2, c3, c4, c5};
    return kit;
}

inline const TeamKit kRed = makeKit(0xffd42a2au, 0xffffffffu, 0xffffffffu, 0xffd42a2au, 0xffffffffu);
inline const TeamKit kBlue = makeKit(0xff2450c8u, 0xff2450c8u, 0xfff2f2f2u, 0xff1a2a60u, 0xffffd000u);

}  // namespace tv::test

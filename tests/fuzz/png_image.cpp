// The PNG decoder of every built-in picture and the window icon. Contract: never throws; a
// refusal says why; a picture has its whole size in pixels; and one input decodes the same
// way every time (a reader of memory it never wrote would not).
#include "fuzz/FuzzSupport.h"
#include "platform/gfx/PngDecoder.h"

TV_FUZZ_TARGET {
    tv::fuzz::begin();
    const auto input = tv::fuzz::bytes(data, size);
    std::string firstError;
    std::string secondError;
    const auto first = tv::decodePng(input, &firstError);
    const auto second = tv::decodePng(input, &secondError);
    tv::fuzz::require(first.has_value() == second.has_value(), "one input decoded once and refused once");
    if (!first) {
        tv::fuzz::require(!firstError.empty(), "a refusal without a reason");
        tv::fuzz::require(firstError == secondError, "one input refused for two reasons");
        return 0;
    }
    tv::fuzz::require(first->width > 0 && first->height > 0, "a picture without pixels");
    tv::fuzz::require(first->rgba.size() == static_cast<std::size_t>(first->width) *
                                                static_cast<std::size_t>(first->height) * 4,
                      "pixels missing or left over");
    tv::fuzz::require(first->rgba == second->rgba, "one input decoded to two pictures");
    return 0;
}

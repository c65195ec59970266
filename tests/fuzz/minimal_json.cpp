// The minimal JSON dialect. Contract: bad text is refused only with MinimalJsonError; what
// parses writes back, plain and pretty, to text that parses to the same value.
#include "core/support/MinimalJson.h"
#include "fuzz/FuzzSupport.h"

TV_FUZZ_TARGET {
    tv::fuzz::begin();
    nlohmann::json value;
    try {
        value = tv::parseMinimalJson(tv::fuzz::text(data, size));
    } catch (const tv::MinimalJsonError&) {
        return 0;
    }
    for (const bool pretty : {false, true}) {
        const std::string written = tv::toMinimalJson(value, pretty);
        nlohmann::json again;
        try {
            again = tv::parseMinimalJson(written);
        } catch (const tv::MinimalJsonError& e) {
            tv::fuzz::violated(std::string("written text does not parse: ") + e.what() + ": " + written);
        }
        tv::fuzz::require(again == value, "a value changed through a write and read: " + written);
    }
    return 0;
}

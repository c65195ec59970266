#include "menus/widgets/OptionEntry.h"

#include <stdexcept>

namespace tv {

namespace {
// Upper case of ASCII and Latin-1 letters in UTF-8 (the translated names use no others).
std::string upper(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xc3 && i + 1 < out.size()) {
            // U+00E0..U+00FE less U+00F7 (division sign) sit 0x20 above their capitals.
            unsigned char next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0xa0 && next <= 0xbe && next != 0xb7) out[i + 1] = static_cast<char>(next - 0x20);
            ++i;
        }
    }
    return out;
}
}  // namespace

OptionEntry::OptionEntry(std::string_view name, std::vector<std::any> values)
    : name_(upper(name)), values_(std::move(values)) {
    if (values_.empty()) throw std::out_of_range("option " + name_ + " has no values.");
}

const std::any& OptionEntry::get(int index) const {
    if (index < 0 || index >= static_cast<int>(values_.size())) {
        throw std::out_of_range("index " + std::to_string(index) + " is outside the values of " + name_ + ".");
    }
    return values_[static_cast<std::size_t>(index)];
}

int OptionEntry::indexOf(const std::any& value) const {
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (valuesEqual(values_[i], value)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace tv

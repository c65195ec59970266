#pragma once
// UTF-8 (in memory) to UTF-16 (in record files) and back, with surrogate pairs for
// characters outside the basic plane.

#include <string>
#include <string_view>

namespace tv {

// Throws std::invalid_argument on malformed UTF-8 (bad sequence, overlong form, surrogate
// code point or a value above U+10FFFF).
std::u16string utf8ToUtf16(std::string_view text);
// A lone surrogate becomes U+FFFD, so damaged text still reads.
std::string utf16ToUtf8(std::u16string_view text);
// Number of UTF-16 units text needs; throws like utf8ToUtf16.
std::size_t utf16Length(std::string_view text);

}  // namespace tv

#pragma once
// What every fuzz target shares. A target states its contract: the errors a reader may
// give for bad bytes are caught; anything else escapes (an uncaught exception aborts) or
// fails a check here, which aborts with the reason, so the fuzzer keeps the input.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace tv::fuzz {

// Quiets the log (readers warn about every bad byte) and makes the scratch folder; call
// at the start of each input.
void begin();

[[noreturn]] void violated(std::string_view what);
inline void require(bool ok, std::string_view what) {
    if (!ok) violated(what);
}

// A folder of this process for files the readers must open by name.
const std::filesystem::path& scratch();
// Replaces file with the bytes (a plain write: speed matters more than atomicity here).
void writeFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

// The descriptors the process holds open: a reader must close every file it opened,
// whatever it found in it.
int openDescriptorCount();
// Fails the input when it leaves more descriptors open than it found.
class DescriptorCheck {
public:
    DescriptorCheck() : before_(openDescriptorCount()) {}
    ~DescriptorCheck() noexcept(false);
    DescriptorCheck(const DescriptorCheck&) = delete;
    DescriptorCheck& operator=(const DescriptorCheck&) = delete;

private:
    int before_;
};

// Runs a step of the target's own set-up; a failure there is the harness's, and says so.
template <class Step>
void harness(const char* what, Step&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        violated(std::string("harness: ") + what + ": " + e.what());
    }
}

// The message of a refused file names it and says what is wrong.
void requireNamesFile(std::string_view message, const std::filesystem::path& file);

inline std::span<const std::uint8_t> bytes(const std::uint8_t* data, std::size_t size) { return {data, size}; }
inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace tv::fuzz

#define TV_FUZZ_TARGET extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)

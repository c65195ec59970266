#pragma once
// Shared helpers of the audio tests: a log that can be read back and a scratch folder.

#include "core/support/Log.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tv::test {

class CapturedLog : public LogSink {
public:
    void write(LogLevel level, std::string_view message) override {
        std::lock_guard lock(mutex_);
        if (level == LogLevel::Warning || level == LogLevel::Error) warnings_.emplace_back(message);
    }
    std::vector<std::string> warnings() const {
        std::lock_guard lock(mutex_);
        return warnings_;
    }
    std::size_t countContaining(std::string_view text) const {
        std::size_t n = 0;
        for (const std::string& w : warnings()) n += w.find(text) != std::string::npos;
        return n;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> warnings_;
};

// Installs a capturing sink for the lifetime of the object.
class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<CapturedLog>()) { Log::get().setSink(sink_); }
    ~LogCapture() { Log::get().setSink(nullptr); }
    CapturedLog& log() { return *sink_; }

private:
    std::shared_ptr<CapturedLog> sink_;
};

// A fresh folder below the test output folder.
inline std::filesystem::path scratchDir(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(TORVANTA_TEST_OUTPUT_DIR) / "audio" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace tv::test

#include <cstdlib>
#include <fstream>

namespace tv::test {

// Sends OpenAL Soft's output to a WAV file instead of a sound card. OpenAL reads its
// configuration once per process, before the first device opens, so every test that opens
// a device calls this first; the first caller names the folder (tests run as separate
// processes side by side must not share one file). Returns the file the mixer writes.
inline std::filesystem::path useWaveOutput(const std::string& name) {
    static const std::filesystem::path file = [&name] {
        const std::filesystem::path dir = scratchDir("wave-" + name);
        const std::filesystem::path out = dir / "mixed.wav";
        const std::filesystem::path conf = dir / "alsoft.conf";
        std::ofstream(conf) << "[general]\ndrivers=wave\n\n[wave]\nfile=" << out.string() << "\n";
        setenv("ALSOFT_DRIVERS", "wave", 1);
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        return out;
    }();
    return file;
}

}  // namespace tv::test

#include <cmath>

namespace tv::test {

// Power of the signal at one frequency (Goertzel), per sample, so windows of different
// lengths compare.
inline double goertzelPower(const std::vector<float>& x, double hz, double rate) {
    const double k = 2.0 * std::cos(2.0 * 3.14159265358979 * hz / rate);
    double s1 = 0.0, s2 = 0.0;
    for (const float v : x) {
        const double s0 = v + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - k * s1 * s2;
    return x.empty() ? 0.0 : power / (static_cast<double>(x.size()) * static_cast<double>(x.size()));
}

// The strongest power within +-spread Hz of hz, in 5 Hz steps: a warbling tone moves a little.
inline double bandPower(const std::vector<float>& x, double hz, double spread, double rate) {
    double best = 0.0;
    for (double f = hz - spread; f <= hz + spread; f += 5.0) best = std::fmax(best, goertzelPower(x, f, rate));
    return best;
}

inline double rms(const std::vector<float>& x) {
    double sum = 0.0;
    for (const float v : x) sum += static_cast<double>(v) * v;
    return x.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(x.size()));
}

}  // namespace tv::test

#pragma once
// Drawing helpers of the art generator: a float RGBA canvas, deterministic noise and PNG
// output. Everything is a pure function of its inputs, so the build makes identical files.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tv::art {

struct Rgba {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 0.f;
};

Rgba argb(std::uint32_t packed);
Rgba mix(const Rgba& a, const Rgba& b, float t);

struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Canvas(int w, int h, Rgba fill = {});
    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
    const Rgba& at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
    // Source-over compositing of a straight-alpha colour.
    void blend(int x, int y, const Rgba& c);
    std::vector<std::uint8_t> toBytes() const;
};

// Writes a PNG and stops the tool with a message when that fails.
void savePng(const std::filesystem::path& path, const Canvas& canvas);
void saveBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
void saveText(const std::filesystem::path& path, const std::string& text);

// Hash noise in [0, 1).
float hash2(int x, int y, std::uint32_t seed);
// Smooth value noise that repeats every `period` cells in x and y (period <= 0: no wrap).
float valueNoise(float x, float y, int period, std::uint32_t seed);
// Sum of octaves, each twice the frequency of the one before; result in about [0, 1].
float fbm(float x, float y, int period, int octaves, std::uint32_t seed);

float clamp01(float v);
float smoothstep(float e0, float e1, float x);

}  // namespace tv::art

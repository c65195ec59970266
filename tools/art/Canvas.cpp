/*
 * Composites straight-alpha colours in floats, turns them into bytes and writes them to disk, and
 * supplies repeatable noise. A Canvas is filled pixel by pixel through at() or blend(), and
 * savePng() then rounds it to 8 bits a channel. The three save functions create the parent folder
 * first and end the process on failure, so callers have no result to check. fbm() stacks
 * valueNoise(), which interpolates hash2() values between grid points.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace tv::art {

// Alpha sits in the top byte: 0x80ff0000 becomes r = 1, g = b = 0 and a = 128/255, about 0.5.
Rgba argb(std::uint32_t p) {
    return {static_cast<float>((p >> 16) & 0xff) / 255.f, static_cast<float>((p >> 8) & 0xff) / 255.f,
            static_cast<float>(p & 0xff) / 255.f, static_cast<float>((p >> 24) & 0xff) / 255.f};
}

Rgba mix(const Rgba& a, const Rgba& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Canvas::Canvas(int w, int h, Rgba fill) : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

void Canvas::blend(int x, int y, const Rgba& c) {
    // at() has no range check of its own, so this test is what lets a caller draw across the edge.
    if (x < 0 || y < 0 || x >= width || y >= height || c.a <= 0.f) return;
    Rgba& d = at(x, y);
    float a = c.a + d.a * (1.f - c.a);
    if (a <= 0.f) {
        d = {};
        return;
    }
    // Dividing by a undoes the alpha weighting. White at 0.5 over opaque black gives a = 1 and 0.5
    // in each channel.
    d.r = (c.r * c.a + d.r * d.a * (1.f - c.a)) / a;
    d.g = (c.g * c.a + d.g * d.a * (1.f - c.a)) / a;
    d.b = (c.b * c.a + d.b * d.a * (1.f - c.a)) / a;
    d.a = a;
}

std::vector<std::uint8_t> Canvas::toBytes() const {
    std::vector<std::uint8_t> out(pixels.size() * 4);
    // The clamp comes first because a value outside 0..255 would wrap in the cast; 0.5 becomes
    // 127.5 and rounds to 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.f)); };
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        out[i * 4] = byte(pixels[i].r);
        out[i * 4 + 1] = byte(pixels[i].g);
        out[i * 4 + 2] = byte(pixels[i].b);
        out[i * 4 + 3] = byte(pixels[i].a);
    }
    return out;
}

namespace {
[[noreturn]] void die(const std::string& message) {
    std::fprintf(stderr, "art: %s\n", message.c_str());
    std::exit(1);
}

void ensureParent(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) die("cannot create " + path.parent_path().string() + ": " + ec.message());
}
}  // namespace

void savePng(const std::filesystem::path& path, const Canvas& canvas) {
    ensureParent(path);
    std::vector<std::uint8_t> bytes = canvas.toBytes();
    if (!stbi_write_png(path.string().c_str(), canvas.width, canvas.height, 4, bytes.data(), canvas.width * 4)) {
        die("cannot write " + path.string());
    }
}

void saveBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    ensureParent(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) die("cannot write " + path.string());
}

void saveText(const std::filesystem::path& path, const std::string& text) {
    ensureParent(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) die("cannot write " + path.string());
}

float hash2(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^
                      seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    h *= 0x27d4eb2du;
    h ^= h >> 16;
    // The upper 24 bits fit a float exactly, so the largest result is 16777215/16777216 and 1 is
    // not reached.
    return static_cast<float>(h >> 8) / 16777216.f;
}

float valueNoise(float x, float y, int period, std::uint32_t seed) {
    float fx = std::floor(x);
    float fy = std::floor(y);
    int ix = static_cast<int>(fx);
    int iy = static_cast<int>(fy);
    float tx = x - fx;
    float ty = y - fy;
    // The second modulo handles negative cells: with period 4, -1 gives -1, then 3, and cell 4
    // returns to 0.
    auto wrap = [period](int v) { return period > 0 ? ((v % period) + period) % period : v; };
    float a = hash2(wrap(ix), wrap(iy), seed);
    float b = hash2(wrap(ix + 1), wrap(iy), seed);
    float c = hash2(wrap(ix), wrap(iy + 1), seed);
    float d = hash2(wrap(ix + 1), wrap(iy + 1), seed);
    // These weights have zero slope at both ends of a cell, which hides the grid lines.
    float sx = tx * tx * (3.f - 2.f * tx);
    float sy = ty * ty * (3.f - 2.f * ty);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

float fbm(float x, float y, int period, int octaves, std::uint32_t seed) {
    float sum = 0.f;
    float amplitude = 0.5f;
    float norm = 0.f;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x, y, period, seed + static_cast<std::uint32_t>(i) * 101u);
        norm += amplitude;
        x *= 2.f;
        y *= 2.f;
        // The period doubles along with the coordinates, so each octave still repeats over the
        // same input distance.
        if (period > 0) period *= 2;
        amplitude *= 0.5f;
    }
    // Dividing by the amplitudes used (0.875 for three octaves) restores the range; octaves must
    // be at least 1.
    return sum / norm;
}

float clamp01(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }

float smoothstep(float e0, float e1, float x) {
    float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.f - 2.f * t);
}

}  // namespace tv::art

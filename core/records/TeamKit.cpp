/*
 * Judges how alike two kits look and picks one of two to wear against an opponent's. Each packed
 * colour is converted to rounded Lab integers, colourDistance measures two of those, kitDistance
 * averages nine such distances and chooseKit compares the averages. Colours are asked for by
 * number, 1 to 5, and checkedIndex shifts the number to an array slot.
 */
#include "core/records/TeamKit.h"

#include <cmath>
#include <stdexcept>

namespace tv {

namespace {

struct Lab {
    int l = 0;
    int a = 0;
    int b = 0;
};

double linearise(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// The straight piece near zero gives 16/116 for t = 0, so black comes out with L = 0; a bare cube
// root would give -16.
double labF(double t) { return t > 0.008856452 ? std::cbrt(t) : (903.2963 * t + 16.0) / 116.0; }

// sRGB to XYZ adapted to D50, then to Lab; the integers kept are L scaled to 0..255 and a, b,
// each rounded half up and truncated toward zero.
Lab toLab(std::uint32_t argb) {
    const double r = linearise(static_cast<double>((argb >> 16) & 0xFF) / 255.0);
    const double g = linearise(static_cast<double>((argb >> 8) & 0xFF) / 255.0);
    const double b = linearise(static_cast<double>(argb & 0xFF) / 255.0);
    const double x = (0.436052 * r + 0.385082 * g + 0.143087 * b) / 0.964221;
    const double y = (0.222492 * r + 0.716886 * g + 0.060621 * b) / 1.0;
    const double z = (0.013929 * r + 0.097097 * g + 0.714185 * b) / 0.825211;
    const double fx = labF(x);
    const double fy = labF(y);
    const double fz = labF(z);
    const double l = 116.0 * fy - 16.0;
    const double la = 500.0 * (fx - fy);
    const double lb = 200.0 * (fy - fz);
    return Lab{static_cast<int>(l * 2.55 + 0.5), static_cast<int>(la + 0.5), static_cast<int>(lb + 0.5)};
}

int checkedIndex(int n) {
    if (n < 1 || n > TeamKit::kColourCount) throw std::invalid_argument("Kit colour number must be 1 to 5.");
    return n - 1;
}

}  // namespace

std::uint32_t TeamKit::colour(int n) const { return colours[static_cast<std::size_t>(checkedIndex(n))]; }

void TeamKit::setColour(int n, std::uint32_t argb) { colours[static_cast<std::size_t>(checkedIndex(n))] = argb; }

float TeamKit::colourDistance(std::uint32_t argb1, std::uint32_t argb2) {
    const Lab c1 = toLab(argb1);
    const Lab c2 = toLab(argb2);
    // Black is (0, 0, 0) and white (255, 0, 0), so they are only 25.5 apart; lightness alone
    // cannot pass kClearlyDifferent.
    const double dl = 0.1 * static_cast<double>(c1.l - c2.l);
    const double da = static_cast<double>(c1.a - c2.a);
    const double db = static_cast<double>(c1.b - c2.b);
    return static_cast<float>(std::sqrt(dl * dl + da * da + db * db));
}

float TeamKit::kitDistance(const TeamKit& other) const {
    // The cross pairs count too, so a kit whose colours 1 to 3 differ is not at distance 0 from
    // itself.
    auto d = [&](int i, int j) { return colourDistance(colour(i), other.colour(j)); };
    return (2.f * d(1, 1) + 2.f * d(2, 2) + d(3, 3) + d(1, 2) + d(1, 3) + d(2, 1) + d(2, 3) + d(3, 1) + d(3, 2)) /
           11.f;
}

const TeamKit& TeamKit::chooseKit(const TeamKit& opponentKit, const TeamKit& kitA, const TeamKit& kitB) {
    const float distanceA = opponentKit.kitDistance(kitA);
    // Kit A at 60 is taken even if kit B is at 90; at 30 against 40 kit B wins.
    if (distanceA > kClearlyDifferent) return kitA;
    return distanceA > opponentKit.kitDistance(kitB) ? kitA : kitB;
}

}  // namespace tv

#pragma once
// Lines of text drawn onto a canvas with FreeType (letterforms from DejaVu Sans Bold), for the
// logo and the how-to-play picture. ASCII text only: every text it draws is our own.

#include <filesystem>
#include <string_view>

#include "Paint.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace tv::skin {

class TextPainter {
public:
    // Stops the tool with a message when the font cannot be opened.
    explicit TextPainter(const std::filesystem::path& fontFile);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Advance width of the text in pixels, with `tracking` extra pixels between letters.
    float width(std::string_view text, int pixelSize, float tracking = 0.f);
    // Height of the capitals in pixels.
    int capHeight(int pixelSize);
    // Draws the text with its baseline at `baseline` and its pen starting at x.
    void draw(Canvas& canvas, std::string_view text, int pixelSize, float x, float baseline, const Rgba& colour,
              float tracking = 0.f);

private:
    void setSize(int pixelSize);

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    std::filesystem::path file_;
};

}  // namespace tv::skin

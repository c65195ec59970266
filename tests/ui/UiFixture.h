/*
 * Supplies the texts and images of a complete skin, so that tests can work out expected sizes from
 * the numbers kept here. fixtureSkin() writes the set with writeFixtureSkin() and loads it back
 * without graphics; a test of the loader passes its own texts to writeFixtureSkin() and loads the
 * returned path itself. Tests repeat the font metrics, splits and pads as literals, so a change to
 * them here has to be carried over there.
 */
#pragma once
// A small skin written for each test (page, atlas, font and skin file) and helpers to drive
// a stage by script. The font has known metrics: line height 20, base 16, capitals 12
// high, 'g' 4 below the baseline, letters 10 apart, a space 5.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/gfx/Texture.h"
#include "platform/window/Screenshot.h"
#include "support/ScratchFiles.h"
#include "ui/skin/Skin.h"

namespace tv::test {

inline void writeText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // loader opens it. Binary mode keeps the newlines as they are.
    std::ofstream(path, std::ios::binary) << text;
}

inline void writeWhitePng(const std::filesystem::path& path, int width, int height) {
    std::filesystem::create_directories(path.parent_path());
    Pixmap image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<std::size_t>(width * height * 4), 255);
    // ASSERT_TRUE needs a function returning void and leaves only this one: after a failed write
    // the caller still carries on.
    ASSERT_TRUE(writePng(path, image));
}

inline std::string testFont() {
    std::string fnt =
        "info face=\"Test\" size=16\n"
        "common lineHeight=20 base=16 scaleW=16 scaleH=16 pages=1\n"
        "page id=0 file=\"test.png\"\n"
        "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0\n";
    for (char c = 'A'; c <= 'Z'; ++c) {
        fnt += "char id=" + std::to_string(static_cast<int>(c)) +
               " x=0 y=0 width=10 height=12 xoffset=0 yoffset=4 xadvance=10 page=0\n";
    }
    for (char c = 'a'; c <= 'z'; ++c) {
        // Offsets count down from the top of the line. Most lowercase letters end at 8 + 8 = 16,
        // right on the base, but 'g' ends at 8 + 12 = 20, which makes the descent of 4.
        const bool descends = c == 'g';
        fnt += "char id=" + std::to_string(static_cast<int>(c)) + " x=0 y=0 width=10 height=" +
               (descends ? "12" : "8") + " xoffset=0 yoffset=" + (descends ? "8" : "8") +
               " xadvance=10 page=0\n";
    }
    return fnt;
}

// The regions may overlap because the page is plain white, but each has to fit the 16 by 16 page
// written below.
inline const char* kFixtureAtlas = R"({"page": "page.png", "regions": {
  "white": {"x": 0, "y": 0, "width": 1, "height": 1},
  "patch": {"x": 0, "y": 0, "width": 12, "height": 10, "split": [2, 3, 1, 2]},
  "padded": {"x": 0, "y": 0, "width": 12, "height": 10, "split": [2, 2, 2, 2], "pad": [4, 5, 6, 7]}
}})";

// Styles refer to fonts, colours and drawables by name, so renaming an entry means changing its
// users here and in the tests.
inline const char* kFixtureSkin = R"({"atlas": "skin.atlas",
  "colors": {"white": {"r": 1, "g": 1, "b": 1, "a": 1}, "dark-gray": {"r": 0.25, "g": 0.25, "b": 0.25, "a": 1}},
  "fonts": {"default-font": {"file": "fonts/test.fnt"}},
  "tinted": {"dim": {"drawable": "white", "color": {"r": 0.5, "g": 0.5, "b": 0.5, "a": 1}}},
  "LabelStyle": {
    "default": {"font": "default-font", "fontColor": "white"},
    "boxed": {"font": "default-font", "fontColor": "dark-gray", "background": "padded"}},
  "TextButtonStyle": {
    "default": {"font": "default-font", "fontColor": "dark-gray", "overFontColor": "white",
                "downFontColor": {"r": 1, "g": 0, "b": 0, "a": 1}, "disabledFontColor": {"r": 0, "g": 0, "b": 1}},
    "framed": {"font": "default-font", "up": "patch", "down": "white", "over": "dim"}},
  "ScrollPaneStyle": {"default": {"background": "patch", "vScroll": "patch", "vScrollKnob": "white"}},
  "OptionsBoxStyle": {"default": {"font": "default-font", "fontColor": "white", "background": "white"}}
})";

// Writes the fixture skin into a scratch folder; `skinText` replaces the skin file.
inline std::filesystem::path writeFixtureSkin(const std::string& skinText = kFixtureSkin,
                                              const std::string& atlasText = kFixtureAtlas) {
    // The files must keep these names and places: the skin text names skin.atlas and
    // fonts/test.fnt, the atlas page.png, and the font test.png.
    const std::filesystem::path dir = scratchDir("ui");
    writeWhitePng(dir / "page.png", 16, 16);
    writeWhitePng(dir / "fonts" / "test.png", 16, 16);
    writeText(dir / "fonts" / "test.fnt", testFont());
    writeText(dir / "skin.atlas", atlasText);
    writeText(dir / "skin.json", skinText);
    return dir / "skin.json";
}

inline std::unique_ptr<ui::Skin> fixtureSkin() {
    return ui::Skin::fromFile(writeFixtureSkin(), ui::SkinGraphics::none);
}

}  // namespace tv::test

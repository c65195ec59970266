// The UI skin: the skin JSON (the bytes up to the first NUL) and the atlas JSON it names
// (the bytes after it), read from a folder that also holds a 64 x 64 atlas page and a small
// font. Contract: the skin loads, or Skin throws std::runtime_error "skin <file>: <what is
// wrong>" naming the skin or its atlas; any other exception, a leaked descriptor or
// a crash breaks it. A loaded skin answers a missing name with std::runtime_error too.
#include <cstring>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "ui/skin/Skin.h"

namespace {

// A 64 x 64 page of one opaque colour.
const std::uint8_t kPage[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x40, 0x08, 0x06, 0x00, 0x00, 0x00, 0xaa, 0x69, 0x71,
    0xde, 0x00, 0x00, 0x00, 0x65, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0xed, 0xd0, 0x41, 0x11, 0x00,
    0x00, 0x04, 0x00, 0x30, 0x71, 0x44, 0x14, 0x51, 0x2b, 0x72, 0x38, 0x7b, 0xac, 0xc0, 0xa2, 0x2b,
    0xe7, 0xb3, 0x10, 0x20, 0x40, 0x80, 0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x00,
    0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40,
    0x80, 0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x00, 0x01, 0x02, 0x04, 0x08, 0x10,
    0x20, 0x40, 0x80, 0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x00, 0x01, 0x02, 0x04,
    0x08, 0x10, 0x20, 0x40, 0x80, 0x00, 0x01, 0x02, 0xee, 0x5b, 0xf6, 0x5d, 0x72, 0x3b, 0x21, 0xbc,
    0x49, 0xef, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
};

const char kFont[] =
    "info face=\"Fuzz\" size=10 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
    "padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=12 base=10 scaleW=64 scaleH=64 pages=1 packed=0\n"
    "page id=0 file=\"page.png\"\n"
    "chars count=2\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=4 page=0 chnl=15\n"
    "char id=65 x=1 y=1 width=6 height=8 xoffset=0 yoffset=2 xadvance=7 page=0 chnl=15\n";

void prepareFolder() {
    static const bool ready = [] {
        tv::fuzz::harness("the page and the font", [] {
            tv::fuzz::writeFile(tv::fuzz::scratch() / "page.png", {kPage, sizeof kPage});
            tv::fuzz::writeFile(tv::fuzz::scratch() / "font.fnt",
                                {reinterpret_cast<const std::uint8_t*>(kFont), std::strlen(kFont)});
        });
        return true;
    }();
    (void)ready;
}

// The file name of the skin's atlas entry, as the skin reader joins it to the folder; empty
// when there is none.
std::string atlasFileName(std::string_view skin) {
    try {
        const nlohmann::json root = nlohmann::json::parse(skin);
        if (!root.is_object() || !root.contains("atlas") || !root["atlas"].is_string()) return {};
        return (tv::fuzz::scratch() / root["atlas"].get<std::string>()).filename().string();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

}  // namespace

TV_FUZZ_TARGET {
    tv::fuzz::begin();
    prepareFolder();
    const std::uint8_t* nul = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    const std::size_t skinSize = nul ? static_cast<std::size_t>(nul - data) : size;
    const std::size_t atlasStart = nul ? skinSize + 1 : size;
    const auto skinFile = tv::fuzz::scratch() / "skin.json";
    tv::fuzz::writeFile(skinFile, {data, skinSize});
    tv::fuzz::writeFile(tv::fuzz::scratch() / "skin.atlas", {data + atlasStart, size - atlasStart});

    tv::fuzz::DescriptorCheck descriptors;
    std::unique_ptr<tv::ui::Skin> skin;
    try {
        skin = tv::ui::Skin::fromFile(skinFile, tv::ui::SkinGraphics::none);
    } catch (const std::runtime_error& e) {
        // "skin <file>: <what is wrong>", the file being the skin (also for its fonts) or the
        // atlas it names.
        const std::string message = e.what();
        const std::string atlas = atlasFileName(tv::fuzz::text(data, skinSize));
        const auto saysFile = [&message](const std::string& file) {
            const std::string head = "skin " + file + ": ";
            return !file.empty() && message.rfind(head, 0) == 0 && message.size() > head.size();
        };
        tv::fuzz::require(saysFile("skin.json") || saysFile(atlas), "a refusal that names no file: " + message);
        return 0;
    }
    tv::fuzz::require(skin != nullptr, "no skin and no error");
    tv::fuzz::require(!skin->hasGraphics() && skin->getAtlasTexture() == nullptr, "a headless skin with a texture");
    try {
        skin->get<tv::ui::LabelStyle>("\x01 no such style");
        tv::fuzz::violated("a missing style was found");
    } catch (const std::runtime_error&) {
    }
    return 0;
}

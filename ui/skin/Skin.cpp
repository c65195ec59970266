/*
 * Builds a Skin from a JSON file, the atlas and page image it names, and its font files. A loader
 * walks the JSON sections in a fixed order, adding each entry to the skin under its name, and
 * later sections look up what earlier ones added. Atlas regions become plain or nine-patch
 * drawables, whose pixels are examined once so that drawing can take shortcuts. Without graphics
 * upload the same files are read and checked, but no textures are made. A failure throws, and the
 * half-filled skin is destroyed with its owning pointer.
 */
#include "ui/skin/Skin.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/files/Files.h"
#include "ui/skin/Drawables.h"

namespace tv::ui {

using Json = nlohmann::json;

namespace {

// A folder or a device named where a file belongs cannot be read: it is refused here, so
// the error names the entry and no read throws or never ends.
std::optional<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& path) {
    std::error_code error;
    // The overload with an error code reports a missing or inaccessible path as false instead of
    // throwing.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    try {
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration. An empty file gives an empty vector, which is distinct from the
        // nullopt of a failed read.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return bytes;
    } catch (const std::ios_base::failure&) {
        // The iterators read the file buffer directly, so a library may report a failing read as
        // an exception; it becomes the same nullopt as the other failures.
        return std::nullopt;
    }
}

}  // namespace

// Reads the three skin files into a Skin; every failure names the file and the entry.
class SkinLoader {
public:
    // Holds the skin by reference and does not own it. The shown name appears in error messages,
    // while the path is used for reading and for finding neighbouring files.
    SkinLoader(Skin& skin, std::filesystem::path json, std::string shownName)
        : skin_(skin), jsonPath_(std::move(json)), shown_(std::move(shownName)) {}

    // The order of sections matters, as names are resolved at once and nothing is revisited: the
    // atlas supplies drawables for tints and styles, colours come before tints and styles, and
    // fonts before the styles that use them. Moving a section ahead of one it refers to would make
    // valid names fail as missing.
    void load() {
        // The section pointers below point into this value, so it has to live until the end of the
        // load.
        Json root = readJson(jsonPath_, shown_);
        if (!root.is_object()) fail(shown_, "not a JSON object");
        // Atlas and font paths are taken relative to the skin file's folder, not the working
        // directory.
        const std::filesystem::path folder = jsonPath_.parent_path();
        if (root.contains("atlas")) {
            const std::string atlas = stringField(root, "atlas", shown_, "atlas");
            const std::filesystem::path atlasPath = folder / atlas;
            // Its errors name the atlas by its file name, so it needs one.
            if (atlasPath.filename().empty()) fail(shown_, "atlas \"" + atlas + "\" names no file");
            loadAtlas(atlasPath);
        }
        if (const Json* colors = section(root, "colors")) {
            // The JSON library keeps object keys sorted, so entries come in name order and not in
            // file order. A colour given as another colour's name therefore finds it only if that
            // name sorts earlier: "b" may refer to "a", but not the reverse.
            for (const auto& [name, value] : colors->items()) {
                skin_.add<Color>(name, readColour(value, "colors \"" + name + "\""));
            }
        }
        if (const Json* fonts = section(root, "fonts")) {
            for (const auto& [name, value] : fonts->items()) {
                const std::string where = "fonts \"" + name + "\"";
                loadFont(name, folder / stringField(value, "file", shown_, where));
            }
        }
        if (const Json* tinted = section(root, "tinted")) {
            for (const auto& [name, value] : tinted->items()) {
                const std::string where = "tinted \"" + name + "\"";
                // The tint keeps a reference to the inner drawable, which the skin must go on
                // holding. It may be an atlas drawable or a tint whose name sorts before this one.
                Drawable& inner = ref<Drawable>(stringField(value, "drawable", shown_, where), where);
                // The lookup above has already refused an entry that is not an object, so the
                // field can be tested directly.
                if (!value.contains("color")) fail(shown_, where + ": no \"color\"");
                skin_.add<Drawable>(name, std::make_unique<TintedDrawable>(inner, readColour(value["color"], where)));
            }
        }
        if (const Json* styles = section(root, "LabelStyle")) {
            for (const auto& [name, v] : styles->items()) {
                const std::string where = "LabelStyle \"" + name + "\"";
                LabelStyle style;
                // A font is required, and the style keeps the address of the skin's own font, so
                // the style must not be used after the skin is gone.
                style.font = &ref<BitmapFont>(stringField(v, "font", shown_, where), where);
                style.fontColor = optionalColour(v, "fontColor", where);
                style.background = optionalDrawable(v, "background", where);
                skin_.add<LabelStyle>(name, style);
            }
        }
        if (const Json* styles = section(root, "TextButtonStyle")) {
            for (const auto& [name, v] : styles->items()) {
                const std::string where = "TextButtonStyle \"" + name + "\"";
                TextButtonStyle style;
                style.font = &ref<BitmapFont>(stringField(v, "font", shown_, where), where);
                // Absent state colours stay empty and absent drawables null, leaving it to the
                // user of the style to tell "not given" from a given value.
                style.fontColor = optionalColour(v, "fontColor", where);
                style.downFontColor = optionalColour(v, "downFontColor", where);
                style.overFontColor = optionalColour(v, "overFontColor", where);
                style.disabledFontColor = optionalColour(v, "disabledFontColor", where);
                style.up = optionalDrawable(v, "up", where);
                style.down = optionalDrawable(v, "down", where);
                style.over = optionalDrawable(v, "over", where);
                style.disabled = optionalDrawable(v, "disabled", where);
                skin_.add<TextButtonStyle>(name, style);
            }
        }
        if (const Json* styles = section(root, "ScrollPaneStyle")) {
            for (const auto& [name, v] : styles->items()) {
                const std::string where = "ScrollPaneStyle \"" + name + "\"";
                ScrollPaneStyle style;
                // All five drawables are optional, and no font is needed here.
                style.background = optionalDrawable(v, "background", where);
                style.hScroll = optionalDrawable(v, "hScroll", where);
                style.hScrollKnob = optionalDrawable(v, "hScrollKnob", where);
                style.vScroll = optionalDrawable(v, "vScroll", where);
                style.vScrollKnob = optionalDrawable(v, "vScrollKnob", where);
                skin_.add<ScrollPaneStyle>(name, style);
            }
        }
        if (const Json* styles = section(root, "OptionsBoxStyle")) {
            for (const auto& [name, v] : styles->items()) {
                const std::string where = "OptionsBoxStyle \"" + name + "\"";
                OptionsBoxStyle style;
                style.font = &ref<BitmapFont>(stringField(v, "font", shown_, where), where);
                style.fontColor = optionalColour(v, "fontColor", where);
                style.background = optionalDrawable(v, "background", where);
                skin_.add<OptionsBoxStyle>(name, style);
            }
        }
    }

private:
    // Declared as never returning, so callers may use a checked value straight afterwards, and
    // functions with a result need no return after it.
    [[noreturn]] static void fail(const std::string& file, const std::string& what) {
        throw std::runtime_error("skin " + file + ": " + what);
    }

    static Json readJson(const std::filesystem::path& path, const std::string& shown) {
        std::optional<std::vector<std::uint8_t>> bytes = readBytes(path);
        if (!bytes) fail(shown, "cannot read the file");
        try {
            // The parser's exceptions are turned into the loader's own error, so that damaged
            // input is reported under the file's shown name.
            return Json::parse(bytes->begin(), bytes->end());
        } catch (const Json::exception& e) {
            fail(shown, std::string("damaged JSON: ") + e.what());
        }
    }

    const Json* section(const Json& root, const char* name) const {
        // A missing section is allowed and gives null, which skips its block; one of the wrong
        // type is an error.
        if (!root.contains(name)) return nullptr;
        const Json& s = root[name];
        if (!s.is_object()) fail(shown_, std::string("section \"") + name + "\" is not an object");
        return &s;
    }

    static std::string stringField(const Json& object, const char* key, const std::string& file,
                                   const std::string& where) {
        // The object test comes first and short-circuits: indexing a value that is not an object
        // would throw the library's own error, without the entry's name. An empty string passes.
        if (!object.is_object() || !object.contains(key) || !object[key].is_string()) {
            fail(file, where + ": no text field \"" + key + "\"");
        }
        return object[key].get<std::string>();
    }

    // A whole number that fits an int; a larger one would wrap to some other value.
    static std::optional<int> asInt(const Json& value) {
        // Unsigned values are tested first, because the integer test further down is true for them
        // as well and reading a huge one as signed could wrap. 3000000000 exceeds the int range
        // and gives nullopt, as does 3.0, which the parser stores as a floating-point number.
        if (value.is_number_unsigned()) {
            const auto v = value.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
            return static_cast<int>(v);
        }
        if (!value.is_number_integer()) return std::nullopt;
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(v);
    }

    static int intField(const Json& object, const char* key, const std::string& file, const std::string& where) {
        // A missing key, a fraction and a number out of range all end in the same error.
        std::optional<int> v = object.contains(key) ? asInt(object[key]) : std::nullopt;
        if (!v) fail(file, where + ": no whole number \"" + key + "\"");
        return *v;
    }

    template <typename T>
    T& ref(const std::string& name, const std::string& where) const {
        // Finds only what has been added so far, which is why load's order counts. The returned
        // reference is to the skin's own entry, not a copy.
        T* found = skin_.find<T>(name);
        if (!found) fail(shown_, where + ": no " + Skin::typeName<T>() + " named \"" + name + "\"");
        return *found;
    }

    Color readColour(const Json& value, const std::string& where) const {
        // A string is the name of a colour already in the skin, and its value is copied, so the
        // new entry keeps no link to it.
        if (value.is_string()) return ref<Color>(value.get<std::string>(), where);
        if (!value.is_object()) fail(shown_, where + ": a colour is a name or {r, g, b, a}");
        Color c;
        // The two arrays run in parallel, so that one loop handles all four parts; {"r": 1}
        // becomes red 1, green 0, blue 0, alpha 1.
        float* parts[] = {&c.r, &c.g, &c.b, &c.a};
        const char* keys[] = {"r", "g", "b", "a"};
        for (int i = 0; i < 4; ++i) {
            if (!value.contains(keys[i])) {
                *parts[i] = i == 3 ? 1.f : 0.f;  // an opaque colour may leave out a
                continue;
            }
            if (!value[keys[i]].is_number()) fail(shown_, where + ": colour part \"" + keys[i] + "\" is no number");
            *parts[i] = value[keys[i]].get<float>();
            // Parts are fractions, so a colour written in 0 to 255 fails here instead of being
            // clamped. The negated form would refuse NaN too.
            if (!(*parts[i] >= 0.f && *parts[i] <= 1.f)) {
                fail(shown_, where + ": colour part \"" + keys[i] + "\" outside 0..1");
            }
        }
        return c;
    }

    std::optional<Color> optionalColour(const Json& object, const char* key, const std::string& where) const {
        // Only absence gives an empty result; a field that is present but malformed still fails.
        if (!object.contains(key)) return std::nullopt;
        return readColour(object[key], where + " " + key);
    }

    Drawable* optionalDrawable(const Json& object, const char* key, const std::string& where) const {
        // Null stands for "no drawable given"; a name that is given has to exist.
        if (!object.contains(key)) return nullptr;
        if (!object[key].is_string()) fail(shown_, where + ": \"" + key + "\" is not a drawable name");
        return &ref<Drawable>(object[key].get<std::string>(), where);
    }

    void loadAtlas(const std::filesystem::path& atlasPath) {
        const std::string shown = atlasPath.filename().string();
        Json atlas = readJson(atlasPath, shown);
        if (!atlas.is_object()) fail(shown, "not a JSON object");
        // The page is looked up beside the atlas file, which may lie in another folder than the
        // skin.
        const std::filesystem::path pagePath = atlasPath.parent_path() / stringField(atlas, "page", shown, "atlas");
        std::optional<std::vector<std::uint8_t>> bytes = readBytes(pagePath);
        if (!bytes) fail(shown, "cannot read the page " + pagePath.filename().string());
        std::string error;
        // Decoded even when nothing is uploaded, since the bounds checks and pixel tests below
        // need the page's size and contents.
        std::optional<Pixmap> page = decodeImage(*bytes, &error);
        if (!page) fail(shown, "page " + pagePath.filename().string() + ": " + error);
        // The texture belongs to the skin, because the regions made below refer to it after this
        // loader is gone. Without upload it stays null.
        if (skin_.graphics_ == SkinGraphics::upload) skin_.atlasTexture_ = std::make_unique<Texture>(*page);
        const Texture* texture = skin_.atlasTexture_.get();
        if (!atlas.contains("regions") || !atlas["regions"].is_object()) fail(shown, "no \"regions\" object");
        for (const auto& [name, r] : atlas["regions"].items()) {
            const std::string where = "region \"" + name + "\"";
            if (!r.is_object()) fail(shown, where + " is not an object");
            const int x = intField(r, "x", shown, where);
            const int y = intField(r, "y", shown, where);
            const int w = intField(r, "width", shown, where);
            const int h = intField(r, "height", shown, where);
            // The sums are made in 64 bits: x and width of 2000000000 each would overflow an int,
            // but here give 4000000000 and are refused. A region that ends exactly at the page's
            // edge is accepted.
            if (x < 0 || y < 0 || w <= 0 || h <= 0 || std::int64_t{x} + w > page->width ||
                std::int64_t{y} + h > page->height) {
                fail(shown, where + " lies outside the page");
            }
            // A region without a texture has no size to offer, so width and height are passed to
            // the drawables separately.
            TextureRegion region = texture ? TextureRegion(*texture, x, y, w, h) : TextureRegion();
            if (r.contains("split")) {
                // Split and pad are both listed as left, right, top, bottom.
                int s[4] = {0, 0, 0, 0};
                readFour(r["split"], s, shown, where + " split");
                // Borders may use up the whole region: 4 and 6 in a width of 10 leave an empty
                // middle and pass, while 5 and 6 fail.
                if (std::int64_t{s[0]} + s[1] > w || std::int64_t{s[2]} + s[3] > h) {
                    fail(shown, where + ": split wider than the region");
                }
                auto patch = std::make_unique<NinePatchDrawable>(region, w, h, s[0], s[1], s[2], s[3]);
                if (r.contains("pad")) {
                    int p[4] = {0, 0, 0, 0};
                    readFour(r["pad"], p, shown, where + " pad");
                    // Replaces the insets the constructor took from the split. The indices are
                    // reordered from left, right, top, bottom to the top, left, bottom, right that
                    // setPadding expects.
                    patch->setPadding(static_cast<float>(p[2]), static_cast<float>(p[0]), static_cast<float>(p[3]),
                                      static_cast<float>(p[1]));
                }
                // These three facts are worked out once here, from pixels that are freed after
                // loading; draw relies on them without checking, so each has to describe exactly
                // this rectangle.
                patch->setOpaque(page->isOpaque(x, y, w, h));
                patch->setFlat(oneColourOf(*page, x, y, w, h));
                patch->setRowsOfOneColour(rowsOfOneColour(*page, x, y, w, h));
                skin_.add<Drawable>(name, std::move(patch));
            } else {
                auto drawable = std::make_unique<RegionDrawable>(region, static_cast<float>(w), static_cast<float>(h));
                drawable->setOpaque(page->isOpaque(x, y, w, h));
                drawable->setFlat(oneColourOf(*page, x, y, w, h));
                skin_.add<Drawable>(name, std::move(drawable));
            }
        }
    }

    // Whether every row of the rectangle is one colour (which may differ from row to row).
    static bool rowsOfOneColour(const Pixmap& page, int x, int y, int w, int h) {
        // Each pixel is compared with the leftmost one of its own row, so a region one pixel wide
        // passes at once.
        for (int py = y; py < y + h; ++py) {
            for (int px = x + 1; px < x + w; ++px) {
                if (page.pixel(px, py) != page.pixel(x, py)) return false;
            }
        }
        return true;
    }

    // The colour of every pixel of the rectangle, if they are all one.
    static std::optional<Color> oneColourOf(const Pixmap& page, int x, int y, int w, int h) {
        // Once each row is known to be uniform, comparing the first column alone settles the whole
        // rectangle.
        if (!rowsOfOneColour(page, x, y, w, h)) return std::nullopt;
        const std::uint32_t first = page.pixel(x, y);  // 0xRRGGBBAA
        for (int py = y + 1; py < y + h; ++py) {
            if (page.pixel(x, py) != first) return std::nullopt;
        }
        // The packed value holds red in the top byte and alpha in the lowest: 0xFF8000FF gives red
        // 1, green 128 / 255 = about 0.5, blue 0 and alpha 1.
        const auto channel = [&](int shift) { return static_cast<float>((first >> shift) & 0xffu) / 255.f; };
        return Color{channel(24), channel(16), channel(8), channel(0)};
    }

    static void readFour(const Json& value, int out[4], const std::string& file, const std::string& where) {
        // The size is checked before indexing, so exactly four elements are read and the caller's
        // array is filled completely, or the load fails.
        if (!value.is_array() || value.size() != 4) fail(file, where + ": needs four whole numbers");
        for (int i = 0; i < 4; ++i) {
            const std::optional<int> v = asInt(value[i]);
            if (!v || *v < 0) fail(file, where + ": needs four whole numbers, none negative");
            out[i] = *v;
        }
    }

    void loadFont(const std::string& name, const std::filesystem::path& fntPath) {
        const std::string shown = fntPath.filename().string();
        std::optional<std::vector<std::uint8_t>> bytes = readBytes(fntPath);
        // Font errors name the skin file and the font's entry, with the font file as a detail.
        if (!bytes) fail(shown_, "font \"" + name + "\": cannot read " + shown);
        std::string error;
        // Only a view of the bytes, which have to stay alive until parsing is done.
        std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        std::optional<BitmapFontData> data = BitmapFontData::parse(text, shown, &error);
        if (!data) fail(shown_, "font \"" + name + "\": " + error);
        // Pages keep the order in which the font data lists them. Without upload the list stays
        // empty, and the font is built from its data alone.
        std::vector<Texture> pages;
        if (skin_.graphics_ == SkinGraphics::upload) {
            for (const std::string& page : data->pages()) {
                pages.push_back(Texture::fromFile(fntPath.parent_path() / page));
            }
        }
        skin_.add<BitmapFont>(name, std::make_unique<BitmapFont>(std::move(*data), std::move(pages)));
    }

    Skin& skin_;
    std::filesystem::path jsonPath_;
    std::string shown_;
};

Skin::Skin() = default;
Skin::~Skin() = default;

// Takes the name of a bundled resource, which is also the name shown in errors; fromFile takes any
// path and shows only its file name.
std::unique_ptr<Skin> Skin::fromAsset(std::string_view jsonName, SkinGraphics graphics) {
    std::optional<std::filesystem::path> path = files::assetPath(jsonName);
    if (!path || !std::filesystem::exists(*path)) {
        throw std::runtime_error("skin " + std::string(jsonName) + ": no such built-in resource");
    }
    auto skin = std::make_unique<Skin>();
    // Has to be set before loading, as the loader reads it to decide whether to create textures.
    skin->graphics_ = graphics;
    SkinLoader(*skin, *path, std::string(jsonName)).load();
    return skin;
}

std::unique_ptr<Skin> Skin::fromFile(const std::filesystem::path& json, SkinGraphics graphics) {
    auto skin = std::make_unique<Skin>();
    skin->graphics_ = graphics;
    // If loading throws, the pointer frees the skin with all that was added, so no caller sees a
    // partial one.
    SkinLoader(*skin, json, json.filename().string()).load();
    return skin;
}

// The name is a view that need not end in a null character, so it is copied into a string before
// joining.
void Skin::throwMissing(const char* type, std::string_view name) {
    throw std::runtime_error(std::string("No ") + type + " registered with name: " + std::string(name));
}

}  // namespace tv::ui

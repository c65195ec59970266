#pragma once
// Named UI resources: colours, fonts, drawables (atlas regions, nine-patches, tinted ones)
// and the widgets' styles, read from "data/uiskin.json" with its atlas. get<T>(name) gives
// the one shared object of that type and name and throws std::runtime_error naming both
// when it is missing; add() registers objects at run time (the skin owns everything it
// holds, also its textures and fonts). Replacing a name keeps the old object alive until the
// skin goes, so nothing that pointed at it dangles.
//
// A skin loaded without graphics (headless tests and tools) reads every file and measures
// fonts, but uploads no texture: its drawables draw nothing.
//
// Types: Color, BitmapFont, Drawable, Texture, LabelStyle, TextButtonStyle, ScrollPaneStyle,
// OptionsBoxStyle.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/maths/ColorUtil.h"
#include "platform/gfx/BitmapFont.h"
#include "platform/gfx/Texture.h"
#include "ui/skin/Drawable.h"
#include "ui/skin/Styles.h"

namespace tv::ui {

enum class SkinGraphics { upload, none };

class Skin {
public:
    Skin();
    ~Skin();
    Skin(const Skin&) = delete;
    Skin& operator=(const Skin&) = delete;

    // Reads a skin file among the built-in resources ("data/uiskin.json"). Throws
    // std::runtime_error naming the file and the entry that is missing or damaged.
    static std::unique_ptr<Skin> fromAsset(std::string_view jsonName, SkinGraphics graphics = SkinGraphics::upload);
    // The same from a file (paths inside are relative to its folder).
    static std::unique_ptr<Skin> fromFile(const std::filesystem::path& json,
                                          SkinGraphics graphics = SkinGraphics::upload);

    template <typename T>
    T& get(std::string_view name) const {
        T* found = find<T>(name);
        if (!found) throwMissing(typeName<T>(), name);
        return *found;
    }
    // nullptr when missing.
    template <typename T>
    T* find(std::string_view name) const {
        const auto& table = entries<T>();
        auto it = table.find(name);
        return it == table.end() ? nullptr : it->second.get();
    }
    template <typename T>
    bool has(std::string_view name) const {
        return find<T>(name) != nullptr;
    }
    template <typename T>
    T& add(std::string_view name, std::unique_ptr<T> value) {
        auto& table = entries<T>();
        auto it = table.find(name);
        T& result = *value;
        if (it == table.end()) {
            table.emplace(std::string(name), std::move(value));
        } else {
            retire(std::move(it->second));
            it->second = std::move(value);
        }
        return result;
    }
    template <typename T>
    T& add(std::string_view name, T value) {
        return add<T>(name, std::make_unique<T>(std::move(value)));
    }

    // Shorthands.
    Drawable& getDrawable(std::string_view name) const { return get<Drawable>(name); }
    BitmapFont& getFont(std::string_view name) const { return get<BitmapFont>(name); }
    Color getColor(std::string_view name) const { return get<Color>(name); }

    // The atlas page; nullptr without graphics.
    const Texture* getAtlasTexture() const { return atlasTexture_.get(); }
    bool hasGraphics() const { return graphics_ == SkinGraphics::upload; }

    template <typename T>
    static const char* typeName();

private:
    template <typename T>
    using Table = std::map<std::string, std::unique_ptr<T>, std::less<>>;
    template <typename T>
    Table<T>& entries() const;

    struct Retired {
        virtual ~Retired() = default;
    };
    template <typename T>
    struct RetiredOf : Retired {
        explicit RetiredOf(std::unique_ptr<T> v) : value(std::move(v)) {}
        std::unique_ptr<T> value;
    };
    template <typename T>
    void retire(std::unique_ptr<T> old) {
        retired_.push_back(std::make_unique<RetiredOf<T>>(std::move(old)));
    }
    [[noreturn]] static void throwMissing(const char* type, std::string_view name);

    friend class SkinLoader;

    SkinGraphics graphics_ = SkinGraphics::upload;
    std::unique_ptr<Texture> atlasTexture_;
    mutable Table<Color> colors_;
    mutable Table<BitmapFont> fonts_;
    mutable Table<Drawable> drawables_;
    mutable Table<Texture> textures_;
    mutable Table<LabelStyle> labelStyles_;
    mutable Table<TextButtonStyle> textButtonStyles_;
    mutable Table<ScrollPaneStyle> scrollPaneStyles_;
    mutable Table<OptionsBoxStyle> optionsBoxStyles_;
    std::vector<std::unique_ptr<Retired>> retired_;
};

template <> inline Skin::Table<Color>& Skin::entries<Color>() const { return colors_; }
template <> inline Skin::Table<BitmapFont>& Skin::entries<BitmapFont>() const { return fonts_; }
template <> inline Skin::Table<Drawable>& Skin::entries<Drawable>() const { return drawables_; }
template <> inline Skin::Table<Texture>& Skin::entries<Texture>() const { return textures_; }
template <> inline Skin::Table<LabelStyle>& Skin::entries<LabelStyle>() const { return labelStyles_; }
template <> inline Skin::Table<TextButtonStyle>& Skin::entries<TextButtonStyle>() const { return textButtonStyles_; }
template <> inline Skin::Table<ScrollPaneStyle>& Skin::entries<ScrollPaneStyle>() const { return scrollPaneStyles_; }
template <> inline Skin::Table<OptionsBoxStyle>& Skin::entries<OptionsBoxStyle>() const { return optionsBoxStyles_; }

template <> inline const char* Skin::typeName<Color>() { return "Color"; }
template <> inline const char* Skin::typeName<BitmapFont>() { return "BitmapFont"; }
template <> inline const char* Skin::typeName<Drawable>() { return "Drawable"; }
template <> inline const char* Skin::typeName<Texture>() { return "Texture"; }
template <> inline const char* Skin::typeName<LabelStyle>() { return "LabelStyle"; }
template <> inline const char* Skin::typeName<TextButtonStyle>() { return "TextButtonStyle"; }
template <> inline const char* Skin::typeName<ScrollPaneStyle>() { return "ScrollPaneStyle"; }
template <> inline const char* Skin::typeName<OptionsBoxStyle>() { return "OptionsBoxStyle"; }

}  // namespace tv::ui

#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/Texture.hpp"

typedef struct _TTF_Font TTF_Font;

namespace eng {

enum class LineAlign { Left, Center, Right };

// How a string is rasterised. Sizes are in output pixels (the UI scales its reference sizes first).
struct TextStyle {
    int pixelSize = 32;
    bool bold = false;
    int outlinePx = 0;    // 0 = no outline image
    int wrapWidthPx = 0;  // 0 = break only at '\n'
    LineAlign lineAlign = LineAlign::Center;
    auto operator<=>(const TextStyle&) const = default;
};

// A rasterised string: white glyphs whose alpha is the coverage, tinted when drawn, so one image
// serves every colour. The outline image is the glyphs grown by `outlinePx`, with that margin on
// every side; it is drawn first at (-outlinePx, -outlinePx) from the fill image.
struct TextImage {
    TexturePtr fill;
    TexturePtr outline;
    int outlinePx = 0;
};

// Rasterises UTF-8 text with DejaVu Sans (regular and bold, shipped in the data folder) and caches
// the images by string and style. Images not used for a while are dropped at `endFrame`, so
// changing strings (timers, scores) do not pile up.
class TextRenderer {
  public:
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Where DejaVuSans.ttf and DejaVuSans-Bold.ttf are read from: the data folder's "fonts"
    // unless set; an empty path goes back to that.
    static void setFontDirectory(std::filesystem::path directory);
    static std::filesystem::path fontDirectory();

    // Null for an empty string or when the font cannot be opened (logged once).
    const TextImage* render(const std::string& text, const TextStyle& style);
    // Width in pixels of `text` set on one line in `style` (without outline); 0 when it cannot
    // be measured.
    int lineWidth(const std::string& text, const TextStyle& style);
    void endFrame();
    size_t cachedCount() const { return cache_.size(); }

  private:
    struct Key {
        std::string text;
        TextStyle style;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        TextImage image;
        uint64_t lastUsed = 0;
    };
    struct FontEntry {
        TTF_Font* font = nullptr;
        uint64_t lastUsed = 0;
    };

    TTF_Font* font(int pixelSize, bool bold);
    TextImage rasterise(TTF_Font* font, const std::string& text, const TextStyle& style);
    void warnMissingGlyphs(TTF_Font* font, const std::string& text);

    bool ready_ = false;
    uint64_t frame_ = 0;
    std::map<Key, Entry> cache_;
    std::map<std::pair<int, bool>, FontEntry> fonts_;
    std::set<std::string> failedFonts_;
    std::set<std::string> warnedStrings_;
};

}  // namespace eng

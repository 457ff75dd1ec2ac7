/*
 * Turns strings into cached text textures through SDL_ttf. A request to render is clamped, looked
 * up by text and style, and only on a miss does it open a font and rasterise the string. Fonts are
 * cached apart from the images, by pixel size and weight, so many texts share one. Both caches
 * stamp what they hand out with the frame counter, and endFrame, meant to run once a frame,
 * advances it and drops what has gone unused.
 */
#include "engine/render/TextRenderer.hpp"

#include <SDL_ttf.h>

#include "engine/DataRoot.hpp"
#include "engine/Log.hpp"
#include "engine/files/FileStream.hpp"

namespace eng {

namespace {

constexpr uint64_t kKeepUnusedFrames = 120;  // two seconds at 60 fps
constexpr size_t kMaxCachedTexts = 1024;
constexpr uint64_t kKeepUnusedFontFrames = 600;
constexpr int kMaxPixelSize = 512;

// Empty: the data folder's "fonts", so a phone reads them from its package like every table.
std::filesystem::path& fontDir() {
    // One path for the whole process, built on the first call, so every TextRenderer shares it.
    static std::filesystem::path dir;
    return dir;
}

// Decodes UTF-8, reading a malformed byte as U+FFFD so a bad string still shows something.
std::vector<uint32_t> codepoints(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        auto b = uint8_t(s[i]);
        // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that
        // cannot start a character.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + size_t(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For C3 A9, extra is 1, C3 & 1F gives 3, and
        // (3 << 6) | 29 gives U+00E9.
        uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto c = uint8_t(s[i + size_t(k)]);
            ok = ok && (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a bad sequence only the lead byte is skipped, so a valid character right behind it
        // is still decoded.
        i += ok ? size_t(extra) + 1 : 1;
    }
    return out;
}

int ttfAlign(LineAlign a) {
    switch (a) {
        case LineAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case LineAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case LineAlign::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextRenderer::TextRenderer() {
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::error(std::string("Text is disabled: TTF_Init failed: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
    for (auto& [key, entry] : fonts_) TTF_CloseFont(entry.font);
    // Fonts must be closed before TTF_Quit, which pairs only with a TTF_Init that succeeded.
    if (ready_) TTF_Quit();
}

void TextRenderer::setFontDirectory(std::filesystem::path directory) {
    // Affects fonts opened from now on: open ones are keyed by size and weight, not by path, and
    // stay in use.
    fontDir() = std::move(directory);
}

std::filesystem::path TextRenderer::fontDirectory() {
    return fontDir().empty() ? DataRoot::get() / "fonts" : fontDir();
}

TTF_Font* TextRenderer::font(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.font;
    }
    std::string file =
        (fontDirectory() / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf")).string();
    // A failure is remembered by file, so one failed size stops later attempts at every size not
    // already open.
    if (failedFonts_.contains(file)) return nullptr;
    OpenedFile opened = openFile(file);
    // The font reads its file glyph by glyph while it lives, and closes it with itself.
    TTF_Font* f = opened ? TTF_OpenFontRW(opened.stream.release(), 1, pixelSize) : nullptr;
    if (!f) {
        Log::error("Font '" + file + "' could not be opened (" +
                   (opened.error.empty() ? std::string(TTF_GetError()) : opened.error) +
                   "); texts using it are not drawn");
        failedFonts_.insert(file);
        return nullptr;
    }
    fonts_[key] = {f, frame_};
    return f;
}

void TextRenderer::warnMissingGlyphs(TTF_Font* f, const std::string& text) {
    // Only strings with missing glyphs are stored, and once 257 are, checking stops altogether,
    // which bounds the log and the set.
    if (warnedStrings_.size() > 256 || warnedStrings_.contains(text)) return;
    std::string missing;
    for (uint32_t cp : codepoints(text)) {
        // Control characters such as a newline have no glyph to look for.
        if (cp < 0x20 || TTF_GlyphIsProvided32(f, cp)) continue;
        char hex[16];
        SDL_snprintf(hex, sizeof hex, " U+%04X", unsigned(cp));
        missing += hex;
    }
    if (missing.empty()) return;
    warnedStrings_.insert(text);
    Log::warn("Text '" + text + "' has characters the font lacks:" + missing);
}

TextImage TextRenderer::rasterise(TTF_Font* f, const std::string& text, const TextStyle& style) {
    // Alignment is state of the font, which differently aligned styles share, so it is set before
    // each rendering.
    TTF_SetFontWrappedAlign(f, ttfAlign(style.lineAlign));
    // Rendered in white so that a tint, which multiplies the texture, can give it any colour. A
    // wrap width of 0 breaks at newlines only.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
        f, text.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(std::max(0, style.wrapWidthPx)));
    if (!surface) {
        Log::warn("Text '" + text + "' could not be rendered: " + TTF_GetError());
        return {};
    }
    TextImage image;
    auto fill = Texture::fromSurface("text:" + text, surface);
    SDL_FreeSurface(surface);
    // The outline is grown from the fill's silhouette, so it has to be made before fill is moved
    // into the image.
    if (style.outlinePx > 0) {
        image.outline = std::make_shared<Texture>(
            fill->dilatedSilhouette(float(style.outlinePx), style.outlinePx));
        image.outlinePx = style.outlinePx;
    }
    image.fill = std::move(fill);
    return image;
}

// The result points into the cache, so use it within the frame: endFrame may erase the entry. Null
// means there is nothing to draw.
const TextImage* TextRenderer::render(const std::string& text, const TextStyle& style) {
    if (!ready_ || text.empty()) return nullptr;
    TextStyle s = style;
    // Clamping comes before the key is built, so sizes 600 and 512 share one entry. The outline
    // limit uses the size already clamped.
    s.pixelSize = std::clamp(s.pixelSize, 1, kMaxPixelSize);
    s.outlinePx = std::clamp(s.outlinePx, 0, s.pixelSize);
    Key key{text, s};
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.image.fill ? &it->second.image : nullptr;
    }
    TTF_Font* f = font(s.pixelSize, s.bold);
    if (!f) return nullptr;
    warnMissingGlyphs(f, text);
    // A failed rendering is cached too, so it is tried (and logged) once, not every frame.
    auto& entry = cache_[std::move(key)];
    entry = {rasterise(f, text, s), frame_};
    return entry.image.fill ? &entry.image : nullptr;
}

// Measures the text as a single line, ignoring wrapping and outline; 0 also stands for a failure.
int TextRenderer::lineWidth(const std::string& text, const TextStyle& style) {
    if (!ready_ || text.empty()) return 0;
    TTF_Font* f = font(std::clamp(style.pixelSize, 1, kMaxPixelSize), style.bold);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

void TextRenderer::endFrame() {
    ++frame_;
    // A text last used at frame 10 survives while frame_ is at most 130 and goes at 131.
    std::erase_if(cache_,
                  [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepUnusedFrames; });
    // Reached only when over 1024 texts are all recent; each pass scans for the least recently
    // used one and removes it.
    while (cache_.size() > kMaxCachedTexts) {
        auto oldest = cache_.begin();
        for (auto it = cache_.begin(); it != cache_.end(); ++it)
            if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        cache_.erase(oldest);
    }
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        // A cached text does not refresh its font, so a font can close while its images are still
        // drawn; font() reopens it on the next miss.
        if (frame_ - it->second.lastUsed > kKeepUnusedFontFrames) {
            TTF_CloseFont(it->second.font);
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng

/*
 * Turns untrusted picture bytes into a texture in stages, each of which can stop with an error
 * text. The signature picks the format, a small parser for that format reads the size from the
 * header, and the limits are checked against it. Only then does SDL_image decode the pixels, and
 * its surface must match the size that was checked.
 */
#include "engine/render/ImageDecode.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <optional>

namespace eng {
namespace {

struct Size {
    int width = 0, height = 0;
};

// Plain char may be signed, so without the cast 0xFF could read as -1 and marker comparisons would
// fail.
unsigned byteAt(std::string_view b, size_t at) {
    return static_cast<unsigned char>(b[at]);
}
uint32_t bigEndian32(std::string_view b, size_t at) {
    return uint32_t(byteAt(b, at)) << 24 | byteAt(b, at + 1) << 16 | byteAt(b, at + 2) << 8 |
           byteAt(b, at + 3);
}
unsigned bigEndian16(std::string_view b, size_t at) {
    return byteAt(b, at) << 8 | byteAt(b, at + 1);
}

// The IHDR chunk comes first in every PNG: length 13, type, width, height.
std::optional<Size> pngSize(std::string_view b) {
    // The 8-byte signature and 4-byte length put the type at 12, the width at 16 and the height at
    // 20, so 24 bytes cover all that is read.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
    uint32_t w = bigEndian32(b, 16), h = bigEndian32(b, 20);
    // The upper bound keeps both values within int for the casts below.
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
    return Size{int(w), int(h)};
}

// C4, C8 and CC lie inside the range but do not start a frame, so their segments are skipped like
// others.
bool isStartOfFrame(unsigned marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments up to the first start-of-frame, which holds the picture's size.
std::optional<Size> jpegSize(std::string_view b) {
    // Starts past the two-byte start-of-image marker.
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (byteAt(b, at) != 0xFF) return std::nullopt;
        unsigned marker = byteAt(b, at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // data before any frame
        unsigned length = bigEndian16(b, at + 2);
        if (length < 2) return std::nullopt;
        if (isStartOfFrame(marker)) {
            if (at + 9 > b.size()) return std::nullopt;
            // After marker (2), length (2) and sample precision (1) come the height at 5 and the
            // width at 7.
            unsigned h = bigEndian16(b, at + 5), w = bigEndian16(b, at + 7);
            if (w == 0 || h == 0) return std::nullopt;
            return Size{int(w), int(h)};
        }
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // leads to 20.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

ImageFormat sniffImageFormat(std::string_view b) {
    if (b.size() >= 8 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8))
        return ImageFormat::Png;
    if (b.size() >= 3 && byteAt(b, 0) == 0xFF && byteAt(b, 1) == 0xD8 && byteAt(b, 2) == 0xFF)
        return ImageFormat::Jpeg;
    return ImageFormat::Unknown;
}

DecodedImage decodeImage(std::string_view bytes, std::string name, ImageLimits limits) {
    ImageFormat format = sniffImageFormat(bytes);
    if (format == ImageFormat::Unknown) return {nullptr, "not a PNG or JPEG picture"};
    std::optional<Size> size = format == ImageFormat::Png ? pngSize(bytes) : jpegSize(bytes);
    if (!size) return {nullptr, "the picture's header is damaged"};
    if (size->width > limits.maxWidth || size->height > limits.maxHeight)
        return {nullptr, "the picture is " + std::to_string(size->width) + "x" +
                             std::to_string(size->height) + ", larger than " +
                             std::to_string(limits.maxWidth) + "x" +
                             std::to_string(limits.maxHeight)};
    // The stream reads the caller's bytes in place, so they must stay alive until it is closed.
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!in) return {nullptr, SDL_GetError()};
    SDL_Surface* surface = format == ImageFormat::Png ? IMG_LoadPNG_RW(in) : IMG_LoadJPG_RW(in);
    // The loaders leave the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(in);
    if (!surface) return {nullptr, std::string("the picture cannot be decoded: ") + IMG_GetError()};
    // The decoder's own idea of the size must agree with the header that was checked.
    if (surface->w != size->width || surface->h != size->height) {
        SDL_FreeSurface(surface);
        return {nullptr, "the picture's size does not match its header"};
    }
    auto texture = Texture::fromSurface(std::move(name), surface);
    SDL_FreeSurface(surface);
    return {texture, {}};
}

}  // namespace eng

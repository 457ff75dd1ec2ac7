#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.hpp"

namespace eng {

enum class ImageFormat { Unknown, Png, Jpeg };

struct ImageLimits {
    int maxWidth = 2048;
    int maxHeight = 2048;
};

struct DecodedImage {
    std::shared_ptr<Texture> texture;  // null when the bytes were refused
    std::string error;                 // why, for the log
    explicit operator bool() const { return texture != nullptr; }
};

// What the bytes are by their signature, not by any name or header sent with them.
ImageFormat sniffImageFormat(std::string_view bytes);

// Decodes a PNG or JPEG picture that came from outside. Its size is read from its own header
// before any pixel is decoded, so a small file that claims a huge picture is refused instead of
// taking the memory; every other format is refused too.
DecodedImage decodeImage(std::string_view bytes, std::string name, ImageLimits limits = {});

}  // namespace eng

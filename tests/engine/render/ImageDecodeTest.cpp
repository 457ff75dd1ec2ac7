/*
 * Runs good, foreign, oversized and damaged picture bytes through decodeImage with a limit of
 * 256x256, and checks the verdict and the error text. A second part looks at the size and colour
 * of a decoded PNG.
 */
#include "engine/render/ImageDecode.hpp"

#include <gtest/gtest.h>

#include "support/ImageBytes.hpp"

namespace eng {
namespace {

TEST(ImageDecode, DecodesPngAndJpegWithinTheLimitsAndRefusesEverythingElse) {
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
        const char* error;
    } cases[] = {
        {"a PNG", hf::test::pngBytes(64, 32), true, ""},
        {"a JPEG", hf::test::jpegBytes(40, 30), true, ""},
        {"text", "<html>not a picture</html>", false, "not a PNG or JPEG"},
        {"a GIF", "GIF89a\x01\x00\x01\x00\x00\x00\x00;", false, "not a PNG or JPEG"},
        {"a PNG too wide", hf::test::pngBytes(300, 10), false, "larger than 256x256"},
        // Refused from its header alone: decoding it would ask for 40 GB.
        {"a PNG that claims 100000x100000", hf::test::pngClaiming(100000, 100000), false,
         "larger than"},
        {"a PNG cut short", hf::test::pngBytes(64, 32).substr(0, 60), false, "cannot be decoded"},
        {"a PNG signature alone", "\x89PNG\r\n\x1a\n", false, "damaged"},
        {"a JPEG start alone", "\xFF\xD8\xFF\xD9", false, "damaged"},
    };
    // Each error is matched by a part of its text, so foreign data, a size over the limit and a
    // damaged file stay told apart. The cut PNG keeps its first 60 bytes and fails later than a
    // bare signature does.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DecodedImage image = decodeImage(c.bytes, "picture", {256, 256});
        EXPECT_EQ(bool(image), c.ok) << image.error;
        EXPECT_NE(image.error.find(c.error), std::string::npos) << image.error;
    }
    DecodedImage png = decodeImage(hf::test::pngBytes(64, 32), "picture", {256, 256});
    ASSERT_TRUE(png);
    EXPECT_EQ(png.texture->width(), 64);
    EXPECT_EQ(png.texture->height(), 32);
    // Channels run from 0 to 1, so byte values are divided by 255. The tolerance is about two and
    // a half byte steps.
    EXPECT_NEAR(png.texture->pixel(10, 10).g, 160 / 255.0f, 0.01f);
    EXPECT_NEAR(png.texture->pixel(10, 10).r, 40 / 255.0f, 0.01f);
}

}  // namespace
}  // namespace eng

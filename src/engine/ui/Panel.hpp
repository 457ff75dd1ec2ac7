#pragma once
#include <memory>

#include "engine/render/Texture.hpp"
#include "engine/ui/Graphic.hpp"

namespace eng {

// A filled rectangle with an optional border and rounded corners (sizes in reference pixels).
// Panels block pointers by default, so a dialog keeps clicks from the buttons behind it.
class Panel : public Graphic {
  public:
    explicit Panel(Color color = Color::white()) : color(color) { blocksPointers = true; }

    Color color;
    Color borderColor = Color::black();
    float borderWidth = 0;
    float cornerRadius = 0;

    void draw(Renderer& renderer, const UIFrame& frame) override;

  private:
    struct BakeKey {
        int w = 0, h = 0;
        float radius = 0, border = 0;
        Color color, borderColor;
        bool operator==(const BakeKey&) const = default;
    };
    void drawSquare(Renderer& renderer, const UIFrame& frame, float border) const;
    const Texture& baked(const BakeKey& key);

    // Rounded panels are painted once per size and colour into a texture of their own.
    BakeKey bakedKey_;
    std::shared_ptr<Texture> bakedTexture_;
};

}  // namespace eng

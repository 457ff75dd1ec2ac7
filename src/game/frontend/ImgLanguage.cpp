/*
 * Each physics step picks one of two textures by the stored language and writes it into the
 * target's picture component. A step that cannot do so leaves the old picture and reports through
 * warnOnce.
 */
#include "game/frontend/ImgLanguage.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "game/frontend/Translations.hpp"

namespace hf {

// Both reasons share one flag, so after either warning the other stays silent too.
void ImgLanguage::warnOnce(const char* why) {
    if (!warned_)
        eng::Log::warn("ImgLanguage on '" + gameObject().name() + "': " + why +
                       "; the picture is left as it is");
    warned_ = true;
}

void ImgLanguage::onFixedStep() {
    eng::GameObject* target = ImgText.get();
    if (!target) return;
    const eng::TexturePtr& picture = storedLanguage(world().store()) == 0 ? Rus : Eng;
    // An unset variant would draw a blank rectangle; keeping the last picture reads better.
    if (!picture) {
        warnOnce("a language variant has no picture");
        return;
    }
    // With both components present, only the Image changes.
    if (auto* image = target->getComponent<eng::Image>())
        image->texture = picture;
    else if (auto* sprite = target->getComponent<eng::SpriteRenderer>())
        sprite->texture = picture;
    else
        warnOnce("its target has neither an Image nor a SpriteRenderer");
}

}  // namespace hf

/*
 * Spawns the worn skin's template at this object's place, hands the fighter to dressed(), then
 * points the main camera's follower at its head if cameraFollows is set.
 */
#include "game/frontend/SetSkin.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/render/Camera.hpp"
#include "game/combat/SmoothCamera.hpp"
#include "game/state/Names.hpp"
#include "game/state/Settings.hpp"

namespace hf {

void SetSkin::onCreated() {
    eng::World& w = world();
    size_t skin = size_t(wornSkin(w, "SetSkin"));
    // A negative number wraps to a huge size_t, so this one test covers both ends of the list.
    if (skin >= Skins.size()) {
        eng::Log::warn("SetSkin: no template for skin " + std::to_string(skin) +
                       "; skin 0 is worn");
        skin = 0;
    }
    // Tested after the fallback, because an empty list has no skin 0 either.
    if (Skins.empty()) return;
    eng::GameObject* fighter = w.instantiate(Skins[skin], gameObject().position(), 0);
    if (!fighter) {
        eng::Log::warn("SetSkin: no fighter template '" + Skins[skin] + "'");
        return;
    }
    dressed(*fighter);
    if (!cameraFollows) return;
    eng::GameObject* head = fighter->findDescendant(names::kHead);
    eng::Camera* camera = eng::Camera::main(w);
    auto* follow = camera ? camera->gameObject().getComponent<SmoothCamera>() : nullptr;
    if (follow && head) {
        follow->target = head;
        camera->gameObject().setPosition(head->position());
    }
}

}  // namespace hf

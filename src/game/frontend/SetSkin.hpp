#pragma once
#include <string>
#include <vector>

#include "engine/Component.hpp"

namespace eng {
class GameObject;
}

namespace hf {

// Creates the player's fighter in the worn skin when its scene starts: a copy of Skins["Skin"] at
// this object's place, whose child "Head" the main camera's follower tracks. A stored skin that
// does not exist gives skin 0 (logged), never a scene without its fighter.
class SetSkin : public eng::Component {
  public:
    std::vector<std::string> Skins;  // fighter templates by skin number
    bool cameraFollows = true;       // false where the scene's camera keeps its own place

    void onCreated() override;

  protected:
    // What a scene adds to the fresh fighter (its shield picture, its name).
    virtual void dressed(eng::GameObject& /*fighter*/) {}
};

}  // namespace hf

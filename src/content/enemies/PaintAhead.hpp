#pragma once
#include <functional>
#include <vector>

#include "content/enemies/EnemyLooks.hpp"
#include "engine/Component.hpp"

namespace eng {
class GameObject;
}

namespace content {

// A fighter's limb pictures are painted the first time a fighter of that skin is built, some
// 15 ms a skin: a fight that drops in an enemy of a new skin would stop for that long. This
// paints the pictures a scene may need (clean and bruised) a couple a frame from the scene's
// start, while the start panel and the count-in are up. The pictures are shared and kept, so a
// picture already painted costs nothing here, and painting it ahead gives the same picture.
class PaintAhead : public eng::Component {
  public:
    static constexpr int kPerFrame = 1;

    // Every limb of these skins, and of these enemy looks.
    void addSkins(const std::vector<int>& skins);
    void addLooks(const std::vector<EnemyLook>& looks);
    // The hit pictures and the blood, first painted at a fight's first blow otherwise.
    void addFightEffects();
    bool done() const { return next_ >= jobs_.size(); }

    void onFrame() override;

  private:
    std::vector<std::function<void()>> jobs_;
    size_t next_ = 0;
};

// All sixteen skins.
std::vector<int> everySkin();

// The object's PaintAhead, added if it has none.
PaintAhead& paintAheadOn(eng::GameObject& object);

}  // namespace content

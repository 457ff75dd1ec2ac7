/*
 * Turns the stored choice into one index at scene start and uses it for the backdrop, its copies
 * and the floor, so they stay in one theme. Painted textures are kept in the lists.
 */
#include "game/frontend/BGImage.hpp"

#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

size_t BGImage::pictureFor(int stored) const {
    // With 5 pictures, a stored 4 gives 4, while 5 and -1 both give 0.
    return stored >= 0 && size_t(stored) < BGs.size() ? size_t(stored) : 0;
}

void BGImage::onStarted() {
    if (BGs.empty()) return;
    const eng::ProgressStore* store = world().store();
    size_t index = pictureFor(store ? store->getInt(keys::kBGIMG) : 0);
    if (!BGs[index] && paint) BGs[index] = paint(index);
    if (Mi) Mi->texture = BGs[index];
    for (auto& copy : copies)
        if (copy) copy->texture = BGs[index];
    // The floor list may be shorter than the picture list; past its end the floor keeps the
    // texture it has.
    if (index < floors.size() && !floors[index] && paintFloor) floors[index] = paintFloor(index);
    if (floor && index < floors.size() && floors[index]) floor->texture = floors[index];
}

}  // namespace hf

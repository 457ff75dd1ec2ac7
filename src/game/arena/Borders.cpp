/*
 * At start every filled slot is switched off before one random slot is switched on, so drawing an
 * empty slot leaves no border showing.
 */
#include "game/arena/Borders.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"

namespace hf {

void Borders::onStarted() {
    if (b.empty()) {
        eng::Log::warn("Borders: '" + gameObject().name() + "' has no layouts to choose from");
        return;
    }
    for (const eng::ObjectRef& layout : b)
        if (layout) layout->setActive(false);
    const eng::ObjectRef& chosen = b[size_t(eng::Random::range(0, int(b.size())))];
    if (chosen) chosen->setActive(true);
}

}  // namespace hf

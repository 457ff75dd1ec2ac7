#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "FuzzTargets.hpp"
#include "content/Content.hpp"
#include "content/fighters/Fighters.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"

namespace fuzz {
namespace {

struct FighterWorld {
    std::unique_ptr<eng::ProgressStore> store = eng::ProgressStore::inMemory();
    eng::Input input;
    eng::World world;
    FighterWorld() {
        eng::Log::setEchoToStderr(false);
        world.setStore(store.get());
        world.setInput(&input);
        content::registerAll(world);
    }
    std::unordered_set<std::string> built;  // every tuning already dropped on the floor
};

// Everything of a row the rig is built from, exactly (floats in hex).
std::string fingerprint(const content::FighterTuning& t) {
    std::string out;
    auto add = [&out](double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, " %a", v);
        out += buf;
    };
    for (double v : {t.push, t.linearDamping, t.angularDamping, t.headAngularDamping,
                     t.jointFriction, t.friction, t.restitution})
        add(v);
    for (float v : t.mass) add(v);
    for (float v : t.gravityScale) add(v);
    return out;
}

}  // namespace

// Every row the reader lets through weights a fighter dropped onto a floor and left for half a
// second, as a fight would start: a mass, a drag or a gravity share the physics cannot hold
// shows there. A tuning seen before is not built again.
int fighterTable(const uint8_t* data, size_t size) {
    static FighterWorld* shared = new FighterWorld();
    eng::World& world = shared->world;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    content::FighterTable table = content::FighterTable::fromJson(text, "fuzz-fighters.json");
    for (const content::FighterTuning& row : table.rows) {
        if (!shared->built.insert(fingerprint(row)).second) continue;
        world.registerScene("FuzzFighter", [row](eng::World& w) {
            w.create("Floor").addComponent<eng::Collider>(
                eng::ColliderDef::box({20, 1}, {0, -0.5f}));
            content::FighterDef def;
            def.position = {0, 1.1f};
            content::buildFighter(w, def, row);
        });
        world.loadSceneNow("FuzzFighter");
        for (int frame = 0; frame < 30; ++frame) world.runFrame(1.0f / 60);
        for (const eng::GameObject* o : world.objects())
            if (!std::isfinite(o->position().x) || !std::isfinite(o->position().y))
                __builtin_trap();
    }
    eng::Log::clear();
    return 0;
}

}  // namespace fuzz

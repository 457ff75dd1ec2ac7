#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTargets.hpp"
#include "app/Automation.hpp"
#include "app/CommandLine.hpp"
#include "engine/Flags.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "engine/ui/UIRect.hpp"
#include "game/campaign/LevelFlags.hpp"
#include "game/state/SharedFlags.hpp"

namespace fuzz {
namespace {

struct Counter : eng::Component {
    int presses = 0;
    void Press() { ++presses; }
};

// A small scene with something for every command to reach: a button, a handler, flags of each
// kind (the game's shared ones and the time scale), a store and the input.
struct ScriptWorld {
    std::unique_ptr<eng::ProgressStore> store = eng::ProgressStore::inMemory();
    eng::Input input;
    eng::World world;
    long long frames = 0;  // asked for by the current input
    ScriptWorld() {
        eng::Log::setEchoToStderr(false);
        world.setStore(store.get());
        world.setInput(&input);
        eng::Handlers::add<Counter>("Counter", "Press", &Counter::Press);
        hf::registerSharedFlags();
        hf::registerLevelFlags(world);
        eng::Flags::add("Time.timeScale", &world.time().timeScale);
        world.registerScene("Fuzz", [](eng::World& w) {
            eng::GameObject& canvas = eng::createCanvas(w, "Canvas");
            eng::GameObject& b = eng::createElement(w, "PushButton", canvas, eng::RectDef::fill());
            b.addComponent<eng::Button>("Counter.Press");
            w.create("Counter").addComponent<Counter>();
            w.create("Hidden").setActive(false);
        });
        world.loadSceneNow("Fuzz");
    }
};

}  // namespace

int playScript(const uint8_t* data, size_t size) {
    static ScriptWorld* shared = new ScriptWorld();
    ScriptWorld& s = *shared;
    std::string text(reinterpret_cast<const char*>(data), size);

    // The same words as a command line, for the switches' own reader.
    std::vector<std::string> args;
    std::istringstream words(text);
    for (std::string w; words >> w && args.size() < 64;) args.push_back(w);
    (void)app::parseCommandLine(args);

    app::ScriptParse parsed = app::parseScript(text);
    if (parsed.error.empty()) {
        app::AutomationHost host{&s.world, s.store.get(), &s.input, {}, {}, {}};
        // A script may ask for millions of frames; a few real ones show what stepping does, the
        // rest are only counted.
        host.advance = [&s](long long n) {
            for (long long k = 0; k < n && s.frames < 5; ++k, ++s.frames) {
                s.world.runFrame(1.0f / 60);
                s.input.beginFrame();
            }
        };
        host.click = [&s](const std::string& name, std::string& why) {
            return eng::clickButton(s.world, name, &why);
        };
        std::ostringstream out, err;
        app::runScript(parsed.commands, host, out, err);
        s.frames = 0;
        s.input.clearScriptAxes();
        if (s.world.activeScene() != "Fuzz" || s.world.objects().size() > 64)
            s.world.loadSceneNow("Fuzz");
    }
    hf::resetSharedFlags();
    s.world.time().timeScale = 1;
    eng::Log::clear();
    return 0;
}

}  // namespace fuzz

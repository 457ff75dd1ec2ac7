// What the hub costs: synthesising each music track from its score (done once, the first time the
// track is needed), building the hub scene, and a frame of the hub's main page drawn headless
// with its two puppet fighters, the rainbow title and the music player running.
//
//   bench_hub [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <memory>

#include "content/Content.hpp"
#include "content/hub/MenuScene.hpp"
#include "content/music/Music.hpp"
#include "content/music/MusicRender.hpp"
#include "content/music/MusicScore.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"
#include "platform/device/Clock.hpp"

namespace {

const content::music::Scores& scores() {
    static const content::music::Scores s =
        content::music::readScoreFile(content::music::defaultScoreFile());
    return s;
}

void BM_SynthesiseTrack(benchmark::State& state, const char* track) {
    const content::music::Score& score = scores().at(track);
    for (auto _ : state) {
        eng::Samples s = content::music::renderScore(score, content::kMusicSampleRate);
        benchmark::DoNotOptimize(s.data());
    }
    state.counters["track_s"] = score.seconds();
}
BENCHMARK_CAPTURE(BM_SynthesiseTrack, menu, "menu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesiseTrack, fight, "fight")->Unit(benchmark::kMillisecond);

// The hub as the program runs it, a returning player on the main page.
struct HubRun {
    std::unique_ptr<eng::ProgressStore> store = eng::ProgressStore::inMemory();
    std::unique_ptr<eng::AudioDevice> audio = eng::AudioDevice::open(true);
    eng::Input input;
    std::unique_ptr<eng::Renderer> renderer = eng::Renderer::headless(1280, 720);
    eng::World world;

    HubRun() {
        eng::Log::setEchoToStderr(false);
        hf::resetSharedFlags();
        eng::Random::seed(1);
        plat::device::setClock(
            std::make_shared<plat::device::FixedClock>(plat::device::LocalDate{2024, 3, 15}));
        store->setInt(hf::keys::kFCoin, 1);
        store->setInt(hf::keys::kTheDay, 15);
        store->setInt(hf::keys::kTheDate, 20240315);
        world.setStore(store.get());
        world.setInput(&input);
        audio->attachTo(world);
        renderer->attach(world);
        eng::installUISystem(world, *renderer);
        content::registerAll(world);
        world.instantiate(content::kMusicTemplate);
    }
    ~HubRun() {
        plat::device::setClock(nullptr);
        hf::resetSharedFlags();
    }
};

void BM_BuildHub(benchmark::State& state) {
    HubRun run;
    content::musicClip(content::kMenuTrack);  // made once per process, measured above
    for (auto _ : state) run.world.loadSceneNow("Menu");
}
BENCHMARK(BM_BuildHub)->Unit(benchmark::kMillisecond);

void BM_HubFrame(benchmark::State& state) {
    HubRun run;
    run.world.loadSceneNow("Menu");
    for (int k = 0; k < 60; ++k) run.world.runFrame(1.0f / 60);  // settled on its feet
    for (auto _ : state) {
        run.world.runFrame(1.0f / 60);
        run.input.beginFrame();
    }
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Whole frames of a campaign fight as a player sees them: level 2's arena (backdrop, floor,
// spikes, laser, mover, pickups), its HUD with the health bars, the bot on the player's fighter
// and enemies kept at nine (a fallen one is cleared away after a few seconds and a fresh one
// dropped in, one a frame), 60 s of fight at 1/60 s a frame from a fixed seed.
//
//   bench_frame [seconds, default 60]
//
// It runs once on the headless software renderer and once in a window when there is a display
// (under Xvfb: `xvfb-run -s "-screen 0 1280x720x24" bench_frame`), without vsync. Each frame is
// split into scripts, physics and drawing; and every frame's draw list (the SDL calls the
// renderer made) is replayed at once through a plain SDL loop written here, with the same
// textures, rectangles, angles, flips and colours, so that "drawing / raw SDL" is what the
// engine's drawing costs over SDL's own work for the same picture.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/Content.hpp"
#include "content/enemies/Enemies.hpp"
#include "content/fighters/FighterSkins.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Window.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/campaign/WinLose.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/FightBot.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/SharedFlags.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60;
constexpr int kEnemies = 9;
constexpr float kClearFallenAfter = 3;
constexpr uint64_t kSeed = 1;
constexpr const char* kLevel = "LVL_2";

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// ---- the plain SDL loop ----

// Replays one frame's SDL calls as a program without an engine would make them.
void replay(SDL_Renderer* r, const eng::DrawList& list, bool present) {
    std::vector<SDL_Vertex> vertices;
    for (const eng::DrawCommand& c : list) {
        SDL_FRect d{c.dest.x, c.dest.y, c.dest.w, c.dest.h};
        SDL_Rect src{c.src[0], c.src[1], c.src[2], c.src[3]};
        SDL_BlendMode blend = c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        auto flip = SDL_RendererFlip((c.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                     (c.flipY ? SDL_FLIP_VERTICAL : 0));
        switch (c.kind) {
            case eng::DrawCommand::Kind::Clear:
                SDL_SetRenderDrawColor(r, c.rgba[0], c.rgba[1], c.rgba[2], 255);
                SDL_RenderClear(r);
                break;
            case eng::DrawCommand::Kind::Fill:
                SDL_SetRenderDrawBlendMode(r, blend);
                SDL_SetRenderDrawColor(r, c.rgba[0], c.rgba[1], c.rgba[2], c.rgba[3]);
                SDL_RenderFillRectF(r, &d);
                break;
            case eng::DrawCommand::Kind::Copy:
            case eng::DrawCommand::Kind::CopyRotated: {
                SDL_SetTextureColorMod(c.texture, c.rgba[0], c.rgba[1], c.rgba[2]);
                SDL_SetTextureAlphaMod(c.texture, c.rgba[3]);
                SDL_SetTextureBlendMode(c.texture, blend);
                SDL_ScaleMode mode, want = c.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
                if (SDL_GetTextureScaleMode(c.texture, &mode) == 0 && mode != want)
                    SDL_SetTextureScaleMode(c.texture, want);
                SDL_FPoint center{c.center.x, c.center.y};
                SDL_RenderCopyExF(r, c.texture, &src, &d, c.sdlAngle, &center, flip);
                break;
            }
            case eng::DrawCommand::Kind::Triangles: {
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
                SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                SDL_Color color{c.rgba[0], c.rgba[1], c.rgba[2], c.rgba[3]};
                vertices.clear();
                for (const auto& v : c.vertices)
                    vertices.push_back({{v.position.x, v.position.y}, color, {v.uv.x, v.uv.y}});
                SDL_RenderGeometry(r, c.texture, vertices.data(), int(vertices.size()), nullptr, 0);
                break;
            }
        }
    }
    if (present) SDL_RenderPresent(r);
}

// ---- the fight ----

struct Sample {
    double frame = 0, physics = 0, drawing = 0, raw = 0;
    bool fight = false;
    uint64_t uploads = 0;
    size_t calls = 0;
    double scripts() const { return frame - physics - drawing; }
};

// The level, the bot and the enemies kept coming. Built once for each output.
class Fight {
  public:
    explicit Fight(eng::Renderer& renderer, eng::Window* window)
        : renderer_(renderer), window_(window) {
        hf::resetSharedFlags();
        eng::Random::seed(kSeed);
        world_.setStore(store_.get());
        world_.setInput(&input_);
        audio_->attachTo(world_);
        content::registerAll(world_);
        eng::installUISystem(world_, renderer_);
        // Drawing is timed apart; the draw list of each frame is kept for the replay.
        renderer_.recordDrawList(true);
        world_.setDrawer([this](eng::World& w) {
            auto start = Clock::now();
            renderer_.drawFrame(w);
            drawMs_ = msSince(start);
        });
        eng::GameObject& bot = world_.create("Bot");
        bot.setSurviveLoads(true);
        bot.addComponent<hf::FightBot>();
        world_.loadSceneNow(kLevel);
    }
    ~Fight() { hf::resetSharedFlags(); }

    // Past the start panels, as a player clicks them; false when the level has none.
    bool start() {
        for (int i = 0; i < 30; ++i) frame();
        if (!eng::clickButton(world_, "CloseToStart1Button")) return false;
        for (int i = 0; i < 2; ++i) frame();
        return eng::clickButton(world_, "CloseToStart2Button");
    }

    Sample frame() {
        keepFighting();
        if (window_) window_->pollEvents(input_);
        double physicsBefore = world_.physics().stepSeconds();
        uint64_t uploadsBefore = renderer_.textures().uploadCount();
        auto start = Clock::now();
        world_.runFrame(kFrame);
        Sample s;
        s.frame = msSince(start);
        input_.beginFrame();
        s.physics = (world_.physics().stepSeconds() - physicsBefore) * 1000;
        s.drawing = drawMs_;
        s.uploads = renderer_.textures().uploadCount() - uploadsBefore;
        s.fight = hf::match().fightOf(hf::CountdownKind::Campaign);
        auto rawStart = Clock::now();
        replay(renderer_.sdl(), renderer_.drawList(), !renderer_.isHeadless());
        s.raw = msSince(rawStart);
        s.calls = renderer_.drawList().size();
        return s;
    }
    int spawned() const { return spawned_; }
    size_t drawCalls() const { return renderer_.drawList().size(); }

  private:
    // The level's own watcher would end it after its third kill, and the player is kept alive:
    // this is about frames, not about who wins.
    void keepFighting() {
        time_ += kFrame;
        if (auto* watcher = world_.findComponent<hf::WinLose>()) watcher->MaxAiCount = 1 << 20;
        if (auto* player = world_.findComponent<hf::PlayerHealth>()) player->iHealth = 100;
        if (!hf::match().fightOf(hf::CountdownKind::Campaign)) return;
        int alive = 0;
        for (auto* e : world_.findComponents<hf::EnemyHealth>()) {
            if (!e->dismantled()) {
                ++alive;
                continue;
            }
            auto [it, fresh] = fallen_.try_emplace(&e->gameObject(), time_);
            if (!fresh && time_ - it->second > kClearFallenAfter) {
                world_.destroy(&e->gameObject());
                fallen_.erase(it);
            }
        }
        // One a frame: all nine dropped into the first frame of the fight, three pairs on one
        // spot, made a frame of a 4 ms physics step and 21 texture uploads that is the bench's
        // own doing, not a fight's.
        if (alive < kEnemies) {
            float x = -7.5f + float(spawned_ % 6) * 3;
            int skin = eng::Random::range(0, content::kFighterSkinCount);
            world_.instantiate(content::enemyTemplateName(skin), {x, 3.5f});
            ++spawned_;
        }
    }

    eng::Renderer& renderer_;
    eng::Window* window_;
    std::unique_ptr<eng::ProgressStore> store_ = eng::ProgressStore::inMemory();
    std::unique_ptr<eng::AudioDevice> audio_ = eng::AudioDevice::open(true);
    eng::Input input_;
    eng::World world_;
    double drawMs_ = 0;
    float time_ = 0;
    int spawned_ = 0;
    std::unordered_map<eng::GameObject*, float> fallen_;
};

// ---- the report ----

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t rank = size_t(std::ceil(p / 100 * double(v.size())));
    return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}

template <class Field>
std::vector<double> column(const std::vector<Sample>& samples, Field field, bool fightOnly) {
    std::vector<double> out;
    for (const Sample& s : samples)
        if (!fightOnly || s.fight) out.push_back(field(s));
    return out;
}

const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

// The few worst frames of the fight and what they went on, to show what a spike is made of.
void printWorst(const std::vector<Sample>& samples) {
    std::vector<size_t> order;
    for (size_t i = 0; i < samples.size(); ++i)
        if (samples[i].fight) order.push_back(i);
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return samples[a].frame > samples[b].frame; });
    std::printf(
        "  worst fight frames: frame  ms  (scripts, physics, drawing; textures uploaded; raw SDL, "
        "SDL calls)\n");
    for (size_t k = 0; k < order.size() && k < 8; ++k) {
        const Sample& s = samples[order[k]];
        std::printf("    %5zu  %6.2f  (%.2f, %.2f, %.2f; %llu; %.2f, %zu)\n", order[k], s.frame,
                    s.scripts(), s.physics, s.drawing, static_cast<unsigned long long>(s.uploads),
                    s.raw, s.calls);
    }
}

void report(const char* title, const std::vector<Sample>& samples, double p50Goal, int spawned,
            size_t drawCalls) {
    auto fightFrames = column(
        samples, [](const Sample& s) { return s.frame; }, true);
    std::printf(
        "\n%s: %zu frames, %zu of them in the fight, %d enemies dropped in, %zu SDL calls "
        "in the last frame\n",
        title, samples.size(), fightFrames.size(), spawned, drawCalls);
    std::printf("  ms per frame     p50      p99    worst   (all frames; worst in the fight)\n");
    struct Row {
        const char* name;
        double (*field)(const Sample&);
    };
    const Row rows[] = {{"frame", [](const Sample& s) { return s.frame; }},
                        {"  scripts", [](const Sample& s) { return s.scripts(); }},
                        {"  physics", [](const Sample& s) { return s.physics; }},
                        {"  drawing", [](const Sample& s) { return s.drawing; }},
                        {"raw SDL", [](const Sample& s) { return s.raw; }}};
    for (const Row& row : rows) {
        auto all = column(samples, row.field, false);
        auto fight = column(samples, row.field, true);
        std::printf("  %-12s %8.2f %8.2f %8.2f\n", row.name, percentile(all, 50),
                    percentile(all, 99), percentile(fight, 100));
    }
    auto ratios = column(
        samples, [](const Sample& s) { return s.raw > 0 ? s.drawing / s.raw : 0; }, false);
    double p50 = percentile(column(samples, rows[0].field, false), 50);
    double fightP50 = percentile(fightFrames, 50), worst = percentile(fightFrames, 100);
    double ratio = percentile(ratios, 50);
    std::printf("  drawing / raw SDL, median of the frames: %.3f (goal at most 1.2: %s)\n", ratio,
                verdict(ratio <= 1.2));
    std::printf("  p50 frame %.2f ms (goal at most %.1f ms: %s)\n", p50, p50Goal,
                verdict(p50 <= p50Goal));
    std::printf(
        "  worst fight frame %.2f ms = %.2f x the fight's p50 %.2f ms (goal at most 2: %s)\n",
        worst, fightP50 > 0 ? worst / fightP50 : 0, fightP50, verdict(worst <= 2 * fightP50));
    printWorst(samples);
}

std::vector<Sample> run(eng::Renderer& renderer, eng::Window* window, int frames, int& spawned,
                        size_t& drawCalls) {
    Fight fight(renderer, window);
    if (!fight.start()) {
        std::fprintf(stderr, "bench_frame: %s has no start panels to click\n", kLevel);
        std::exit(1);
    }
    std::vector<Sample> samples;
    samples.reserve(size_t(frames));
    for (int i = 0; i < frames; ++i) samples.push_back(fight.frame());
    spawned = fight.spawned();
    drawCalls = fight.drawCalls();
    return samples;
}

}  // namespace

int main(int argc, char** argv) {
    float seconds = argc > 1 ? std::strtof(argv[1], nullptr) : 60;
    if (!(seconds > 0)) seconds = 60;
    const int frames = int(seconds * 60);
    eng::Log::setEchoToStderr(false);
    int spawned = 0;
    size_t drawCalls = 0;
    {
        auto renderer = eng::Renderer::headless(1280, 720);
        if (!renderer) return 1;
        auto samples = run(*renderer, nullptr, frames, spawned, drawCalls);
        report("software renderer, headless 1280x720", samples, 8, spawned, drawCalls);
    }
    eng::WindowDef def;
    def.resizable = false;
    auto window = eng::Window::create(def);
    auto renderer = window ? eng::Renderer::forWindow(window->sdl(), false) : nullptr;
    if (!renderer) {
        std::printf("\nwindow: no display here (run under xvfb-run for the window figures)\n");
        return 0;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer->sdl(), &info);
    auto samples = run(*renderer, window.get(), frames, spawned, drawCalls);
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string title = std::string("window 1280x720 (video driver '") + (driver ? driver : "?") +
                        "', SDL renderer '" + (info.name ? info.name : "?") + "', no vsync)";
    report(title.c_str(), samples, 4.8, spawned, drawCalls);
    renderer.reset();
    return 0;
}

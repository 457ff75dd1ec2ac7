#include "app/Game.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include "app/Automation.hpp"
#include "app/FrameReport.hpp"
#include "app/Netplay.hpp"
#include "content/Content.hpp"
#include "content/hub/MenuScene.hpp"
#include "content/music/Music.hpp"
#include "content/services/AdFront.hpp"
#include "content/services/Purchases.hpp"
#include "content/services/SaveWarningBanner.hpp"
#include "engine/DataFile.hpp"
#include "engine/DataRoot.hpp"
#include "engine/Flags.hpp"
#include "engine/Log.hpp"
#include "engine/PrivateFiles.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/TextNumbers.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/files/DataArchive.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Window.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/campaign/LevelFlags.hpp"
#include "game/combat/FightBot.hpp"
#include "game/frontend/ControlsMenu.hpp"
#include "game/frontend/LanguageChoice.hpp"
#include "game/state/LaunchOptions.hpp"
#include "game/state/Names.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"
#include "game/state/StoreRepair.hpp"
#include "platform/Services.hpp"
#include "platform/analytics/Analytics.hpp"
#include "platform/device/Clock.hpp"
#include "platform/device/Locale.hpp"
#include "platform/device/Reachability.hpp"
#include "platform/device/WebPage.hpp"
#include "platform/files/DiskFiles.hpp"
#include "platform/files/UserDataFolder.hpp"
#include "platform/http/HttpClient.hpp"
#include "platform/posix/PosixSystem.hpp"
#include "platform/purchases/LocalStore.hpp"

namespace app {
namespace {

// Names the player's data folder and the installed data folder (share/<name>/data).
constexpr const char* kAppName = "hingefight";
constexpr float kHeadlessFrame = 1.0f / 60;
constexpr const char* kLogFileName = "hingefight.log";
constexpr double kTargetFrameSeconds = 1.0 / 60;

volatile std::sig_atomic_t gQuitSignal = 0;

void onQuitSignal(int) {
    gQuitSignal = 1;
}

void installSignalHandlers() {
    std::signal(SIGTERM, onQuitSignal);
    std::signal(SIGINT, onQuitSignal);
}

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Everything a run owns. Members are declared in the order they must be built; they are torn
// down in reverse, so the world (whose objects hold voices and textures) goes first.
// The run owns the platform's services: it starts with none installed, and all go in one call
// before the store does, as some read it. The HTTP client's workers are cancelled and joined
// here rather than at the program's exit.
struct RunServices {
    RunServices() { plat::resetServices(); }
    ~RunServices() { plat::resetServices(); }
    RunServices(const RunServices&) = delete;
    RunServices& operator=(const RunServices&) = delete;
};

struct Session {
    std::filesystem::path dataDir;  // the store, the log and a script's screenshots
    std::unique_ptr<eng::ProgressStore> store;
    RunServices services;
    std::unique_ptr<eng::AudioDevice> audio;
    eng::Input input;
    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::Renderer> renderer;
    std::unique_ptr<eng::World> world;
    // After the world, so it goes first: its overlay and events reach into the world.
    std::shared_ptr<plat::ads::LocalAdService> ads;
    std::shared_ptr<plat::purchases::LocalStore> purchases;
    FrameReport frames;
    double drawingMs = 0;  // of the frame last run
};

std::string sceneList(const eng::World& world) {
    std::string list;
    for (auto& name : world.sceneNames()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// The tables the content reads; a folder given that is none is refused like a bad data directory.
// A file given is a packed data folder, read in place. A folder without the game's tables is
// refused too: every text would show as its id and no level would exist.
std::string missingTables(const std::filesystem::path& folder) {
    std::error_code ec;
    std::string missing;
    for (const char* table : {"translations.json", "levels.json"})
        if (!std::filesystem::is_regular_file(folder / table, ec))
            missing += std::string(missing.empty() ? "" : ", ") + table;
    return missing;
}

int findDataRoot(const Options& o) {
    if (o.dataRoot.empty()) return 0;
    std::error_code ec;
    if (std::filesystem::is_regular_file(o.dataRoot, ec)) {
        if (std::string error = eng::mountDataArchive(o.dataRoot); !error.empty()) {
            std::cerr << "hingefight: the data archive '" << o.dataRoot
                      << "' cannot be read: " << error << "\n";
            return 2;
        }
    } else if (!std::filesystem::is_directory(o.dataRoot, ec)) {
        std::cerr << "hingefight: the data root '" << o.dataRoot << "' is not a folder\n";
        return 2;
    } else if (std::string missing = missingTables(o.dataRoot); !missing.empty()) {
        std::cerr << "hingefight: the data root '" << o.dataRoot
                  << "' does not hold the game's tables (no " << missing << ")\n";
        return 2;
    }
    eng::DataRoot::set(o.dataRoot);
    return 0;
}

int openStore(const Options& o, Session& s) {
    std::filesystem::path dir = o.dataDir.empty() ? plat::files::userDataFolder(kAppName)
                                                  : std::filesystem::path(o.dataDir);
    if (dir.empty()) {
        std::cerr
            << "hingefight: no data directory: set HOME or XDG_DATA_HOME, or pass --data-dir\n";
        return 2;
    }
    // The log first: when the store is found damaged and moved aside, the line that says so is
    // the one a player on a phone (where nobody reads stderr) must be able to find.
    std::string folderError;  // the store's own line below says what is wrong with it
    eng::makePrivateFolder(dir, folderError);
    eng::Log::openFile(dir / kLogFileName);
    s.store = eng::ProgressStore::open(dir / eng::ProgressStore::kFileName);
    if (!s.store) {
        std::cerr << "hingefight: the data directory '" << dir.string()
                  << "' is not usable (see the log line above)\n";
        return 2;
    }
    s.dataDir = dir;
    hf::repairStoredValues(*s.store);
    // Before any scene is built, so the very first text is in the player's language.
    hf::adoptSystemLanguage(*s.store);
    return 0;
}

void registerEngineFlags(eng::World& world) {
    eng::Flags::add(
        "Time.timeScale", [&world] { return std::to_string(world.time().timeScale); },
        [&world](std::string_view v) {
            auto scale = eng::readNumber(v, 0, eng::Time::kMaximumTimeScale);
            if (scale) world.time().timeScale = float(scale.value);
            return bool(scale);
        });
}

// The local analytics file beside the store; what it may record follows the stored consent.
void installAnalytics(Session& s) {
    const eng::ProgressStore* store = s.store.get();
    plat::analytics::setAnalytics(std::make_shared<plat::analytics::FileAnalytics>(
        s.dataDir / "analytics.log", [store] { return store->getInt(hf::keys::kGDPRQ) == 1; }));
}

int buildWorld(const Options& o, Session& s) {
    // Tracks made once are kept for the next start.
    content::setMusicCacheFolder(s.dataDir);
    s.world = std::make_unique<eng::World>();
    eng::World& world = *s.world;
    content::registerAll(world);
    // The game opens on the start-up scene, found by name: the build indices 0 and 1 belong to
    // the hub and the level select.
    std::string scene = !o.scene.empty()                     ? o.scene
                        : o.netplay != Options::Netplay::Off ? std::string(hf::scenes::kFriendDuel)
                                                             : std::string(hf::scenes::kSplash);
    if (!world.hasScene(scene)) {
        std::cerr << "hingefight: unknown scene '" << scene << "'. Scenes: " << sceneList(world)
                  << "\n";
        return 2;
    }
    world.setStore(s.store.get());
    world.setInput(&s.input);
    hf::applyStoredControls(world);
    s.audio->attachTo(world);
    // The renderer's own drawer, timed for the frame report.
    world.setDrawer([&s](eng::World& w) {
        auto start = Clock::now();
        s.renderer->drawFrame(w);
        s.drawingMs = millisecondsSince(start);
    });
    eng::installUISystem(world, *s.renderer);
    registerEngineFlags(world);
    hf::registerSharedFlags();
    hf::registerLevelFlags(world);
    // Writes reach the disk at the end of every frame at the latest.
    world.addSystem(eng::World::Phase::End, [&s, freshStarts = 0](eng::World& w) mutable {
        w.store()->flush();
        if (w.store()->freshStarts() == freshStarts) return;
        // The data folder was made again: the log was writing into a file no longer on disk.
        freshStarts = w.store()->freshStarts();
        eng::Log::openFile(s.dataDir / kLogFileName);
        eng::Log::warn("hingefight: the data folder " + s.dataDir.string() +
                       " was made again; the log goes on in it");
    });
    s.ads = content::installLocalAds(world);
    installAnalytics(s);
    s.purchases = content::installLocalStore(world, s.dataDir);
    // The advertising front lives for the whole run. The music player is the start-up scene's
    // to make; a run that starts anywhere else gets it here, as if the sequence had run.
    content::createAdFront(world);
    content::createSaveWarning(world);
    if (scene != hf::scenes::kSplash) world.instantiate(content::kMusicTemplate);
    if (o.bot) {
        eng::GameObject& bot = world.create("Bot");
        bot.setSurviveLoads(true);
        bot.addComponent<hf::FightBot>();
    }
    world.loadSceneNow(scene);
    return 0;
}

// The switches that put the game on another day or network, and show the developers' buttons.
void applyDeviceSwitches(const Options& o) {
    hf::launchOptions().developer = o.developer;
    // A headless run is a test or a demo: a page it asks for is logged, no browser starts.
    if (o.headless)
        plat::device::setWebPageOpener(std::make_shared<plat::device::RecordingWebPageOpener>());
    if (auto date = plat::device::LocalDate::parse(o.date))
        plat::device::setClock(std::make_shared<plat::device::FixedClock>(*date));
    if (o.locale || o.headless)
        plat::device::overridePreferredLanguages(o.locale.value_or(std::vector<std::string>{}));
    using plat::device::Reachability;
    if (!o.network.empty())
        plat::device::setNetworkReachability(std::make_shared<plat::device::FixedReachability>(
            o.network == "on" ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable));
}

// Runs one frame and adds its cost, split, to the report.
void timedFrame(Session& s, float deltaTime) {
    double physicsBefore = s.world->physics().stepSeconds();
    s.drawingMs = 0;
    auto start = Clock::now();
    s.world->runFrame(deltaTime);
    double total = millisecondsSince(start);
    s.frames.add({total, (s.world->physics().stepSeconds() - physicsBefore) * 1000, s.drawingMs});
}

void headlessFrame(Session& s) {
    timedFrame(s, kHeadlessFrame);
    s.input.beginFrame();
}

// Reads and runs the --play script with the runner's own way of advancing frames and taking
// pictures; 0 without a script, 2 for one that cannot be read or is refused.
int runPlayScript(const Options& o, Session& s, std::function<void(long long)> advance,
                  std::function<bool(const std::string&)> screenshot) {
    if (o.playScript.empty()) return 0;
    eng::DataFileText text = eng::readDataFile(o.playScript);
    if (!text) {
        std::cerr << "hingefight: can't read script '" << o.playScript << "': " << text.error
                  << "\n";
        return 2;
    }
    ScriptParse parsed = parseScript(text.text);
    if (!parsed.error.empty()) {
        std::cerr << "hingefight: " << o.playScript << ": " << parsed.error << "\n";
        return 2;
    }
    AutomationHost host{s.world.get(), s.store.get(), &s.input, std::move(advance), {}, {}};
    host.click = [&s](const std::string& name, std::string& why) {
        return eng::clickButton(*s.world, name, &why);
    };
    // A script's pictures land beside the run's store and log, not wherever it was started.
    host.screenshot = [&s, screenshot](const std::string& file) {
        std::filesystem::path path(file);
        if (path.is_relative()) path = s.dataDir / path;
        return screenshot(path.string());
    };
    return runScript(parsed.commands, host, std::cout, std::cerr);
}

int runHeadless(const Options& o, Session& s, NetplayRun& netplay) {
    // A quit asked for by the game (its exit button) ends the run like a signal.
    auto advance = [&s, &netplay](long long n) {
        for (long long i = 0; i < n && !gQuitSignal && !s.world->quitRequested(); ++i) {
            headlessFrame(s);
            netplay.afterFrame();
        }
    };
    int code = runPlayScript(
        o, s, advance, [&s](const std::string& path) { return s.renderer->saveScreenshot(path); });
    if (code == 2) return code;
    long long frames = std::llround(o.seconds * 60);
    if (frames == 0 && o.playScript.empty()) frames = 1;  // at least one drawn frame to look at
    advance(frames);
    if (!o.screenshot.empty() && !s.renderer->saveScreenshot(o.screenshot)) {
        std::cerr << "hingefight: couldn't write the screenshot '" << o.screenshot
                  << "' (the reason is in the line above)\n";
        code = kExitScreenshotFailed;
    }
    return code;
}

// The window opens as it was left: its size (unless --size says otherwise) and fullscreen.
// Stored sizes outside what a screen can show (a hand-edited store) fall back to the default.
eng::WindowDef windowDefFor(const Options& o, const eng::ProgressStore& store) {
    eng::WindowDef def;
    int w = store.getInt(hf::keys::kWindowWidth), h = store.getInt(hf::keys::kWindowHeight);
    if (w >= eng::Window::kMinimumWidth && w <= 16384 && h >= eng::Window::kMinimumHeight &&
        h <= 16384) {
        def.width = w;
        def.height = h;
    }
    if (o.windowWidth > 0) {
        def.width = o.windowWidth;
        def.height = o.windowHeight;
    }
    def.fullscreen = o.fullscreen || store.getInt(hf::keys::kFullscreen) == 1;
    return def;
}

// Only a windowed size is kept: the fullscreen one is the screen's and says nothing of the window
// the player wants back.
void rememberWindow(Session& s) {
    bool full = s.window->fullscreen();
    s.store->setInt(hf::keys::kFullscreen, full ? 1 : 0);
    if (full || (SDL_GetWindowFlags(s.window->sdl()) & SDL_WINDOW_MAXIMIZED)) return;
    eng::Vec2 size = s.window->size();
    s.store->setInt(hf::keys::kWindowWidth, int(size.x));
    s.store->setInt(hf::keys::kWindowHeight, int(size.y));
}

bool handleAppEvent(eng::AppEvent e, Session& s) {
    using eng::AppEvent;
    eng::World& world = *s.world;
    switch (e) {
        case AppEvent::QuitRequested:
            s.store->flush();
            return false;
        case AppEvent::Terminating:
            s.store->flush();
            return false;
        case AppEvent::FocusLost:
        case AppEvent::Minimized:
            world.deliverAppEvent(eng::World::AppEvent::FocusLost);
            break;
        case AppEvent::FocusGained:
            world.deliverAppEvent(eng::World::AppEvent::FocusGained);
            break;
        case AppEvent::WillEnterBackground:
            world.deliverAppEvent(eng::World::AppEvent::Paused);
            s.store->flush();
            break;
        case AppEvent::DidEnterForeground:
            world.deliverAppEvent(eng::World::AppEvent::Resumed);
            break;
        case AppEvent::RenderDeviceReset:
            s.renderer->onDeviceReset();
            break;
        case AppEvent::Resized:
            rememberWindow(s);
            break;
        default:
            break;
    }
    return true;
}

// The window's frames run at the time that really passes, paced near 60 a second.
struct WindowLoop {
    Session& s;
    Clock::time_point last = Clock::now();
    bool first = true;
    bool open = true;  // false once the player, the system or the game has quit

    // One frame: the window's events, the world's frame, the pacing. A screenshot asked for
    // is saved from this frame's picture.
    void frame(const std::string& screenshot = {}) {
        if (!open) return;
        auto start = Clock::now();
        for (eng::AppEvent e : s.window->pollEvents(s.input)) open = open && handleAppEvent(e, s);
        if (!open) return;
        if (!screenshot.empty()) s.renderer->requestScreenshot(screenshot);
        double dt =
            first ? kTargetFrameSeconds : std::chrono::duration<double>(start - last).count();
        first = false;
        last = start;
        timedFrame(s, float(dt));
        // Cleared after the frame, not before it: a key or a click a script gives between two
        // frames must reach the next one, as the window's own events do.
        s.input.beginFrame();
        open = !gQuitSignal && !s.world->quitRequested();
        // Vsync usually paces the loop; this keeps it near 60 frames a second when it does not.
        double spent = std::chrono::duration<double>(Clock::now() - start).count();
        if (spent < kTargetFrameSeconds - 0.002)
            SDL_Delay(Uint32((kTargetFrameSeconds - spent) * 1000));
    }
};

int runWindow(const Options& o, Session& s) {
    WindowLoop loop{s};
    // A script drives the real window as it does the headless runner, at the pace of real time
    // (for recording what the game sounds like), and the run then ends as a headless one does.
    int code = runPlayScript(
        o, s,
        [&loop](long long n) {
            for (long long i = 0; i < n && loop.open; ++i) loop.frame();
        },
        [&s](const std::string& path) {
            // The current state drawn again and kept, without running a frame.
            s.renderer->render(*s.world);
            bool saved = s.renderer->saveScreenshot(path);
            s.renderer->present();
            return saved;
        });
    if (code == 2) return code;
    // A timed window run (--seconds) ends itself, for screenshots of the real window path.
    long long frameLimit = o.seconds > 0 ? std::llround(o.seconds * 60) : -1;
    if (!o.playScript.empty() && frameLimit < 0) frameLimit = o.screenshot.empty() ? 0 : 1;
    for (long long frame = 0; loop.open && frame != frameLimit; ++frame)
        loop.frame(frame + 1 == frameLimit ? o.screenshot : std::string());
    // A size given with --size and never changed raised no resize event; keep it all the same.
    rememberWindow(s);
    if (!o.screenshot.empty() && s.renderer->screenshotsFailed() > 0) {
        std::cerr << "hingefight: couldn't write the screenshot '" << o.screenshot
                  << "' (the reason is in the log)\n";
        return kExitScreenshotFailed;
    }
    return code;
}

int openOutput(const Options& o, Session& s) {
    if (o.headless) {
        int w = o.windowWidth > 0 ? o.windowWidth : 1280;
        int h = o.windowHeight > 0 ? o.windowHeight : 720;
        s.renderer = eng::Renderer::headless(w, h);
        s.input.setWindowSize(w, h);
    } else {
        s.window = eng::Window::create(windowDefFor(o, *s.store));
        if (!s.window) {
            std::cerr << "hingefight: can't open a window (no display?). Try --headless.\n";
            return 2;
        }
        s.renderer = eng::Renderer::forWindow(s.window->sdl());
    }
    if (!s.renderer) {
        std::cerr << "hingefight: can't create a renderer\n";
        return 2;
    }
    if (!o.headless && !o.gamepadMappings.empty()) s.input.loadGamepadMappings(o.gamepadMappings);
    return 0;
}

}  // namespace

int runGame(const Options& o) {
    // Our own handlers, so that SIGTERM and SIGINT end the loop and the store is flushed.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    installSignalHandlers();
    plat::files::useDiskFiles();
    plat::posix::usePosixSystem();
    eng::DataRoot::setInstalledName(kAppName);
    eng::Random::seed(o.seedGiven ? o.seed : (o.headless ? 1 : uint64_t(std::time(nullptr))));
    if (int code = findDataRoot(o)) return code;
    Session s;
    applyDeviceSwitches(o);
    if (int code = openStore(o, s)) return code;
    s.audio = eng::AudioDevice::open(o.headless);
    if (int code = openOutput(o, s)) return code;
    NetplayRun netplay(o);
    if (int code = netplay.start(*s.store)) return code;
    if (int code = buildWorld(o, s)) return code;
    int code = 0;
    try {
        code = o.headless ? runHeadless(o, s, netplay) : runWindow(o, s);
    } catch (const std::exception& e) {
        // Whatever slipped through, the player's progress up to this frame is still saved.
        eng::Log::error(std::string("hingefight: stopped by an unexpected error: ") + e.what());
        code = 3;
    }
    if (!s.store->flush() && s.store->hasPending()) {
        eng::Log::error(
            "hingefight: " + std::to_string(s.store->pendingCount()) +
            " changes to the progress could not be saved to " + s.store->file().string() +
            (s.store->trouble() == eng::ProgressStore::Trouble::DiskFull ? " (the disk is full)"
                                                                         : "") +
            " and are lost");
        code = kExitProgressUnsaved;
    }
    netplay.finish();
    if (o.frameReport) std::cout << s.frames.summary() << "\n";
    if (gQuitSignal) eng::Log::info("Quit on signal; progress saved");
    if (s.world->quitRequested()) eng::Log::info("Quit from the game; progress saved");
    return code;
}

}  // namespace app

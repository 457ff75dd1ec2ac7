#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/ProgressStore.hpp"

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& file) {
    std::stringstream s;
    s << std::ifstream(file).rdbuf();
    return s.str();
}

// Pixels that differ between two screenshots of the same size; -1 when either cannot be read.
int differingPixels(const fs::path& a, const fs::path& b) {
    SDL_Surface* sa = IMG_Load(a.string().c_str());
    SDL_Surface* sb = IMG_Load(b.string().c_str());
    SDL_Surface* ra = sa ? SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_Surface* rb = sb ? SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    int n = -1;
    if (ra && rb && ra->w == rb->w && ra->h == rb->h) {
        n = 0;
        for (int y = 0; y < ra->h; ++y)
            for (int x = 0; x < ra->w; ++x)
                n += static_cast<Uint32*>(ra->pixels)[y * ra->pitch / 4 + x] !=
                     static_cast<Uint32*>(rb->pixels)[y * rb->pitch / 4 + x];
    }
    for (SDL_Surface* s : {sa, sb, ra, rb}) SDL_FreeSurface(s);
    return n;
}

int run(const fs::path& dir, const char* script, const std::string& more = "") {
    const fs::path path = fs::path(__FILE__).parent_path() / script;
    std::string cmd = "cd '" + dir.string() +
                      "' && '" HF_GAME_BINARY
                      "' --headless --seed 1 --date 2024-03-15 --data-dir data " +
                      more + " --play '" + path.string() + "' >>out 2>>err </dev/null";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The real program from a fresh data folder, started without a scene: the splash, the consent
// question answered yes, the hub; then a second start that skips the question. The analytics
// file holds the bare session start of the first run (no consent yet when it began) and the
// screen view of the second.
TEST(StartupProgram, AFreshInstallOpensOnTheSplashAsksOnceAndRecordsOnlyWithConsent) {
    const fs::path dir = fs::temp_directory_path() / ("hf-startup-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_EQ(run(dir, "startup.play"), 0) << read(dir / "out") << read(dir / "err");
    for (const char* shot :
         {"splash-title.png", "splash-consent-ru.png", "splash-consent-en.png", "splash-hub.png"})
        EXPECT_TRUE(fs::exists(dir / "data" / shot)) << shot;
    // The question's words differ between the two languages; the backdrop does not.
    EXPECT_GT(differingPixels(dir / "data" / "splash-consent-ru.png",
                              dir / "data" / "splash-consent-en.png"),
              500);
    std::string events = read(dir / "data" / "analytics.log");
    EXPECT_NE(events.find(" session-start\n"), std::string::npos) << events;
    EXPECT_EQ(events.find("screen-view"), std::string::npos) << events;

    ASSERT_EQ(run(dir, "again.play"), 0) << read(dir / "out") << read(dir / "err");
    events = read(dir / "data" / "analytics.log");
    EXPECT_NE(events.find(" screen-view Main Menu\n"), std::string::npos) << events;
    auto store = eng::ProgressStore::open(dir / "data" / eng::ProgressStore::kFileName);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("GDPRQ"), 1);
    store.reset();
    fs::remove_all(dir);
}

// A first start on a German system asks the consent question in German; a later start on a
// French one keeps the language the first start took.
TEST(StartupProgram, AFirstStartSpeaksTheSystemsLanguageFromItsFirstScreen) {
    const fs::path dir = fs::temp_directory_path() / ("hf-locale-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_EQ(run(dir, "first_language.play", "--locale de,en"), 0)
        << read(dir / "out") << read(dir / "err");
    ASSERT_EQ(run(dir, "first_language.play", "--locale fr"), 0)
        << read(dir / "out") << read(dir / "err");
    auto store = eng::ProgressStore::open(dir / "data" / eng::ProgressStore::kFileName);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("language"), 2);
    store.reset();
    fs::remove_all(dir);
}

}  // namespace

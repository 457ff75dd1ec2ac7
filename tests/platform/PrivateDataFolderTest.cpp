// Everything the game keeps in its data folder is the player's alone, and a program the game
// starts (the browser a web page opens in) inherits none of those files open.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.hpp"
#include "engine/PrivateFiles.hpp"
#include "engine/ProgressStore.hpp"
#include "platform/analytics/Analytics.hpp"
#include "platform/purchases/StoreLedger.hpp"
#include "support/MutedLog.hpp"

namespace {

namespace fs = std::filesystem;

unsigned modeOf(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0xFFFF;
}

// What a child started now holds open, as `ls -l` of its descriptors shows it.
std::string descriptorsOfAChild() {
    std::string out;
    if (FILE* child = ::popen("ls -l /proc/$$/fd 2>/dev/null", "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, child)) out += line;
        ::pclose(child);
    }
    return out;
}

TEST(PrivateDataFolder, EveryFileIsThePlayersAloneAndNoChildInheritsOne) {
    hf::test::MutedLog muted;
    const mode_t umask = ::umask(022);  // what most desktops set
    const fs::path top = fs::temp_directory_path() / ("hf-private-" + std::to_string(::getpid()));
    const fs::path dir = top / "share" / "hingefight";
    fs::remove_all(top);
    std::string error;
    ASSERT_TRUE(eng::makePrivateFolder(dir, error)) << error;
    // Left readable to others by an older build: narrowed when opened again.
    std::ofstream(dir / "analytics.log") << "2024-03-15T10:00:00Z session-start\n";
    ::chmod((dir / "analytics.log").c_str(), 0644);

    ASSERT_TRUE(eng::Log::openFile(dir / "hingefight.log"));
    eng::Log::info("a line for the file");
    auto store = eng::ProgressStore::open(dir / "progress.db");
    ASSERT_NE(store, nullptr);
    store->setInt("Money", 1);
    ASSERT_TRUE(store->flush());
    plat::analytics::FileAnalytics(dir / "analytics.log", [] { return true; }).startSession();
    auto ledger = plat::purchases::StoreLedger::open(dir / "local-store.json");
    ledger.add({ledger.nextId(), "money_10k", plat::purchases::StoreLedger::State::Pending});
    ASSERT_TRUE(ledger.save());

    EXPECT_EQ(modeOf(top / "share"), 0700u);
    EXPECT_EQ(modeOf(dir), 0700u);
    for (const char* name : {"hingefight.log", "progress.db", "progress.db-wal", "progress.db-shm",
                             "analytics.log", "local-store.json"})
        EXPECT_EQ(modeOf(dir / name), 0600u) << name;

    const std::string held = descriptorsOfAChild();
    EXPECT_NE(held.find(" -> "), std::string::npos) << "the child's descriptors were listed";
    EXPECT_EQ(held.find(dir.string()), std::string::npos) << held;

    eng::Log::closeFile();
    store.reset();
    ::umask(umask);
    fs::remove_all(top);
}

}  // namespace

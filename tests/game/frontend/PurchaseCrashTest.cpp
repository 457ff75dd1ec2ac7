// A purchase killed at every step, then the game started again: the wallet holds the pack
// exactly once, and the store has nothing left to deliver.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/GameObject.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "game/frontend/BuyScript.hpp"
#include "game/state/StoreKeys.hpp"
#include "platform/purchases/LocalStore.hpp"
#include "support/MutedLog.hpp"

namespace hf::test {
namespace {

namespace fs = std::filesystem;
namespace iap = plat::purchases;
using Step = iap::LocalStore::Step;

// One run of the game: its progress file, the store with its ledger, the hub's purchase script.
struct GameRun {
    // Declared before the world so that it is destroyed after it; the world holds just a plain
    // pointer to it.
    std::unique_ptr<eng::ProgressStore> progress;
    eng::World world;
    std::shared_ptr<iap::LocalStore> shop;

    // Opens both files from the directory, so a second GameRun on the same directory acts as a
    // restart. Static purchase state is cleared first, and the service is installed before the
    // script that uses it is created.
    explicit GameRun(const fs::path& dir)
        : progress(eng::ProgressStore::open(dir / "progress.db")) {
        BuyScript::forget();
        world.setStore(progress.get());
        // Progress is written at the end of each frame. Coins credited within a frame must
        // therefore be kept by the purchase code itself to survive a kill before this point.
        world.addSystem(eng::World::Phase::End, [](eng::World& w) { w.store()->flush(); });
        iap::LocalStoreSettings settings;
        // Shorter than the half second that callers run first, so the store is ready when they go
        // on.
        settings.initDelaySeconds = 0.1;
        shop = iap::LocalStore::create(world, settings, dir / "ledger.json");
        iap::setPurchasingService(shop);
        world.create("Shop").addComponent<BuyScript>();
    }
    ~GameRun() { BuyScript::forget(); }
    void seconds(float s) {
        for (int k = 0; k < int(s * 60); ++k) world.runFrame(1.0f / 60);
    }
    // Counts purchases the ledger still regards as undelivered.
    int pending() const {
        int n = 0;
        for (const auto& t : shop->ledger().transactions())
            n += t.state == iap::StoreLedger::State::Pending;
        return n;
    }
};

// A fresh folder of this process for one case.
fs::path emptyFolder(const std::string& prefix, long index) {
    const fs::path dir = fs::temp_directory_path() /
                         (prefix + std::to_string(::getpid()) + "-" + std::to_string(index));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Starts the store, buys one 10000 pack and pays on the sheet; false when the sheet never came.
bool buyTenThousand(GameRun& run) {
    run.seconds(0.5f);
    BuyScript::m_StoreController()->initiatePurchase(
        *BuyScript::m_StoreController()->withID("money_10k"));
    run.seconds(0.1f);
    if (!eng::clickButton(run.world, iap::dialog::kConfirm)) return false;
    run.seconds(0.5f);
    return true;
}

// Buys one 10000 pack; with `killAt`, the process dies there as a kill would end it.
[[noreturn]] void buyInChild(const fs::path& dir, std::optional<Step> killAt) {
    {
        MutedLog muted;
        GameRun run(dir);
        run.shop->stepHook = [killAt](Step s) {
            if (killAt && s == *killAt) ::raise(SIGKILL);
        };
        if (!buyTenThousand(run)) ::_exit(4);
    }
    ::_exit(0);
}

TEST(PurchaseCrash, AKillAtAnyStepOfAPurchaseCreditsItExactlyOnce) {
    struct Case {
        const char* name;
        std::optional<Step> killAt;
        int pendingAfterKill;
    };
    const Case cases[] = {
        {"before the game keeps it", Step::Deliver, 1},
        {"after the game kept it, before the store hears", Step::Processed, 1},
        {"after the store heard", Step::Acknowledged, 0},
        {"no kill", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = emptyFolder("hf-purchase-crash-", &c - cases);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) buyInChild(dir, c.killAt);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (c.killAt) {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        } else {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        MutedLog muted;
        for (int restart = 0; restart < 2; ++restart) {
            GameRun run(dir);
            if (restart == 0) {
                EXPECT_EQ(run.pending(), c.pendingAfterKill);
            }
            run.seconds(0.5f);
            EXPECT_EQ(run.progress->getInt(keys::kMoney), 10000) << "restart " << restart;
            EXPECT_EQ(run.pending(), 0);
        }
        fs::remove_all(dir);
    }
}

// The store's ledger lost, rewound or damaged between two payments: the wallet still holds the
// first one's transaction, and the second, a new payment, must be paid all the same.
TEST(PurchaseCrash, ALedgerLostBetweenTwoPurchasesStillPaysBoth) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& ledger)> lose;
    };
    const Case cases[] = {
        {"moved away", [](const fs::path& l) { fs::rename(l, l.string() + ".old"); }},
        {"rewound to its first id",
         [](const fs::path& l) {
             std::ofstream(l) << R"({"version": 1, "next": 1, "transactions": []})";
         }},
        {"damaged", [](const fs::path& l) { std::ofstream(l) << "{\"next\": 5, \"transac"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = emptyFolder("hf-ledger-lost-", &c - cases);
        MutedLog muted;
        {
            GameRun run(dir);
            ASSERT_TRUE(buyTenThousand(run));
            EXPECT_EQ(run.progress->getInt(keys::kMoney), 10000);
        }
        c.lose(dir / "ledger.json");
        {
            GameRun run(dir);
            ASSERT_TRUE(buyTenThousand(run));
            EXPECT_EQ(run.progress->getInt(keys::kMoney), 20000) << "the second payment paid";
            EXPECT_EQ(run.pending(), 0);
        }
        fs::remove_all(dir);
    }
}

}  // namespace
}  // namespace hf::test

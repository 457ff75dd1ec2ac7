/*
 * Exercises the purchase ledger and the local store's settings, mostly against real files in a
 * temporary directory. The ledger tests save and reopen a ledger, then feed it damaged files and
 * check that each is moved aside with its text intact. The settings tests parse texts directly or
 * load a file made anew for each case, and compare the values and the log. Where log lines are
 * counted, a mark taken before the call separates its lines from earlier ones.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "platform/purchases/LocalStore.hpp"
#include "platform/purchases/StoreLedger.hpp"
#include "support/MutedLog.hpp"

namespace plat::purchases {
namespace {

namespace fs = std::filesystem;

class Ledger : public ::testing::Test {
  protected:
    hf::test::MutedLog muted;
    // The process id keeps test processes that run at once out of each other's directory. dir must
    // stay declared above file, which is initialised from it.
    fs::path dir = fs::temp_directory_path() / ("hf-ledger-" + std::to_string(::getpid()));
    fs::path file = dir / "ledger.json";

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next call reads it.
    void write(const std::string& text) { std::ofstream(file) << text; }
};

TEST_F(Ledger, WhatIsSavedReadsBackAndIdsAreNeverGivenTwice) {
    {
        StoreLedger ledger = StoreLedger::open(file);
        EXPECT_TRUE(ledger.transactions().empty());
        const std::string a = ledger.nextId(), b = ledger.nextId();
        EXPECT_NE(a, b);
        ledger.add({a, "no_ads", StoreLedger::State::Complete});
        ledger.add({b, "money_10k", StoreLedger::State::Pending});
        ASSERT_TRUE(ledger.save());
    }
    // The first ledger went out of scope above, so what this one knows comes from the saved file.
    StoreLedger again = StoreLedger::open(file);
    ASSERT_EQ(again.transactions().size(), 2u);
    EXPECT_TRUE(again.owns("no_ads"));
    EXPECT_TRUE(again.pendingFor("money_10k"));
    EXPECT_FALSE(again.owns("money_10k"));
    const std::string next = again.nextId();
    EXPECT_EQ(again.find(next), nullptr) << "an id of the file given again";
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

// A damaged ledger is kept beside itself, never read half, and the store starts with none.
TEST_F(Ledger, ADamagedFileIsMovedAsideAndTheLedgerStartsEmpty) {
    // The faults in turn: no JSON, no next, a next of 0, an unknown state, an id that is a number.
    // In the last text the first transaction is well formed, yet it must not survive on its own.
    const char* cases[] = {
        "{not json",
        R"({"version": 1, "transactions": []})",
        R"({"version": 1, "next": 0, "transactions": []})",
        R"({"version": 1, "next": 3, "transactions": [{"id": "A", "product": "x", "state": "paid"}]})",
        R"({"version": 1, "next": 3, "transactions": [{"id": "A", "product": "money_10k",
            "state": "complete"}, {"id": 7, "product": "no_ads", "state": "complete"}]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        write(text);
        const size_t mark = eng::Log::count();
        StoreLedger ledger = StoreLedger::open(file);
        EXPECT_TRUE(ledger.transactions().empty());
        ASSERT_GT(eng::Log::count(), mark);
        EXPECT_NE(eng::Log::lines().back().find("moved it to"), std::string::npos);
        EXPECT_FALSE(fs::exists(file));
        std::ifstream aside(file.string() + ".damaged");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), text);
        // With .damaged already taken, a second bad file has to go to .damaged-1. Both are then
        // removed so that the next text finds the first name free.
        write("{}");
        StoreLedger::open(file);
        EXPECT_TRUE(fs::exists(file.string() + ".damaged-1")) << "the older one is kept";
        fs::remove(file.string() + ".damaged");
        fs::remove(file.string() + ".damaged-1");
    }
}

TEST(LocalStoreSettings, BadValuesKeepTheirDefaultsAndTheRestReads) {
    hf::test::MutedLog muted;
    const LocalStoreSettings s = LocalStoreSettings::parse(
        R"({"initDelaySeconds": -1, "initFailure": "Offline", "declinePayments": true,
            "storeName": "AppleAppStore", "catalogue": {"money_10k": {"title": "A", "price": 3}}})",
        "store.json");
    const LocalStoreSettings defaults;
    // Bad fields fall back one by one: a delay of -1 and the unknown failure Offline are dropped,
    // while declinePayments and storeName from the same text are taken.
    EXPECT_EQ(s.initDelaySeconds, defaults.initDelaySeconds);
    EXPECT_FALSE(s.initFailure);
    EXPECT_TRUE(s.declinePayments);
    EXPECT_EQ(s.storeName, kAppleAppStore);
    EXPECT_EQ(s.catalogue.size(), defaults.catalogue.size());
    const LocalStoreSettings failing =
        LocalStoreSettings::parse(R"({"initFailure": "AppNotKnown"})", "store.json");
    EXPECT_EQ(failing.initFailure, InitializationFailureReason::AppNotKnown);
}

// What the store's settings file can be besides right: each is logged, and the store then runs
// on what it can read (or its defaults). Only a file that is not there at all is no fault.
TEST_F(Ledger, TheStoreSettingsSayWhenTheyCannotBeTakenAsTheyAre) {
    const fs::path settings = dir / "store.json";
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* logged;  // nothing for no line
    };
    const Case cases[] = {
        {"no file", [] {}, nullptr},
        {"version 1",
         [&] { std::ofstream(settings) << R"({"version": 1, "declinePayments": true})"; }, nullptr},
        {"an unknown version",
         [&] { std::ofstream(settings) << R"({"version": 7, "declinePayments": true})"; },
         "version 7, this build reads version 1"},
        {"no version", [&] { std::ofstream(settings) << R"({"declinePayments": true})"; },
         "no version"},
        {"a link to nothing", [&] { fs::create_symlink(dir / "elsewhere.json", settings); },
         "a link to nothing"},
        {"a loop of links", [&] { fs::create_symlink(settings, settings); },
         "a link that cannot be followed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove takes away a link itself and not its target, so it clears dangling and looping
        // links too, and it accepts a path with nothing there.
        fs::remove(settings);
        c.make();
        const size_t mark = eng::Log::count();
        const LocalStoreSettings read = LocalStoreSettings::load(settings);
        const std::vector<std::string> lines = eng::Log::since(mark);
        if (!c.logged) {
            EXPECT_TRUE(lines.empty()) << lines.front();
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(settings.string()), std::string::npos) << lines[0];
    }
    // The last case left a link to itself, which could not be opened for writing.
    fs::remove(settings);
    std::ofstream(settings) << R"({"version": 7, "declinePayments": true})";
    EXPECT_TRUE(LocalStoreSettings::load(settings).declinePayments) << "read as far as it goes";
}

}  // namespace
}  // namespace plat::purchases

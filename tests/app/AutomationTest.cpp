/*
 * Checks automation scripts in two stages: parseScript turns text into commands or one error
 * naming its line, and runScript carries the commands out through an AutomationHost and returns 0,
 * or 1 at the first step that fails. The parsing test needs no world. The others share a fixture
 * that builds a small scene, an in-memory store and a host whose frames are counted, so a test can
 * tell from the store, the counters and the two text streams how far a script got.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "app/Automation.hpp"
#include "engine/Flags.hpp"
#include "engine/Handlers.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"

namespace app {
namespace {

TEST(AutomationParse, RefusesUnknownCommandsAndBadArgumentsWithTheLineNumber) {
    struct Case {
        const char* script;
        const char* error;
    };
    // Every number is refused here when the run step could not take it as it stands.
    const Case cases[] = {
        {"frames 3\njump 4\n", "line 2: unknown command 'jump'"},
        {"# comment\n\nframes x\n",
         "line 3: frames needs a whole number from 0 to 60000000, got 'x'"},
        {"frames 2147483648\n",
         "line 1: frames needs a whole number from 0 to 60000000, got '2147483648'"},
        {"frames -1\n", "line 1: frames needs a whole number from 0 to 60000000, got '-1'"},
        {"seconds inf\n", "line 1: seconds needs a number from 0 to 1000000, got 'inf'"},
        {"seconds nan\n", "line 1: seconds needs a number from 0 to 1000000, got 'nan'"},
        {"seconds 1e300\n", "line 1: seconds needs a number from 0 to 1000000, got '1e300'"},
        {"set Money ten\n",
         "line 1: set value needs a whole number from -2147483648 to 2147483647, got 'ten'"},
        {"set Money 2147483648\n",
         "line 1: set value needs a whole number from -2147483648 to 2147483647, got "
         "'2147483648'"},
        {"axis Horizontal 3\n", "line 1: axis value needs a number from -1 to 1, got '3'"},
        {"axis Horizontal nan\n", "line 1: axis value needs a number from -1 to 1, got 'nan'"},
        {"axis Nope 0.5\n",
         "line 1: unknown axis 'Nope'; the axes are Horizontal, Vertical, Horizontal2, Vertical2, "
         "SplitHorizontal1, SplitVertical1, SplitHorizontal2, SplitVertical2"},
        {"key Tab\n", "line 1: unknown key 'Tab'"},
        {"click\n", "line 1: click takes 1 argument(s), got 0"},
        {"call Nothing\n", "line 1: call needs Component.Handler"},
        {"expect-active Panel maybe\n", "line 1: expect-active needs true or false"},
        {"expect-state-hash 12ab\n",
         "line 1: expect-state-hash needs 16 hexadecimal digits, got '12ab'"},
    };
    for (const auto& c : cases) {
        ScriptParse p = parseScript(c.script);
        EXPECT_EQ(p.error, c.error) << c.script;
        // One bad line voids the whole script: the valid "frames 3" before "jump 4" is not handed
        // back either, so nothing can run by halves.
        EXPECT_TRUE(p.commands.empty());
    }
    // The text of "sets" is whatever follows the key, even when the key's letters come earlier.
    ScriptParse ok = parseScript("sets MyName Anna Maria\nsets s hello world\nframes 2\n");
    ASSERT_EQ(ok.commands.size(), 3u);
    EXPECT_EQ(ok.commands[0].args[1], "Anna Maria");
    EXPECT_EQ(ok.commands[1].args[0], "s");
    EXPECT_EQ(ok.commands[1].args[1], "hello world");
}

// Gives scripts a handler with two visible effects, 50 more Money in the store and one more press,
// so a test can tell whether a call step was reached.
struct Wallet : eng::Component {
    // Static because the flag registry is given its address; it therefore outlives each test's
    // world and SetUp has to reset it.
    static int presses;
    void AddCoins() {
        ++presses;
        auto* store = world().store();
        store->setInt("Money", store->getInt("Money") + 50);
    }
};
int Wallet::presses = 0;

// Each test gets a new world, store and host, while handlers and flags are registered through
// static calls and are registered again every time. The scene holds one active object, Wallet, and
// one inactive, Panel, for the expect-active checks.
class AutomationRun : public ::testing::Test {
  protected:
    void SetUp() override {
        store = eng::ProgressStore::inMemory();
        world.setStore(store.get());
        world.setInput(&input);
        world.registerScene("Shop", [](eng::World& w) {
            w.create("Wallet").addComponent<Wallet>();
            w.create("Panel").setActive(false);
        });
        world.loadSceneNow("Shop");
        eng::Handlers::add<Wallet>("Wallet", "AddCoins", &Wallet::AddCoins);
        eng::Flags::add("Wallet.presses", &Wallet::presses);
        Wallet::presses = 0;
        host.world = &world;
        host.store = store.get();
        host.input = &input;
        // The count goes up only after the whole batch has run. Code inside a frame therefore sees
        // the total from before the batch, which the wait-flag test relies on.
        host.advance = [this](long long n) {
            for (long long i = 0; i < n; ++i) world.runFrame(1.0f / 60);
            frames += n;
        };
    }
    // Meant for scripts that parse; a parse error fails the test here. Both streams keep the text
    // of earlier runs in the same test, so a search may also find an older message.
    int run(const std::string& script) {
        ScriptParse p = parseScript(script);
        EXPECT_EQ(p.error, "");
        return runScript(p.commands, host, out, err);
    }

    // Declared before the world so that it is destroyed after it: the world and the host hold only
    // plain pointers to it.
    std::unique_ptr<eng::ProgressStore> store;
    eng::World world;
    eng::Input input;
    AutomationHost host;
    std::ostringstream out, err;
    int frames = 0;
};

TEST_F(AutomationRun, DrivesHandlersStoreFlagsAndChecks) {
    EXPECT_EQ(run("set Money 100\ncall Wallet.AddCoins\nexpect Money 150\nprint Money\n"
                  "expect-flag Wallet.presses 1\nset-flag Wallet.presses 7\n"
                  "expect-flag Wallet.presses 7.000\n"
                  "expect-active Panel false\nexpect-active Wallet true\nseconds 0.5\n"),
              0)
        << err.str();
    // The script's set-flag wrote to the variable itself, through the registered address.
    EXPECT_EQ(Wallet::presses, 7);
    EXPECT_EQ(frames, 30) << "seconds count 60 frames a second whatever the time scale";
    EXPECT_NE(out.str().find("Money = 150"), std::string::npos);
}

TEST_F(AutomationRun, StopsAtTheFirstFailedCheckWithItsLine) {
    EXPECT_EQ(run("set Money 5\nexpect Money 6\ncall Wallet.AddCoins\n"), 1);
    EXPECT_NE(err.str().find("line 2: expect failed: Money is 5, expected 6"), std::string::npos);
    EXPECT_EQ(Wallet::presses, 0);
    // An unknown handler, scene or object still parses, as run() checks; it is the step that
    // fails, with 1.
    EXPECT_EQ(run("call Shop.Open\n"), 1);
    EXPECT_EQ(run("load Nowhere\n"), 1);
    EXPECT_EQ(run("expect-active Ghost true\n"), 1);
}

TEST_F(AutomationRun, ClickIfPassesOverAButtonThatIsNotThereAndPressesOneThatIs) {
    std::vector<std::string> pressed;
    host.click = [&pressed](const std::string& name, std::string& why) {
        // The reason is filled in even for the button that exists, so only the returned value
        // tells a press from a miss.
        why = "no button " + name;
        if (name != "Shown") return false;
        pressed.push_back(name);
        return true;
    };
    EXPECT_EQ(run("click-if Missing\nclick-if Shown\nexpect Money 0\n"), 0) << err.str();
    EXPECT_EQ(pressed, std::vector<std::string>{"Shown"});
    EXPECT_EQ(run("click Missing\n"), 1) << "a plain click still fails";
}

TEST_F(AutomationRun, PrintsTheStateHashAndStopsWhereItDiffers) {
    ASSERT_EQ(run("frames 3\nprint-state-hash\n"), 0) << err.str();
    const std::string line = out.str();
    const size_t at = line.find("state-hash = ");
    ASSERT_NE(at, std::string::npos) << line;
    // "state-hash = " is 13 characters long, and the hash after it is 16 hexadecimal digits.
    const std::string hash = line.substr(at + 13, 16);
    EXPECT_NE(line.find("(frame 3)"), std::string::npos) << line;

    std::string capitals = hash;
    // The cast matters because toupper is undefined for negative values, which a plain char may
    // hold.
    for (char& c : capitals) c = char(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(run("expect-state-hash " + capitals + "\n"), 0) << "nothing ran in between";
    EXPECT_EQ(run("frames 1\nexpect-state-hash " + hash + "\ncall Wallet.AddCoins\n"), 1);
    EXPECT_NE(err.str().find("line 2: expect-state-hash failed: the state hash at frame 4 is "),
              std::string::npos)
        << err.str();
    EXPECT_EQ(Wallet::presses, 0);
}

// A wait ends at the frame the flag comes (something the script does not drive, here a hook that
// presses on frame 5), and fails after its bounded number of frames when it never does.
TEST_F(AutomationRun, WaitFlagAdvancesUntilTheFlagComesAndNoFurther) {
    // Sees 4 during the fifth frame only if the wait advances one frame at a time. A single batch
    // of 120 frames for the 2 seconds would leave the count at 0 throughout, and the flag would
    // never come.
    world.addSystem(eng::World::Phase::Late, [this](eng::World&) {
        if (frames == 4) Wallet::presses = 1;
    });
    EXPECT_EQ(run("wait-flag Wallet.presses 1 2\nexpect-flag Wallet.presses 1\n"), 0) << err.str();
    EXPECT_EQ(frames, 5) << "the frame that raised the flag, and not one more";
    EXPECT_EQ(run("wait-flag Wallet.presses 3 0.5\ncall Wallet.AddCoins\n"), 1);
    // Half a second is 30 frames, added to the 5 of the first wait.
    EXPECT_EQ(frames, 5 + 30);
    EXPECT_NE(err.str().find("line 1: wait-flag failed: Wallet.presses is still 1 after 0.5 "
                             "seconds, expected 3"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(run("wait-flag Nothing.here 1 1\n"), 1);
    // Parsed directly, since run() would fail the test on a parse error. An endless wait is
    // refused before any frame runs.
    EXPECT_EQ(parseScript("wait-flag Wallet.presses 1 inf\n").error,
              "line 1: wait-flag seconds needs a number from 0 to 1000000, got 'inf'");
}

}  // namespace
}  // namespace app

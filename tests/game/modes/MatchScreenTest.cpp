/*
 * Registers the handlers of seven match screens and compares the names found in the registry with
 * a list for each screen. The registry holds full names made of the screen, a dot and the
 * operation, so the test cuts off the front part before comparing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Handlers.hpp"
#include "game/campaign/UIPlayMode.hpp"
#include "game/modes/defence/DeffenceModeUI.hpp"
#include "game/modes/duel/InvUIMenu.hpp"
#include "game/modes/gold/BonusMenu.hpp"
#include "game/modes/online/MPModeUI.hpp"
#include "game/modes/zombies/InvModeUIMenu.hpp"
#include "game/modes/zombies/Zom2PModeUI.hpp"

namespace hf::test {
namespace {

// Adds the numbered slots, which count from 1. With 5 boosters it adds Booster1 to Booster5, and
// always Weapon1 to Weapon9. The set is taken by value, so the caller's list is unchanged.
std::set<std::string> withSlots(std::set<std::string> names, int boosters) {
    for (int slot = 1; slot <= boosters; ++slot) names.insert("Booster" + std::to_string(slot));
    for (int slot = 1; slot <= 9; ++slot) names.insert("Weapon" + std::to_string(slot));
    return names;
}

std::set<std::string> registeredFor(const std::string& screen) {
    std::set<std::string> names;
    // Looking for the name with its dot at position 0 keeps out a longer screen name that merely
    // begins the same way.
    for (const std::string& name : eng::Handlers::names())
        if (name.rfind(screen + ".", 0) == 0) names.insert(name.substr(screen.size() + 1));
    return names;
}

// The scenes' buttons and the automation scripts name these handlers; each screen registers
// exactly its own list, the base's operations among them.
TEST(MatchScreen, EveryScreenRegistersTheHandlersItsScenesName) {
    // All screens register before the first comparison, so a handler filed under the wrong screen
    // is noticed too.
    UIPlayMode::registerHandlers();
    BonusMenu::registerHandlers();
    DeffenceModeUI::registerHandlers();
    InvModeUIMenu::registerHandlers();
    InvUIMenu::registerHandlers();
    Zom2PModeUI::registerHandlers();
    MPModeUI::registerHandlers();
    const std::set<std::string> duel = {"CloseToStart", "Pause", "Continue", "Restart",
                                        "BackToMenu"};
    const struct {
        const char* screen;
        std::set<std::string> handlers;
    } rows[] = {
        {"UIPlayMode",
         withSlots({"CloseToStart1", "DontShow", "CloseToStart2", "CloseToLVL", "Pause", "Continue",
                    "Restart", "BackToMenu", "OpenMoneyWin", "CloseMoney", "X2MoneyWin", "NextWin",
                    "BackToMenuWin", "Next", "RestartLose", "BackToMenuLose"},
                   5)},
        {"BonusMenu",
         {"CloseToStart1", "DontShow", "CloseToStart2", "Pause", "Continue", "X2MoneyWin",
          "BackToMenu", "OpenMoneyWin"}},
        {"DeffenceModeUI",
         withSlots({"CloseToStart1", "Pause", "Continue", "Restart", "BackToMenu"}, 5)},
        {"InvModeUIMenu",
         withSlots({"CloseToStart1", "Pause", "Continue", "Restart", "BackToMenu"}, 6)},
        {"InvUIMenu", duel},
        {"Zom2PModeUI", duel},
        {"MPModeUI", {"PanelReadyF", "PauseBTN", "Continue", "Disconnect"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.screen);
        // Comparing whole sets makes an extra handler fail as well as a missing one.
        EXPECT_EQ(registeredFor(r.screen), r.handlers);
    }
}

}  // namespace
}  // namespace hf::test

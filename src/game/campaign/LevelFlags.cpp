/*
 * Publishes chosen fields of the level controller as named flags that are read and written as
 * text. A table pairs each name with a member pointer, and registration visits each row to build a
 * getter and a setter for that field's type. Both look the controller up at every call, so they
 * follow scene changes, but they hold the world's address and need the world to outlive them.
 */
#include "game/campaign/LevelFlags.hpp"

#include <limits>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Flags.hpp"
#include "engine/GameObject.hpp"
#include "engine/TextNumbers.hpp"
#include "engine/World.hpp"
#include "game/campaign/UIPlayMode.hpp"

namespace hf {
namespace {

using Field = std::variant<bool UIPlayMode::*, int UIPlayMode::*, eng::ObjectRef UIPlayMode::*>;

struct LevelFlag {
    const char* name;
    Field field;
};

// One row a field; the "S" names are those the static copies had before the fields took over.
const LevelFlag kLevelFlags[] = {
    {"UIPlayMode.isBooster", &UIPlayMode::isBooster},
    {"UIPlayMode.isAdShown", &UIPlayMode::isAdShown},
    {"UIPlayMode.mySetS", &UIPlayMode::mySet},
    {"UIPlayMode.myLevelS", &UIPlayMode::myLevel},
    {"UIPlayMode.SetMoneyWinS", &UIPlayMode::SetMoneyWin},
    {"UIPlayMode.PanelWinS", &UIPlayMode::PanelWin},
    {"UIPlayMode.PanelLoseS", &UIPlayMode::PanelLose},
    {"UIPlayMode.PanelMoneyS", &UIPlayMode::PanelMoney},
    {"UIPlayMode.Player1", &UIPlayMode::Player1},
    {"UIPlayMode.Player2", &UIPlayMode::Player2},
};

std::string text(bool v) {
    return v ? "true" : "false";
}
std::string text(int v) {
    return std::to_string(v);
}
std::string text(const eng::ObjectRef& o) {
    return o ? o->name() : "none";
}

// The comma expression assigns and then yields true, so `out` changes only for the four accepted
// words. Matching is exact: "True" is refused.
bool take(std::string_view v, bool& out) {
    if (v == "true" || v == "1") return out = true, true;
    if (v == "false" || v == "0") return out = false, true;
    return false;
}
// The limits passed are those of int itself, so the cast below cannot lose digits; text that fails
// to read leaves `out` as it was.
bool take(std::string_view v, int& out) {
    auto read =
        eng::readInteger(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (read) out = int(read.value);
    return bool(read);
}
// This overload lets the generic setter compile for object fields while refusing every write to
// them.
bool take(std::string_view, eng::ObjectRef&) {
    return false;
}

}  // namespace

void registerLevelFlags(eng::World& world) {
    eng::World* w = &world;
    for (const LevelFlag& flag : kLevelFlags)
        std::visit(
            [&](auto member) {
                // `member` has a different type for each kind of field, and that type selects the
                // matching text and take overloads.
                eng::Flags::add(
                    flag.name,
                    [w, member] {
                        UIPlayMode* level = w->findComponent<UIPlayMode>();
                        return level ? text(level->*member) : std::string("none");
                    },
                    [w, member](std::string_view v) {
                        UIPlayMode* level = w->findComponent<UIPlayMode>();
                        return level && take(v, level->*member);
                    });
            },
            flag.field);
}

}  // namespace hf

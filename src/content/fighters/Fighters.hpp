#pragma once
#include <array>
#include <functional>
#include <string>

#include "content/fighters/FighterArt.hpp"
#include "content/fighters/FighterSkins.hpp"
#include "content/fighters/FighterTable.hpp"
#include "engine/Math.hpp"
#include "game/state/Names.hpp"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

// The picture of one limb of a look that is none of the sixteen skins (the enemies' own looks),
// clean or bruised, painted on the same canvas and pivot as the skins' pictures of that kind.
using LimbArt = std::function<eng::TexturePtr(LimbKind kind, bool bruised)>;

// What a caller chooses about one fighter; the proportions, joints and art are fixed, the masses,
// drag and push come from the fighter table's row for `tuning`.
struct FighterDef {
    int skin = 0;  // 0..15; another number is logged and gives skin 0
    std::string name = "Fighter";
    std::string headName = std::string(hf::names::kHead);
    std::string headTag = std::string(hf::tags::kPlayer);
    std::string bodyTag = std::string(hf::tags::kPlayerBody);  // every other limb
    eng::Vec2 position;     // the waist; the soles are 1 unit below it
    bool faceLeft = false;  // mirrors the whole fighter
    int sortingOrder = 0;   // the fighter draws at this order up to this + 11
    // A player's fighter carries `move` (on) and `P1`, `P2` (off) on its root, for the spawners
    // to switch, and its nine hidden weapons (see armWithWeapons); computer fighters bring their
    // own scripts.
    bool playerScripts = true;
    // Fights: every limb carries DamagedImg, whose hit picture is the limb's bruised painting.
    bool armed = false;
    // The one-player fighter's health on the root, taking the ten limbs apart at death (the
    // upper body keeps its hinge, as the duel fighters' do).
    bool playerHealth = false;
    // Paints the limbs instead of `skin` when set.
    LimbArt art;
    // The template whose row of data/fighters.json weights and pushes this fighter.
    std::string tuning = "Fighter";
};

// The limbs, in the order of the limb filter's fields.
enum class Limb {
    Head,
    BodyUp,
    BodyDown,
    HendUpL,
    HendUpR,
    HendDownL,
    HendDownR,
    LegUpL,
    LegUpR,
    LegDownL,
    LegDownR,
};
inline constexpr int kLimbCount = 11;

// The built fighter, so that a caller can add the scripts of its mode to the limbs.
struct FighterRig {
    eng::GameObject* root = nullptr;
    std::array<eng::GameObject*, kLimbCount> limbs{};
    eng::GameObject* shield = nullptr;  // "Shield" under "body_down", inactive

    eng::GameObject* operator[](Limb limb) const { return limbs[size_t(limb)]; }
};

// Builds one ragdoll fighter: a root with the eleven named limbs as children, each with a
// sprite, a rigid body, a collider and a hinge to its neighbour, plus the limb filter
// (`IgnoreColl`). The created hooks run once it is complete, also when called inside a scene
// build or a template copy.
FighterRig buildFighter(eng::World& world, const FighterDef& def);
// The same with a tuning of the caller's instead of the table's row for `def.tuning`.
FighterRig buildFighter(eng::World& world, const FighterDef& def, const FighterTuning& tuning);

// The rig of a fighter built by buildFighter or copied from a template, found through its limb
// filter (so also after the head was renamed); null limbs when `root` is no fighter.
FighterRig fighterRigOf(eng::GameObject& root);

// A skin's whole fighter standing, for menus: every limb's clean picture where the rig puts it,
// the waist at 1.24 units below the top, 128 pixels a unit. A number outside 0..15 is logged and
// gives skin 0. Painted once per skin and shared.
eng::TexturePtr fighterPortrait(int skin);

// "Fighter0" ... "Fighter15".
std::string fighterTemplateName(int skin);
// Registers the sixteen skin templates: player fighters facing right, head named "Head", armed
// for fights and carrying PlayerHealth (the duel spawner hands them to P1 and P2).
void registerFighterTemplates(eng::World& world);

}  // namespace content

/*
 * Each function here turns an index into a translation id and passes it to hf::localize with the
 * numbers that fill the line's named places, taken from the combat and booster constants or from
 * weaponFacts.
 */
#include "content/levels/GoodsLines.hpp"

#include <cctype>
#include <cmath>
#include <string>

#include "content/fighters/weapons/Weapons.hpp"
#include "engine/ui/Text.hpp"
#include "game/campaign/BoostersLVL.hpp"
#include "game/combat/DamagedImg.hpp"
#include "game/combat/HealthFill.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {

void describeBooster(eng::Text& text, size_t booster) {
    using B = hf::BoostersLVL;
    // An index past the last key leaves the text as it was, and keeps the lookups below inside the
    // table.
    if (booster >= hf::keys::kBoosterKeys.size()) return;
    std::string id(hf::keys::kBoosterKeys[booster]);
    // The cast matters because std::tolower is undefined for a negative char.
    for (char& c : id) c = char(std::tolower(static_cast<unsigned char>(c)));
    id = "booster." + id + ".desc";
    const std::string_view key = hf::keys::kBoosterKeys[booster];
    // The branches differ only in the numbers they pass; a key not named here gets its line
    // without any.
    if (key == hf::keys::kShield)
        hf::localize(text, id, {{"n", int(B::kShieldSeconds)}});
    else if (key == hf::keys::kInvulnerability)
        hf::localize(text, id, {{"n", int(B::kInvulnerabilitySeconds)}});
    else if (key == hf::keys::kForce)
        hf::localize(text, id,
                     {{"n", hf::DamagedImg::kForceStrike}, {"m", hf::DamagedImg::kPlayerStrike}});
    else if (key == hf::keys::kHealth)
        hf::localize(text, id, {{"n", B::kHealthBoost}, {"m", hf::kFullHealth}});
    else if (key == hf::keys::kDead)
        hf::localize(text, id, {{"n", B::kDeadBlow}});
    else
        hf::localize(text, id);
}

// A shooter's pause between shots in seconds and tenths, each language writing its own decimal
// mark between the two.
void describeWeapon(eng::Text& text, size_t slot) {
    const WeaponFacts facts = weaponFacts(slot);
    // A pause of zero or less marks a melee weapon, whose line carries damage alone.
    if (facts.secondsBetweenShots <= 0) {
        hf::localize(text, "weapon.melee.desc", {{"n", facts.damage}});
        return;
    }
    // Rounding comes before the split so that a carry reaches the seconds: 1.96 gives 20 tenths,
    // shown as 2 and 0.
    const int tenths = int(std::lround(facts.secondsBetweenShots * 10));
    hf::localize(text, "weapon.shooter.desc",
                 {{"n", facts.damage}, {"s", tenths / 10}, {"t", tenths % 10}});
}

}  // namespace content

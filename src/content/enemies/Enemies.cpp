#include "content/enemies/Enemies.hpp"

#include "content/effects/HealthBars.hpp"
#include "content/enemies/ZombieSounds.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/combat/AI.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/state/Names.hpp"

namespace content {

std::string enemyTemplateName(int skin) {
    return enemyTemplateName(kEnemyRanks[0].prefix, skin);
}

std::string enemyTemplateName(std::string_view rank, int skin) {
    return std::string(rank) + std::to_string(skin);
}

namespace {

// The limbs are raised inside the scaled root so the soles stay 1 unit below it, where a
// spawn point for a fighter of the usual size expects them; the masses stay, so the push of the
// rank moves the big body as briskly as a small one.
void scaleRig(const FighterRig& rig, float size) {
    if (size == 1) return;
    rig.root->setLocalScale({size, size});
    const float lift = (size - 1) / size;
    for (eng::GameObject* limb : rig.limbs) limb->local().position.y += lift;
}

}  // namespace

FighterRig buildEnemy(eng::World& w, const EnemyDef& def) {
    FighterDef body;
    body.skin = def.skin;
    body.name = def.name;
    body.headTag = body.bodyTag = std::string(hf::tags::kAIBody);
    body.position = def.position;
    body.faceLeft = def.faceLeft;
    body.sortingOrder = def.sortingOrder;
    body.playerScripts = false;
    body.armed = true;
    body.tuning = def.name;
    if (def.look) {
        EnemyLook look = *def.look;
        body.art = [look](LimbKind kind, bool bruised) {
            return enemyLimbTexture(look, kind, bruised);
        };
    }
    // One batch: the steering and the health are on the root before any created hook runs.
    w.beginBatch();
    FighterRig rig = buildFighter(w, body);
    scaleRig(rig, def.size);
    rig.root->setTag(std::string(hf::tags::kEnemy));
    auto& ai = rig.root->addComponent<hf::AI>();
    ai.speed = def.speed;
    ai._head = rig[Limb::Head];
    rig.root->addComponent<hf::EnemyHealth>();
    if (def.healthBar) buildEnemyHealthBar(w, *rig.root, rig[Limb::Head]);
    if (def.groans) giveZombieVoice(*rig.root);
    w.endBatch();
    return rig;
}

void registerEnemyTemplates(eng::World& world) {
    auto add = [&world](std::string name, EnemyDef def) {
        def.name = name;
        world.registerTemplate(std::move(name), [def](eng::World& w) -> eng::GameObject& {
            return *buildEnemy(w, def).root;
        });
    };
    for (const EnemyRank& rank : kEnemyRanks)
        for (int skin = 0; skin < kFighterSkinCount; ++skin)
            add(enemyTemplateName(rank.prefix, skin),
                {.skin = skin, .speed = rank.speed, .size = rank.size});
    add(std::string(kZombieTemplate),
        {.look = EnemyLook::Zombie, .speed = kZombieSpeed, .groans = true});
    add(std::string(kRaiderTemplate), {.look = EnemyLook::Raider, .speed = kRaiderSpeed});
}

}  // namespace content

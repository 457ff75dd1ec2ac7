/*
 * Builds the objects a hit brings up and registers a builder for each under its template name. The
 * camera is given names from the same constants, so what it asks for matches what was registered.
 * Pictures and clips are fetched inside the builders and come from shared caches, so repeated hits
 * reuse them. The builders only set starting values; the attached components take over from there,
 * BloodSpray moving the splash's parts.
 */
#include "content/effects/Effects.hpp"

#include <string>

#include "content/effects/BloodSpray.hpp"
#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/combat/Blood.hpp"
#include "game/combat/KickTextDes.hpp"
#include "game/combat/SmoothCamera.hpp"
#include "game/combat/kick.hpp"

namespace content {
namespace {

constexpr float kHitPictureWidth = 1.5f;  // world units; a fighter stands about 2 tall
constexpr float kSplatSize = 0.9f;
constexpr float kDropSize = 0.22f;
constexpr int kDropCount = 7;

eng::GameObject& buildHitPicture(eng::World& world, std::string_view name, HitWord word) {
    eng::GameObject& o = world.create(std::string(name));
    eng::TexturePtr art = hitPicture(word);
    // Keeps the picture's proportions: 340 by 260 pixels at 1.5 wide comes out about 1.15 high.
    float height = kHitPictureWidth * float(art->height()) / float(art->width());
    o.addComponent<eng::SpriteRenderer>(art, eng::Vec2{kHitPictureWidth, height}).sortingOrder =
        effects::kHitPictureOrder;
    o.addComponent<hf::KickTextDes>();
    return o;
}

// A turned picture shows the art at the same scale: its canvas is wider by the corners added.
eng::Vec2 turnedSize(const eng::Texture& turned, int artSide, float side) {
    // World units per pixel of the unturned art. For the splat that is 0.9 / 64, so a turned
    // canvas 90 pixels wide is drawn about 1.27 wide and the blood in it keeps its size.
    float k = side / float(artSide);
    return {float(turned.width()) * k, float(turned.height()) * k};
}

// Each splash throws its drops its own way. They draw from the cosmetic random source, seeded
// with the match, so that runs repeat and a player without blood still plays the same match. The
// splat and the drops are drawn unturned from pictures turned ahead (see bloodSplat(int)).
eng::GameObject& buildBlood(eng::World& world) {
    eng::GameObject& root = world.create(std::string(effects::kBlood));
    root.addComponent<hf::Blood>();
    auto& spray = root.addComponent<BloodSpray>();
    eng::GameObject& splat = world.create("Splat", &root);
    // Angles near a full turn wrap round: 355 degrees rounds to turn 32, which becomes 0.
    eng::TexturePtr splatArt = bloodSplat(bloodTurnOf(eng::CosmeticRandom::rangeFloat(0, 360)));
    auto& sprite = splat.addComponent<eng::SpriteRenderer>(
        splatArt, turnedSize(*splatArt, kSplatTurnedFrom, kSplatSize));
    sprite.sortingOrder = effects::kBloodOrder;
    spray.splat = &splat;
    // The order matters: BloodSpray uses the result of bloodTurnOf as an index into this list, so
    // entry k has to be the picture for turn k.
    for (int k = 0; k < kBloodTurns; ++k) spray.dropTurns.push_back(bloodDroplet(k));
    for (int k = 0; k < kDropCount; ++k) {
        eng::GameObject& drop = world.create("Drop", &root);
        float size = kDropSize * eng::CosmeticRandom::rangeFloat(0.6f, 1.2f);
        drop.addComponent<eng::SpriteRenderer>(
                spray.dropTurns[0], turnedSize(*spray.dropTurns[0], kDropTurnedFrom, size))
            .sortingOrder = effects::kBloodOrder;
        float angle = eng::CosmeticRandom::rangeFloat(15, 165) * eng::kDegToRad;  // mostly upwards
        float speed = eng::CosmeticRandom::rangeFloat(1.5f, 4.0f);
        // BloodSpray pulls this velocity down by 9.81 per second, so the fastest drop thrown
        // straight up, at 4, peaks after about 0.41 s, some 0.8 units above its start.
        spray.drops.push_back({&drop, eng::Vec2{std::cos(angle), std::sin(angle)} * speed});
    }
    return root;
}

eng::GameObject& buildKickSound(eng::World& world) {
    eng::GameObject& o = world.create(std::string(effects::kKickSound));
    o.addComponent<eng::AudioSource>();
    // The clips are synthesised the first time kickClips is called and reused for later sound
    // objects.
    o.addComponent<hf::kick>().audClips = kickClips();
    return o;
}

}  // namespace

void registerEffectTemplates(eng::World& world) {
    struct Entry {
        std::string_view name;
        HitWord word;
    };
    static constexpr Entry kPictures[] = {
        {effects::kHeadKick, HitWord::Pow},   {effects::kHandKick, HitWord::Wham},
        {effects::kBodyKick, HitWord::Bam},   {effects::kLegKick, HitWord::Krak},
        {effects::kHeadPunch, HitWord::Bonk}, {effects::kHandPunch, HitWord::Biff},
        {effects::kLegPunch, HitWord::Thud},
    };
    // The lambda copies its entry, and the name inside points at a constant that lives as long as
    // the program, so the builder can run long after this function has returned.
    for (const Entry& e : kPictures)
        world.registerTemplate(std::string(e.name), [e](eng::World& w) -> eng::GameObject& {
            return buildHitPicture(w, e.name, e.word);
        });
    world.registerTemplate(std::string(effects::kBlood), buildBlood);
    world.registerTemplate(std::string(effects::kKickSound), buildKickSound);
}

// There are four kick names but three punch names, since no picture exists for a punch to the
// body. The hit-sound template's name is not passed on here.
void setEffectTemplateNames(hf::SmoothCamera& camera) {
    camera.blood = effects::kBlood;
    camera.HeadKick = effects::kHeadKick;
    camera.HandKick = effects::kHandKick;
    camera.BodyKick = effects::kBodyKick;
    camera.LegKick = effects::kLegKick;
    camera.HeadPunch = effects::kHeadPunch;
    camera.HandPunch = effects::kHandPunch;
    camera.LegPunch = effects::kLegPunch;
}

}  // namespace content

/*
 * Queues limb, hit-word and blood pictures as small jobs and runs them from onFrame, so that later
 * requests find them in the shared store. The add methods paint nothing themselves: they append
 * closures, and next_ walks the list once from front to back. Finished jobs stay in the vector, so
 * work added after the queue has drained is picked up on the next frame.
 */
#include "content/enemies/PaintAhead.hpp"

#include "content/effects/Effects.hpp"
#include "content/enemies/EnemyLooks.hpp"
#include "content/fighters/FighterArt.hpp"
#include "content/fighters/FighterSkins.hpp"
#include "engine/GameObject.hpp"

namespace content {
namespace {

constexpr LimbKind kPaintedKinds[] = {LimbKind::Head,     LimbKind::BodyUp,   LimbKind::BodyDown,
                                      LimbKind::UpperArm, LimbKind::LowerArm, LimbKind::UpperLeg,
                                      LimbKind::LowerLeg};

}  // namespace

// Each skin adds 14 jobs, seven kinds clean and bruised; all sixteen make 224, which take 224
// frames at one a frame.
void PaintAhead::addSkins(const std::vector<int>& skins) {
    for (int skin : skins)
        for (LimbKind kind : kPaintedKinds)
            for (bool bruised : {false, true})
                jobs_.push_back([=] { limbTexture(kind, skin, bruised); });
}

void PaintAhead::addLooks(const std::vector<EnemyLook>& looks) {
    for (EnemyLook look : looks)
        for (LimbKind kind : kPaintedKinds)
            for (bool bruised : {false, true})
                jobs_.push_back([=] { enemyLimbTexture(look, kind, bruised); });
}

void PaintAhead::addFightEffects() {
    constexpr HitWord kWords[] = {HitWord::Pow,  HitWord::Wham, HitWord::Bam, HitWord::Krak,
                                  HitWord::Bonk, HitWord::Biff, HitWord::Thud};
    for (HitWord word : kWords) jobs_.push_back([=] { hitPicture(word); });
    for (int turn = 0; turn < kBloodTurns; ++turn) jobs_.push_back([=] { bloodSplat(turn); });
    // The drops are small: a few to a job.
    for (int first = 0; first < kBloodTurns; first += 16)
        jobs_.push_back([=] {
            // Runs a full 16 turns per job, which stays below kBloodTurns as long as that is a
            // multiple of 16.
            for (int turn = first; turn < first + 16; ++turn) bloodDroplet(turn);
        });
}

void PaintAhead::onFrame() {
    for (int k = 0; k < kPerFrame && next_ < jobs_.size(); ++k) jobs_[next_++]();
}

std::vector<int> everySkin() {
    std::vector<int> out;
    for (int skin = 0; skin < kFighterSkinCount; ++skin) out.push_back(skin);
    return out;
}

PaintAhead& paintAheadOn(eng::GameObject& object) {
    if (auto* p = object.getComponent<PaintAhead>()) return *p;
    return object.addComponent<PaintAhead>();
}

}  // namespace content

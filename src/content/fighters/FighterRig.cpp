/*
 * Builds a fighter as a ragdoll: a root object with eleven limbs as children, each with sprite,
 * body and collider, held together by motorised hinges. One table, limbPlans, gives the pose,
 * shapes, joints and drawing order, and both the rig and the portrait read it. buildFighter
 * creates all limbs first, then the hinges, then the optional scripts, inside one world batch. The
 * limb filter on the root doubles as the record from which fighterRigOf finds the limbs again
 * later.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "content/fighters/FighterArt.hpp"
#include "content/fighters/FighterLayout.hpp"
#include "content/fighters/FighterTable.hpp"
#include "content/fighters/Fighters.hpp"
#include "content/fighters/weapons/Weapons.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/PaintCache.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/combat/DamagedImg.hpp"
#include "game/combat/IgnoreColl.hpp"
#include "game/combat/P1.hpp"
#include "game/combat/P2.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/combat/move.hpp"

namespace content {
namespace {

using eng::ColliderDef;
using eng::Vec2;
namespace names = hf::names;

// One hinge, owned by the limb whose row it stands in. Position and angles are given for a fighter
// facing right; addHinge turns the angles round for one facing left.
struct Joint {
    Limb to;  // the neighbour the hinge holds on to
    Vec2 at;  // the hinge, from the root, facing right
    bool limited;
    float lower, upper;  // degrees; positive turns the limb clockwise against its neighbour
};

// One row per limb. The rows must stand in the order of Limb, because the row number is also the
// index into rig.limbs, which is read through rig[Limb::...].
struct LimbPlan {
    std::string_view name;
    LimbKind art;
    Vec2 centre;  // from the root, facing right
    ColliderDef shape;
    Joint joint;
    int order;  // drawing order above the fighter's base: far limbs behind the body
};

ColliderDef capsule(Vec2 size, eng::CapsuleDirection d = eng::CapsuleDirection::Vertical) {
    return ColliderDef::capsule(size, d);
}

// "_r" limbs are the near side (towards -x, drawn over the body), "_l" the far side.
const std::array<LimbPlan, kLimbCount>& limbPlans() {
    using namespace layout;
    using eng::CapsuleDirection;
    constexpr float sx = kShoulderX, hx = kHipX;
    // clang-format off
    static const std::array<LimbPlan, kLimbCount> kPlans = {{
        {names::kHead, LimbKind::Head, kHeadCentre, ColliderDef::circle(kHeadRadius),
         {Limb::BodyUp, kNeck, true, -40, 40}, 8},
        {names::kBodyUp, LimbKind::BodyUp, kBodyUpCentre, capsule(kBodyUpSize),
         {Limb::BodyDown, kWaist, true, -30, 30}, 7},
        // The lower body's hinge doubles the waist without limits: switched off at death it
        // leaves the upper body's own hinge to hold the torso together.
        {names::kBodyDown, LimbKind::BodyDown, kBodyDownCentre,
         capsule(kBodyDownSize, CapsuleDirection::Horizontal),
         {Limb::BodyUp, kWaist, false, 0, 0}, 6},
        {names::kHandUpLeft, LimbKind::UpperArm, {sx, 0.33f}, capsule(kUpperArmSize),
         {Limb::BodyUp, {kShoulderAnchorX, 0.50f}, true, -170, 70}, 1},
        {names::kHandUpRight, LimbKind::UpperArm, {-sx, 0.33f}, capsule(kUpperArmSize),
         {Limb::BodyUp, {-kShoulderAnchorX, 0.50f}, true, -170, 70}, 10},
        {names::kHandDownLeft, LimbKind::LowerArm, {sx, -0.04f}, capsule(kLowerArmSize),
         {Limb::HendUpL, {sx, 0.15f}, true, -145, 5}, 0},
        {names::kHandDownRight, LimbKind::LowerArm, {-sx, -0.04f}, capsule(kLowerArmSize),
         {Limb::HendUpR, {-sx, 0.15f}, true, -145, 5}, 9},
        {names::kLegUpLeft, LimbKind::UpperLeg, {hx, -0.38f}, capsule(kUpperLegSize),
         {Limb::BodyDown, {hx, -0.15f}, true, -110, 30}, 3},
        {names::kLegUpRight, LimbKind::UpperLeg, {-hx, -0.38f}, capsule(kUpperLegSize),
         {Limb::BodyDown, {-hx, -0.15f}, true, -110, 30}, 5},
        {names::kLegDownLeft, LimbKind::LowerLeg, {hx, -0.77f}, capsule(kLowerLegSize),
         {Limb::LegUpL, {hx, -0.57f}, true, -5, 135}, 2},
        {names::kLegDownRight, LimbKind::LowerLeg, {-hx, -0.77f}, capsule(kLowerLegSize),
         {Limb::LegUpR, {-hx, -0.57f}, true, -5, 135}, 4},
    }};
    // clang-format on
    return kPlans;
}

// One above the highest order in the table, 10, so that the shield covers all the limbs.
constexpr int kShieldOrder = 11;

// Settles the number once per build, so a bad skin is reported once and not for each of the eleven
// limbs.
int validSkin(int skin) {
    if (skin >= 0 && skin < kFighterSkinCount) return skin;
    eng::Log::warn("Fighter: no skin " + std::to_string(skin) + ", building skin 0");
    return 0;
}

// The definition's own art wins; a null picture from it falls back to the skin's, so custom art
// may cover just some of the limbs.
eng::TexturePtr limbPicture(const FighterDef& def, int skin, LimbKind kind, bool bruised) {
    if (def.art)
        if (eng::TexturePtr art = def.art(kind, bruised)) return art;
    return limbTexture(kind, skin, bruised);
}

eng::GameObject& makeLimb(eng::World& w, eng::GameObject& root, const LimbPlan& plan,
                          const FighterDef& def, const FighterTuning& tuning, int skin) {
    bool isHead = plan.name == names::kHead;
    float facing = def.faceLeft ? -1.0f : 1.0f;
    eng::GameObject& limb = w.create(isHead ? def.headName : std::string(plan.name), &root);
    limb.setTag(isHead ? def.headTag : def.bodyTag);
    // Only x is mirrored. The pose is upright either way, and the root itself keeps its scale.
    limb.setLocalPosition({plan.centre.x * facing, plan.centre.y});
    limb.setLocalScale({facing, 1});  // mirrors sprite, shape and hinge anchors alike
    auto& sprite = limb.addComponent<eng::SpriteRenderer>(limbPicture(def, skin, plan.art, false),
                                                          limbSpriteSize(plan.art));
    // Limbs and shield take the orders from the base to the base + 11, so two fighters whose bases
    // are less than 12 apart are drawn partly through each other.
    sprite.sortingOrder = def.sortingOrder + plan.order;
    eng::RigidbodyDef body;
    // Tuning goes by the kind of picture, not by the limb, so left and right always weigh the
    // same.
    body.mass = tuning.mass[size_t(plan.art)];
    body.gravityScale = tuning.gravityScale[size_t(plan.art)];
    body.linearDamping = tuning.linearDamping;
    body.angularDamping = isHead ? tuning.headAngularDamping : tuning.angularDamping;
    limb.addComponent<eng::Rigidbody>(body);
    ColliderDef shape = plan.shape;
    shape.friction = tuning.friction;
    shape.restitution = tuning.restitution;
    limb.addComponent<eng::Collider>(shape);
    return limb;
}

void addHinge(eng::GameObject& limb, const LimbPlan& plan, const FighterRig& rig, bool faceLeft,
              float friction) {
    eng::HingeDef hinge;
    hinge.connected = rig[plan.joint.to];
    // Turns a point measured from the root into one measured from the limb's centre. The left
    // upper arm has (0.15, 0.50) - (0.16, 0.33) = (-0.01, 0.17), just inside the upper end of its
    // 0.40 long capsule.
    hinge.anchor = plan.joint.at - plan.centre;  // the limb's scale mirrors it when facing left
    hinge.useLimits = plan.joint.limited;
    hinge.useMotor = true;  // a motor held at rest is the joint's friction
    hinge.motorSpeed = 0;
    hinge.maxMotorTorque = friction;
    // Mirroring reverses the sense of rotation, so the limits change sign and also places, which
    // keeps the lower one below the upper. An upper arm's -170 to 70 becomes -70 to 170 when
    // facing left.
    hinge.lowerAngle = faceLeft ? -plan.joint.upper : plan.joint.lower;
    hinge.upperAngle = faceLeft ? -plan.joint.lower : plan.joint.upper;
    limb.addComponent<eng::HingeJoint>(hinge);
}

// Hangs on the lower body and not on the root, so that it moves with the ragdoll. fighterRigOf
// looks for it there by the same name.
eng::GameObject& makeShield(eng::World& w, eng::GameObject& bodyDown, const FighterDef& def) {
    eng::GameObject& shield = w.create(std::string(names::kShield), &bodyDown);
    shield.setTag(std::string(hf::tags::kShield));
    // The lower body's centre is at -0.08, which puts the bubble at 0.10 above the waist; with a
    // radius of 1.3 it spans -1.2 to 1.4 and covers the figure from -1 to 1.16.
    shield.setLocalPosition({0, 0.18f});  // about the middle of the whole fighter
    auto& sprite = shield.addComponent<eng::SpriteRenderer>(limbTexture(LimbKind::Shield, 0),
                                                            limbSpriteSize(LimbKind::Shield));
    sprite.sortingOrder = def.sortingOrder + kShieldOrder;
    // Starts switched off; whoever grants the shield turns it on.
    shield.setActive(false);
    return shield;
}

// The fields must match the list in fighterRigOf, which reads the limbs back from this component.
void addLimbFilter(eng::GameObject& root, const FighterRig& rig) {
    auto& f = root.addComponent<hf::IgnoreColl>();
    f.Head = rig[Limb::Head];
    f.Body_Up = rig[Limb::BodyUp];
    f.Body_Down = rig[Limb::BodyDown];
    f.Hend_Up_l = rig[Limb::HendUpL];
    f.Hend_Up_r = rig[Limb::HendUpR];
    f.Hend_Down_l = rig[Limb::HendDownL];
    f.Hend_Down_r = rig[Limb::HendDownR];
    f.Leg_Up_l = rig[Limb::LegUpL];
    f.Leg_Up_r = rig[Limb::LegUpR];
    f.Leg_Down_l = rig[Limb::LegDownL];
    f.Leg_Down_r = rig[Limb::LegDownR];
}

void addPlayerScripts(eng::GameObject& root, const FighterRig& rig, float push) {
    auto& steering = root.addComponent<hf::move>();
    steering._head = rig[Limb::Head];
    steering.Speed = push;
    // Both control scripts are added but disabled, so neither runs until one of them is enabled.
    root.addComponent<hf::P1>().setEnabled(false);
    root.addComponent<hf::P2>().setEnabled(false);
}

// After the sprite, so that the script takes the clean picture as the limb's own.
void armLimb(eng::GameObject& limb, LimbKind art, const FighterDef& def, int skin) {
    auto& img = limb.addComponent<hf::DamagedImg>();
    // The flags come from the picture kind, so exactly one is set for each limb in the table.
    img.isHead = art == LimbKind::Head;
    img.isBody = art == LimbKind::BodyUp || art == LimbKind::BodyDown;
    img.isHend = art == LimbKind::UpperArm || art == LimbKind::LowerArm;
    img.isLeg = art == LimbKind::UpperLeg || art == LimbKind::LowerLeg;
    img.DamagedSprite = limbPicture(def, skin, art, true);
}

void addPlayerHealth(eng::GameObject& root, const FighterRig& rig) {
    auto& health = root.addComponent<hf::PlayerHealth>();
    // Lists ten of the eleven limbs: the upper body is left out.
    for (size_t k = 0; k < kLimbCount; ++k)
        if (Limb(k) != Limb::BodyUp) health.Parts2.push_back(rig.limbs[k]);
}

}  // namespace

// Looks the tuning up by the name in the definition; the other overload takes it ready-made.
FighterRig buildFighter(eng::World& w, const FighterDef& def) {
    return buildFighter(w, def, fighterTable().forTemplate(def.tuning));
}

FighterRig buildFighter(eng::World& w, const FighterDef& def, const FighterTuning& tuning) {
    int skin = validSkin(def.skin);
    const auto& plans = limbPlans();
    w.beginBatch();  // the hinges take their frames from the finished, placed pose
    FighterRig rig;
    rig.root = &w.create(def.name);
    rig.root->setPosition(def.position);
    // All limbs must exist before the first hinge: the head's row comes first, yet it joins the
    // upper body from the second.
    for (size_t k = 0; k < plans.size(); ++k)
        rig.limbs[k] = &makeLimb(w, *rig.root, plans[k], def, tuning, skin);
    for (size_t k = 0; k < plans.size(); ++k)
        addHinge(*rig.limbs[k], plans[k], rig, def.faceLeft, tuning.jointFriction);
    if (def.armed)
        for (size_t k = 0; k < plans.size(); ++k) armLimb(*rig.limbs[k], plans[k].art, def, skin);
    rig.shield = &makeShield(w, *rig[Limb::BodyDown], def);
    addLimbFilter(*rig.root, rig);
    if (def.playerScripts) {
        addPlayerScripts(*rig.root, rig, tuning.push);
        armWithWeapons(w, rig, def.sortingOrder);
    }
    if (def.playerHealth) addPlayerHealth(*rig.root, rig);
    w.endBatch();
    return rig;
}

// Rebuilds the handles of a fighter that already exists. Without the filter component only the
// root is filled in, and single limbs may be null, so callers have to check before using them.
FighterRig fighterRigOf(eng::GameObject& root) {
    FighterRig rig;
    rig.root = &root;
    const auto* f = root.getComponent<hf::IgnoreColl>();
    if (!f) return rig;
    // Same order as Limb and the plan table, since the position here becomes the index in
    // rig.limbs.
    const eng::ObjectRef* refs[kLimbCount] = {&f->Head,        &f->Body_Up,   &f->Body_Down,
                                              &f->Hend_Up_l,   &f->Hend_Up_r, &f->Hend_Down_l,
                                              &f->Hend_Down_r, &f->Leg_Up_l,  &f->Leg_Up_r,
                                              &f->Leg_Down_l,  &f->Leg_Down_r};
    for (size_t k = 0; k < kLimbCount; ++k) rig.limbs[k] = refs[k]->get();
    if (rig[Limb::BodyDown]) rig.shield = rig[Limb::BodyDown]->findChild(names::kShield);
    return rig;
}

// The pose the rig is built in, arms and legs hanging, each limb's picture where its sprite
// sits, drawn in the rig's own order (far limbs first).
eng::TexturePtr paintFighterPortrait(int skin) {
    skin = validSkin(skin);
    constexpr float kPpu = layout::kPixelsPerUnit;
    // The head's top is at 1.16 and the soles at -1, so about 10 px stay free above and 13 below,
    // enough for the 6 px outline.
    constexpr float kTop = 1.24f, kBottom = -1.1f, kHalfWidth = 0.62f;  // units from the waist
    auto portrait = eng::Texture::make("fighter" + std::to_string(skin) + "-portrait",
                                       int(2 * kHalfWidth * kPpu), int((kTop - kBottom) * kPpu));
    const Vec2 waist{kHalfWidth * kPpu, kTop * kPpu};
    std::vector<const LimbPlan*> byOrder;
    for (const LimbPlan& plan : limbPlans()) byOrder.push_back(&plan);
    // Sorted through pointers, which stay valid because the table is static; the table itself must
    // keep its order for the rig.
    std::stable_sort(byOrder.begin(), byOrder.end(),
                     [](const LimbPlan* a, const LimbPlan* b) { return a->order < b->order; });
    for (const LimbPlan* plan : byOrder) {
        eng::TexturePtr picture = limbTexture(plan->art, skin);
        Vec2 pivot{picture->pivot().x * float(picture->width()),
                   picture->pivot().y * float(picture->height())};
        // World y points up and texture y down, hence the minus; taking off the pivot gives the
        // picture's top left corner. The upper body at (0, 0.33) lands at 79.36 - 42 = 37.36 and
        // 158.72 - 42.24 - 50 = 66.48.
        Vec2 at = waist + Vec2{plan->centre.x, -plan->centre.y} * kPpu - pivot;
        portrait->stamp(*picture, at);
    }
    return portrait;
}

eng::TexturePtr fighterPortrait(int skin) {
    // The number is checked before it becomes the cache key, so a bad one shares skin 0's
    // portrait.
    return eng::paintCache().get("FighterRig/portrait", validSkin(skin), paintFighterPortrait);
}

std::string fighterTemplateName(int skin) {
    return "Fighter" + std::to_string(skin);
}

void registerFighterTemplates(eng::World& world) {
    // The lambda copies skin, since it runs when the template is used, long after the loop
    // variable is gone.
    for (int skin = 0; skin < kFighterSkinCount; ++skin)
        world.registerTemplate(fighterTemplateName(skin),
                               [skin](eng::World& w) -> eng::GameObject& {
                                   FighterDef def;
                                   def.skin = skin;
                                   def.name = fighterTemplateName(skin);
                                   // The template's name is also the key for its tuning, so a
                                   // change to fighterTemplateName changes which tuning is looked
                                   // up.
                                   def.tuning = def.name;
                                   def.armed = true;
                                   def.playerHealth = true;
                                   return *buildFighter(w, def).root;
                               });
}

}  // namespace content

#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsWorld;
class Rigidbody;

enum class ShapeKind { Box, Circle, Capsule, Polygon };
enum class CapsuleDirection { Vertical, Horizontal };

// Sizes are in the object's local units: the object's scale multiplies them.
struct ColliderDef {
    ShapeKind shape = ShapeKind::Box;
    Vec2 size{1, 1};      // box, capsule (full width and height)
    float radius = 0.5f;  // circle
    Vec2 offset;          // centre of the shape in the object
    float angle = 0;      // box, degrees
    CapsuleDirection direction = CapsuleDirection::Vertical;
    std::vector<Vec2> points;  // polygon outline, any winding; concave outlines are split
    bool trigger = false;
    float friction = 0.2f;
    float restitution = 0;
    float density = 1;

    static ColliderDef box(Vec2 size, Vec2 offset = {}, float angle = 0);
    static ColliderDef circle(float radius, Vec2 offset = {});
    static ColliderDef capsule(Vec2 size, CapsuleDirection direction = CapsuleDirection::Vertical,
                               Vec2 offset = {});
    static ColliderDef polygon(std::vector<Vec2> points);
};

// A shape of the nearest Rigidbody on this object or an ancestor; with none, the collider gets
// a static body of its own at the object (moved along when a script moves the object). The
// shape is placed where the object sits in the body's object when the collider becomes live;
// switching it off and on again rebuilds it. A collider that is not live neither collides nor
// triggers.
class Collider : public Component {
  public:
    explicit Collider(ColliderDef def = {});
    ~Collider() override;

    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

    const ColliderDef& def() const { return def_; }
    // Replaces the shape (and its material) and rebuilds it, e.g. after a change of scale.
    void setDef(ColliderDef def);
    bool isTrigger() const { return def_.trigger; }
    void setFriction(float friction);
    void setRestitution(float restitution);
    Rigidbody* attachedRigidbody() const { return rigidbody_; }
    // Physics layer: the object's layer, clamped to the 32 layers.
    int layer() const;
    // Box2D fixtures in use (a capsule has three, a concave polygon several); 0 when not live.
    int shapeCount() const { return int(fixtures_.size()); }

  private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class CollisionFilter;

    void attach();
    void detach();
    void bodyGone();  // the Rigidbody destroyed the body and with it our fixtures
    void refilter();
    void resetContactMaterials();

    ColliderDef def_;
    PhysicsWorld* physics_ = nullptr;
    Rigidbody* rigidbody_ = nullptr;
    b2Body* ownBody_ = nullptr;  // the static body when there is no Rigidbody
    size_t slot_ = 0;            // in the physics world's body slots, for the static body
    int ignoredPairs_ = 0;
    // The collision filter's answer for this collider, kept here so that Box2D's question costs
    // no lookup: every pair inside one group is ignored, and `looseIgnored_` counts its ignored
    // pairs with colliders outside its group.
    uint32_t ignoreGroup_ = 0;
    int looseIgnored_ = 0;
    std::vector<b2Fixture*> fixtures_;
};

}  // namespace eng

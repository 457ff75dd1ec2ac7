#pragma once
// Internal to the physics facade.
#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace eng {

class Collider;

// Collects contact begin/end during Box2D's step (or while fixtures are destroyed between steps)
// and delivers them afterwards, when scripts may change the world freely. A collider made of
// several fixtures (a capsule, a split polygon) counts as one: a pair is reported when its first
// fixture contact begins and its last one ends.
class ContactReports final : public b2ContactListener, public b2DestructionListener {
  public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    // Hands every report recorded so far to the objects' live components. Reports that hooks
    // cause meanwhile (a collider switched off) wait for the next delivery.
    void deliver();
    size_t pending() const { return recorded_.size(); }

  private:
    enum class Kind : uint8_t { Begun, Ended, Triggered };
    struct Report {
        Kind kind;
        Ref<Collider> a, b;
        std::array<Vec2, 2> points;
        int pointCount = 0;
        Vec2 normal;            // from a to b
        Vec2 relativeVelocity;  // a's minus b's
    };
    struct Pair {
        const Collider* low;
        const Collider* high;
        bool operator==(const Pair&) const = default;
    };
    struct PairHash {
        size_t operator()(const Pair& p) const {
            return std::hash<const void*>()(p.low) * 31 + std::hash<const void*>()(p.high);
        }
    };

    static void capture(b2Contact* contact, Report& report);
    static void deliverOne(const Report& report);

    std::vector<Report> recorded_, delivering_;
    std::unordered_map<Pair, int, PairHash> touching_;  // fixture contacts per collider pair
};

}  // namespace eng

#pragma once
#include <array>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "game/state/MatchState.hpp"

namespace eng {
class Rigidbody;
}

namespace hf {

// The body of the P1 and P2 scripts, which drive fighter one and fighter two wherever two
// fighters share the screen. They differ only in the facts gathered in Side; the fields below
// carry the names the scenes and the other scripts know them by.
class DuelFighter : public eng::Component {
  public:
    static constexpr int kLimbCount = 10;
    static constexpr float kSteeringForce = 20;  // the computer's push, N
    static constexpr float kCloseDistance = 2;   // the computer pauses when nearer than this
    static constexpr float kPauseSeconds = 1;    // ... for this long
    // Tints of the default skin, at full intensity: that skin is light, so they read pure.
    static constexpr eng::Color kGreen{0, 1, 0, 1};
    static constexpr eng::Color kRed{1, 0, 0, 1};

    int iHealth = 0;  // copy of the side's health in the match state, refreshed every physics step
    eng::ObjectRef _head;     // this fighter's head
    eng::ObjectRef Opplayer;  // the opponent's head
    // 0 head, 1 "Hend_d_l", 2 "Hend_u_l", 3 "Hend_d_r", 4 "Hend_u_r", 5 "Leg_d_l", 6 "Leg_u_l",
    // 7 "Leg_d_r", 8 "Leg_u_r", 9 "body_down". The upper body is not among them.
    std::array<eng::ObjectRef, kLimbCount> Parts2;
    float Speed = 0;      // force per unit of axis
    bool isKick = false;  // computer steering: pausing after closing in
    bool isDead = false;  // the ragdoll has been dismantled
    eng::ObjectRef s;     // the "Shield" child of "body_down"
    float i = 0;          // computer steering: seconds spent in the current pause
    // Two players on one keyboard, each on a half of it and on a pad of their own, instead of
    // both fighters answering every key (set by the scenes that want it).
    bool splitKeys = false;
    // The skin it was made in, where the scene chose it rather than the store (the duel with a
    // friend: each device's own); -1 reads the side's stored choice.
    int skin = -1;

    void onCreated() override;
    void onFrame() override;
    void onFixedStep() override;

    // True when the online duel gives this side to the computer.
    bool computerDriven() const;

  protected:
    struct Side {
        int& health;                        // the side's health in the match state
        float speed;                        // set at creation, whatever the scene says
        std::string_view headName;          // "P1Head" / "P2Head"
        std::string_view opponentHeadName;  // the other side's
        std::string_view stickHorizontal;   // the joystick axes outside the online duel
        std::string_view stickVertical;
        std::string_view splitHorizontal;  // this side's half of the keyboard and its own pad
        std::string_view splitVertical;
        std::string_view menuSkinKey;  // skin chosen for this side in the two-player menu
        int humanPlayerCount;          // match().online.PlayerCount when the player holds this side
        eng::Color tint;               // for skin 0, so that the sides tell apart
    };
    explicit DuelFighter(const Side& side) : side_(side) {}

  private:
    eng::Rigidbody* headBody() const;  // null once this side is dead
    void collectLimbs();
    void setUpShield();
    void tintDefaultSkin();
    void pushByPlayer(eng::Rigidbody& head);
    void steer(eng::Rigidbody& head);
    void chase(eng::Rigidbody& head, eng::Vec2 towardOpponent);
    void evade(eng::Rigidbody& head, eng::Vec2 towardOpponent);
    void dismantle();

    Side side_;
};

// The push away from spikes over the head for an opponent in direction `d` (normalised), before
// it is normalised: down-left unless the opponent lies strictly down-left, then up-left.
eng::Vec2 spikeEvasionPush(eng::Vec2 d);

}  // namespace hf

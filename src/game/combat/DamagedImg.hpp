#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/render/Texture.hpp"

namespace eng {
class GameObject;
}

namespace hf {

// Turns contacts between limbs into damage. Every limb of every fighter and enemy carries one;
// when its collider starts touching another, the tags and names of the pair, the rules of the mode
// on screen and the match flags decide whose health drops. A hit shows the bruised picture on
// the limb for a second, and may splash blood, show a hit picture at the contact point and ask
// `kick` for a sound.
class DamagedImg : public eng::Component {
  public:
    static constexpr float kDamagedSeconds = 1;
    static constexpr int kPlayerStrike = 3;  // a player limb on an enemy
    static constexpr int kForceStrike = 10;  // ... with the force booster
    static constexpr int kEnemyStrike = 2;   // an enemy limb on a player, and every duel contact
    static constexpr float kDuelPush = 200;  // fighter one's limbs throw the pair apart
    static constexpr float kEffectDepth = 2;

    // Kind of limb; a limb normally sets exactly one, and every rule runs once per flag set.
    bool isHead = false, isHend = false, isBody = false, isLeg = false;
    bool IsPlayer = false;          // tagged "Player" or "PlayerBody", set at creation
    bool isP1 = false;              // duels only: the limb's fighter is driven by an enabled P1
    bool dmg = false;               // the bruised picture is showing
    float i = 0;                    // seconds since it appeared
    eng::TexturePtr DamagedSprite;  // the bruised picture, set by the limb's builder
    eng::TexturePtr NormalSprite;   // the limb's own picture, taken at creation
    eng::ObjectRef go;              // the limb
    // Effect template names, taken at creation from the main camera's SmoothCamera. The three
    // punch pictures are carried along but never shown.
    std::string blood, HeadKick, HandKick, BodyKick, LegKick, HandPunch, LegPunch, HeadPunch;
    int PlForse = 0;  // damage of a player limb on an enemy: 3, or 10 with the force booster
    eng::Vec2 point;  // first contact point of the latest hit

    void onCreated() override;
    void onFrame() override;
    void onContactBegun(const eng::Collision& contact) override;

  private:
    enum class Kind { Head, Arm, Body, Leg };
    template <class Fn>
    void forEachKind(Fn&& fn) const;

    void takeTemplates();
    void twoPlayerCampaign(const eng::Collision& contact, eng::GameObject& other);
    void onePlayer(const eng::Collision& contact, eng::GameObject& other);
    void duel(const eng::Collision& contact, eng::GameObject& other);
    void strikeEnemy(const eng::Collision& contact, int& enemyHealth);

    void markHit();
    void splash(const eng::Collision& contact);
    void hitPicture(Kind kind);
    eng::GameObject* spawnEffect(const std::string& templateName);
};

}  // namespace hf

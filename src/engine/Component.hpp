#pragma once
#include <string>

#include "engine/Handle.hpp"

namespace eng {

class GameObject;
class World;
struct Collision;
struct TriggerContact;

// A behaviour attached to a scene object. Hooks, in the order the engine calls them:
//
//   onCreated()       once, when the component is first live (its object active in the hierarchy
//   and
//                     the component enabled). During a scene build or an Instantiate, the created
//                     hooks of the whole batch run after the batch is built, in creation order, so
//                     they can find each other but no component of the batch has started yet.
//   onEnabled()       each time the component becomes live (after onCreated the first time).
//   onStarted()       once, before the component's first fixed step or frame.
//   onFixedStep()     every fixed physics step (0.02 s of scaled time), before the physics step.
//   onContactBegun / onContactEnded / onTriggerEntered
//                     after the physics step that produced them, on both objects of the pair.
//   onFrame()         every frame, after the fixed steps.
//   onDisabled()      each time the component stops being live.
//   onDestroyed()     once, when its object is destroyed at the end of a frame (only if created).
//   onAppFocus(bool) / onAppPause(bool)
//                     when the application window loses or regains focus, goes to the background
//                     (paused) or comes back, at the start of the next frame.
//
// A component that is not live gets none of the hooks but onEnabled/onDisabled transitions.
class Component {
  public:
    virtual ~Component() = default;

    virtual void onCreated() {}
    virtual void onEnabled() {}
    virtual void onStarted() {}
    virtual void onFixedStep() {}
    virtual void onFrame() {}
    virtual void onContactBegun(const Collision&) {}
    virtual void onContactEnded(const Collision&) {}
    virtual void onTriggerEntered(const TriggerContact&) {}
    virtual void onDisabled() {}
    virtual void onDestroyed() {}
    virtual void onAppFocus(bool /*focused*/) {}
    virtual void onAppPause(bool /*paused*/) {}

    GameObject& gameObject() const { return *object_; }
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isLive() const;
    bool isCreated() const { return created_; }
    bool isStarted() const { return started_; }

    // The readable class name ("PlayerHealth"), for the scene tree listing.
    std::string typeName() const;

  private:
    friend class GameObject;
    friend class World;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool notifiedLive_ = false;
};

}  // namespace eng

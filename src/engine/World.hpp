#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"

namespace eng {

class PhysicsWorld;
class ProgressStore;
class Input;
class AudioDevice;

using SceneBuilder = std::function<void(World&)>;
using TemplateFactory = std::function<GameObject&(World&)>;
// A routine that runs once per frame after drawing until it returns false.
using EndOfFrameRoutine = std::function<bool()>;

// Holds the fixed steps back until something outside the world allows each one (a lockstep peer
// whose input for the step has not come, a replay). `mayStep` runs before each step's hooks; when
// it says no, that step and the rest of the frame's wait. The time of the wait is not made up
// afterwards (the peer waited too): only the refused step stays due, so the world steps on where
// it stopped at its usual pace. `stepped` runs after the step's physics and reports, before the
// next step's hooks.
struct StepGate {
    std::function<bool()> mayStep;
    std::function<void()> stepped;
};

// Owns the scene objects and runs the frame:
//   input (fed by the platform before runFrame) -> fixed steps (fixed-step hooks, physics step,
//   contact and trigger reports) -> frame hooks -> drawing -> end-of-frame routines ->
//   deferred destruction -> pending scene load -> store flush.
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects.
    GameObject& create(std::string name, GameObject* parent = nullptr);
    GameObject* resolve(ObjectId id) const;
    // Destroys at the end of this frame, or once `delaySeconds` of scaled time have passed.
    void destroy(GameObject* object, float delaySeconds = 0);
    void destroy(ObjectRef object, float delaySeconds = 0) { destroy(object.get(), delaySeconds); }
    // First active object with this name / tag (in creation order); all active objects with a tag.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findComponent() const {  // first live component of a type
        for (auto* o : order_)
            if (!o->destroyPending_ && o->activeInHierarchy())
                if (auto* c = o->getComponent<T>(); c && c->enabled()) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findComponents() const {
        std::vector<T*> out;
        for (auto* o : order_)
            if (!o->destroyPending_ && o->activeInHierarchy())
                for (auto& c : o->components_)
                    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    const std::vector<GameObject*>& objects() const { return order_; }

    // Templates: named factories that build a fresh object tree.
    void registerTemplate(std::string name, TemplateFactory factory);
    bool hasTemplate(std::string_view name) const;
    // Builds the template; the copy is named "<template>(Clone)". Returns null for an unknown name.
    GameObject* instantiate(std::string_view templateName, Vec2 position = {}, float rotation = 0,
                            GameObject* parent = nullptr);

    // Scenes, registered by name with a build index (the order of registration).
    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    std::vector<std::string> sceneNames() const;
    int sceneIndex(std::string_view name) const;  // -1 when unknown
    // Requests a load at the end of the frame; false (and a log line) for an unknown scene.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    // Loads at once; for start-up and tests, never from inside a hook.
    bool loadSceneNow(std::string_view name);
    const std::string& activeScene() const { return activeScene_; }

    // Builds objects as one batch: created hooks run when the outermost batch closes.
    void beginBatch() { ++batchDepth_; }
    void endBatch();

    // Time and the frame.
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    void runFrame(float unscaledDeltaTime);
    void setDrawer(std::function<void(World&)> drawer) { drawer_ = std::move(drawer); }
    void runAtEndOfFrame(ObjectRef owner, EndOfFrameRoutine routine);
    // One gate at a time; an empty one opens the steps again. A scene load opens them too: the
    // gate belongs to the scene that set it.
    void setStepGate(StepGate gate) { stepGate_ = std::move(gate); }
    bool stepGated() const { return bool(stepGate_.mayStep); }
    // From a frame's input until its end-of-frame routines, scripts are in the middle of their
    // calls: what must not change under them waits for the end of the frame. Between frames and
    // while a scene is built (after the routines) nothing is mid-call.
    bool midFrame() const { return midFrame_; }
    // A script asks the application to end (a quit button); the program's loop reads it.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Application events from the platform, delivered to every live component.
    enum class AppEvent { FocusLost, FocusGained, Paused, Resumed };
    void deliverAppEvent(AppEvent event);
    // Engine services that take part in every frame: Input runs first (pointer and UI handling),
    // Late after the frame hooks and before drawing (audio), End last of all (the store's flush).
    enum class Phase { Input, Late, End };
    void addSystem(Phase phase, std::function<void(World&)> system);

    // Services the objects use. Physics always exists; the others may be absent in small tests.
    PhysicsWorld& physics() { return *physics_; }
    const PhysicsWorld& physics() const { return *physics_; }
    ProgressStore* store() const { return store_; }
    void setStore(ProgressStore* store) { store_ = store; }
    Input* input() const { return input_; }
    void setInput(Input* input) { input_ = input; }
    AudioDevice* audio() const { return audio_; }
    void setAudio(AudioDevice* audio) { audio_ = audio; }

  private:
    friend class GameObject;
    friend class Component;
    friend class ObjectRef;

    void updateLive(Component& component);
    void objectLayerChanged(GameObject& object);
    void runCreated(Component& component);
    void runStartPass();
    void runFixedSteps();
    void checkTimeScale();
    void runFrameHooks();
    void runEndOfFrameRoutines();
    void destroyDue();
    void destroyNow(GameObject* object);
    void compactDestroyed();
    void applyPendingLoad();
    void buildScene(size_t index);
    template <class Fn>
    void forEachLive(Fn&& fn);

    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    struct Routine {
        bool owned;
        ObjectRef owner;
        EndOfFrameRoutine fn;
    };

    Time time_;
    double accumulator_ = 0;
    ObjectId nextId_ = 1;
    std::unordered_map<ObjectId, std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;  // freed once order_ is compacted
    std::vector<GameObject*> order_;
    std::vector<Component*> pendingCreated_;
    std::vector<Component*> unstarted_;  // created, waiting for their started hook, in order
    int batchDepth_ = 0;
    bool destroysScheduled_ = false;
    bool quitRequested_ = false;
    bool midFrame_ = false;
    std::map<std::string, TemplateFactory, std::less<>> templates_;
    std::vector<SceneEntry> scenes_;
    int pendingScene_ = -1;
    std::string activeScene_;
    std::vector<Routine> routines_;
    std::function<void(World&)> drawer_;
    StepGate stepGate_;
    std::vector<std::function<void(World&)>> inputSystems_, lateSystems_, endSystems_;
    std::unique_ptr<PhysicsWorld> physics_;
    ProgressStore* store_ = nullptr;
    Input* input_ = nullptr;
    AudioDevice* audio_ = nullptr;
};

}  // namespace eng

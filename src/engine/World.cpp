/*
 * Keeps scene objects by id in objects_, which owns them, and in creation order in order_, which
 * lookups and hook passes walk. Liveness changes reach updateLive, which runs created hooks at
 * once or queues them until the outermost batch closes; a created component then waits in
 * unstarted_ for a start pass before it gets frame and fixed-step hooks. Removal is deferred:
 * destroy only marks, and destroyNow parks the memory in graveyard_ until compactDestroyed has
 * cleared order_.
 */
#include "engine/World.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Log.hpp"
#include "engine/TextNumbers.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace eng {

World::World() : physics_(std::make_unique<PhysicsWorld>(*this)) {}

World::~World() {
    // Objects go first so that their destroyed hooks can still release physics resources.
    std::vector<GameObject*> roots;
    for (auto* o : order_)
        if (!o->parent_) roots.push_back(o);
    for (auto* r : roots) destroyNow(r);
    compactDestroyed();
    physics_.reset();
}

GameObject& World::create(std::string name, GameObject* parent) {
    ObjectId id = nextId_++;
    auto owned = std::make_unique<GameObject>(*this, id, std::move(name));
    GameObject& object = *owned;
    objects_.emplace(id, std::move(owned));
    order_.push_back(&object);
    if (parent) object.setParent(parent, false);
    return object;
}

GameObject* World::resolve(ObjectId id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second.get();
}

// Calls on an object already marked do nothing, and of several delays the earliest wins: at time
// 10, delays of 3, 5 and 1 leave destroyAt_ at 13, 13 and then 11. A negative destroyAt_ means no
// timer is set.
void World::destroy(GameObject* object, float delaySeconds) {
    if (!object || object->destroyPending_) return;
    if (delaySeconds <= 0) {
        object->destroyPending_ = true;
        return;
    }
    double at = time_.time + delaySeconds;
    if (object->destroyAt_ < 0 || at < object->destroyAt_) object->destroyAt_ = float(at);
}

GameObject* World::find(std::string_view name) const {
    for (auto* o : order_)
        if (o->name_ == name && !o->destroyPending_ && o->activeInHierarchy()) return o;
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    for (auto* o : order_)
        if (o->tag_ == tag && !o->destroyPending_ && o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto* o : order_)
        if (o->tag_ == tag && !o->destroyPending_ && o->activeInHierarchy()) out.push_back(o);
    return out;
}

void World::registerTemplate(std::string name, TemplateFactory factory) {
    templates_[std::move(name)] = std::move(factory);
}

bool World::hasTemplate(std::string_view name) const {
    return templates_.contains(name);
}

GameObject* World::instantiate(std::string_view templateName, Vec2 position, float rotation,
                               GameObject* parent) {
    auto it = templates_.find(templateName);
    if (it == templates_.end()) {
        Log::warn("Instantiate: no template named '" + std::string(templateName) + "'");
        return nullptr;
    }
    // The batch holds created hooks back until the copy has its name, parent, position and
    // rotation. Inside an outer batch they wait longer still, so the returned object may not have
    // run them yet.
    beginBatch();
    GameObject& object = it->second(*this);
    object.setName(std::string(templateName) + "(Clone)");
    if (parent) object.setParent(parent, false);
    object.setPosition(position);
    object.setRotation(rotation);
    endBatch();
    return &object;
}

void World::registerScene(std::string name, SceneBuilder builder) {
    for (auto& s : scenes_)
        if (s.name == name) {
            s.builder = std::move(builder);
            return;
        }
    scenes_.push_back({std::move(name), std::move(builder)});
}

bool World::hasScene(std::string_view name) const {
    return sceneIndex(name) >= 0;
}

std::vector<std::string> World::sceneNames() const {
    std::vector<std::string> names;
    for (auto& s : scenes_) names.push_back(s.name);
    return names;
}

int World::sceneIndex(std::string_view name) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return int(i);
    return -1;
}

bool World::loadScene(std::string_view name) {
    int index = sceneIndex(name);
    if (index < 0) {
        Log::warn("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
        return false;
    }
    pendingScene_ = index;
    return true;
}

bool World::loadScene(int buildIndex) {
    if (buildIndex < 0 || size_t(buildIndex) >= scenes_.size()) {
        Log::warn("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return false;
    }
    pendingScene_ = buildIndex;
    return true;
}

bool World::loadSceneNow(std::string_view name) {
    int index = sceneIndex(name);
    if (index < 0) return loadScene(name);
    pendingScene_ = -1;
    buildScene(size_t(index));
    return true;
}

void World::endBatch() {
    if (--batchDepth_ > 0) return;
    // Created hooks may build more objects (an Instantiate inside onCreated) or switch other
    // components on; those wait for a batch of their own, run after this one, so each batch
    // keeps its creation order. The depth stays raised meanwhile so that nothing jumps the queue.
    batchDepth_ = 1;
    while (!pendingCreated_.empty()) {
        std::vector<Component*> batch;
        // Swapping empties the queue before hooks run, so components they queue land in the next
        // round. One that stopped being live since it was queued is skipped; updateLive queues it
        // again when it comes back on.
        batch.swap(pendingCreated_);
        for (Component* c : batch)
            if (!c->created_ && c->isLive()) runCreated(*c);
    }
    batchDepth_ = 0;
}

// Compares the component's state with the last one recorded for its hooks, so repeated calls
// without a change do nothing. Going live for the first time leads to runCreated, which calls
// onEnabled itself.
void World::updateLive(Component& c) {
    bool live = c.isLive() && !c.object_->destroyPending_;
    if (live == c.notifiedLive_) return;
    if (live && !c.created_) {
        if (batchDepth_ > 0) {
            if (std::find(pendingCreated_.begin(), pendingCreated_.end(), &c) ==
                pendingCreated_.end())
                pendingCreated_.push_back(&c);
        } else {
            runCreated(c);
        }
        return;
    }
    c.notifiedLive_ = live;
    if (live)
        c.onEnabled();
    else if (c.created_)
        c.onDisabled();
}

void World::runCreated(Component& c) {
    c.created_ = true;
    unstarted_.push_back(&c);
    // Set before onCreated so that switching the component off inside that hook counts as a
    // change; updateLive then clears the flag and the check below skips onEnabled.
    c.notifiedLive_ = true;
    c.onCreated();
    if (c.notifiedLive_) c.onEnabled();
}

void World::objectLayerChanged(GameObject& object) {
    physics_->onLayerChanged(object);
}

// Walks by index because hooks may append to order_ and reallocate it. Nothing may remove entries
// during a pass, so compactDestroyed must stay outside it. Components that have not had onStarted
// are passed over.
template <class Fn>
void World::forEachLive(Fn&& fn) {
    // Objects created during this pass get their hooks from the next pass on.
    size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        GameObject* o = order_[i];
        if (o->destroyPending_ || !o->activeInHierarchy()) continue;
        size_t n = o->components_.size();
        for (size_t k = 0; k < n && k < o->components_.size(); ++k) {
            Component* c = o->components_[k].get();
            if (c->enabled_ && c->created_ && c->started_) fn(*c);
            if (o->destroyPending_ || !o->activeInHierarchy()) break;
        }
    }
}

void World::runStartPass() {
    if (unstarted_.empty()) return;
    // Started hooks may create components; those join this pass at the end of the list.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* c = unstarted_[i];
        if (!c) continue;
        GameObject* o = c->object_;
        if (o->destroyPending_ || !c->enabled_ || !o->activeInHierarchy()) continue;
        // Cleared before the hook, and by index, since a component created in onStarted can
        // reallocate the list. Components skipped above keep their place for a later pass.
        unstarted_[i] = nullptr;
        c->started_ = true;
        c->onStarted();
    }
    std::erase(unstarted_, nullptr);
}

void World::runFixedSteps() {
    // The cap bounds the catch-up after a slow frame or at a high time scale: at the default step
    // of 0.02, 0.333 banked seconds give 16 steps and leave about 0.013. Time beyond the cap gets
    // no steps, although time_.time has counted it.
    accumulator_ =
        std::min(accumulator_ + double(time_.deltaTime), double(Time::kMaximumDeltaTime));
    const double step = time_.fixedDeltaTime;
    float frameDelta = time_.deltaTime;
    // A small tolerance keeps 60 fps frames from losing a step to rounding.
    while (accumulator_ + 1e-7 >= step) {
        // A copy: the gate may end its own scene's gate, or set another, as it runs.
        StepGate gate = stepGate_;
        if (gate.mayStep && !gate.mayStep()) {
            // What the gate waits for waits alike (a lockstep peer stops for our input too), so
            // the wait is not made up later: at most the step it refused stays due.
            accumulator_ = std::min(accumulator_, step);
            break;
        }
        accumulator_ -= step;
        time_.inFixedStep = true;
        time_.deltaTime = time_.fixedDeltaTime;
        runStartPass();
        forEachLive([](Component& c) { c.onFixedStep(); });
        physics_->step(time_.fixedDeltaTime);
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
        if (gate.stepped) gate.stepped();
    }
}

void World::runAtEndOfFrame(ObjectRef owner, EndOfFrameRoutine routine) {
    // The flag tells a routine given no owner, which runs until it returns false, from one whose
    // owner has since gone, which is dropped.
    routines_.push_back({bool(owner), owner, std::move(routine)});
}

void World::deliverAppEvent(AppEvent event) {
    forEachLive([event](Component& c) {
        switch (event) {
            case AppEvent::FocusLost:
                c.onAppFocus(false);
                break;
            case AppEvent::FocusGained:
                c.onAppFocus(true);
                break;
            case AppEvent::Paused:
                c.onAppPause(true);
                break;
            case AppEvent::Resumed:
                c.onAppPause(false);
                break;
        }
    });
}

void World::addSystem(Phase phase, std::function<void(World&)> system) {
    auto& list = phase == Phase::Input  ? inputSystems_
                 : phase == Phase::Late ? lateSystems_
                                        : endSystems_;
    list.push_back(std::move(system));
}

void World::runEndOfFrameRoutines() {
    // Like coroutines, a routine ends with its owner and while the owner is inactive.
    size_t count = routines_.size();
    // Routines added during the loop lie past count: they first run next frame and are kept by the
    // index test below. With 3 routines, if the second adds one and returns false, entries 0, 2
    // and 3 remain.
    std::vector<bool> keep(count, true);
    for (size_t i = 0; i < count; ++i) {
        Routine& r = routines_[i];
        if (r.owned && (!r.owner || !r.owner->activeInHierarchy())) {
            keep[i] = false;
            continue;
        }
        EndOfFrameRoutine fn = r.fn;  // the list may grow while it runs
        keep[i] = fn();
    }
    std::vector<Routine> next;
    for (size_t i = 0; i < routines_.size(); ++i)
        if (i >= count || keep[i]) next.push_back(std::move(routines_[i]));
    routines_ = std::move(next);
}

// Runs the hooks children first, onDisabled before onDestroyed, and only for components that were
// created. The object leaves objects_ at once, so resolve no longer finds it, but its memory stays
// in graveyard_; callers must follow with compactDestroyed.
void World::destroyNow(GameObject* object) {
    if (!object || !objects_.contains(object->id_)) return;
    object->destroyPending_ = true;
    std::vector<GameObject*> children = object->children_;
    for (auto* child : children) destroyNow(child);
    for (auto& c : object->components_) {
        if (!c->created_) continue;
        if (c->notifiedLive_) {
            c->notifiedLive_ = false;
            c->onDisabled();
        }
        c->onDestroyed();
    }
    // Both queues hold raw pointers, which would dangle once the graveyard is emptied;
    // runStartPass skips the null slots and removes them.
    for (auto& c : object->components_) {
        std::erase(pendingCreated_, c.get());
        if (!c->started_)
            std::replace(unstarted_.begin(), unstarted_.end(), c.get(), (Component*)nullptr);
    }
    if (object->parent_) std::erase(object->parent_->children_, object);
    object->parent_ = nullptr;
    auto it = objects_.find(object->id_);
    graveyard_.push_back(std::move(it->second));
    objects_.erase(it);
}

void World::compactDestroyed() {
    if (graveyard_.empty()) return;
    std::erase_if(order_, [this](GameObject* o) { return !objects_.contains(o->id_); });
    graveyard_.clear();
}

void World::destroyDue() {
    // Marked objects are collected before any is destroyed, because hooks may create objects and
    // reallocate order_. Objects those hooks newly mark wait for the next frame's sweep.
    std::vector<GameObject*> due;
    for (auto* o : order_) {
        if (!o->destroyPending_ && o->destroyAt_ >= 0 && time_.time >= o->destroyAt_)
            o->destroyPending_ = true;
        if (o->destroyPending_) due.push_back(o);
    }
    // A pending child of a pending parent goes with its parent.
    for (auto* o : due)
        if (objects_.contains(o->id_)) destroyNow(o);
    compactDestroyed();
}

void World::buildScene(size_t index) {
    std::vector<GameObject*> roots;
    // surviveLoads_ counts on roots only: a child goes or stays with its root.
    for (auto* o : order_)
        if (!o->parent_ && !o->surviveLoads_) roots.push_back(o);
    for (auto* r : roots) destroyNow(r);
    compactDestroyed();
    activeScene_ = scenes_[index].name;
    stepGate_ = {};
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const Routine& r) { return r.owned && !r.owner; }),
                    routines_.end());
    beginBatch();
    scenes_[index].builder(*this);
    endBatch();
}

void World::applyPendingLoad() {
    if (pendingScene_ < 0) return;
    size_t index = size_t(pendingScene_);
    // Cleared before building, so a load requested by the builder or a created hook stays pending
    // for the next frame.
    pendingScene_ = -1;
    buildScene(index);
}

void World::checkTimeScale() {
    float& scale = time_.timeScale;
    if (std::isfinite(scale) && scale >= 0 && scale <= Time::kMaximumTimeScale) return;
    const std::string was = numberText(scale);
    // 250 becomes 100, while -2, NaN and infinity become 1.
    scale = std::isfinite(scale) && scale > 0 ? Time::kMaximumTimeScale : 1;
    Log::error("Time: a time scale of " + was + " is not a number from 0 to " +
               numberText(Time::kMaximumTimeScale) + "; using " + numberText(scale));
}

void World::runFrame(float unscaledDeltaTime) {
    // A clock that jumps back or reads garbage must not run time backwards or poison it.
    if (!std::isfinite(unscaledDeltaTime) || unscaledDeltaTime < 0) unscaledDeltaTime = 0;
    checkTimeScale();
    time_.unscaledDeltaTime = unscaledDeltaTime;
    time_.unscaledTime += unscaledDeltaTime;
    // The frame is clamped before scaling: 0.5 s at a scale of 2 gives 0.666, while unscaledTime
    // advances by the full 0.5.
    time_.deltaTime = std::min(unscaledDeltaTime, Time::kMaximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    midFrame_ = true;
    for (auto& s : inputSystems_) s(*this);
    runStartPass();
    runFixedSteps();
    // Starts what the fixed steps created, so it takes part in this frame's onFrame; forEachLive
    // would otherwise skip it.
    runStartPass();
    forEachLive([](Component& c) { c.onFrame(); });
    for (auto& s : lateSystems_) s(*this);
    if (drawer_) drawer_(*this);
    midFrame_ = false;
    runEndOfFrameRoutines();
    destroyDue();
    applyPendingLoad();
    for (auto& s : endSystems_) s(*this);
}

}  // namespace eng

/*
 * Implements a scene tree in which each object stores its local transform and computes world
 * values through its parents on demand. Activation, re-parenting and attaching can change whether
 * components are live, so they end in World::updateLive for the components concerned. Parent and
 * child links are plain pointers that setParent updates on both sides, while components are owned
 * by their object.
 */
#include "engine/GameObject.hpp"

#include <algorithm>

#include "engine/Log.hpp"
#include "engine/World.hpp"

namespace eng {

GameObject::GameObject(World& world, ObjectId id, std::string name)
    : world_(&world), id_(id), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    refreshLive();
}

void GameObject::setLayer(int layer) {
    if (layer_ == layer) return;
    layer_ = layer;
    world_->objectLayerChanged(*this);
}

void GameObject::refreshLive() {
    // Careful: a hook may add components or children, so walk by index over the current sizes.
    for (size_t i = 0; i < components_.size(); ++i) world_->updateLive(*components_[i]);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshLive();
}

void GameObject::attach(std::unique_ptr<Component> component) {
    // The owner is set before updateLive receives the component. The component sits behind a
    // unique_ptr, so its address holds even when the vector grows.
    component->object_ = this;
    components_.push_back(std::move(component));
    world_->updateLive(*components_.back());
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    // Two things that grab each other in the same step (two arrows meeting) would close a loop.
    for (const GameObject* up = parent; up; up = up->parent_)
        if (up == this) {
            Log::warn("setParent: '" + parent->name() + "' lies below '" + name_ +
                      "'; the parent stays as it was");
            return;
        }
    // World values are read while the old parent is still linked, since they are composed through
    // it.
    Vec2 worldPos = position();
    float worldRot = rotation();
    Vec2 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        // These setters convert through parent_, so the new link must already be in place.
        setPosition(worldPos);
        setRotation(worldRot);
        Vec2 ps = parent_ ? parent_->lossyScale() : Vec2{1, 1};
        // A world scale of 6 under a parent scale of 2 becomes a local 3; a parent axis of zero
        // gives 0 instead of a division by zero.
        local_.scale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0};
    }
    refreshLive();
}

void GameObject::setAsLastSibling() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_->children_.push_back(this);
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (auto* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

GameObject* GameObject::findDescendant(std::string_view name) const {
    for (auto* c : children_) {
        // Depth first: a child's whole subtree is searched before its next sibling, so a deep
        // match can win over a shallower one further on.
        if (c->name_ == name) return c;
        if (auto* d = c->findDescendant(name)) return d;
    }
    return nullptr;
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Vec2 GameObject::position() const {
    return parent_ ? parent_->transformPoint(local_.position.xy()) : local_.position.xy();
}

float GameObject::rotation() const {
    return parent_ ? parent_->rotation() + local_.rotation : local_.rotation;
}

Vec2 GameObject::lossyScale() const {
    if (!parent_) return local_.scale;
    Vec2 p = parent_->lossyScale();
    return {p.x * local_.scale.x, p.y * local_.scale.y};
}

Vec2 GameObject::transformPoint(Vec2 p) const {
    Vec2 s = lossyScale();
    // Scale, then rotate, then move: for an object at (10, 0) with scale 2 and rotation 90, the
    // point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    return position() + Vec2{p.x * s.x, p.y * s.y}.rotated(rotation());
}

Vec2 GameObject::inverseTransformPoint(Vec2 w) const {
    Vec2 s = lossyScale();
    // Undoes the steps of transformPoint in reverse order: move, rotate, scale.
    Vec2 r = (w - position()).rotated(-rotation());
    return {s.x != 0 ? r.x / s.x : 0, s.y != 0 ? r.y / s.y : 0};
}

void GameObject::setPosition(Vec2 w) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(w) : w);
}

void GameObject::setRotation(float worldDegrees) {
    local_.rotation = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

}  // namespace eng

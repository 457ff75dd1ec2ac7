#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace eng {

// Local placement relative to the parent: position (z orders nothing, it is kept for scripts),
// rotation in degrees about the view axis (counter-clockwise), and scale.
struct Transform {
    Vec3 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

class GameObject {
  public:
    GameObject(World& world, ObjectId id, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    ObjectId id() const { return id_; }
    World& world() const { return *world_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Marked objects survive scene loads (only meaningful on root objects).
    bool surviveLoads() const { return surviveLoads_; }
    void setSurviveLoads(bool survive) { surviveLoads_ = survive; }
    bool destroyPending() const { return destroyPending_; }

    // Hierarchy. Re-parenting keeps the world placement when keepWorld is true.
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void setParent(GameObject* parent, bool keepWorld = true);
    // Moves the object after its siblings: screen elements draw in sibling order, so it comes on
    // top of those built before it.
    void setAsLastSibling();
    GameObject* findChild(std::string_view name) const;  // direct children
    GameObject* findDescendant(std::string_view name) const;
    GameObject* root();

    // Local transform.
    Transform& local() { return local_; }
    const Transform& local() const { return local_; }
    void setLocalPosition(Vec2 p) { local_.position = Vec3(p, local_.position.z); }
    void setLocalRotation(float degrees) { local_.rotation = degrees; }
    void setLocalScale(Vec2 s) { local_.scale = s; }

    // World transform, composed through the parents.
    Vec2 position() const;
    float rotation() const;
    Vec2 lossyScale() const;
    void setPosition(Vec2 worldPosition);
    void setRotation(float worldDegrees);
    Vec2 transformPoint(Vec2 localPoint) const;
    Vec2 inverseTransformPoint(Vec2 worldPoint) const;

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Searches this object, then its parents.
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* child : children_) child->getComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class World;
    friend class Component;
    void attach(std::unique_ptr<Component> component);
    void refreshLive();  // notifies components whose live state changed, also in children

    World* world_;
    ObjectId id_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool surviveLoads_ = false;
    bool destroyPending_ = false;
    float destroyAt_ = -1;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Transform local_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng

#pragma once
#include <cstdint>

namespace eng {

class GameObject;
class World;

using ObjectId = uint64_t;

// A weak reference to a scene object. It reads as empty once the object has been destroyed, so
// scripts can keep it across frames without ever touching freed memory.
class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(const GameObject* object);  // NOLINT: implicit on purpose, like a pointer

    GameObject* get() const;
    GameObject* operator->() const { return get(); }
    GameObject& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& o) const { return id_ == o.id_; }
    ObjectId id() const { return id_; }

  private:
    World* world_ = nullptr;
    ObjectId id_ = 0;
};

// A weak reference to a component: empty once its object is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* component)
        : object_(component ? &component->gameObject() : nullptr),  // NOLINT
          component_(component) {}

    T* get() const { return object_ ? component_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectRef object() const { return object_; }

  private:
    ObjectRef object_;
    T* component_ = nullptr;
};

}  // namespace eng

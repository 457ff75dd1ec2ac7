/*
 * Gives components their way to the world, the test for being live and a readable class name.
 */
#include "engine/Component.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace eng {

World& Component::world() const {
    return object_->world();
}

bool Component::isLive() const {
    return enabled_ && object_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    // An unchanged flag returns early, so the object's refresh runs only on a real change.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_) object_->refreshLive();
}

std::string Component::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free; if it fails, the mangled name is
    // used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Scripts are known by their bare class name, without namespaces.
    auto colon = name.rfind("::");
    // "hf::InvModeUIMenu" has its last "::" at 2, so substr(4) gives "InvModeUIMenu".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace eng

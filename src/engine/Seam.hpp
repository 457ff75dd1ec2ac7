#pragma once
#include <memory>
#include <mutex>

namespace eng {

// One thing the engine does in a portable way (standard C++ and SDL) that a platform may do
// better: the platform's own once installed, else the engine's, which is `Interface` itself.
// Make one with `static Seam<T>& s = *new Seam<T>;` and never destroy it, so that whatever runs
// while the program's statics go (a store flushed, a worker finishing) still finds it.
template <class Interface>
class Seam {
  public:
    // Returns the one installed before, null when it was the engine's own; null goes back to it.
    std::shared_ptr<Interface> install(std::shared_ptr<Interface> replacement) {
        std::lock_guard lock(mutex_);
        std::swap(installed_, replacement);
        return replacement;
    }
    // Kept alive for the caller while it uses it, even if another is installed meanwhile.
    std::shared_ptr<Interface> get() {
        {
            std::lock_guard lock(mutex_);
            if (installed_) return installed_;
        }
        return std::shared_ptr<Interface>(std::shared_ptr<Interface>(), &portable_);
    }

  private:
    std::mutex mutex_;
    std::shared_ptr<Interface> installed_;
    Interface portable_;
};

}  // namespace eng

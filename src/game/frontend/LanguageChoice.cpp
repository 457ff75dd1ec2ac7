/*
 * Matches the system's preferred languages against the game's own codes to get a language index,
 * which is stored at a first start or merely marked in the language choice. A stored index takes
 * precedence over the system's language in both.
 */
#include "game/frontend/LanguageChoice.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "game/state/StoreKeys.hpp"
#include "platform/device/Locale.hpp"

namespace hf {

int systemLanguage() {
    for (const std::string& code : plat::device::preferredLanguages()) {
        auto it = std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code);
        if (it != kLanguageCodes.end()) return int(it - kLanguageCodes.begin());
    }
    return -1;
}

void adoptSystemLanguage(eng::ProgressStore& store) {
    // Lies outside the language indexes, so a stored 0, which is Russian, can be told from nothing
    // stored.
    constexpr int kAbsent = -1000;
    if (store.getInt(keys::kLanguage, kAbsent) != kAbsent ||
        store.getInt(keys::kFCoin, kAbsent) != kAbsent)
        return;
    const int system = systemLanguage();
    if (system <= 0) return;
    store.setInt(keys::kLanguage, system);
    eng::Log::info("First start: the interface speaks the system's language, " +
                   std::string(kLanguageCodes[size_t(system)]));
}

int LanguageChoice::marked() const {
    const eng::ProgressStore* store = world().store();
    constexpr int kAbsent = -1000;
    int stored = store ? store->getInt(keys::kLanguage, kAbsent) : kAbsent;
    // A stored 7 gives -1 and does not fall back to the system's language.
    if (stored != kAbsent) return stored >= 0 && stored < kLanguageCount ? stored : -1;
    int system = systemLanguage();
    return system >= 0 ? system : 0;
}

void LanguageChoice::refresh() {
    int mark = marked();
    // With a mark of -1 no index matches, so every mark is switched off.
    for (int k = 0; k < kLanguageCount; ++k)
        if (const eng::ObjectRef& m = Marks[size_t(k)]) m->setActive(k == mark);
}

}  // namespace hf

/*
 * Reads and writes the settings page's choices straight in the progress store and keeps no copy,
 * so labels follow stored values only when showStored() or flip() runs. keyOf() maps each switch
 * to its key, and show() picks which of its two labels is visible. Language steps and the consent
 * reset write to the same store.
 */
#include "game/frontend/SettingsPage.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "game/frontend/BGM.hpp"
#include "game/frontend/HubPages.hpp"
#include "game/frontend/Translations.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

std::string_view SettingsPage::keyOf(Toggle toggle) {
    switch (toggle) {
        case Toggle::Music:
            return keys::kBGM;
        case Toggle::SoundFX:
            return keys::kSFX;
        case Toggle::Blood:
            return keys::kPRT;
        case Toggle::Joystick:
            return keys::kJoy;
    }
    return {};
}

void SettingsPage::show(Toggle toggle, bool one) {
    // The enum value is the index, so the order of Toggle and of labels must stay the same.
    const Labels& pair = labels[size_t(toggle)];
    if (pair.forOne) pair.forOne->setActive(one);
    if (pair.forZero) pair.forZero->setActive(!one);
}

void SettingsPage::showStored() {
    const eng::ProgressStore* store = world().store();
    // Without a store each pair shows its label for 0.
    for (Toggle t : {Toggle::Joystick, Toggle::Blood, Toggle::SoundFX, Toggle::Music})
        show(t, store && store->getInt(keyOf(t)) != 0);
}

void SettingsPage::flip(Toggle toggle) {
    eng::ProgressStore* store = world().store();
    // Any non-zero value counts as one and flips to 0. Without a store this is false: nothing is
    // saved and the label for 0 shows.
    const bool one = store && store->getInt(keyOf(toggle)) == 0;
    if (store) store->setInt(keyOf(toggle), one ? 1 : 0);
    show(toggle, one);
    if (toggle == Toggle::Music) BGM::StartMusic();
}

// The second addition of the count is for negative remainders: from 0 with delta -1, -1 + 5 gives
// 4, the last language. Only the index is stored here; no text is redrawn.
void SettingsPage::stepLanguage(int delta) {
    eng::ProgressStore* store = world().store();
    if (!store) return;
    int now = store->getInt(keys::kLanguage);
    // A stored index outside the five steps back into them from its nearer end.
    now = ((now + delta) % kLanguageCount + kLanguageCount) % kLanguageCount;
    store->setInt(keys::kLanguage, now);
}

void SettingsPage::askConsentAgain() {
    if (auto* store = world().store()) {
        store->setInt(keys::kGDPRQ, 0);
        store->setInt(keys::kGDPR, 0);
    }
    // The start-up scene makes both afresh.
    for (std::string_view name : {names::kAnalyticsTracker, names::kBgmClone})
        if (eng::GameObject* o = world().find(name)) world().destroy(o);
    // The return page is set before the scene change is requested, so it is in place when the
    // change happens.
    comeBackTo(hubpage::kSettings);
    match().transition.request(std::string(scenes::kSplash));
}

}  // namespace hf

#include "game/frontend/SettBGBTN.hpp"

#include "engine/Handlers.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

void SettBGBTN::onStarted() {
    const eng::ProgressStore* store = world().store();
    countBG = store ? store->getInt(keys::kBGIMG) : 0;
    // A stored index the list no longer has previews the first picture, as the fights show it;
    // nothing is stored until the player moves the chooser.
    if (countBG < 0 || size_t(countBG) >= BGs.size()) countBG = 0;
    show();
}

void SettBGBTN::PlusBG() {
    countBG = countBG < int(BGs.size()) - 1 ? countBG + 1 : 0;
    show();
    if (auto* store = world().store()) store->setInt(keys::kBGIMG, countBG);
}

void SettBGBTN::MinusBG() {
    countBG = countBG <= 0 ? int(BGs.size()) - 1 : countBG - 1;
    if (countBG < 0) countBG = 0;
    show();
    if (auto* store = world().store()) store->setInt(keys::kBGIMG, countBG);
}

void SettBGBTN::show() {
    if (size_t(countBG) < BGs.size() && !BGs[size_t(countBG)] && paint)
        BGs[size_t(countBG)] = paint(size_t(countBG));
    if (SBG && size_t(countBG) < BGs.size()) SBG->texture = BGs[size_t(countBG)];
    if (!CountBGText) return;
    // A number means nothing to a player; the picture's name does.
    if (size_t(countBG) < nameIds.size())
        localize(*CountBGText, nameIds[size_t(countBG)]);
    else
        CountBGText->text = std::to_string(countBG);
}

void registerBackgroundHandlers() {
    eng::Handlers::add<SettBGBTN>("SettBGBTN", "PlusBG", &SettBGBTN::PlusBG);
    eng::Handlers::add<SettBGBTN>("SettBGBTN", "MinusBG", &SettBGBTN::MinusBG);
}

}  // namespace hf

/*
 * Polls the progress store each frame and shows a translated banner for its current trouble, or
 * for a recent restore. onFrame() notes new fresh starts, asks messageId() for the line and
 * touches the interface only when the line or the language has changed.
 */
#include "game/frontend/SaveWarning.hpp"

#include "engine/GameObject.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/Translations.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

std::string_view SaveWarning::messageId() const {
    const eng::ProgressStore* store = world().store();
    if (!store) return {};
    using Trouble = eng::ProgressStore::Trouble;
    switch (store->trouble()) {
        case Trouble::DiskFull:
            return "save.disk_full";
        case Trouble::FolderGone:
            return "save.folder_gone";
        case Trouble::CannotWrite:
            return "save.cannot_write";
        case Trouble::None:
            break;
    }
    // Reached only without trouble, so a current failure hides the restored message.
    return world().time().unscaledTime < restoredUntil_ ? "save.folder_restored" : "";
}

void SaveWarning::onFrame() {
    const eng::ProgressStore* store = world().store();
    if (!store) return;
    // Must precede messageId(), so that the restored line appears in this same frame.
    if (store->freshStarts() != freshStartsSeen_) {
        freshStartsSeen_ = store->freshStarts();
        restoredUntil_ = world().time().unscaledTime + kRestoredSeconds;
    }
    const std::string_view id = messageId();
    const int language = store->getInt(keys::kLanguage);
    // shownLanguage_ starts at -1, so with any other stored language the first frame passes and
    // hides an idle banner.
    if (id == shownId_ && language == shownLanguage_) return;
    shownId_ = std::string(id);
    shownLanguage_ = language;
    if (Message && !id.empty()) Message->text = tr(id, store);
    if (Banner) Banner->setActive(!id.empty());
}

}  // namespace hf

/*
 * Creates the local store of a world, gives it its texts and makes it the current purchasing
 * service.
 */
#include "content/services/Purchases.hpp"

#include "engine/DataRoot.hpp"
#include "engine/World.hpp"
#include "game/frontend/Translations.hpp"
#include "platform/purchases/LocalStore.hpp"

namespace content {

std::shared_ptr<plat::purchases::LocalStore> installLocalStore(
    eng::World& world, const std::filesystem::path& dataDir) {
    using plat::purchases::LocalStore;
    using plat::purchases::LocalStoreSettings;
    auto settings = LocalStoreSettings::load(eng::DataRoot::get() / LocalStoreSettings::kFileName);
    // An empty dataDir is passed on as it is: joined with the file name it would become a relative
    // path in the working directory.
    auto store =
        LocalStore::create(world, std::move(settings),
                           dataDir.empty() ? dataDir : dataDir / LocalStore::kLedgerFileName);
    store->setTextSource([&world](std::string_view key) {
        // A text equal to its key counts as missing and becomes an empty string.
        std::string text = hf::tr(key, world.store());
        return text == key ? std::string() : text;
    });
    plat::purchases::setPurchasingService(store);
    return store;
}

}  // namespace content

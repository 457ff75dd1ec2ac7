#pragma once
#include <filesystem>
#include <memory>

namespace eng {
class World;
}

namespace plat::purchases {
class LocalStore;
}

namespace content {

// The local store for this world, set up from data/store.json with its ledger in `dataDir`,
// speaking the player's language and registered as the game's purchase service. The caller keeps
// it for as long as the world runs.
std::shared_ptr<plat::purchases::LocalStore> installLocalStore(
    eng::World& world, const std::filesystem::path& dataDir);

}  // namespace content

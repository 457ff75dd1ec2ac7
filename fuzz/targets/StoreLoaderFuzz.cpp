#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzTargets.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "game/state/StoreKeys.hpp"
#include "game/state/StoreRepair.hpp"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// A folder of this process's own, in memory where the system has it, emptied after each input
// (a damaged file is moved aside beside the store, and each would pile up).
fs::path storeFolder() {
    fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path dir = base / ("hf-fuzz-store-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

}  // namespace

// The bytes are a progress.db as a device might hold it: the store opens it (or moves it aside),
// is read and mended the way the game starts, takes a write and saves it.
int storeLoader(const uint8_t* data, size_t size) {
    static const fs::path dir = storeFolder();
    eng::Log::setEchoToStderr(false);
    const fs::path file = dir / eng::ProgressStore::kFileName;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    if (auto store = eng::ProgressStore::open(file)) {
        hf::repairStoredValues(*store);
        for (std::string_view key : hf::keys::kFixedKeys) {
            (void)store->getInt(key);
            (void)store->getString(key);
        }
        store->setInt(hf::keys::kMoney, store->getInt(hf::keys::kMoney) / 2);
        store->setString(hf::keys::kMyName, "fuzz");
        store->flush();
    }
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
    eng::Log::clear();
    return 0;
}

}  // namespace fuzz

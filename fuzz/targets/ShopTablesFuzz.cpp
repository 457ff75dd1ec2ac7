#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzTargets.hpp"
#include "engine/Log.hpp"
#include "game/frontend/ShopPrices.hpp"
#include "platform/purchases/LocalStore.hpp"
#include "platform/purchases/StoreLedger.hpp"

namespace fuzz {

// The same bytes as the price table, the local store's settings and its ledger file, the last
// as the store finds it on disk.
int shopTables(const uint8_t* data, size_t size) {
    eng::Log::setEchoToStderr(false);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)hf::ShopPrices::parse(text, "fuzz-shop.json");
    (void)plat::purchases::LocalStoreSettings::parse(text, "fuzz-store.json");
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("hf-fuzz-ledger-" + std::to_string(::getpid()));
    if (FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    plat::purchases::StoreLedger ledger = plat::purchases::StoreLedger::open(file);
    for (const auto& t : ledger.transactions()) (void)ledger.owns(t.product);
    std::error_code ec;
    std::filesystem::remove(file, ec);
    std::filesystem::remove(file.string() + ".damaged", ec);
    eng::Log::clear();
    return 0;
}

}  // namespace fuzz

#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

// The parsers that read what comes from outside the game, each as one entry that takes any bytes
// and must neither crash, hang nor grow: the libFuzzer programs call them with generated inputs,
// and the replay test calls them with the seed corpus and every crash file kept from fuzzing.
namespace fuzz {

using Target = int (*)(const uint8_t* data, size_t size);

int levelTable(const uint8_t* data, size_t size);     // data/levels.json, then the level it builds
int translations(const uint8_t* data, size_t size);   // data/translations.json and its lookups
int adsSettings(const uint8_t* data, size_t size);    // data/ads.json
int playScript(const uint8_t* data, size_t size);     // --play scripts, run, and command lines
int storeLoader(const uint8_t* data, size_t size);    // a progress.db file as found on a device
int opponentNames(const uint8_t* data, size_t size);  // data/opponent_names.json
int zombieTable(const uint8_t* data, size_t size);    // data/zombies.json, then both zombie scenes
int fighterTable(const uint8_t* data, size_t size);   // data/fighters.json, each row on a floor
// What a promotion server answers: the picture decoded, the link text checked.
int promotionAnswer(const uint8_t* data, size_t size);
int startupSettings(const uint8_t* data, size_t size);  // data/startup.json
int shopTables(const uint8_t* data, size_t size);   // data/shop.json, data/store.json, the ledger
int modeTable(const uint8_t* data, size_t size);    // data/modes.json, then both mode scenes
int musicScore(const uint8_t* data, size_t size);   // data/music.json
int relayPacket(const uint8_t* data, size_t size);  // what clients send the relay
int lockstepPacket(const uint8_t* data, size_t size);  // what the other player's game sends

// The target of that name ("level_table", ...), or null.
Target targetNamed(std::string_view name);

}  // namespace fuzz

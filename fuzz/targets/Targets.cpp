/*
 * Turns a fuzz target's name into the function that runs it, by exact comparison, so a new target
 * can be chosen by name only once it has a line of its own here.
 */
#include <string_view>

#include "FuzzTargets.hpp"

namespace fuzz {

Target targetNamed(std::string_view name) {
    if (name == "level_table") return levelTable;
    if (name == "translations") return translations;
    if (name == "ads_settings") return adsSettings;
    if (name == "play_script") return playScript;
    if (name == "store_loader") return storeLoader;
    if (name == "opponent_names") return opponentNames;
    if (name == "zombie_table") return zombieTable;
    if (name == "fighter_table") return fighterTable;
    if (name == "promotion_answer") return promotionAnswer;
    if (name == "startup_settings") return startupSettings;
    if (name == "shop_tables") return shopTables;
    if (name == "mode_table") return modeTable;
    if (name == "music_score") return musicScore;
    if (name == "relay_packet") return relayPacket;
    if (name == "lockstep_packet") return lockstepPacket;
    // A name that matches nothing gives null, so the caller has to test the result before calling
    // it.
    return nullptr;
}

}  // namespace fuzz

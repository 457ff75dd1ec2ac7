#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// The names the online duel's simulated opponents go by, from data/opponent_names.json: one list
// per alphabet of the game's five languages ("ru", "en", "de", "fr", "es"), all drawn from
// whatever language the player has chosen. A name is a text of 1 to 16 characters with no
// control characters and no spaces at its ends.
//
// A file that cannot be read, or is broken or of another version, is logged and gives no names;
// a bad entry is logged with its place and skipped, the others are kept.
struct OpponentNames {
    static constexpr int kSupportedVersion = 1;
    static constexpr std::string_view kFileName = "opponent_names.json";
    static constexpr size_t kLongestName = 16;  // characters, as the player's own name field

    static std::filesystem::path defaultFile();
    static OpponentNames fromFile(const std::filesystem::path& file);
    static OpponentNames fromJson(std::string_view json, const std::string& source);

    // The default file's names, read once for the process.
    static const std::vector<std::string>& shared();

    std::vector<std::string> names;  // in the file's order of languages, then of names
    int skipped = 0;                 // bad entries left out
};

}  // namespace content

#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/fighters/FighterArt.hpp"

namespace content {

// The limb kinds a fighter is made of (LimbKind without the shield), for the per-kind tuning.
inline constexpr int kLimbKindCount = 7;

// How one fighter template's ragdoll is weighted, damped and pushed. Nothing animates the limbs:
// whether a fighter stands, how fast it gets up after a blow and how high a held "up" carries it
// all follow from these numbers, so they live in data/fighters.json, one row per template.
//
// The built-in values are the shipped row's, so a damaged file still gives fighters that stand.
// The head floats (13 N up) and lifts a nearly weightless chest and arms, while weighted shins
// (28 N down, more than the head's lift) keep the soles on the floor: the fighter hangs upright
// between the two and rights itself within about half a second of a fall. The whole weighs
// about 20 N, against a held push of 32 (about 38 N at 60 frames a second): "up" rises about a
// body height in its first second and the drag keeps it from speeding up much after. The
// slippery soles let a push slide a standing fighter across the floor.
struct FighterTuning {
    std::string name = "Fighter";  // the template name, without a skin's number
    float push = 32;               // move.Speed of a player's fighter: N a frame per axis unit
    float linearDamping = 1.6f;
    float angularDamping = 4;
    float headAngularDamping = 5;
    float jointFriction = 0.06f;  // N m, a hinge motor held at rest
    float friction = 0.15f;
    float restitution = 0.05f;
    // By LimbKind: kg, and the share of gravity (negative: the limb floats up).
    std::array<float, kLimbKindCount> mass{0.60f, 0.36f, 0.30f, 0.08f, 0.07f, 0.12f, 0.30f};
    std::array<float, kLimbKindCount> gravityScale{-2.2f, 0.3f, 0.3f, 0.3f, 0.3f, 1, 4.8f};
};

struct FighterTable {
    static constexpr int kSupportedVersion = 1;
    static constexpr std::string_view kFileName = "fighters.json";

    std::vector<FighterTuning> rows;  // the rows that read well; a damaged one keeps the built-in

    // The row for a template ("Fighter7", "Zombie", "Elite3"): by its name, then by the name
    // without its skin number, then the "Fighter" row, then the built-in tuning.
    const FighterTuning& forTemplate(std::string_view templateName) const;

    static std::filesystem::path defaultFile();
    static FighterTable fromFile(const std::filesystem::path& file);
    // `source` names the text in log lines.
    static FighterTable fromJson(std::string_view json, const std::string& source);
};

// The shipped table, read once on first use.
const FighterTable& fighterTable();

}  // namespace content

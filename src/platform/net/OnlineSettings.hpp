#pragma once
#include <filesystem>
#include <string_view>

#include "platform/net/EnetLink.hpp"

namespace plat::net {

// Where the online duel finds its relay: data/online.json, so a deployment names its own relay
// without a new build. The shipped host ends in .invalid until one does. A missing or broken
// file, or a bad value in it, is logged and the built-in default kept.
struct OnlineSettings {
    static constexpr int kVersion = 1;
    static constexpr std::string_view kFileName = "online.json";

    RelayAddress relay{"relay.hingefight.invalid", 7420};

    static OnlineSettings load(const std::filesystem::path& file);
    // `source` names the text in log lines.
    static OnlineSettings parse(std::string_view text, std::string_view source);
    static std::filesystem::path defaultFile();
};

}  // namespace plat::net

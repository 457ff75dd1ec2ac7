#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzTargets.hpp"
#include "content/modes/online/OpponentNames.hpp"
#include "engine/Log.hpp"

namespace fuzz {

// Every name kept must be one the duel can show as it is.
int opponentNames(const uint8_t* data, size_t size) {
    eng::Log::setEchoToStderr(false);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    content::OpponentNames table = content::OpponentNames::fromJson(text, "fuzz-names.json");
    for (const std::string& name : table.names)
        if (name.empty() || name.front() == ' ' || name.back() == ' ') std::abort();
    eng::Log::clear();
    return 0;
}

}  // namespace fuzz

#include <string_view>

#include "FuzzTargets.hpp"
#include "content/music/MusicScore.hpp"
#include "engine/Log.hpp"

namespace fuzz {

// The bytes as data/music.json. What it reads must stay inside its own loop, which the renderer
// takes for granted when it lays the notes out.
int musicScore(const uint8_t* data, size_t size) {
    eng::Log::setEchoToStderr(false);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const content::music::Scores scores = content::music::readScores(text, "fuzz-music.json");
    for (const auto& [name, score] : scores) {
        for (const auto& part : score.notes)
            for (const content::music::Note& n : part)
                if (n.step < 0 || n.length < 1 || n.step >= score.steps()) __builtin_trap();
        for (const content::music::Hit& h : score.hits)
            if (h.step < 0 || h.step >= score.steps()) __builtin_trap();
    }
    eng::Log::clear();
    return 0;
}

}  // namespace fuzz

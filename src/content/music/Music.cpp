#include "content/music/Music.hpp"

#include <map>
#include <string>

#include "content/music/MusicRender.hpp"
#include "content/music/MusicScore.hpp"
#include "engine/Log.hpp"
#include "engine/audio/Synth.hpp"
#include "game/frontend/BGM.hpp"

namespace content {

float playbackPitch(std::string_view track) {
    return track == kMenuTrack ? hf::BGM::kMenuPitch : hf::BGM::kFightPitch;
}

std::shared_ptr<const eng::AudioClip> musicClip(std::string_view track) {
    static const music::Scores scores = music::readScoreFile(music::defaultScoreFile());
    static std::map<std::string, std::shared_ptr<const eng::AudioClip>, std::less<>> clips;
    if (auto it = clips.find(track); it != clips.end()) return it->second;
    std::shared_ptr<const eng::AudioClip> clip;
    if (auto score = scores.find(track); score != scores.end()) {
        eng::Synth synth(kMusicSampleRate);
        clip = std::make_shared<const eng::AudioClip>(
            synth.clip("music-" + std::string(track),
                       music::renderScore(score->second, kMusicSampleRate,
                                          music::concertTuning(playbackPitch(track)))));
    } else {
        eng::Log::warn("Music: no track \"" + std::string(track) + "\"; it stays silent");
    }
    clips.emplace(std::string(track), clip);
    return clip;
}

}  // namespace content

/*
 * Keeps one music source playing across scene loads and swaps its clip to suit the active scene.
 * onCreated settles which player has the job, onStarted or an earlier begin chooses the first
 * track, and onFrame chooses again when the clip no longer fits the scene. They share the source
 * reference in the match state, through which the static StartMusic reaches the live player.
 */
#include "game/frontend/BGM.hpp"

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/frontend/SoundSettings.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {
namespace {

bool menuScene(std::string_view scene) {
    return scene == scenes::kMenu || scene == scenes::kSplash;
}

}  // namespace

eng::Ref<eng::AudioSource>& BGM::Sound() {
    return match().process.music;
}

void BGM::onCreated() {
    if (Sound() && &Sound()->gameObject() != &gameObject()) {
        // The flag keeps begin and onFrame idle should they still run on this object before it is
        // gone.
        duplicate_ = true;
        world().destroy(&gameObject());
        return;
    }
    gameObject().setSurviveLoads(true);
    applySoundVolumes(world());
}

void BGM::onStarted() {
    begin();
}

void BGM::begin() {
    if (!duplicate_ && !Sound2) chooseTrack();
}

void BGM::registerHandlers() {
    eng::Handlers::add("BGM", "begin", &BGM::begin);
}

void BGM::onFrame() {
    if (duplicate_ || !Sound2) return;
    const std::string& scene = world().activeScene();
    // Splash counts as a menu scene when a track is chosen, but entering it from a fight leaves
    // the fight track playing.
    if (scene == scenes::kSplash) return;
    const auto& playing = Sound2->clip;
    // No clip: the track was still being made; it may be ready now.
    if (!playing || (scene == scenes::kMenu && playing == S2) ||
        (scene != scenes::kMenu && playing == S1))
        chooseTrack();
}

// The reference must not outlive the world it points into.
void BGM::onDestroyed() {
    // A duplicate going away must leave the live player's reference alone.
    if (Sound() && &Sound()->gameObject() == &gameObject()) Sound() = {};
}

void BGM::chooseTrack() {
    auto* source = gameObject().getComponent<eng::AudioSource>();
    if (!source) {
        eng::Log::warn("BGM on '" + gameObject().name() + "' has no AudioSource; no music");
        return;
    }
    bool menu = menuScene(world().activeScene());
    if (menu && !S1 && makeS1) S1 = makeS1();
    if (!menu && !S2 && makeS2) S2 = makeS2();
    source->clip = menu ? S1 : S2;
    source->loop = true;
    source->group = kMusicGroup;
    // Set even with a null clip: onFrame asks for the track again only once this is set.
    Sound2 = source;
    Sound() = source;
    source->pitch = menu ? kMenuPitch : kFightPitch;
    // Silence until the track is ready, rather than the last scene's going on.
    if (source->clip)
        StartMusic();
    else
        source->stop();
}

void BGM::StartMusic() {
    eng::AudioSource* source = Sound().get();
    if (!source) return;
    const eng::ProgressStore* store = source->world().store();
    if (store && store->getInt(keys::kBGM) != 0)
        source->stop();
    else if (source->clip)
        source->play();
}

}  // namespace hf

#pragma once
#include <functional>
#include <memory>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/audio/AudioClip.hpp"

namespace eng {
class AudioSource;
}

namespace hf {

// The music player: one object that lives for the whole process ("BGM(Clone)") and plays the menu
// track S1 at pitch 1.2 in the hub and the start-up scene, the fight track S2 at pitch 1.0
// everywhere else. It changes track within a frame of a scene change, except on entering
// "Splash", and plays only while "BGM" is 0. The first player keeps the job: a second one that
// appears while it lives removes itself.
class BGM : public eng::Component {
  public:
    static constexpr float kMenuPitch = 1.2f;
    static constexpr float kFightPitch = 1.0f;

    // The live player's source, kept in the match state: whichever player has the job.
    static eng::Ref<eng::AudioSource>& Sound();
    eng::Ref<eng::AudioSource> Sound2;         // this player's own source
    std::shared_ptr<const eng::AudioClip> S1;  // menu track
    std::shared_ptr<const eng::AudioClip> S2;  // fight track
    // Synthesising a track takes a while: when set, these make S1 and S2 the first time each is
    // needed, so the game starts with the hub's track only. A source that gives null (a track
    // still being made elsewhere) is asked again each frame, in silence until it has the track.
    using ClipSource = std::function<std::shared_ptr<const eng::AudioClip>()>;
    ClipSource makeS1, makeS2;

    void onCreated() override;
    void onStarted() override;
    void onFrame() override;
    void onDestroyed() override;

    // Picks the scene's track and starts it now rather than at the first frame, so music made
    // in the middle of a frame plays in that frame. Once only; onStarted does it otherwise.
    void begin();
    // "BGM.begin", for whoever makes a player without knowing this class.
    static void registerHandlers();

    // Stops the live player's music when "BGM" is non-zero, else plays it from the beginning.
    static void StartMusic();

    bool duplicate() const { return duplicate_; }

  private:
    void chooseTrack();
    bool duplicate_ = false;
};

}  // namespace hf

#pragma once
#include <array>
#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// The campaign's level-select screen: the chooser of the five sets (`MainBTN`) and one panel of
// level buttons per set. A set opens when level 10 of the set before it has been won.
class LevelSelect : public eng::Component {
  public:
    static constexpr int kSets = 5;

    eng::ObjectRef MainBTN;                  // the set chooser
    std::array<eng::ObjectRef, kSets> Sets;  // the set panels, element N - 1 is set N
    // Where the back control leads, through the fader; nothing but a log line while the game has
    // no such scene.
    std::string backScene = "Menu";

    // Registers the operations as "LevelSelect.<name>" for the scene's buttons.
    static void registerHandlers();

    void onStarted() override;
    void onFrame() override;

    void RefSet();  // the chooser, no set panel
    void OpenSet1();
    void OpenSet2() { openIfWon(2); }
    void OpenSet3() { openIfWon(3); }
    void OpenSet4() { openIfWon(4); }
    void OpenSet5() { openIfWon(5); }
    void BackToP1();

    // The set panel shown, 0 for the chooser.
    int shownSet() const;
    // A set's panel opens when the star key of the previous set's level 10 is above 0.
    bool setOpen(int set) const;

  private:
    void openIfWon(int set);
    void show(int set);
};

}  // namespace hf
